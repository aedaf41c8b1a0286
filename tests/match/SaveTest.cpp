/*
 * Checks that a local game can be broken off and resumed to the same result, and that a save which
 * contradicts itself is refused. The tests play with the scripted policy, end the match with
 * OnAbnormalGameEventEnded, read or alter the JSON held in `files`, and start the same level
 * again, which picks up what lies there. A match has to be ended before its save is replaced,
 * because a running one goes on writing to the same file.
 */
#include "base/Json.h"
#include "match/ScriptedMatch.h"
#include "match/save/SaveChecks.h"

namespace vantor::test {
namespace {

using Save = LocalGameStateSaveData;

struct SavedGame : testing::Test, ScriptedMatch {
    SavedGame() { controller.OnToggleFastPlay(); }

    Save Load(int level) { return LocalGameStateSaveService(files, log).LoadSaveForLevel(level); }
    // The file is chosen by the save's own selectedLevel, so a save with a changed level lands
    // under another name.
    void Store(const Save& save) { SaveFile(save.selectedLevel) = DumpJson(ToJson(save)); }

    // The player must answer the third card of a trick that is not the round's first.
    Save MidTrickSave() {
        Start(kLevelNormal);
        // Three cards in the trick with the player due means that the opponent led and owns the
        // trick. More than three played in the round means that an earlier trick is over, so there
        // are won cards to check as well.
        EXPECT_TRUE(
            PlayUntil([this] { return PlayerIsDue() && gm.cardsInTrickCount == 3 && gm.cardsPlayedInRoundCount > 3; }));
        controller.OnAbnormalGameEventEnded();
        return Load(kLevelNormal);
    }

    // Plays one round, with `move` at each of the player's moves, and then resumes each save that it wrote.
    void ExpectEverySaveToLeadToTheSameEnd(int level, std::size_t atLeast, const std::function<void()>& move) {
        // Several saves may be written within one frame, so each is picked up as the next one begins.
        log.AddSink([this, level](LogLevel, std::string_view line) {
            // At the start of a save the file still holds the one before it, and that is what is
            // collected; the last save of a run is therefore not picked up. HasSave comes first
            // because SaveFile would create an empty entry for a missing file.
            if (Contains(line, "] Save start") && HasSave(level)) saves.push_back(SaveFile(level));
        });
        const auto playRound = [&] {
            return RunUntil(
                [&] {
                    // `move` is called at every check while the player is due. If it does not
                    // click, the move stays open and time runs on.
                    if (PlayerIsDue()) move();
                    return !roundEnds.empty();
                },
                600);
        };
        Start(level);
        ASSERT_TRUE(playRound());
        const GameModel end = roundEnds[0];
        // The sink stays attached and goes on filling `saves` during the resumed rounds, so the
        // loop needs its own copy.
        const std::vector<std::string> written = saves;
        ASSERT_GE(written.size(), atLeast);

        for (const std::string& save : written) {
            // The distance between the pointers is the index of the save, which a failure then
            // reports.
            SCOPED_TRACE(&save - written.data());
            controller.OnAbnormalGameEventEnded();
            SaveFile(level) = save;
            roundEnds.clear();
            // The model is cleared so that nothing from the previous run can stand in for a value
            // the save failed to restore.
            gm = {};
            Start(level);
            ASSERT_TRUE(playRound());
            EXPECT_EQ(roundEnds[0].Stats, end.Stats);
            EXPECT_EQ(roundEnds[0].Player, end.Player);
            EXPECT_EQ(roundEnds[0].Opponent, end.Opponent);
            EXPECT_EQ(roundEnds[0].CardsPlayedMemory, end.CardsPlayedMemory);
            EXPECT_EQ(roundEnds[0].DealerIsPlayer, end.DealerIsPlayer);
        }
        // A resumed save that caused a complaint would show up here, even if the round still came
        // out the same.
        EXPECT_EQ(log.Text(LogLevel::Warning), "");
    }

    std::vector<std::string> saves;
};

TEST_F(SavedGame, EverySaveOfARoundLeadsToTheSameEnd) {
    ExpectEverySaveToLeadToTheSameEnd(kLevelNormal, 45, [this] { Click(PolicyCard()); });
}

TEST_F(SavedGame, SoDoesEverySaveOfARoundLostOnTime) {
    ExpectEverySaveToLeadToTheSameEnd(kLevelExtreme, 8, [this] {
        // From the sixth card on the player no longer answers an odd trick, so his time runs out
        // there. With 8 cards played and 1 in the trick he waits; with 2 in the trick he still
        // clicks.
        if (gm.cardsPlayedInRoundCount < 6 || gm.cardsInTrickCount % 2 == 0) Click(PolicyCard());
    });
    EXPECT_EQ(gm.LastRoundResult, GameModel::RoundWonResult::byTimeUpFail);
}

TEST_F(SavedGame, ASaveAfterARoundGoesOnWithTheNextOneOrEndsTheGame) {
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    controller.OnAbnormalGameEventEnded();
    Save save = Load(kLevelNormal);
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    // The first round comes out of the save and the second is played on top of it, so each must be
    // counted once.
    EXPECT_EQ(gm.Stats.WonRounds + gm.Stats.LostRounds, 2);
    EXPECT_FALSE(gm.DealerIsPlayer);

    controller.OnAbnormalGameEventEnded();
    // Points that already decide the game make the resumed match settle it instead of dealing on.
    // The stake of 30 is won: 777 + 30 = 807.
    save.player->gamePoints = 7;
    save.player->betGold = 30;
    Store(save);
    Start(kLevelNormal);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(profile.GoldOwned, 807);
    EXPECT_FALSE(HasSave(kLevelNormal));
}

// The bet window's limit holds for the bet that a game settles, also when the game is resumed after the balance shrank
// or its file was edited, so a loss never takes more than there is and a win pays only an allowed stake.
TEST_F(SavedGame, AStartedOrResumedBetIsHeldToWhatTheBalanceAllowsNow) {
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    controller.OnAbnormalGameEventEnded();
    Save decided = Load(kLevelNormal);
    decided.player->gamePoints = 0;
    decided.opponent->gamePoints = 7;
    // What is lost is the smaller of the saved bet and nine tenths of the balance, rounded down. A
    // balance of 777 allows 699 and one of 78 allows 70, while a saved 3 against a balance of 5
    // stays 3.
    const struct {
        std::int64_t gold;
        int saved;
        int lost;
    } cases[] = {{777, 1'000'000, 699}, {78, 699, 70}, {5, 3, 3}, {0, 50, 0}, {777, 30, 30}};
    // Not reset between cases: the one with an empty balance follows a loss of 3, so it passes
    // only if a settlement of 0 really arrives.
    std::int64_t settled = 0;
    // The port merely records the amount. The balance checked below is changed by the match
    // itself.
    controller.ports.settleBet = [&](std::int64_t amount, const std::string&) { settled = amount; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        profile.GoldOwned = c.gold;
        decided.player->betGold = c.saved;
        Store(decided);
        Start(kLevelNormal);
        ASSERT_TRUE(RunToTheEnd());
        EXPECT_EQ(settled, -c.lost);
        EXPECT_EQ(profile.GoldOwned, c.gold - c.lost);
    }

    // A start request from a bet window that was opened before the balance fell.
    profile.GoldOwned = 100;
    controller.OnButtonStartGameClicked(nullptr, 500);
    // Nine tenths of 100, although 500 was asked for.
    EXPECT_EQ(gm.Player.BetGold, 90);
}

TEST_F(SavedGame, ABigDeckComesBackWholeAfterARoundWithTheSmallOne) {
    Start(kLevelHard);
    PlayUntil([this] { return gm.cardsPlayedInRoundCount > 6; });
    controller.OnAbnormalGameEventEnded();
    // A round with the other deck changes the cards on the table, so the next start has to bring
    // back those that this one does not use.
    Start(kLevelNormal);
    PlayUntil([this] { return PlayerIsDue(); });
    controller.OnAbnormalGameEventEnded();

    Start(kLevelHard);
    // A count above 6 right after the start proves that the save was resumed and no new round
    // dealt.
    EXPECT_GT(gm.cardsPlayedInRoundCount, 6);
    ASSERT_TRUE(PlayRound());
    EXPECT_EQ(FindSaveDefect(Load(kLevelHard), kLevelHard), std::nullopt);
    // A point card lost in the change of decks would leave the sum short of 8.
    EXPECT_EQ(gm.Player.RoundPoints + gm.Opponent.RoundPoints, 8);
}

TEST_F(SavedGame, AZoomAtAnyMomentChangesOnlyTheCameraFields) {
    CameraZoom zoom;
    controller.ports.cameraZoom = [&] { return zoom; };
    controller.OnToggleFastPlay();  // back to full-length movements
    Start(kLevelNormal);
    for (int step = 0; step < 110; ++step) {
        // The match advances by 0.13 seconds per step, so the zooms fall into the middle of
        // movements as well as between them.
        PlayUntil([this, until = clock.Now() + 0.13] { return clock.Now() >= until; });
        const bool hadSave = HasSave(kLevelNormal);
        Json expected = hadSave ? ParseJson(SaveFile(kLevelNormal)) : Json();
        // The level runs from 0 to 4 and the view from 110 down to 70: step 3 gives level 3 and a
        // view of 80.
        zoom = {step % 5, 110.0F - 10 * (step % 5)};
        controller.SaveLocalGameStateAfterZoomChanged();
        // A zoom may update a save but must not create one.
        ASSERT_EQ(HasSave(kLevelNormal), hadSave);
        if (!hadSave) continue;
        expected.update({{"cameraZoomLevelValue", step % 5},
                         {"cameraZoomLevelName", std::to_string(step % 5)},
                         {"hasCameraFieldOfView", true},
                         {"cameraFieldOfView", zoom.fieldOfView}});
        ASSERT_EQ(ParseJson(SaveFile(kLevelNormal)), expected);
    }
    controller.OnAbnormalGameEventEnded();
    // With no match running, the zoom must leave the file alone. The view restored below is
    // therefore 70, from the last step: 109 % 5 = 4, and 110 - 40 = 70.
    zoom = {};
    controller.SaveLocalGameStateAfterZoomChanged();

    float restored = 0;
    const Connection listening = controller.LocalRestoredRoundContinued.Connect([&](float view) { restored = view; });
    Start(kLevelNormal);
    EXPECT_EQ(restored, 70);
}

TEST_F(SavedGame, TheFileKeepsItsFormat) {
    MidTrickSave();
    const Json json = ParseJson(SaveFile(kLevelNormal));
    // The fields of the format, and the id under which the game will be booked, which it has from its start.
    EXPECT_EQ(json.size(), 51u);
    EXPECT_EQ(json.begin().key(), "schemaVersion");
    EXPECT_EQ(json["settlementId"].get<std::string>().size(), 32u);
    EXPECT_EQ(json["currentGameProgressionState"], "playing");
    EXPECT_EQ(json["cameraZoomLevelName"], "3");
    EXPECT_EQ(json["opponent"]["elo"], 1554);
    EXPECT_EQ(json["statistics"].size(), 24u);
    // The table's cards are written twice, as a field of their own and as the third zone, and both
    // must agree.
    EXPECT_EQ(json["cardZones"][2], (Json{{"zoneName", "Table"}, {"cards", json["tableCards"]}}));
    EXPECT_EQ(json["tableCards"][0]["displayName"], Card{json["tableCards"][0]["id"]}.Name());
}

// Moves the last `count` cards and keeps their order. Both zones must be set and `from` must hold
// that many. The number of cards in the save stays the same, so the card count check is not the
// one that trips.
void MoveTop(std::optional<SavedCards>& from, std::optional<SavedCards>& to, int count = 1) {
    to->insert(to->end(), from->end() - count, from->end());
    from->resize(from->size() - count);
}

TEST_F(SavedGame, TheFirstFailingCheckNamesTheDefect) {
    const Save sound = MidTrickSave();
    // The case with too many table cards moves 6 from the draw pile onto the 3 in the trick, which
    // makes its 9.
    ASSERT_GE(sound.drawPile->size(), 6u);
    // Some of the damages break several rules at once, and the reason given is the one that must
    // be reported first. The first case changes both version and level, yet the version is named.
    // The hand sizes follow from the trick: the player has 3 cards left and gets 2 more, which
    // makes 5, against the opponent's 2.
    const std::pair<const char*, void (*)(Save&)> kCases[] = {
        {"Unsupported schema version 2. Expected 1.", [](Save& s) { s.schemaVersion = s.selectedLevel = 2; }},
        {"Save level 8 does not match selected level 4.", [](Save& s) { s.selectedLevel = 8; }},
        {"Invalid progression state 13.", [](Save& s) { s.currentGameProgressionStateValue = 13; }},
        {"Save is missing player, opponent, or statistics state.", [](Save& s) { s.statistics.reset(); }},
        {"Invalid turn ownership. PlayerTurn=True, OpponentTurn=True.", [](Save& s) { s.opponent->isMyTurn = true; }},
        {"Invalid trick ownership.", [](Save& s) { s.player->isTrickOwner = true; }},
        {"Unsupported deck size 40.", [](Save& s) { s.deckSize = 40; }},
        {"Save is missing one or more card zones.", [](Save& s) { s.drawPile.reset(); }},
        {"Card count mismatch. Save has 33 cards, expected 32.", [](Save& s) { s.drawPile->push_back({99}); }},
        {"Card id -1 is out of range.", [](Save& s) { s.drawPile->back().id = -1; }},
        {"Card id 0 is not valid for deck size 32.", [](Save& s) { s.drawPile->back().id = 0; }},
        {"Duplicate card id", [](Save& s) { s.drawPile->back() = s.playerHand->back(); }},
        {"Too many table cards: 9.", [](Save& s) { MoveTop(s.drawPile, s.tableCards, 6); }},
        {"Table has 3 cards but no trick owner is set.", [](Save& s) { s.opponent->isTrickOwner = false; }},
        {"Too many hand cards. Player=5, Opponent=2.", [](Save& s) { MoveTop(s.drawPile, s.playerHand, 2); }},
        {"The saved game is already over.",
         [](Save& s) {
             s.currentGameProgressionStateValue = 11;
             s.settlementId.clear();
         }},
        {"The finished game's result contradicts its game points.",
         [](Save& s) {
             // The same state with a settlement id is not refused as already over, so the check of
             // its points gets its turn.
             s.currentGameProgressionStateValue = 11;
             s.settlementId = "a";
         }},
        {"The settlement id is too long.", [](Save& s) { s.settlementId = std::string(65, 'a'); }},
        {"Player level 9", [](Save& s) { s.player->playerLevel = 9; }},
        {"Invalid bet", [](Save& s) { s.player->betGold = -5; }},
        {"Counter value", [](Save& s) { s.statistics->wonTricks = INT32_MAX; }},
        {"Hand sizes contradict", [](Save& s) { MoveTop(s.playerHand, s.opponentHand); }},
        {"The turn contradicts", [](Save& s) { std::swap(s.player->isMyTurn, s.opponent->isMyTurn); }},
        {"A draw pile of", [](Save& s) { MoveTop(s.drawPile, s.playerWonCards); }},
        {"Round points", [](Save& s) { ++s.player->roundPoints; }},
        {"Played-card count", [](Save& s) { --s.cardsPlayedInRoundCount; }},
        {"Played count of value 9", [](Save& s) { ++s.cardsPlayedMemory[9]; }},
        {"Valid.", [](Save& s) { s.cardsPlayedMemory.resize(13); }},
    };
    for (const auto& [reason, damage] : kCases) {
        Save save = sound;
        damage(save);
        // A save without a defect becomes "Valid.", so the case that must pass goes through the
        // same comparison. Reasons are compared by their beginning only, as some entries leave out
        // the details.
        const std::string found = FindSaveDefect(save, kLevelNormal).value_or("Valid.");
        EXPECT_TRUE(found.starts_with(reason)) << found << " instead of " << reason;
    }
}

TEST_F(SavedGame, AFileThatCannotBeResumedIsDeletedAndTheMatchStartsFresh) {
    Save contradictory = MidTrickSave();
    contradictory.cardsPlayedInRoundCount = 0;
    // The list is built before the loop overwrites the file, so the shortened text is cut from the
    // sound save. The last entry parses well and fails only because its counts contradict each
    // other.
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("{}"), std::string(R"({"player":7})"),
          SaveFile(kLevelNormal).substr(0, 900), DumpJson(ToJson(contradictory))}) {
        SaveFile(kLevelNormal) = text;
        Start(kLevelNormal);
        EXPECT_FALSE(HasSave(kLevelNormal));
        ASSERT_TRUE(PlayUntil([this] { return PlayerIsDue(); }));
        // A fresh round has at most the opponent's lead on the table when the player is first due.
        EXPECT_LE(gm.cardsPlayedInRoundCount, 1);
        controller.OnAbnormalGameEventEnded();
    }
}

TEST_F(SavedGame, AFullDiskCostsOnlyTheNewSaves) {
    MidTrickSave();
    const std::string kept = SaveFile(kLevelNormal);
    files.failWrites = true;
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    EXPECT_TRUE(log.Has("[LocalGameStateSaveService] Save failed. Level=4"));
    // A failed write must leave the earlier save whole, so the game can still be resumed from
    // there.
    EXPECT_EQ(SaveFile(kLevelNormal), kept);
}

}  // namespace
}  // namespace vantor::test
