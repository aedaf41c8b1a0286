/*
 * Builds the table's scene with its camera, tavern, creatures and fires, and checks how each
 * answers the device and the game. Some tests change the simulated device and run frames, so that
 * the screen watcher notices and raises its channels; others call the handlers directly with a
 * game model. Results are read after enough simulated time for the movement to end, or at once
 * where the immediate answer matters. The last test watches the scene itself come to rest.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/Animator.h"
#include "rules/GameModel.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/TableCamera.h"
#include "shell/creatures/CreatureControllers.h"
#include "shell/creatures/TableSide.h"
#include "shell/creatures/TrickFireController.h"
#include "shell/screen/ScreenWatcher.h"
#include "support/TestScene.h"
#include "table/BuildTable.h"
#include "table/DeckView.h"
#include "table/room/Tavern.h"

namespace vantor {
namespace {

// The order of the members matters: the channels exist before the watcher that raises them, the
// watcher before the camera built on it, and the camera before main, which looks it up in the
// scene.
class TableSceneTest : public testing::Test, protected test::TestScene {
protected:
    // Listeners in the scene write to heard through this fixture, so they have to go before its
    // members do.
    ~TableSceneTest() override { scene.Clear(); }

    // Appends the name each time the channel is raised, so heard gives the order of events across
    // channels.
    void Listen(GameEvent& channel, std::string name) {
        scene.Root().Add<GameEventListener>(channel, [this, name](Component*, const EventData&) { heard += name; });
    }
    float FieldOfViewAfter(double seconds) {
        RunFor(seconds);
        return main.FieldOfView();
    }
    // What the bat and the wizard are doing.
    std::string States() {
        // The states are read before any time passes, since they are the immediate answer to an
        // event. The five seconds afterwards let the animations end, so that the next call starts
        // from rest; a resting creature reports an empty state, and "/" means that neither
        // reacted.
        const std::string states = side.bat->object().Get<Animator>()->CurrentState() + "/" +
                                   side.wizard->object().Get<Animator>()->CurrentState();
        RunFor(5);
        return states;
    }
    Vec3 FireScale(const char* name) { return scene.Find(name)->Find("Size")->LocalScale(); }

    GameEvent turned, resized, held, clicked;
    std::string heard;
    GameModel model;
    ScreenWatcher& screen = scene.Root().Add<ScreenWatcher>(ScreenWatcher::Channels{turned, resized, held});
    CameraController& camera = BuildTableCamera(scene.Root(), screen);
    Camera& main = *Camera::Main(scene);
    TableSide side = BuildTableSide(scene.Root(), BuildTavern(scene.Root()).hearth);
};

TEST_F(TableSceneTest, ATurnOfTheDeviceIsAnnouncedInOrderAndChangesTheView) {
    Listen(held, "held ");
    Listen(turned, "turned ");
    Listen(resized, "resized ");
    // Set before the first frame, this becomes the watcher's starting orientation and is not
    // announced. Only the change further down is heard.
    device.orientation = DeviceOrientation::Portrait;
    RunFrames(2);
    camera.onScreenEvent();
    EXPECT_EQ(main.FieldOfView(), 103);

    // Lying flat says nothing about portrait or landscape, so the orientation of the view comes
    // from the size: 960 x 540 reads as LandscapeLeft.
    device.orientation = DeviceOrientation::FaceUp;
    device.size = {960, 540};
    RunFrames(2);
    camera.onScreenEvent();
    EXPECT_EQ(heard, "held turned resized ");
    EXPECT_EQ(screen.getCurrentStatus(), "960 x 540 @ 60Hz LandscapeLeft FaceUp");
    EXPECT_EQ(main.FieldOfView(), 77);
    EXPECT_FALSE(camera.HasCurrentFieldOfView());
}

TEST_F(TableSceneTest, ADeviceThatStartsWithoutOrientationNeverReportsOne) {
    Listen(held, "held ");
    Listen(resized, "resized ");
    RunFrames();
    device.orientation = DeviceOrientation::Portrait;
    // The size stays the same; a new refresh rate alone is enough for the resized channel.
    device.facts.refreshRate = 90;
    RunFrames();
    EXPECT_EQ(heard, "resized ");
}

TEST_F(TableSceneTest, ZoomStopsAtItsEndsAndAnnouncesWhereItIsGoing) {
    std::vector<float> announced;
    const auto connection = camera.ZoomLevelChanged.Connect([&] { announced.push_back(camera.CurrentFieldOfView()); });
    camera.ZoomIn();
    // Already at the closest level, so this call changes nothing and announces nothing. In the
    // same way the last two of the six steps outward are silent after 80, 90, 100 and 110.
    camera.ZoomIn();
    EXPECT_EQ(FieldOfViewAfter(0.45), 70);
    for (int i = 0; i < 6; ++i) camera.ZoomOut();
    EXPECT_EQ(FieldOfViewAfter(0.45), 110);
    EXPECT_EQ(announced, (std::vector<float>{70, 80, 90, 100, 110}));

    // A level outside the range selects level 3, the one with a view of 80, rather than the
    // nearest end.
    camera.SetZoomLevel(7, false);
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 3);
    camera.ResetCachedGameState();
    EXPECT_FALSE(camera.HasCurrentFieldOfView());
}

TEST_F(TableSceneTest, TheZoomButtonsStepFromTheViewThatThePlayerSees) {
    camera.ZoomIn();
    EXPECT_EQ(FieldOfViewAfter(0.45), 70);
    camera.onStartRoundEvent();
    EXPECT_EQ(FieldOfViewAfter(1.1), 80);
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 3);
    camera.ZoomIn();
    EXPECT_EQ(FieldOfViewAfter(0.45), 70);
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 4);

    // A reset forgets what a saved game would record, not where the camera is.
    camera.ResetCachedGameState();
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 3);
    // The level reads 3 again, but the camera still stands at 70. A step counted from level 3
    // would lead to 90; counted from the actual view it leads to 80.
    camera.ZoomOut();
    EXPECT_EQ(FieldOfViewAfter(0.45), 80);
}

// The turned screen's view is set at once and is all that changes; a zoom still under way ends at its own level.
TEST_F(TableSceneTest, AZoomUnderWayOutlastsATurnOfTheScreen) {
    camera.ZoomIn();
    EXPECT_GT(FieldOfViewAfter(0.1), 70);
    device.orientation = DeviceOrientation::Portrait;
    device.size = {540, 960};
    RunFrames();
    // Read after the frame above, which also moved the zoom on. The turn itself must leave this
    // value alone and change only the lens.
    const float zooming = camera.CurrentFieldOfView();
    camera.onScreenEvent();
    EXPECT_EQ(main.FieldOfView(), 103);
    EXPECT_EQ(camera.CurrentFieldOfView(), zooming);
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 4);
    EXPECT_EQ(FieldOfViewAfter(0.4), 70);

    // Without a zoom under way the turned view stays, and the buttons step from the level.
    device.orientation = DeviceOrientation::LandscapeLeft;
    device.size = {960, 540};
    RunFrames();
    camera.onScreenEvent();
    EXPECT_EQ(FieldOfViewAfter(1), 77);
    // The lens shows 77 while the recorded view is still 70, so the step below goes from 70 to 80
    // and not from 77.
    EXPECT_EQ(camera.CurrentFieldOfView(), 70);
    EXPECT_EQ(camera.CurrentZoomLevelValue(), 4);
    camera.ZoomOut();
    EXPECT_EQ(FieldOfViewAfter(0.45), 80);
}

TEST_F(TableSceneTest, AResumedViewOutlastsOneFreshRound) {
    camera.onStartGameEvent();
    camera.OnLocalRestoredRoundContinued(85);
    EXPECT_EQ(FieldOfViewAfter(1.1), 85);
    EXPECT_EQ(main.object().LocalPosition(), scene.Find("playGameCamera")->LocalPosition());
    // The restore covers exactly one start of a round: this one keeps the resumed 85, the next
    // returns to the usual 80.
    camera.onStartRoundEvent();
    EXPECT_EQ(FieldOfViewAfter(1.1), 85);
    camera.onStartRoundEvent();
    EXPECT_EQ(FieldOfViewAfter(1.1), 80);
}

TEST_F(TableSceneTest, EveryCardIsClearOfTheHudAndCanBeHitAtEveryZoom) {
    DeckView& view = BuildTable(scene.Root(), clicked);
    camera.onStartRoundEvent();
    RunFor(1.1);
    // Nineteen cards with ids 0 to 18 fill every place a card can lie in a save; the span below
    // takes that many from the front of the view's list.
    view.RestoreCardsFromSave({.deckSize = 52,
                               .playerHand = {{0}, {1}, {2}, {3}},
                               .opponentHand = {{4}, {5}, {6}, {7}},
                               .tableCards = {{8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}},
                               .playerWonCards = {{16}},
                               .opponentWonCards = {{17}},
                               .drawPile = {{18}}});
    const auto cards = std::span(view.UICards()).first(19);
    for (const A_CardModelBase* card : cards) card->Collider().SetEnabled(true);

    for (const glm::ivec2 size : {glm::ivec2(360, 640), {540, 1200}, {768, 1024}, {960, 540}, {2560, 1080}}) {
        for (const float fieldOfView : {70.0F, 110.0F}) {
            device.size = size;
            main.SetFieldOfView(fieldOfView);
            for (const A_CardModelBase* card : cards) {
                SCOPED_TRACE(fmt::format("card {} at {}x{}, {}", card->Id(), size.x, size.y, fieldOfView));
                for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                    // The points lie at 47 hundredths of the width and height from the centre,
                    // just inside the corners, so that a ray does not depend on rounding at the
                    // very edge.
                    const Vec4 local(corner * 0.47F * Vec2(card->Collider().size), 0, 1);
                    const Vec2 point = main.WorldToScreenPoint(card->object().WorldMatrix() * local);
                    const auto hit = Raycast(scene, main.ScreenPointToRay(point));
                    EXPECT_TRUE(AreaFreeOfHud(size).Contains(point));
                    // The first thing hit has to be the card itself, so no other card may cover
                    // even its corners.
                    EXPECT_TRUE(hit && hit->collider == &card->Collider());
                }
            }
        }
    }
}

TEST_F(TableSceneTest, TheCreaturesAnswerThePlayersCards) {
    using enum CardValue;
    for (const auto& [value, states] :
         {std::pair(King, "Attack/"), {seven, "/ThrowProjectile"}, {ten, "/MeleeAttack01"}, {Ace, "/MeleeAttack01"}}) {
        for (const bool byPlayer : {true, false}) {
            model.lastPlayedCardValue = value;
            // When the event arrives the turn has already passed on, so a card is the player's if
            // the turn is now the opponent's.
            model.GiveTurnTo(!byPlayer);
            side.bat->OnPlayedCard(nullptr, &model);
            side.wizard->OnPlayedCard(nullptr, &model);
            EXPECT_EQ(States(), byPlayer ? states : "/");
        }
    }
    // A payload of the wrong type is not swallowed; the cast's exception reaches the caller.
    EXPECT_THROW(side.bat->OnPlayedCard(nullptr, 7), std::bad_any_cast);
}

TEST_F(TableSceneTest, TheCreaturesSideWithTheOpponent) {
    const auto trick = [&](bool playerWon, int points) {
        model.GiveTrickTo(playerWon);
        model.PointsInTrick = points;
        side.bat->OnWonTrick(nullptr, &model);
        side.wizard->OnWonTrick(nullptr, &model);
        return States();
    };
    EXPECT_EQ(trick(true, 1), "TakeDamage/TakeDamage");
    EXPECT_EQ(trick(false, 2), "SpellCast/Summon");
    // Without points in the trick only the bat reacts to the loss.
    EXPECT_EQ(trick(true, 0), "TakeDamage/");

    const auto end = [&](GameModel::WonState result) {
        model.PlayerWonLastGame = model.Player.WonLastRound = result;
        side.bat->OnWonGAme(nullptr, &model);
        side.wizard->OnWonRound(nullptr, &model);
        return States();
    };
    EXPECT_EQ(end(GameModel::WonState::Won), "Die/Die");
    EXPECT_EQ(end(GameModel::WonState::Lost), "SpellCast/Summon");
}

TEST_F(TableSceneTest, TheFiresFollowTheScoreAndTheTrick) {
    model.Player.GamePoints = 3;
    model.Player.RoundPoints = 2;
    side.fires->onStartTrick(nullptr, &model);
    model.GiveTrickTo(false);
    model.PointsInTrick = 2;
    side.fires->onUpdateTrick(nullptr, &model);
    RunFor(0.6);
    // Each point adds 2.5 to a base of 5: three game points make 12.5 in x, two round points make
    // 10 in y. The trick's two points go to z of the side that holds it, here the opponent, whose
    // z becomes 10.
    EXPECT_EQ(FireScale("PlayerFire"), Vec3(12.5, 10, 5));
    EXPECT_EQ(FireScale("OponentFire"), Vec3(5, 5, 10));
}

TEST_F(TableSceneTest, AnUntouchedSceneStopsAskingToBeDrawn) {
    // Plays the host's part: takes the pending request to draw, which also clears it, and emits
    // the draw signal only if there was one.
    const auto isDrawn = [&] {
        RunFrames();
        const bool changed = scene.TakeInvalidation();
        if (changed) scene.onBeforeDraw.Emit();
        return changed;
    };
    // The count ends at the first frame without a request. The limit of 1000 keeps a scene that
    // never settles from looping forever.
    int frames = 0;
    while (frames < 1000 && isDrawn()) ++frames;
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 10 * 60);
    scene.onUserActivity.Emit();
    EXPECT_TRUE(isDrawn());
}

}  // namespace
}  // namespace vantor
