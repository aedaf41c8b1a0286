/*
 * Runs the match loop in virtual time, from whole self-played games to single bad moves, aborted
 * matches and listeners that throw. A test starts a match at some level, moves it on with the
 * helpers of ScriptedMatch, and reads the outcome from the model, the table, the log and the saved
 * files. Listeners on the channels are attached before the start, since events are raised while
 * time runs.
 */
#include <ranges>
#include <regex>
#include <set>

#include "match/ScriptedMatch.h"
#include "table/CardModelBase.h"

namespace vantor::test {
namespace {

using Result = GameModel::RoundWonResult;
using WonState = GameModel::WonState;

// Collects ids in a set, so a card lying in both piles counts once and leaves the total short of
// the deck size.
std::set<int> WonCardIds(const DeckView& table) {
    std::set<int> ids;
    for (const auto& pile : {table.GetPlayerWonCardsSnapshot(), table.GetOpponentWonCardsSnapshot()}) {
        for (const A_CardModelBase* card : pile) ids.insert(card->Id());
    }
    return ids;
}

struct SelfPlayedGame : testing::TestWithParam<int> {};

TEST_P(SelfPlayedGame, EndsWithEveryCardAndPointAccountedFor) {
    const int level = GetParam();
    TestMatch match(100 + level);
    GameModel& gm = match.gm;
    std::vector<std::string> results;
    std::int64_t settled = 0;
    bool dealer = false;
    match.controller.ports.settleBet = [&](std::int64_t amount, const std::string&) { settled += amount; };
    match.controller.ports.saveLastGameStatistics = [&](const GameModel&) { results.emplace_back("statistics"); };
    match.On(match.channels.wonGameEvent, [&] { results.emplace_back("game"); });
    match.On(match.channels.wonMatchEvent, [&] { results.emplace_back("match"); });
    // Each round must share out exactly 8 points and leave the whole deck in the won piles.
    // `dealer` flips inside the comparison, so the player has to be dealer in the first round, the
    // opponent in the second, and so on.
    match.On(match.channels.wonRoundEvent, [&] {
        EXPECT_EQ(gm.Player.RoundPoints + gm.Opponent.RoundPoints, 8);
        EXPECT_EQ(std::ssize(WonCardIds(match.table)), LevelOrNormal(level).deckSize);
        EXPECT_EQ(gm.DealerIsPlayer, dealer = !dealer);
    });

    gm.SELFPLAY = true;
    match.controller.OnToggleFastPlay();
    match.controller.OnSetLevel(level);
    match.controller.OnButtonStartGameClicked(nullptr, 20);
    ASSERT_TRUE(match.RunToTheEnd());

    const bool won = gm.PlayerWonLastMatch == WonState::Won;
    // A win takes at least 7 points and a lead of 2: 7 to 5 is enough, 7 to 6 is not, and 8 to 6
    // is again.
    EXPECT_GE(gm.Side(won).GamePoints, std::max(7, gm.Side(!won).GamePoints + 2));
    // The statistics are saved before any listener hears of the game, and the game is announced
    // before the match.
    EXPECT_EQ(results, (std::vector<std::string>{"statistics", "game", "match"}));
    EXPECT_EQ(settled, won ? 20 : -20);
    // From 777 gold, a bet of 20 leads to 797 or 757.
    EXPECT_EQ(match.profile.GoldOwned, 777 + settled);
    EXPECT_EQ(match.profile.EloForLevel(level), 777 + gm.Player.lastELOChange);
    EXPECT_EQ(gm.Opponent.ELO, *LevelOrNormal(level).computerElo + gm.Opponent.lastELOChange);
    // Zero only if neither rating moved; one of them may stand still.
    EXPECT_NE(std::abs(gm.Player.lastELOChange) + std::abs(gm.Opponent.lastELOChange), 0);
    EXPECT_TRUE(match.files.contents.empty());
    EXPECT_EQ(match.log.Text(LogLevel::Error), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, SelfPlayedGame, testing::Values(kLevelLearn, kLevelNormal, kLevelHard, kLevelExtreme));

struct MatchLoop : testing::Test, ScriptedMatch {
    void PlayBadMove() {
        // A failed ASSERT returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(PlayUntil([this] { return BadCard(); }));
        Click(BadCard());
        RunFor(2);
    }
};

TEST_F(MatchLoop, ARoundRaisesItsChannelsInOrder) {
    std::string trace;
    for (const auto& [channel, letter] : {std::pair{&channels.startMatchEvent, 'M'},
                                          {&channels.startGameEvent, 'G'},
                                          {&channels.startRoundEvent, 'R'},
                                          {&channels.startTrickEvent, 'T'},
                                          {&channels.updateMessageBox, 'i'},
                                          {&channels.playedCardEvent, 'c'},
                                          {&channels.wonTrickEvent, 't'},
                                          {&channels.wonRoundEvent, 'r'}}) {
        // The letter is captured by value, since the binding ends with each pass of the loop while
        // the listener lives on.
        On(*channel, [&trace, letter] { trace += letter; });
    }
    Start(kLevelNormal);
    RunUntil([this] { return !info.empty(); });
    EXPECT_EQ(info, "Oponent Turn");
    ASSERT_TRUE(PlayRound());
    // After the three starts come the tricks. Each has an even number of cards with a message
    // before every one, and perhaps a last message before it is won: two cards give `Ticict`, four
    // give `Ticicicict`.
    EXPECT_TRUE(std::regex_match(trace, std::regex("MGR(T(icic)+i?t)+r"))) << trace;
    EXPECT_GT(opponent.trainingSteps, 0);
    EXPECT_EQ(opponent.roundsLogged, 1);
}

TEST_F(MatchLoop, AtNormalABadMoveEndsOnlyTheTrick) {
    std::string rejected;
    Listen(channels.playedBadCardEvent, [&](Component* sender, const EventData& data) {
        EXPECT_EQ(sender, nullptr);
        EXPECT_EQ(info, "Bad Move");
        rejected = std::any_cast<BadCardData>(data).second;
    });
    Start(kLevelNormal);
    PlayBadMove();
    // The rejected card is in the hand exactly once, neither lost nor doubled.
    EXPECT_EQ(std::ranges::count(HandOf(table, true), rejected, &Card::Name), 1);
    ASSERT_TRUE(PlayRound());
    EXPECT_EQ(gm.Stats.BadMoves, 1);
    // All 32 cards were played, so the bad move did not cut the round short.
    EXPECT_EQ(gm.cardsPlayedInRoundCount, 32);
    EXPECT_NE(gm.LastRoundResult, Result::byBadMove);
}

TEST_F(MatchLoop, AtExtremeEachRuleBreakEndsTheRoundAndCostsMore) {
    std::vector<int> ticks;
    Listen(channels.timeTickEvent,
           [&](Component*, const EventData& seconds) { ticks.push_back(std::any_cast<int>(seconds)); });
    Start(kLevelExtreme);
    RunUntil([this] { return PlayerIsDue(); });
    RunFor(2.5);
    // The time limit follows the loop's scaled time. The 60 seconds at scale 0 count for nothing,
    // so 2.5 + 4.3 = 6.8 seconds have passed at the check below and the move is still open. One
    // more second takes it past 7.
    loop.SetTimeScale(0);
    RunFor(60);
    loop.SetTimeScale(1);
    RunFor(4.3);
    EXPECT_TRUE(PlayerIsDue());
    RunFor(1);
    EXPECT_EQ(ticks, (std::vector{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(gm.LastRoundResult, Result::byTimeUpFail);
    EXPECT_EQ(gm.Opponent.GamePoints, 1);

    ticks.clear();
    PlayBadMove();
    // A set, because the moves made on the way may each tick too. Holding 7 alone, it shows that
    // no countdown got beyond its first tick.
    EXPECT_EQ(std::set(ticks.begin(), ticks.end()), std::set{7});
    EXPECT_EQ(gm.LastRoundResult, Result::byBadMove);
    // The time-out gave 1 point and the bad move adds 2.
    EXPECT_EQ(gm.Opponent.GamePoints, 3);
}

TEST_F(MatchLoop, ATrickThatNoCardWasPlayedToIsNoTrick) {
    int collected = 0;
    On(channels.wonTrickEvent, [&] {
        ++collected;
        EXPECT_FALSE(table.GetTrickSlotsCards().empty());
    });
    Start(kLevelExtreme);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(gm.Stats.WonTricks, 0);
    // A round that the opponent leads has a card on the table when time runs out, and that counts
    // as a lost trick. A round that the player leads has none, so it adds to the lost rounds only.
    EXPECT_EQ(gm.Stats.LostTricks, collected);
    // The player led some of the rounds, and these ended at once.
    EXPECT_LT(collected, gm.Stats.LostRounds);
    for (const GameModel& end : roundEnds) EXPECT_TRUE(end.Player.HasNoTrick);
}

// A level without markers marks the sevens alone.
TEST_F(MatchLoop, OnlyALevelWithMarkersMarksTheLedValueAsTrump) {
    const auto marked = [this] {
        std::set<CardValue> values;
        for (A_CardModelBase* card : table.UICards()) {
            // The indicator belongs to CardModelBase, so the cast relies on every card on the
            // table being one.
            if (static_cast<CardModelBase*>(card)->TrumpIndikator2.IsActiveSelf()) values.insert(card->Value());
        }
        return values;
    };
    for (const int level : {kLevelExtreme, kLevelNormal}) {
        Start(level);
        ASSERT_TRUE(RunUntil([this] { return PlayerIsDue(); }));
        std::set<CardValue> trumps{CardValue::seven};
        // The first card of the trick is the led one. A led king should mark sevens and kings at
        // Normal, but sevens alone at Extreme. An empty trick would add nothing.
        for (const Card card : TrickOf(table) | std::views::take(1)) trumps.insert(card.Value());
        EXPECT_EQ(marked(), level == kLevelExtreme ? std::set{CardValue::seven} : trumps) << level;
    }
}

TEST_F(MatchLoop, OnlyACardThatTheMoverCanChooseCounts) {
    Start(kLevelNormal);
    RunUntil([this] { return PlayerIsDue(); });
    // `front()` needs a card in each list, so this relies on the opponent having led before the
    // player's move is due.
    for (const auto& cards :
         {table.GetTrickSlotsCards(), table.GetOpponentHandCardsSnapshot(), table.GetDrawPileCardsSnapshot()}) {
        Click(cards.front());
        EXPECT_TRUE(PlayerIsDue());
    }
}

TEST_F(MatchLoop, ALearningOpponentThatGivesNoCardCannotStallTheRound) {
    opponent.mute = true;
    Start(kLevelHard);
    ASSERT_TRUE(PlayRound());
    // The whole deck of 52 was won, so the round was played out although the opponent named no
    // card.
    EXPECT_EQ(WonCardIds(table).size(), 52u);
}

TEST_F(MatchLoop, ARoundWhoseCardsHaveGoneEndsInsteadOfWaitingForThem) {
    bool lost = false;
    On(channels.wonTrickEvent, [this, &lost] {
        // Only the first won trick gets past this line, so the cards are taken away once and the
        // second round runs undisturbed.
        if (std::exchange(lost, true)) return;
        for (const CardObjects& cards : {table.GetPlayerHandCardsSnapshot(), table.GetOpponentHandCardsSnapshot(),
                                         table.GetDrawPileCardsSnapshot()}) {
            for (A_CardModelBase* card : cards) table.Slots().playersWonCardsSlot.AddCard(card);
        }
    });
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    EXPECT_TRUE(log.Has("The round ends early"));
    EXPECT_LT(roundEnds[0].cardsPlayedInRoundCount, 32);
    // The next round plays its full 32 cards, which shows that the deck was gathered again after
    // the early end.
    ASSERT_TRUE(PlayRound());
    EXPECT_EQ(gm.cardsPlayedInRoundCount, 32);
}

TEST_F(MatchLoop, TheHintAdvisesWithoutMoving) {
    Start(kLevelLearn);
    RunUntil([this] { return PlayerIsDue(); });
    controller.OnButtonHintClicked();
    // At this point the hint's text is the name of a card that the player really holds.
    EXPECT_EQ(std::ranges::count(HandOf(table, true), info, &Card::Name), 1);
    EXPECT_FALSE(log.Has("Learning Level"));
    EXPECT_FALSE(gm.LastAI_Explanation.empty());

    // A policy card that already lies in the trick stands for ending the trick, so the hint then
    // speaks of taking or releasing it instead of naming a card.
    ASSERT_TRUE(PlayUntil([this] { return PlayerIsDue() && PolicyCard()->IsInTrick(); }));
    controller.OnButtonHintClicked();
    EXPECT_EQ(info, gm.Player.IsTrickOwner ? "Take trick" : "Release trick");
    RunFor(5);
    EXPECT_TRUE(PlayerIsDue());
}

TEST_F(MatchLoop, SelfPlayTakesOverAPendingMoveButNeverALaterOne) {
    Start(kLevelLearn);
    controller.OnToggleFastPlay();
    for (int move = 0; move < 8; ++move) {
        RunUntil([this] { return PlayerIsDue(); });
        // On and off again at once: self-play ends up off, and the click makes the move by hand. A
        // takeover left over from the toggling would show as a card played during the three idle
        // seconds below.
        controller.OnToggleSelfPlay();
        controller.OnToggleSelfPlay();
        Click(PolicyCard());
        RunUntil([this] { return PlayerIsDue(); });
        const int played = gm.cardsPlayedInRoundCount;
        RunFor(3);
        ASSERT_EQ(gm.cardsPlayedInRoundCount, played);
    }
    PlayUntil([this] { return PlayerIsDue() && !controller.AwaitedMove()->mayEndTrick; });
    // This time self-play stays on and nothing is clicked, so the round can end only if the move
    // already waiting is taken over.
    controller.OnToggleSelfPlay();
    EXPECT_TRUE(RunUntil([this] { return !roundEnds.empty(); }, 200));
}

TEST_F(MatchLoop, NothingOfAnAbortedMatchRunsOn) {
    gm.USE_QAI = false;
    gm.SELFPLAY = true;
    int cardsPlayed = 0;
    On(channels.playedCardEvent, [&] { ++cardsPlayed; });
    // In the pause, the shuffle, the deal, and then in think delays and card movements.
    for (const double moment : {0.5, 3.0, 8.5, 10.0, 10.9, 11.8, 12.7, 13.6, 14.5}) {
        SCOPED_TRACE(moment);
        // Without a save each pass begins a new match instead of resuming the one before.
        files.contents.clear();
        Start(kLevelLearn);
        RunFor(moment);
        controller.OnAbnormalGameEventEnded();
        EXPECT_EQ(table.Slots().baseSlot.GetCardCountInSlot(), 52);
        // Of the nine moments, 0.5, 3.0 and 8.5 come too early for a save, and the other six leave
        // one.
        EXPECT_EQ(HasSave(kLevelLearn), moment >= 10);
        const auto kept = files.contents;

        cardsPlayed = 0;
        // The new match plays no card in its first ten seconds, so a card played or a file changed
        // in that time would be the work of the aborted match.
        Start(kLevelHard);
        RunFor(10);  // it has only just begun to deal
        EXPECT_EQ(cardsPlayed, 0);
        EXPECT_EQ(files.contents, kept);
        // Every card is either still in the shuffled pile or in one of the two hands, even halfway
        // through the deal.
        EXPECT_EQ(
            table.GetCardCountInShuffledSlot() + table.GetFilledPlayerSlots(true) + table.GetFilledPlayerSlots(false),
            52);
        controller.AbortCurrentGameLocally("next");
    }
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

TEST_F(MatchLoop, AMoveAbortedInItsThinkDelayIsNotMadeInTheResumedMatch) {
    gm.USE_QAI = false;
    Start(kLevelLearn);
    RunUntil([this] { return info == "Oponent Turn"; });
    // The message is out but the card is not yet played, so the abort falls into the opponent's
    // think delay.
    controller.OnAbnormalGameEventEnded();
    Start(kLevelLearn);
    RunFor(10);
    // Had the aborted move lived on, there would be a second card and a second log entry.
    EXPECT_EQ(gm.cardsPlayedInRoundCount, 1);
    EXPECT_EQ(log.Count("Playing Random Card in Coming"), 1);
    EXPECT_EQ(info, "Your Turn");
}

TEST_F(MatchLoop, AListenerMayStartAnotherMatchInTheMiddleOfAMove) {
    std::string kept;
    On(channels.playedCardEvent, [&] {
        // The new match raises this event too, and the guard keeps it from being restarted at each
        // card. It relies on the Normal save not being empty at the first card.
        if (!kept.empty()) return;
        kept = SaveFile(kLevelNormal);
        Start(kLevelHard);
    });
    Start(kLevelNormal);
    ASSERT_TRUE(PlayRound());
    // 52 cards belong to the Hard deck, so the round that was finished is one of the new match.
    // The Normal save is unchanged, so the interrupted move wrote nothing more to it.
    EXPECT_EQ(gm.cardsPlayedInRoundCount, 52);
    EXPECT_EQ(SaveFile(kLevelNormal), kept);
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

TEST_F(MatchLoop, AFailureEndsTheMatchUnbookedAndKeepsItsSave) {
    On(channels.wonTrickEvent, [] { throw std::runtime_error("broken listener"); });
    Start(kLevelNormal);
    ASSERT_TRUE(PlayUntil([this] { return !controller.IsMatchRunning(); }));
    EXPECT_EQ(log.Count("broken listener"), 1);
    // The result stays undefined, so neither side is given the match, and the save is still there
    // to resume from.
    EXPECT_EQ(gm.PlayerWonLastMatch, WonState::undefined);
    EXPECT_TRUE(HasSave(kLevelNormal));
}

TEST_F(MatchLoop, ABookedGameIsNeverBookedAgainWhateverItsListenersDo) {
    int games = 0;
    On(channels.wonGameEvent, [&] {
        ++games;
        // Restarts the loop and then throws from inside the booking, two ways in which the same
        // game might be booked again.
        controller.startGameLoop();
        throw FileError("disk full");
    });
    Start(kLevelExtreme);  // lost on time in four rounds
    RunUntil([&] { return games > 0; });
    RunFor(5);
    EXPECT_EQ(games, 1);
    // The loss is taken off once: 777 - 40 = 737.
    EXPECT_EQ(profile.ELO_VeryHard, 777 - 40);
    EXPECT_TRUE(controller.IsMatchRunning());
    // The restarted match is running and begins at zero points.
    EXPECT_EQ(gm.Opponent.GamePoints, 0);
}

}  // namespace
}  // namespace vantor::test
