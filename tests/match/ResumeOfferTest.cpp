/*
 * Checks the choice a player gets on starting a level that still has an unfinished local game: to
 * resume it with the old bet or to begin anew with the new one. The fixture's constructor plays
 * into a game, breaks it off so that its save stays, and asks for another, so a test begins with
 * the window open and no match running. Each test then presses one button and checks the match and
 * its bet.
 */
#include "engine/ui/Canvas.h"
#include "match/ScriptedMatch.h"
#include "match/resume/LevelChooseResumeIndicator.h"
#include "match/resume/LocalResumeGameStartController.h"
#include "match/resume/ResumeGameChoiceWindowController.h"

namespace vantor::test {
namespace {

struct ResumeOffer : testing::Test, ScriptedMatch {
    // Leaves a Normal game with a bet of 20 unfinished, and asks for another with a bet of 50.
    ResumeOffer() {
        controller.OnSetLevel(kLevelNormal);
        offer.OnStartGameRequested(nullptr, 20);
        // With no save there is nothing to choose, so the first request starts the match without
        // the window.
        EXPECT_FALSE(windowObject.IsActiveSelf());
        PlayUntil([this] { return gm.cardsPlayedInRoundCount > 2; });
        controller.OnAbnormalGameEventEnded();
        offer.OnStartGameRequested(nullptr, 50);
        EXPECT_TRUE(windowObject.IsActiveSelf());
        EXPECT_FALSE(controller.IsMatchRunning());
    }

    SceneObject& windowObject = scene.AddObject("Canvas").Add<ui::Canvas>().object().AddChild("ResumeWindow");
    LocalResumeGameStartController& offer =
        controller.object().Add<LocalResumeGameStartController>(controller, windowObject);
    // Nothing here adds this controller to the window, so it must be there once `offer` has been
    // built. The order of these three members therefore matters.
    ResumeGameChoiceWindowController& window = *windowObject.Get<ResumeGameChoiceWindowController>();
};

TEST_F(ResumeOffer, ResumingKeepsTheSavedBet) {
    window.OnResumeClicked();
    EXPECT_FALSE(windowObject.IsActiveSelf());
    EXPECT_TRUE(controller.IsMatchRunning());
    EXPECT_EQ(gm.Player.BetGold, 20);
}

TEST_F(ResumeOffer, ANewGameDiscardsTheSaveAndItsMark) {
    SceneObject& chooser = scene.AddObject("LevelChoose");
    SceneObject& button = chooser.AddChild("Nested").AddChild("ButtonLevel_Normal");
    SceneObject& mark = button.AddChild("Mark");
    button.Add<LevelChooseButtonStatusLabel>(mark);
    // The chooser is hidden and the button lies two levels below it, so the refresh has to search
    // through inactive and nested objects.
    chooser.SetActive(false);
    mark.SetActive(false);
    LevelChooseResumeIndicator::Refresh(chooser);
    EXPECT_TRUE(mark.IsActiveSelf());
    EXPECT_TRUE(log.Has("ButtonsUpdated=1"));

    window.OnNewGameClicked();
    EXPECT_TRUE(controller.IsMatchRunning());
    EXPECT_EQ(gm.Player.BetGold, 50);
    // The new game has replaced the old save, so the same refresh must now switch the mark off.
    LevelChooseResumeIndicator::Refresh(chooser);
    EXPECT_FALSE(mark.IsActiveSelf());
}

}  // namespace
}  // namespace vantor::test
