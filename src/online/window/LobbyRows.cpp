/*
 * Builds and fills the rows for lobbies and players on one shared base. A constructor builds the
 * labels and buttons once; SetData then writes an entry into them, decides which buttons show and
 * starts the name's pulse where it applies. Click handlers are coroutines that show their progress
 * in the status label, await a manager and show the outcome. What they display lasts until the
 * next SetData overwrites it.
 */
#include "online/window/LobbyRows.h"

#include "base/TypeName.h"
#include "engine/ui/text/RichText.h"
#include "online/OnlineContext.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "widgets/lists/CountryFlagUtility.h"
#include "widgets/lists/ListItemUtility.h"
#include "widgets/lists/NameRow.h"

namespace vantor {
namespace {

// Wide enough for a rating of four digits; a longer text is set smaller.
constexpr float kFiguresWidth = 56;

}  // namespace

using namespace widgets;
using ListItemUtility::SetText;

// The figures end the row, so that they stay in one column, and the name takes the room that the row leaves: that of
// the figures' column beyond its longest rating, and that of the buttons while none of them shows.
void LobbyRowBase::BuildRow(const char* nameName, const char* eloName, float actionWidth, Pieces actions) {
    // Figures are set without markup on one line and shrink down to size 10 rather than widen
    // their column.
    const auto figure = [](Piece piece) {
        return std::move(piece.Verbatim().OneLine().ShrinkToFit(10).TextAlign(Align::End));
    };
    // Out and As store pointers to the built pieces in the row's fields, which the other methods
    // then use. Platform and locale labels are built but hidden; the icon and the flag show those
    // values instead.
    Background =
        &ListRow(
             {
                 Flag().Out(localeFlagImage),
                 PlatformIcons(),
                 Column(
                     {RowName().As(nameName, nameText).Bold(), Caption().As("Status", statusText).Verbatim().OneLine()})
                     .Grow(),
                 Stack({Label().As("Platform", platformText).Verbatim(), Label().As("Locale", localeText).Verbatim()})
                     .Hidden(),
                 ButtonPlace(std::move(actions), actionWidth),
                 Column({figure(Label().As(eloName, eloText)), figure(Caption().As("Level", playerLevelText))})
                     .Width(kFiguresWidth),
             })
             .BuildOn(object());
}

void LobbyRowBase::ShowTexts(const std::string& name, const std::string& status, const std::string& elo,
                             const std::string& level, const std::string& platform, const std::string& locale,
                             const char* flagLogPrefix) {
    // A row may be filled again with another entry, so a pulse left from the previous one must end
    // before the new texts and colours are set.
    StopNamePulse();
    SetText(this, nameText, name, true);
    SetText(this, statusText, status, true);
    SetText(this, eloText, elo, true);
    SetText(this, playerLevelText, level, false);
    SetText(this, platformText, platform, false);
    SetText(this, localeText, locale, false);
    PlatformIconUtility::SetPlatformIcon(this, platform, icons);
    CountryFlagUtility::Of(scene()).SetLocaleFlagInChildren(this, localeFlagImage, locale, flagLogPrefix);
    // Stopping the pulse can leave the name in a colour between its two ends, so the plain colour
    // is set again.
    for (ui::Label* label : {nameText, statusText, eloText, playerLevelText}) label->SetColor(theme::TextColor);
}

void LobbyRowBase::SetStripe(int index) {
    NameRow::SetStripe(*Background, index);
}

void LobbyRowBase::StartNamePulse() {
    // Without this, a second start would leave two tweens writing the same label's colour.
    StopNamePulse();
    pulseTween = NameRow::PulseName(*nameText, theme::PositiveColor, theme::TextColor,
                                    [this](Color color) { SetNameColorIfAlive(color); });
}

// Called by the tween with each new colour. On a disabled row, or one without a name label, it
// ends the pulse instead of painting.
void LobbyRowBase::SetNameColorIfAlive(Color color) {
    if (!IsActiveAndEnabled() || !nameText) return StopNamePulse();
    nameText->SetColor(color);
}

void LobbyRowBase::Show(ui::Block* block, bool shown) {
    NameRow::ShowButton(block, shown);
}

// --- Lobbies

LobbyListItem::LobbyListItem(SceneObject& object, LobbyManager& lobby) : LobbyRowBase(object), lobby_(lobby) {
    BuildRow("LobbyName", "ELO", 100,
             {Button(
                  "Join", [this] { OnJoinClicked(); }, Tone::Primary)
                  .As("joinButton", joinButton)
                  .Grow(),
              Button("Leave", [this] { OnLeaveClicked(); }).As("leaveButton", leaveButton).Grow()});
}

// Fills the row and returns true for the lobby the player is in or has created.
bool LobbyListItem::SetData(const LobbyEntry& entry, int index) {
    LobbyID = entry.lobbyID;
    name_ = entry.PlayerName;
    lobbyStatus_ = entry.LobbyStatus;
    ShowTexts(entry.PlayerName, entry.LobbyStatus, entry.Elo, entry.PlayerLevel, entry.Platform, entry.Locale,
              "LobbyFlag");
    isMyLobby = entry.isMyLobby;
    // An empty id never counts as current, even though the current id may also be empty outside a
    // lobby.
    const bool isCurrent = !LobbyID.empty() && lobby_.CurrentLobbyId() == LobbyID;
    SetStripe(index);
    // Another player's open lobby offers Join, and once it is the current one, Leave. Another
    // player's lobby that is neither open nor current offers no button.
    Show(joinButton, !isCurrent && !isMyLobby && entry.LobbyStatus == ToString(LobbyStatusValues::open));
    Show(leaveButton, isCurrent || isMyLobby);
    if (isMyLobby) StartNamePulse();
    return isCurrent || isMyLobby;
}

void LobbyListItem::SetPlatformIcon(const std::string& platform) {
    PlatformIconUtility::SetPlatformIcon(this, platform, icons);
}

void LobbyListItem::SetLocaleFlag(const std::string& locale) {
    CountryFlagUtility::Of(scene()).SetLocaleFlagInChildren(this, localeFlagImage, locale, "LobbyFlag");
}

Task<> LobbyListItem::OnJoinClicked() {
    // The name is copied because SetData may replace name_ while the join is awaited, and the
    // messages must keep naming the lobby that was clicked.
    const std::string name = name_;
    log().Info("Joining: {} {}", name, LobbyID);
    SetText(this, statusText, "Joining: " + name, true);
    const bool joined = co_await lobby_.JoinLobby(LobbyID, name);
    // On failure the status label returns to the text that SetData last stored, replacing
    // "Joining".
    if (!joined) co_return SetText(this, statusText, lobbyStatus_, true);
    SetText(this, statusText, "Joined " + name, true);
    // The buttons are switched here directly, so the row is right before any refresh of the list.
    Show(joinButton, false);
    Show(leaveButton, true);
}

Task<> LobbyListItem::OnLeaveClicked() {
    // Copied for the same reason as in OnJoinClicked.
    const std::string name = name_;
    log().Info("Leaving: {} {}", name, LobbyID);
    SetText(this, statusText, "Leaving: " + name, true);
    co_await lobby_.LeaveCurrentLobbyAsync(true);
    SetText(this, statusText, "Lobby left", true);
    // Both buttons go, so the row offers no action until SetData decides again from a fresh entry.
    Show(joinButton, false);
    Show(leaveButton, false);
}

// --- Players

NetworkPlayerListItem::NetworkPlayerListItem(SceneObject& object, const OnlineContext& online,
                                             ChallengeManager& challenges)
    : LobbyRowBase(object), online_(online), challenges_(challenges) {
    BuildRow("PlayerName", "PlayerElo", 120,
             {Button(
                  "Challenge", [this] { OnChallengeClicked(); }, Tone::Primary)
                  .As("challengeButton", challengeButton)
                  .Grow()});
}

// Fills the row and returns true for the local player's own row. Unlike a lobby row, which has a
// stripe as well as a pulse, the own row here gets the pulse in place of the stripe.
bool NetworkPlayerListItem::SetData(const NetworkPlayerEntry& entry, int index) {
    name_ = entry.PlayerName;
    ShowTexts(entry.PlayerName, entry.PlayerStatus, entry.elo, entry.PlayerLevel, entry.Platform, entry.Locale,
              "NetworkPlayerFlag");
    playerID = entry.PlayerId;
    // An empty id is never taken for the local player, even if the local id is empty too.
    isLocalPlayer = !playerID.empty() && playerID == online_.PlayerId();
    if (isLocalPlayer) {
        StartNamePulse();
    } else {
        SetStripe(index);
    }
    // Another player whose status is available can be challenged; any other status, including the
    // "Unknown" of a missing one, hides the button.
    Show(challengeButton, !isLocalPlayer && entry.PlayerStatus == StatusAvailable);
    return isLocalPlayer;
}

void NetworkPlayerListItem::SetPlatformIcon(const std::string& platform) {
    PlatformIconUtility::SetPlatformIcon(this, platform, icons);
}

void NetworkPlayerListItem::SetLocaleFlag(const std::string& locale) {
    CountryFlagUtility::Of(scene()).SetLocaleFlagInChildren(this, localeFlagImage, locale, "NetworkPlayerFlag");
}

Task<> NetworkPlayerListItem::OnChallengeClicked() {
    const std::string name = name_;
    // A refusal, returned as false, and an exception both end in the same status text; only the
    // exception is logged here with its cause.
    try {
        const bool sent = co_await challenges_.SendChallenge(playerID, name);
        SetText(this, statusText, sent ? "Challange sent to " + name : "Challange failed", true);
    } catch (const std::exception& error) {
        log().Error("Failed to send network challenge: {}", DescribeFailure(error));
        SetText(this, statusText, "Challange failed", true);
    }
}

}  // namespace vantor
