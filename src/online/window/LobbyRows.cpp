#include "online/window/LobbyRows.h"

#include "base/TypeName.h"
#include "engine/ui/text/RichText.h"
#include "online/OnlineContext.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "widgets/lists/CountryFlagUtility.h"
#include "widgets/lists/ListItemUtility.h"

namespace vantor {
namespace {

constexpr Color kStripeColor{1, 1, 1, 0.04f};

}  // namespace

using namespace widgets;
using ListItemUtility::SetText;

void LobbyRowBase::BuildRow(const char* nameName, const char* eloName, float actionWidth, Pieces actions) {
    Pieces cells{
        Flag().Out(localeFlagImage),
        PlatformIcons(),
        // A long name is set smaller before it is cut.
        Column({Label().As(nameName, nameText).Verbatim().OneLine().Bold().ShrinkToFit(12),
                Caption().As("Status", statusText).Verbatim().OneLine()})
            .Grow(),
        Column({Label().As(eloName, eloText).Verbatim().OneLine(),
                Caption().As("Level", playerLevelText).Verbatim().OneLine()})
            .Width(84),
        Stack({Label().As("Platform", platformText).Verbatim(), Label().As("Locale", localeText).Verbatim()}).Hidden(),
    };
    // The place of a hidden button stays, so that the columns of all rows line up.
    cells.push_back(Stack(std::move(actions)).Width(actionWidth));
    Background = &ListRow(std::move(cells)).BuildOn(object());
}

void LobbyRowBase::ShowTexts(const std::string& name, const std::string& status, const std::string& elo,
                             const std::string& level, const std::string& platform, const std::string& locale,
                             const char* flagLogPrefix) {
    StopNamePulse();
    SetText(this, nameText, name, true);
    SetText(this, statusText, status, true);
    SetText(this, eloText, elo, true);
    SetText(this, playerLevelText, level, false);
    SetText(this, platformText, platform, false);
    SetText(this, localeText, locale, false);
    PlatformIconUtility::SetPlatformIcon(this, platform, icons);
    CountryFlagUtility::Of(scene()).SetLocaleFlagInChildren(this, localeFlagImage, locale, flagLogPrefix);
    for (ui::Label* label : {nameText, statusText, eloText, playerLevelText}) label->SetColor(theme::TextColor);
}

void LobbyRowBase::SetStripe(int index) {
    Background->SetColor(index % 2 == 0 ? kStripeColor : Color{1, 1, 1, 0});
}

void LobbyRowBase::StartNamePulse() {
    StopNamePulse();
    const TweenSettings settings{.duration = kPulseSeconds, .cycles = kPulseCycles, .cycleMode = CycleMode::Yoyo};
    pulseTween = Tween::Custom(nameText->object(), theme::PositiveColor, theme::TextColor, settings,
                               [this](Color color) { SetNameColorIfAlive(color); });
}

void LobbyRowBase::SetNameColorIfAlive(Color color) {
    if (!IsActiveAndEnabled() || !nameText) return StopNamePulse();
    nameText->SetColor(color);
}

void LobbyRowBase::Show(ui::Block* block, bool shown) {
    if (block) block->object().SetActive(shown);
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

bool LobbyListItem::SetData(const LobbyEntry& entry, int index) {
    LobbyID = entry.lobbyID;
    name_ = entry.PlayerName;
    lobbyStatus_ = entry.LobbyStatus;
    ShowTexts(entry.PlayerName, entry.LobbyStatus, entry.Elo, entry.PlayerLevel, entry.Platform, entry.Locale,
              "LobbyFlag");
    isMyLobby = entry.isMyLobby;
    const bool isCurrent = !LobbyID.empty() && lobby_.CurrentLobbyId() == LobbyID;
    SetStripe(index);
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
    const std::string name = name_;
    log().Info("Joining: {} {}", name, LobbyID);
    SetText(this, statusText, "Joining: " + name, true);
    const bool joined = co_await lobby_.JoinLobby(LobbyID, name);
    if (!joined) co_return SetText(this, statusText, lobbyStatus_, true);
    SetText(this, statusText, "Joined " + name, true);
    Show(joinButton, false);
    Show(leaveButton, true);
}

Task<> LobbyListItem::OnLeaveClicked() {
    const std::string name = name_;
    log().Info("Leaving: {} {}", name, LobbyID);
    SetText(this, statusText, "Leaving: " + name, true);
    co_await lobby_.LeaveCurrentLobbyAsync(true);
    SetText(this, statusText, "Lobby left", true);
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

bool NetworkPlayerListItem::SetData(const NetworkPlayerEntry& entry, int index) {
    name_ = entry.PlayerName;
    ShowTexts(entry.PlayerName, entry.PlayerStatus, entry.elo, entry.PlayerLevel, entry.Platform, entry.Locale,
              "NetworkPlayerFlag");
    playerID = entry.PlayerId;
    isLocalPlayer = !playerID.empty() && playerID == online_.PlayerId();
    if (isLocalPlayer) {
        StartNamePulse();
    } else {
        SetStripe(index);
    }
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
    try {
        const bool sent = co_await challenges_.SendChallenge(playerID, name);
        SetText(this, statusText, sent ? "Challange sent to " + name : "Challange failed", true);
    } catch (const std::exception& error) {
        log().Error("Failed to send network challenge: {}", DescribeFailure(error));
        SetText(this, statusText, "Challange failed", true);
    }
}

}  // namespace vantor
