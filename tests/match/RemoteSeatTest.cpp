// Two matches in lockstep over the plainest possible seat, which hands everything to both sides at once.
#include "match/ScriptedMatch.h"

namespace vantor::test {
namespace {

// One side of the match, which is at once the scripted match and the remote seat that its own
// controller calls. Whatever the seat has to pass on goes straight into `other` by a plain call,
// so `other` must be set before the first start.
struct Peer final : ScriptedMatch, IRemoteSeat {
    explicit Peer(bool host) : ScriptedMatch(host ? 1 : 2), host(host) {
        controller.ports.remoteSeat = this;
        On(channels.wonGameEvent, [this] { ++gamesAnnounced; });
    }
    // The body runs while `barrier` and `completion` still exist. They are destroyed before the
    // base, whose controller holds a pointer to this seat, so the match has to be ended here.
    ~Peer() override { controller.AbortCurrentGameLocally("done"); }

    bool IsHost() const override { return host; }
    void ResetNetworkLayoutReadiness() override {}
    void HostSendDeckSeed() override {
        // The chained assignment gives both models the same seed, so both deal the same cards. On
        // the client the call does nothing.
        if (host) gm.ShufflingSeed = other->gm.ShufflingSeed = random.Range(1, 1'000'000);
    }
    Task<> WaitForNetworkLayoutReadyAsync(std::string) override {
        barrier.emplace();
        // The task is taken before the release below, which empties `barrier`. The first side to
        // arrive finds no barrier on the other and gets a pending task; the second releases both.
        const Task<> released = barrier->GetTask();
        if (other->barrier) {
            // The exchange empties the member before the result is set, so a continuation that
            // runs at once can already begin the next barrier.
            for (Peer* peer : {this, other}) std::exchange(peer->barrier, std::nullopt)->TrySetResult();
        }
        return released;
    }
    void OnMoveDue(DueMove) override {
        if (peerIsGone) controller.AbortCurrentGameLocally("Opponent left the network game.");
    }
    void SubmitClickedCard(A_CardModelBase& card) override {
        // A click on a card that lies in the trick means ending the trick, which travels as null.
        SubmitNetworkSelfPlayCard(card.IsInTrick() ? nullptr : &card);
    }
    void SubmitNetworkSelfPlayCard(A_CardModelBase* card) override {
        for (Peer* peer : {this, other}) {
            // The same card is a different object on each table, so it is looked up by value: in
            // the player's hand on the sender's table, in the opponent's hand on the other. Null
            // becomes the first card of each trick.
            peer->controller.TryResolveClickedCard(card ? FindInHand(peer->table, peer == this, card->AsCard())
                                                        : peer->table.GetTrickSlotsCards().front());
        }
    }
    void ReleaseNetworkPlayGuards(bool) override {}
    // Stays pending until the test settles `completion`, which holds the end of the game at this
    // point.
    Task<> CompleteNetworkGameNormallyAsync(std::string) override { return completion.GetTask(); }
    void OnMatchAborted() override { ++aborts; }
    bool IsNetworkExitInProgress() const override { return false; }
    Task<> LeaveNetworkGameAfterLocalAbortAsync() override {
        left = true;
        return {};
    }

    const bool host;
    Peer* other = nullptr;
    std::optional<CompletionSource<>> barrier;
    CompletionSource<> completion;
    bool peerIsGone = false;
    bool left = false;
    int aborts = 0;
    int gamesAnnounced = 0;
};

struct RemoteSeat : testing::Test {
    RemoteSeat() {
        host.other = &client;
        client.other = &host;
    }

    void StartBoth() {
        for (Peer* peer : {&client, &host}) {
            peer->gm.isNetworkGame = true;
            peer->gm.Player.BetGold = 50;
            peer->Start(kLevelPvP);
        }
    }
    bool PlayUntil(const std::function<bool()>& condition) {
        // 40,000 steps of 0.05 give each side at most 2,000 seconds. The two clocks advance in
        // turn, so neither gets more than one step ahead.
        for (int step = 0; step < 40'000 && !condition(); ++step) {
            host.RunFor(0.05);
            client.RunFor(0.05);
            // Only the host is clicked. The client has to play by itself through SELFPLAY, or the
            // condition must hold before its move is needed.
            if (host.PlayerIsDue()) host.Click(host.PolicyCard());
        }
        return condition();
    }

    Peer host{true};
    Peer client{false};
};

TEST_F(RemoteSeat, BothSidesBookTheMirroredResultOnceAndSaveNothing) {
    client.gm.SELFPLAY = true;
    client.controller.OnToggleFastPlay();
    StartBoth();
    ASSERT_TRUE(PlayUntil([this] { return host.gm.cardsPlayedInRoundCount > 0; }));
    EXPECT_TRUE(host.gm.DealerIsPlayer);
    // The checks below hold with the flag cleared on the host, so how the result is booked must
    // not hang on it once the match runs.
    host.gm.isNetworkGame = false;
    // One score is kept in both models, mirrored, so both copies are raised together to bring the
    // end nearer.
    host.gm.Player.GamePoints = client.gm.Opponent.GamePoints = 5;

    constexpr auto kWonGame = GameModel::GameProgessionState::wonGame;
    ASSERT_TRUE(
        PlayUntil([this] { return host.controller.State() == kWonGame && client.controller.State() == kWonGame; }));
    EXPECT_TRUE(host.log.Has("Buffered authoritative card"));
    // Both sides have reached the end, but their completion tasks are still pending, so nothing
    // may be announced yet.
    EXPECT_EQ(host.gamesAnnounced + client.gamesAnnounced, 0);
    // An abort that comes after the game is won must not take the result away: the client still
    // has to announce it once.
    client.controller.AbortCurrentGameLocally("Opponent left the network game.");
    for (Peer* peer : {&host, &client}) {
        // Even a failed completion lets the game go on to its announcement.
        peer->completion.TryFail(std::runtime_error("The relay is gone."));
        peer->RunFor(1);
        EXPECT_EQ(peer->gamesAnnounced, 1);
        EXPECT_EQ(peer->gm.Player.GamePoints, peer->other->gm.Opponent.GamePoints);
        // 777 is the balance from before the match, so the bet of 50 has moved nothing in the
        // profile.
        EXPECT_EQ(peer->profile.GoldOwned, 777);
        EXPECT_TRUE(peer->files.contents.empty());
    }
    EXPECT_NE(host.gm.PlayerWonLastGame, client.gm.PlayerWonLastGame);
}

TEST_F(RemoteSeat, AnOnlineMatchReplacesALocalOneWhichKeepsItsSave) {
    host.Start(kLevelNormal);
    host.PlayUntil([this] { return host.gm.cardsPlayedInRoundCount > 2; });
    const auto kept = host.files.contents;
    StartBoth();
    ASSERT_TRUE(PlayUntil([this] { return client.PlayerIsDue(); }));
    // What the host holds as its opponent's hand is the client's own hand, which shows that both
    // dealt from one seed.
    EXPECT_EQ(HandOf(host.table, false), HandOf(client.table, true));
    EXPECT_EQ(host.files.contents, kept);
    EXPECT_EQ(host.aborts, 0);

    host.peerIsGone = true;
    // The client's move reaches both tables; the host then aborts when its next move falls due.
    client.Click(client.PolicyCard());
    client.controller.OnAbnormalGameEventEnded();
    EXPECT_TRUE(client.left);
    ASSERT_TRUE(host.RunToTheEnd());
    EXPECT_EQ(host.aborts, 1);
    EXPECT_EQ(host.gamesAnnounced, 0);
}

}  // namespace
}  // namespace vantor::test
