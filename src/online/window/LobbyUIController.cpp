/*
 * Builds the lobby window with its two lists and connects it to the rest of the online code. The
 * lobby ports are pointed at this controller, so a refresh queued in LobbyUiRefresh ends in the
 * methods below without knowing the window. Those methods ask the lobby manager for its present
 * state, convert it to entries and hand these to the lists. The lobby list needs an awaited query,
 * while players and title are read at once.
 */
#include "online/window/LobbyUIController.h"

#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"

namespace vantor {

using namespace widgets;

LobbyUIController::LobbyUIController(SceneObject& object, OnlinePlay& online)
    : MessageBoxController(object, Unbuilt{}), online_(online) {
    LobbyManager& lobby = online.lobby;
    ChallengeManager& challenge = online.challenge;
    const OnlineContext& context = online.context;
    // The callbacks for the scrollers create the lists and store their pointers, which the show
    // methods use unchecked. The row templates pass the managers on to each row's constructor.
    BuildWindow({
        .title = "Lobbies",
        // Side by side on a wide screen.
        .body = {Column({Column({Caption("Lobbies"),
                                 ScrollList().With<ui::Scroller>([this, &lobby](ui::Scroller& scroller) {
                                     lobbyUIList = &scroller.object().Add<LobbyUIList>(
                                         RowTemplate<LobbyListItem>("LobbyListItem", lobby), scroller);
                                 })})
                             .Gap(theme::kSmallGap)
                             .GrowDown()
                             .Landscape(Change().Grow().Height(Fill())),
                         Column({Caption("Players in this lobby")
                                     .As("LobbyTitle", lobbyTitle)
                                     .Verbatim()
                                     .OneLine()
                                     .ShrinkToFit(11),
                                 ScrollList().With<ui::Scroller>([this, &context, &challenge](ui::Scroller& scroller) {
                                     playerUIList = &scroller.object().Add<PlayerUIList>(
                                         RowTemplate<NetworkPlayerListItem>("NetworkPlayerListItem", context,
                                                                            challenge),
                                         scroller);
                                 })})
                             .Gap(theme::kSmallGap)
                             .GrowDown()
                             .Landscape(Change().Grow().Height(Fill()))})
                     .Gap(theme::kGap)
                     .GrowDown()
                     .Landscape(Change().Horizontal())},
        .footer = {Button(icons::kLobby, "New lobby", [&lobby] { lobby.CreateOwnLobby(); }).Named("CreateOwnLobby"),
                   OkButton("Close")},
        .closeName = "",
        .landscapeWidth = 920,
        .tall = true,
        .scrolls = false,
    });
    // Set after the window is built, because these functions use the title label and the lists.
    // They capture this controller, so they may be called only while it lives.
    online.context.ports.lobbyUI = {
        .SetTitle = [this](const std::string& name) { SetTitle(name); },
        .ShowLobbiesAsync = [this] { return ShowLobbiesAsync(); },
        .ShowLobbyPlayers = [this] { ShowLobbyPlayers(); },
    };
}

// A failed lobby query does not keep the players from being shown, since ShowLobbiesAsync handles
// standard exceptions itself.
Task<> LobbyUIController::ShowLobbiesAndPlayersAsync() {
    co_await ShowLobbiesAsync();
    co_await ShowLobbyPlayersAsync();
}

Task<> LobbyUIController::ShowLobbiesAsync() {
    LobbyManager& lobby = online_.lobby;
    try {
        const std::vector<wire::Lobby> lobbies = co_await lobby.GetLobbies();
        // An empty result alone cannot tell "no lobbies" from a failed query. The flag is read
        // after the await, and on failure the rows already shown stay; only a successful query may
        // empty the list.
        if (!lobby.LastLobbyQuerySucceeded()) {
            co_return log().Warning(
                "Keeping existing lobby list because the lobby query did not complete successfully.");
        }
        // Converting after the await means that a lobby removed locally while the query ran is
        // already left out.
        lobbyUIList->Populate(ConvertToLobbyEntries(lobbies, lobby));
    } catch (const std::exception& error) {
        log().Warning("Failed to get lobbies for UI refresh: {}", error.what());
    }
}

void LobbyUIController::ShowLobbyPlayers() {
    // The title is set before the early return, so it is right even when there is nobody else in
    // the lobby.
    SetTitle(online_.lobby.GetSafeLobbyName());
    const std::vector<wire::LobbyPlayer> players = online_.lobby.GetOtherPlayers();
    // With no other players the old rows are cleared, so that nobody from an earlier lobby stays
    // listed.
    if (players.empty()) return ClearLobbyPlayers();
    playerUIList->Populate(ConvertToNetworkPlayerEntries(players));
}

void LobbyUIController::ClearLobbyPlayers() {
    playerUIList->Clear();
}

void LobbyUIController::SetTitle(const std::string& lobbyName) {
    lobbyTitle->SetText(lobbyName);
}

}  // namespace vantor
