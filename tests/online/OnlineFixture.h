// Players who start up for real against the real server. The network game and the screen are answered by hand.
#pragma once

#include "engine/device/Preferences.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "support/AccountFixture.h"

namespace vantor::test {

using Lines = std::vector<std::string>;

// What a player was shown.
struct Seen {
    std::vector<ChallangeStatus> prompts;
    // Prompts that went away unanswered.
    int closedPrompts = 0;
    // Grows by one with each established event, in step with inGame turning true.
    std::vector<ChallangeStatus> connections;
    Lines boxes;
    // Ids in order of arrival and departure: "+" before one who joined, "-" before one who left.
    Lines visitors;
    // Reasons of games that were running when they ended; an end reported outside a game adds
    // nothing.
    Lines gameEnds;
    // "lobbies" and "players" for each refresh of that list.
    Lines window;
    std::string title;
};

// One player with its own client, scene and managers. The callbacks set up in the constructor
// capture this, so a player must stay at one address for its whole life.
class OnlinePlayer {
public:
    // The members below are built before this body runs, so the managers already exist here, and
    // the name, rating and ports are in place before the start-up that Finish later drives.
    OnlinePlayer(TestRuntime& test, TestServer& server, Phone& phone, const std::string& name, int elo)
        : preferences(phone.files, test.log), run(test, server, phone) {
        run.Identity().playerName = name;
        run.Identity().ELOPvP32A = elo;
        run.challengeManager = &challenge;
        // Start-up reaches the lobby through this port, so signing in also finds or makes a lobby.
        run.authenticator.ports.SignInAndJoinLobby = [this] { return lobby.SignInAndJoinLobby(); };
        ConnectPorts(online.context.ports);
        Listen<wire::LobbyPlayer>(joined, [this](const auto& player) { seen.visitors.push_back("+" + player.id); });
        Listen<wire::LobbyPlayer>(left, [this](const auto& player) { seen.visitors.push_back("-" + player.id); });
        Listen<ChallangeStatus>(received, [this](const auto& status) { seen.prompts.push_back(status); });
        Listen<ChallangeStatus>(established, [this](const auto& status) {
            seen.connections.push_back(status);
            inGame = true;
        });
    }

    const std::string& Id() const { return client.Id(); }
    void Answer(bool accept) { challenge.onChallangeUIAnswerRecieved(nullptr, accept); }
    std::string LocalStatus() const { return ToString(challenge.myChallangeStatus.challangeStatus); }
    // The player's own entries in the local copy of the lobby.
    const wire::LobbyData& Published() const { return lobby.CurrentLobby().value().FindPlayer(Id())->data; }
    // Behind the managers' backs, as another build of the game might.
    void Publish(const wire::LobbyDataUpdate& data) {
        run.test.Await(client.services.lobbies.UpdatePlayerAsync(lobby.CurrentLobbyId(), Id(), data));
    }

    Seen seen;
    // Stands for the network game: an established event sets it, EndGame clears it, and the
    // managers read it through IsNetworkGameActive.
    bool inGame = false;
    Preferences preferences;
    // Declared before online, whose initializer hands these channels to the managers.
    GameEvent joined, left, received, accepted, established;
    GameRun run;
    TestClient& client = run.client;
    // The scene inside run owns this component; online and the references below are only shortcuts
    // into it. Members initialize in the order of declaration, so run, client and preferences have
    // to stay above.
    OnlinePlay& online = run.scene.AddObject("Online").Add<OnlinePlay>(
        OnlineContext{client.services, run.profile, preferences, run.phone.device, run.authenticator, run.push,
                      run.remoteConfig.challengePush, OnlineChannels{joined, left, received, accepted, established}});
    LobbyManager& lobby = online.lobby;
    ChallengeManager& challenge = online.challenge;
    cloud::PeerNetwork& network = online.relay.Network();

private:
    // Data must be named at the call, as it cannot be deduced from a lambda. It has to be the
    // exact type the channel carries, or the any_cast throws.
    template <class Data>
    void Listen(GameEvent& channel, std::function<void(const Data&)> handler) {
        online.object().Add<GameEventListener>(
            channel, [handler](Component*, const EventData& data) { handler(std::any_cast<const Data&>(data)); });
    }

    void ConnectPorts(OnlinePorts& ports) {
        ports.showInfoBox = [this](auto& title, auto& message) { seen.boxes.push_back(title + ": " + message); };
        ports.closeChallengeQuestion = [this] { ++seen.closedPrompts; };
        ports.game.IsNetworkGameActive = [this] { return inGame; };
        ports.game.AbortNetworkGameFromLobbyExit = [this] { EndGame("Lobby exit"); };
        // The relay session is left only if a game was really running; otherwise the port returns
        // an empty task.
        ports.game.HandleRemoteNetworkGameEndedAsync = [this](const std::string& reason) {
            return EndGame(reason) ? online.relay.LeaveRelaySessionAsync(false) : Task<>();
        };
        ports.lobbyUI.SetTitle = [this](const std::string& title) { seen.title = title; };
        ports.lobbyUI.ShowLobbyPlayers = [this] { seen.window.push_back("players"); };
        ports.lobbyUI.ShowLobbiesAsync = [this] {
            seen.window.push_back("lobbies");
            return Task<>();
        };
    }

    // Returns whether a game was running and clears the flag in the same step. With inGame true, a
    // first call with "Lobby exit" records it and returns true; a second call finds false, records
    // nothing and returns false.
    bool EndGame(const std::string& reason) {
        if (inGame) seen.gameEnds.push_back(reason);
        return std::exchange(inGame, false);
    }
};

class OnlineTest : public testing::Test, public TestRuntime {
protected:
    Phone& NewPhone() { return phones_.emplace_back(); }
    // Nothing happens until the loop runs.
    OnlinePlayer& Launch(const std::string& name, int elo, Phone& phone) {
        // A list never moves its elements, so references to earlier players stay valid as more are
        // launched.
        return players_.emplace_back(*this, server, phone, name, elo);
    }
    // Each such player gets a phone of its own; the overload above lets a test choose the phone,
    // and with it the stored files.
    OnlinePlayer& Launch(const std::string& name, int elo = 777) { return Launch(name, elo, NewPhone()); }
    // Finishes the start-up, then lets the loop run on so that notices from the server can reach
    // everyone.
    OnlinePlayer& Settle(OnlinePlayer& player) {
        player.run.Finish();
        RunFor(2);
        return player;
    }
    OnlinePlayer& Arrive(const std::string& name, int elo = 777) { return Settle(Launch(name, elo)); }
    // Destroys the player, so every reference to it dangles afterwards; copy what is still needed,
    // such as the id, beforehand. Its phone stays in phones_.
    void Kill(OnlinePlayer& player) {
        player.client.link.conditions().offline = true;
        player.client.link.Cut();
        players_.remove_if([&](const OnlinePlayer& candidate) { return &candidate == &player; });
    }

    void Challenge(OnlinePlayer& sender, OnlinePlayer& receiver) {
        EXPECT_TRUE(Await(sender.challenge.SendChallenge(receiver.Id(), "Them")));
        // Time for the question to reach the receiver's prompts.
        RunFor(3);
    }
    void AcceptAndConnect(OnlinePlayer& sender, OnlinePlayer& receiver) {
        receiver.Answer(true);
        // A failed ASSERT leaves only this helper; the calling test goes on. Both flags are
        // awaited because each side gets its own established event.
        ASSERT_TRUE(RunUntil([&] { return sender.inGame && receiver.inGame; }, 20)) << log.Text(LogLevel::Warning);
        RunFor(2);
    }
    void StartGame(OnlinePlayer& sender, OnlinePlayer& receiver) {
        Challenge(sender, receiver);
        AcceptAndConnect(sender, receiver);
    }

private:
    // The order of these three members matters: they are destroyed in reverse, so players go
    // first, while the server and the phones they use still exist.
    std::list<Phone> phones_;

protected:
    TestServer server{*this};

private:
    std::list<OnlinePlayer> players_;
};

}  // namespace vantor::test
