// The lobby window in the running game: its lists, and what their buttons do.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "journeys/Steps.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/window/LobbyUIController.h"

namespace vantor::test {
namespace {

struct LobbyWindowJourney : testing::Test {
    static LobbyManager& Lobby(const Player& player) { return player.app().game.online->lobby; }
    static std::string Id(const Player& player) { return player.app().services.authentication.PlayerId(); }
    static LobbyUIController& Window(const Player& player) {
        return *player.app().scene.FindFirst<LobbyUIController>();
    }
    template <class Row>
    static std::vector<Row*> Shown(const std::vector<Row*>& rows) {
        std::vector<Row*> shown;
        for (Row* row : rows) {
            if (row && row->object().IsActiveInHierarchy()) shown.push_back(row);
        }
        return shown;
    }
    static bool IsShown(const ui::Block* block) { return block->object().IsActiveInHierarchy(); }
    void OpenLobbyWindow(Player& player) {
        ReachMenu(player, player.app().identity.Identity().playerName);
        player->Tap("btnLobby");
        player->Until("Lobby/NetworkPlayerListItem");
        player->Wait(2);
    }

    World world;
    Player& anna = world.AddPlayer();
    Player& ben = [this]() -> Player& {
        world.RunFor(3);
        Player& second = world.AddPlayer();
        world.RunFor(3);
        return second;
    }();
};

TEST_F(LobbyWindowJourney, ListsTheLobbiesAndTheirPlayersAndChallengesFromARow) {
    ASSERT_EQ(Lobby(ben).CurrentLobbyId(), Lobby(anna).CurrentLobbyId());
    OpenLobbyWindow(ben);

    // Anna's lobby is the one Ben is in: it offers only to leave. Ben's own row pulses and has no challenge button.
    EXPECT_TRUE(ben->Visible("LobbyListItem/leaveButton"));
    EXPECT_FALSE(ben->Visible("LobbyListItem/joinButton"));
    // The window keeps its own title, and names the lobby over its players.
    EXPECT_EQ(ben->Text("Lobby/Title"), "Lobbies");
    EXPECT_EQ(ben->Text("Lobby/LobbyTitle"), Lobby(anna).CurrentLobby()->name);
    // The level column shows the level as the lobby's data holds it.
    const wire::Lobby& lobby = *Lobby(anna).CurrentLobby();
    const auto lobbies = Shown(Window(ben).lobbyUIList->Rows());
    ASSERT_FALSE(lobbies.empty());
    for (const LobbyListItem* row : lobbies) {
        if (row->LobbyID == lobby.id) EXPECT_EQ(row->playerLevelText->PlainText(), lobby.Value("creatorLevel"));
    }
    const auto players = Shown(Window(ben).playerUIList->Rows());
    ASSERT_EQ(players.size(), 2u);
    for (const NetworkPlayerListItem* row : players) {
        const wire::LobbyPlayer* player = lobby.FindPlayer(row->playerID);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(row->playerLevelText->PlainText(), player->Value("sourceLevel"));
        EXPECT_EQ(IsShown(row->challengeButton), !row->isLocalPlayer) << row->playerID;
        EXPECT_EQ(row->isLocalPlayer, row->playerID == Id(ben));
        EXPECT_TRUE(row->pulseTween.IsAlive() == row->isLocalPlayer);
    }

    ben->Tap("NetworkPlayerListItem/challengeButton");
    ben->Until("NetworkPlayerListItem/Status", "Challange sent to ", 5);
    anna->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
}

// The longest name that the name rule allows, in the widest letters, on the player's own row, which has no button;
// the ratings stay in one column whether a row has a button or not.
TEST_F(LobbyWindowJourney, ARowWithoutAButtonShowsTheWholeLongestName) {
    const std::string name(24, 'W');
    ReachMenu(ben, name);
    OpenLobbyWindow(ben);
    for (const glm::ivec2 size : {glm::ivec2(960, 540), {2560, 1440}, {540, 960}}) {
        ben.device.size = size;
        ben->Wait(1);
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        const auto players = Shown(Window(ben).playerUIList->Rows());
        ASSERT_EQ(players.size(), 2u);
        const NetworkPlayerListItem* own = players[0]->isLocalPlayer ? players[0] : players[1];
        const NetworkPlayerListItem* other = own == players[0] ? players[1] : players[0];
        ASSERT_TRUE(own->isLocalPlayer);
        ASSERT_TRUE(IsShown(other->challengeButton));
        EXPECT_EQ(own->nameText->ShownLines(), std::vector<std::string>{name});
        EXPECT_EQ(own->eloText->ScreenRect().Max().x, other->eloText->ScreenRect().Max().x);
        EXPECT_EQ(own->nameText->ScreenRect().x, other->nameText->ScreenRect().x);
    }
}

TEST_F(LobbyWindowJourney, LeavingAndOpeningAnOwnLobbyAndAFailedJoin) {
    OpenLobbyWindow(ben);
    ben->Tap("LobbyListItem/leaveButton");
    ben->Until("LobbyListItem/Status", "Lobby left", 10);
    EXPECT_FALSE(Lobby(ben).CurrentLobby().has_value());

    ben->Tap("Lobby/CreateOwnLobby");
    ASSERT_TRUE(world.RunUntil([&] { return !Lobby(ben).myLobbyID().empty(); }, 10));
    ben->Wait(3);
    EXPECT_EQ(Shown(Window(ben).lobbyUIList->Rows()).size(), 2u);

    // Anna's lobby ends while Ben's row still offers to join it.
    const std::string annasLobby = Lobby(anna).CurrentLobbyId();
    anna.Quit();
    world.RunFor(0.5);
    LobbyListItem* annasRow = nullptr;
    for (LobbyListItem* row : Shown(Window(ben).lobbyUIList->Rows())) {
        if (row->LobbyID == annasLobby) annasRow = row;
    }
    ASSERT_NE(annasRow, nullptr);
    ASSERT_TRUE(IsShown(annasRow->joinButton));
    annasRow->OnJoinClicked();
    world.RunFor(0.5);
    EXPECT_EQ(annasRow->statusText->PlainText(), "open");
    EXPECT_NE(Lobby(ben).CurrentLobbyId(), annasLobby);
}

}  // namespace
}  // namespace vantor::test
