/*
 * Draws one leaderboard row and runs its challenge button. SetData copies the entry into the row
 * and then derives the button state from it, from the pending challenges and from the daily limit.
 * A click moves the button to waiting, sends the request and settles the state by the result;
 * reaching the limit makes the window refresh all its registered rows. Since a row can be given
 * another entry while a request is under way, the result is applied only if the player is still
 * the same.
 */
#include "standings/LeaderboardListItem.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "online/challenge/ChallengeManager.h"
#include "standings/LeaderBoardUIController.h"
#include "widgets/Widgets.h"
#include "widgets/lists/CountryFlagUtility.h"
#include "widgets/lists/NameRow.h"

namespace vantor {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRowText{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The button's default color is read right after building, before any state has colored it. Read
// later, it could pick up the grey of a disabled button.
LeaderboardListItem::LeaderboardListItem(SceneObject& object, LeaderBoardUIController& window)
    : Component(object), window_(window) {
    using namespace widgets;
    // clang-format off
    // The score comes last, so that the scores stay in one column; a row without a button gives its place to the name.
    ListRow({
        Label().As("RankText", RankText).Bold().Centered().OneLine().Width(44),
        Flag().Out(CountryFlagImage),
        RowName().As("NameText", NameText).Grow(),
        ButtonPlace({Button("Challenge").Named("ButtonChallenge").Out(challengeButton).Out(challengeButtonText)
                        .FontSize(theme::kCaptionSize).ShrinkToFit(11).Width(Fill()).Height(44).Padding({6, 0})},
                    124),
        Label().As("ScoreText", ScoreText).Bold().OneLine().TextAlign(Align::End).Width(56),
    }).Out(Background).BlocksPointer().BuildOn(object);
    // clang-format on
    challengeButtonDefaultColor = challengeButton->GetColor();
    click_ = challengeButton->onClick.Connect([this] { OnChallengeClicked(); });
}

// The pulse callback captures this row, so it has to be stopped before the row goes away.
LeaderboardListItem::~LeaderboardListItem() {
    pulseTween.Stop();
}

void LeaderboardListItem::OnEnable() {
    window_.Register(*this);
}

// A disabled row leaves the window's list and is passed over when the buttons are refreshed
// together.
void LeaderboardListItem::OnDisable() {
    window_.Unregister(*this);
    pulseTween.Stop();
}

// Fills the row and returns true when it belongs to the local player. The pulse of the former
// entry is stopped first, or it would go on coloring the new name.
bool LeaderboardListItem::SetData(const LeaderboardEntry& data, int index) {
    pulseTween.Stop();
    playerId = data.playerId;
    playerName = data.playerName.empty() ? "Anonymous" : data.playerName;
    isLocalPlayer = data.isLocalPlayer;
    pushAvailabilityKnown = data.pushAvailabilityKnown;
    canReceivePush = data.canReceivePush;
    pushAvailabilityReason = data.pushAvailabilityReason;

    RankText->SetText(std::to_string(data.rank + 1));
    CountryFlagUtility::Of(scene()).SetLocaleFlag(CountryFlagImage, data.locale, "LeaderboardFlag");
    NameText->SetText(playerName);
    ScoreText->SetText(std::to_string(data.score));
    // Reads the id and push fields copied above, so it must follow them.
    RefreshChallengeButtonState();
    CountryFlagImage->SetColor(kWhite);

    if (isLocalPlayer) {
        RankText->SetColor(kGreen);
        ScoreText->SetColor(kGreen);
        // The marker replaces the rank number written above; other rows keep rank + 1, so rank 0
        // reads 1.
        RankText->SetText("->");
        NameText->SetColor(kGreen);
        // The pulse ends itself at its first step after the row has become inactive.
        pulseTween = NameRow::PulseName(*NameText, kGreen, kWhite, [this](Color color) {
            if (IsActiveAndEnabled()) return NameText->SetColor(color);
            pulseTween.Stop();
        });
        return true;
    }
    // Set explicitly because a reused row may still be green from showing the local player.
    for (ui::Label* text : {RankText, NameText, ScoreText}) text->SetColor(kRowText);
    NameRow::SetStripe(*Background, index);
    return false;
}

std::string LeaderboardListItem::ShownText() const {
    return RankText->PlainText() + " " + NameText->PlainText() + " " + ScoreText->PlainText();
}

std::string LeaderboardListItem::ButtonCaption() const {
    return challengeButtonText->PlainText();
}

// The row's flag and the signed-in id are both checked, so either one is enough to hide the button
// on the player's own row. A player whose availability is unknown gets no button either.
bool LeaderboardListItem::ShouldShowChallengeButton() const {
    if (isLocalPlayer || playerId.empty()) return false;
    const std::string myId = window_.LocalPlayerId();
    if (!myId.empty() && myId == playerId) return false;
    return pushAvailabilityKnown && canReceivePush;
}

// The order of the tests decides which state wins: hidden before sent, and sent before the limit.
// With a challenge pending and the limit reached, the row shows the sent caption.
void LeaderboardListItem::RefreshChallengeButtonState() {
    const bool show = ShouldShowChallengeButton();
    ChallengeManager* challenges = window_.Challenges();
    const bool pending = challenges && challenges->HasPendingOutgoingChallengeForPlayer(playerId);
    const bool limit = challenges && challenges->IsChallengePushLimitReachedForLocalPlayer();
    log().Info(
        "LeaderboardListItem challenge button: targetPlayerId={}, show={}, known={}, canReceivePush={}, "
        "pending={}, limitReached={}, reason={}",
        playerId, BoolText(show), BoolText(pushAvailabilityKnown), BoolText(canReceivePush), BoolText(pending),
        BoolText(limit), pushAvailabilityReason);
    if (!show) return SetButtonState(ButtonState::Hidden);
    if (pending) return SetButtonState(ButtonState::Sent);
    if (limit) return SetButtonState(ButtonState::LimitReached);
    SetButtonState(ButtonState::Action);
}

void LeaderboardListItem::SetButtonState(ButtonState state) {
    state_ = state;
    const bool grey = state == ButtonState::Sent || state == ButtonState::LimitReached;
    // Action is the one state that accepts clicks.
    challengeButton->SetInteractable(state == ButtonState::Action);
    challengeButton->SetColor(grey ? kGrey : challengeButtonDefaultColor);
    // Waiting leaves the caption and the visibility as they are, so the button stays in place
    // while the request runs.
    if (state != ButtonState::Waiting) {
        challengeButtonText->SetText(state == ButtonState::Sent ? ChallengeSentText : ChallengeButtonDefaultText);
        NameRow::ShowButton(challengeButton, state != ButtonState::Hidden);
    }
}

Task<> LeaderboardListItem::OnChallengeClicked() {
    // The state is tested here as well as on the button, which also stops a second click while the
    // first request is waiting.
    if (state_ != ButtonState::Action) {
        log().Info(
            "[ChallengePush] Leaderboard challenge click ignored because the button is disabled for "
            "targetPlayerId={}",
            playerId);
        co_return;
    }
    if (playerId.empty()) {
        log().Warning("Leaderboard challenge ignored because target playerId is missing.");
        co_return;
    }
    ChallengeManager* challenges = window_.Challenges();
    if (!challenges) {
        log().Error("Leaderboard challenge failed because ChallengeManager.Instance is missing.");
        co_return;
    }
    // Copied because SetData may overwrite both members during the await; the request, the log and
    // the comparison afterwards need the values from the click.
    const std::string id = playerId, name = playerName;
    try {
        // Asked again at the click, since a challenge may have been sent since the button was last
        // refreshed.
        if (challenges->HasPendingOutgoingChallengeForPlayer(id)) {
            log().Info(
                "[ChallengePush] Leaderboard challenge click ignored because a pending challenge already "
                "exists for targetPlayerId={}",
                id);
            SetButtonState(ButtonState::Sent);
            co_return;
        }
        // Set before the await, so that no further click gets through in the meantime.
        SetButtonState(ButtonState::Waiting);
        const ChallengeRequestResult result = co_await challenges->RequestChallengeFromLeaderboardAsync(id, name);
        challenges->RefreshPushChallengeLimitUiState();
        log().Info(
            "Leaderboard challenge request completed. targetPlayerId={}, targetName={}, challengeId={}, "
            "success={}, limitReached={}",
            id, name, result.ChallengeId, BoolText(result.Success), BoolText(result.PushChallengeLimitReached));
        // The row may show another player by now.
        if (playerId != id) co_return;
        if (result.Success) {
            SetButtonState(ButtonState::Sent);
        } else if (result.PushChallengeLimitReached) {
            // The limit belongs to the local player, not to this opponent, so the other enabled
            // rows have to change with it.
            window_.RefreshAllChallengeButtonStates();
            ShowPushLimitReachedMessageBox();
        } else {
            // Works the state out anew, which takes the button out of waiting and allows another
            // try if nothing else forbids it.
            RefreshChallengeButtonState();
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        log().Error("Leaderboard challenge click failed: {}", DescribeFailure(error));
        RefreshChallengeButtonState();
    }
}

void LeaderboardListItem::ShowPushLimitReachedMessageBox() {
    // Brings the count in the label up to date before the message about the limit appears.
    window_.SetPushChallengeLimitLabelVisible(true);
    window_.ShowInfoBox(ChallengeLimitReachedTitle, ChallengeLimitReachedMessage);
}

}  // namespace vantor
