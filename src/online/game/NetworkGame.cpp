// The network game's remote calls, its start, the host's seed and the barriers. The moves are in NetworkGameMoves.cpp,
// the end in NetworkGameEnd.cpp.
#include "online/game/NetworkGame.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "cloud/peer/PeerNetwork.h"
#include "match/GameController.h"
#include "online/ChallangeStatus.h"
#include "online/OnlinePlay.h"
#include "online/relay/RelayManager.h"
#include "rules/Levels.h"
#include "table/DeckView.h"

namespace vantor {

using cloud::CallPermission;
using cloud::ClientId;
using Text = std::optional<std::string>;

namespace {

// Text arguments of the remote calls are optional, so a peer may send none; the handlers then work
// with an empty string.
std::string Named(const Text& text) {
    return text.value_or("");
}

}  // namespace

// Members are initialised in the order in which the header declares them. network_ and object_
// must stay declared ahead of the remote calls, because each call registers itself on object_
// here.
NetworkGame::NetworkGame(SceneObject& object, GameController& controller, DeckView& table, GameEvent& updateMessageBox,
                         OnlinePlay& online)
    : Component(object),
      controller_(controller),
      updateMessageBox_(updateMessageBox),
      table_(table),
      online_(online),
      network_(online.relay.Network()),
      object_(network_, "GameController"),
      RequestPlayServerRpc(object_.Register<int, int>(
          3198070186, "RequestPlayServerRpc", CallPermission::AnyPeerToHost,
          [this](ClientId sender, int handCardIndex, int cardId) {
              log().Warning("[NetworkGame] RequestPlayServerRpc handCardIndex={}, cardId={}", handCardIndex, cardId);
              // The seat is worked out from the sender's id, not taken from the arguments, so a
              // guest cannot name the host's seat in its request.
              HandlePlayRequestOnServer(SeatOfClient(sender), handCardIndex, cardId, sender);
          })),
      ResolveChosenCardClientRpc(object_.Register<int, int, int, std::uint64_t>(
          1677656120, "ResolveChosenCardClientRpc", CallPermission::HostToAll,
          [this](ClientId, int seat, int handCardIndex, int cardId, std::uint64_t seq) {
              OnResolveChosenCard(seat, handCardIndex, cardId, seq);
          })),
      AcknowledgeProcessedServerRpc(
          object_.Register<std::uint64_t>(4260911053, "AcknowledgeProcessedServerRpc", CallPermission::AnyPeerToHost,
                                          [this](ClientId, std::uint64_t seq) { AckSequence(seq); })),
      RejectNetworkPlayClientRpc(object_.Register<int, Text>(
          1424893026, "RejectNetworkPlayClientRpc", CallPermission::HostToAll,
          [this](ClientId, int seat, const Text& reason) { OnRejectNetworkPlay(seat, Named(reason)); })),
      ReceiveDeckSeedClientRpc(object_.Register<int>(3732513162, "ReceiveDeckSeedClientRpc", CallPermission::HostToAll,
                                                     [this](ClientId, int seed) {
                                                         log().Info("[DeckSync] Received deck seed {}.", seed);
                                                         // The wait for a seed goes on until the loop has taken
                                                         // one: a seed of 0 after it is none.
                                                         Model().ShufflingSeed = seed;
                                                     })),
      ReportNetworkLayoutReadyServerRpc(
          object_.Register<int, Text>(1737119139, "ReportNetworkLayoutReadyServerRpc", CallPermission::AnyPeerToHost,
                                      [this](ClientId sender, int phase, const Text& phaseName) {
                                          MarkNetworkLayoutReady(phase, sender, Named(phaseName));
                                      })),
      ReleaseNetworkLayoutReadyClientRpc(
          object_.Register<int, Text>(2953391299, "ReleaseNetworkLayoutReadyClientRpc", CallPermission::HostToAll,
                                      [this](ClientId, int phase, const Text& phaseName) {
                                          OnReleaseNetworkLayoutReady(phase, Named(phaseName));
                                      })),
      NotifyNetworkGameCompletedClientRpc(
          object_.Register<Text>(1393951256, "NotifyNetworkGameCompletedClientRpc", CallPermission::HostToAll,
                                 [this](ClientId, const Text& reason) { OnHostCompletedGame(Named(reason)); })),
      ReceiveCardClickedClientRpc(object_.Register<int>(
          2210873715, "ReceiveCardClickedClientRpc", CallPermission::HostToAll, [this](ClientId, int handCardIndex) {
              log().Warning("[NetworkGame] ReceiveCardClickedClientRpc handCardIndex={}", handCardIndex);
              // A click of the host's hand, or of the table, for the host: a guest's own move is not the host's.
              const std::optional<DueMove> due = controller_.AwaitedMove();
              // The host goes on only when the awaited move is its own player's (true and true), a
              // guest only when it is the opponent's (false and false).
              if (!due || due->isPlayerTurn != network_.IsServer()) {
                  // A click that arrives while no move is due is dropped quietly. Only a click
                  // that falls on the guest's own move in a running network game ends the match.
                  const bool forTheGuest = due && !network_.IsServer() && IsNetworkGameActive();
                  if (forTheGuest) EndForProtocolFault("it clicked a card for this player's move");
                  return;
              }
              // The index comes from the other peer and may name no card in this hand. The
              // exception is caught here so that it costs a log line and the move stays open.
              try {
                  controller_.TryResolveClickedCard(table_.GetHandcardFromIndex(network_.IsServer(), handCardIndex));
              } catch (const std::exception& error) {
                  log().Warning("[NetworkGame] The clicked card is not there: {}", error.what());
              }
          })) {
    // The controller and the ports keep this object's address from here on, so they must not be
    // used after it is destroyed.
    controller.ports.remoteSeat = this;
    NetworkGamePort& port = online.context.ports.game;
    port.IsNetworkGameActive = [this] { return IsNetworkGameActive(); };
    port.IsNetworkExitInProgress = [this] { return IsNetworkExitInProgress(); };
    port.AbortNetworkGameFromLobbyExit = [this] { AbortNetworkGameFromLobbyExit(); };
    port.HandleRemoteNetworkGameEndedAsync = [this](std::string reason) {
        return HandleRemoteNetworkGameEndedAsync(std::move(reason));
    };
}

GameModel& NetworkGame::Model() const {
    return controller_.Model();
}

// --- Starting

void NetworkGame::onNetworkConnectionEstablished(Component*, const EventData& data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such an event starts no game.
    const auto* opponent = std::any_cast<ChallangeStatus>(&data);
    if (!opponent) return log().Warning("[NetworkGame] The connection event does not name the opponent.");
    GameModel& gm = Model();
    controller_.OnSetLevel(kLevelPvP);
    // Text that is no number leaves the model's former value in place, and the game starts all the
    // same. The level below is treated alike.
    if (const auto elo = ParseInt(opponent->sourceElo)) {
        gm.Opponent.ELO = *elo;
    } else {
        log().Warning("[NetworkGame] The opponent's Elo is not a number: {}", opponent->sourceElo);
    }
    if (const auto level = ParseInt(opponent->sourceLevel)) {
        gm.Opponent.PlayerLevel = *level;
    } else {
        log().Warning("[NetworkGame] The opponent's level is not a number: {}", opponent->sourceLevel);
    }
    gm.Opponent.PlayerName = opponent->sourcePlayerName;
    // IsNetworkGameActive reads this flag, so it is set before the loop starts.
    gm.isNetworkGame = true;
    log().Info("[NetworkGame] Starting a network game against {} as {}.", opponent->sourcePlayerName,
               IsHost() ? "host" : "client");
    controller_.startGameLoop();
}

bool NetworkGame::IsNetworkGameActive() const {
    return Model().isNetworkGame;
}

bool NetworkGame::IsLocalPlayerTurnInNetworkGame() const {
    // The flag in the model can outlast the connection, so the turn counts only while the network
    // is still listening.
    return IsNetworkGameActive() && network_.IsListening() && Model().Player.isMyTurn;
}

int NetworkGame::LocalSeatIndex() const {
    return network_.IsServer() ? 0 : 1;
}

int NetworkGame::SeatOf(bool isPlayer) const {
    // On a guest the local player has seat 1, so the opponent's is 1 - 1 = 0; on the host it is 1
    // - 0 = 1.
    return isPlayer ? LocalSeatIndex() : 1 - LocalSeatIndex();
}

int NetworkGame::SeatOfClient(ClientId clientId) const {
    // Meant for the host, whose own id gives seat 0 and any other id seat 1. On a guest its own id
    // would give 0, although LocalSeatIndex gives 1 there.
    return clientId == network_.LocalClientId() ? 0 : 1;
}

bool NetworkGame::IsHost() const {
    return network_.IsServer();
}

void NetworkGame::ResetNetworkLayoutReadiness() {
    // A match begins.
    ForgetTheMatchsMoves();
    peerLostReason_.reset();
    completed_ = resultBooked_ = false;
    completion_.reset();
    seedAwaitedSince_.reset();
    // Reports and releases are matched by number, so both peers have to start a match from barrier
    // 0. A wait still open from before is cancelled by this.
    barriers_.Reset();
}

std::size_t NetworkGame::HeldForPeer() const {
    // For barriers this adds map entries, not clients: a phase with both a waiter and reports
    // counts as two, however many clients have reported.
    return static_cast<std::size_t>(requestHandlers_) + _pendingBroadcasts.size() + _acksRemaining.size() +
           barriers_.Held();
}

// --- Seeds

void NetworkGame::HostSendDeckSeed() {
    if (StopsForLostPeer()) return;
    // A guest sends nothing and uses the call only to check its patience. No timer runs for this,
    // so an overdue seed is noticed only when the method is called again.
    if (!network_.IsServer()) {
        // The clock runs from the first look that finds no seed until the loop shuffles with one (its barrier).
        const double now = loop().clock().Now();
        // The first look without a seed starts the clock, so the second branch always finds a
        // start time. With a patience of 600 seconds and a start at 100, the first look after 700
        // gives up.
        if (Model().ShufflingSeed == 0 && !seedAwaitedSince_) {
            seedAwaitedSince_ = now;
        } else if (Model().ShufflingSeed == 0 && now - *seedAwaitedSince_ > kPeerPatienceSeconds) {
            return GiveUpOnPeer("the deck seed");
        }
        return log().Info("[DeckSync] Not the host; waiting for the host's deck seed.");
    }
    // 0 means that no seed has arrived, so it is drawn again. The casts keep 32 bits, and a seed
    // may therefore be negative: 0xFFFFFFFF becomes -1.
    int seed = 0;
    while (seed == 0) seed = static_cast<int>(static_cast<std::uint32_t>(runtime().random.Next()));
    log().Info("[DeckSync] Sending deck seed {}.", seed);
    // The model is not changed here; ShufflingSeed is set in the handler of this call.
    ReceiveDeckSeedClientRpc(seed);
}

// --- Barriers

Task<> NetworkGame::WaitForNetworkLayoutReadyAsync(std::string phaseName) {
    // The loop has shuffled with the seed it took, or dealt in a round it shuffled.
    seedAwaitedSince_.reset();
    if (StopsForLostPeer()) co_return;
    // Without a connection the phase does not advance and play is opened at once, since no release
    // could ever come.
    if (!network_.IsListening()) {
        barriers_.Skip();
        co_return;
    }
    // The barrier has to be open before this peer reports it. If the guest reported barrier 3
    // while the host was still at 2, the host's own report below completes and releases it before
    // the wait even begins.
    Task<bool> released = barriers_.Begin();
    const int phase = barriers_.Phase();
    log().Info("[NetworkGame] Waiting at barrier {} ({}). host={}", phase, phaseName, BoolText(IsHost()));
    // Both ways end in MarkNetworkLayoutReady on the host: directly for its own report, through
    // the remote call for a guest's.
    if (network_.IsServer()) {
        MarkNetworkLayoutReady(phase, network_.LocalClientId(), phaseName);
    } else {
        ReportNetworkLayoutReadyServerRpc(phase, phaseName);
    }
    peerWatch_ = loop().After(kPeerPatienceSeconds, [this, generation = generation_, phase] {
        // The timer acts only if the match and the barrier are those it was set for and play is
        // still closed; otherwise it would end a game that has moved on.
        if (generation == generation_ && phase == barriers_.Phase() && !barriers_.ReadyForPlay()) {
            GiveUpOnPeer("a barrier");
        }
    });
    // A cancelled wait also returns normally, and the result goes only to the log. The caller has
    // to find out for itself whether the match still runs.
    const bool passed = co_await released;
    peerWatch_ = {};
    // What is left of this phase and the ones before, such as a late report, can change nothing.
    barriers_.Passed(phase);
    log().Info("[NetworkGame] Barrier {} ({}) {}.", phase, phaseName, passed ? "released" : "cancelled");
}

void NetworkGame::MarkNetworkLayoutReady(int phase, ClientId clientId, const std::string& phaseName) {
    if (!network_.IsServer()) return;
    // A client's first report of a phase is counted, the second is logged, and from the third on
    // nothing is written, so repeats cannot flood the log.
    switch (barriers_.Report(phase, clientId)) {
        case LayoutBarriers::Reported::Taken:
            break;
        case LayoutBarriers::Reported::Refused:
            return log().Warning("[NetworkGame] Ignoring a report of barrier {} from client {}.", phase, clientId);
        case LayoutBarriers::Reported::Repeated:
            return log().Warning("[NetworkGame] Ignoring repeated reports of barrier {} from client {}.", phase,
                                 clientId);
        case LayoutBarriers::Reported::RepeatedAgain:
            return;
    }
    const std::size_t connected = network_.ConnectedClientIds().size();
    log().Info("[NetworkGame] Barrier {} ({}): client {} is ready, {} of {}.", phase, phaseName, clientId,
               barriers_.ReportedBy(phase), connected);
    // A report for a later barrier is counted but releases nothing yet. The release follows from
    // the host's own report once it gets there, provided everyone connected has reported.
    if (barriers_.ReleaseIfComplete(phase, connected)) ReleaseNetworkLayoutReadyClientRpc(phase, phaseName);
}

void NetworkGame::OnReleaseNetworkLayoutReady(int phase, const std::string& phaseName) {
    // A release for another barrier than the current one changes nothing. Otherwise a late one
    // could open play while the next layout is still unfinished.
    if (!barriers_.Release(phase)) {
        return log().Warning("[NetworkGame] Ignoring a release of barrier {} at barrier {}.", phase, barriers_.Phase());
    }
    log().Info("[NetworkGame] Released barrier {} ({}).", phase, phaseName);
}

// Looks once per frame and returns either when play is open or when the match has changed. The
// caller must compare the generation again before it acts on the result.
Task<> NetworkGame::WaitUntilNetworkLayoutReadyForPlayAsync(std::uint64_t generation) {
    while (!barriers_.ReadyForPlay() && generation == generation_) co_await loop().NextFrame();
}

}  // namespace vantor
