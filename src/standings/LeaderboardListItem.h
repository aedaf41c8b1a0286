// One row of a leaderboard list: rank, flag, name and score, the player's own row highlighted, and a button that
// challenges the listed player, live when they share the lobby and else by a push notification.
#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/tween/Tween.h"
#include "standings/LeaderboardEntry.h"
#include "widgets/lists/UIList.h"

namespace vantor {

class LeaderBoardUIController;
namespace ui {
class Block;
class Button;
class Label;
}  // namespace ui

class LeaderboardListItem final : public Component, public IUIListItem<LeaderboardEntry>, public ISelectableListItem {
public:
    static constexpr const char* ChallengeButtonDefaultText = "Challenge";
    static constexpr const char* ChallengeSentText = "Challenge sent";
    static constexpr const char* ChallengeLimitReachedTitle = "Challenge Limit";
    static constexpr const char* ChallengeLimitReachedMessage = "Push challenge limit reached.";

    enum class ButtonState { Hidden, Action, Sent, LimitReached, Waiting };

    LeaderboardListItem(SceneObject& object, LeaderBoardUIController& window);
    ~LeaderboardListItem() override;

    // True for the player's own row, which the list scrolls to.
    bool SetData(const LeaderboardEntry& data, int index) override;
    void SetupInteraction(std::function<void()> onClick) override { onClick_ = std::move(onClick); }
    void RefreshChallengeButtonState();

    const std::string& PlayerId() const { return playerId; }
    ButtonState State() const { return state_; }
    // Rank, name and score as shown: "-> Anna 1500".
    std::string ShownText() const;
    std::string ButtonCaption() const;
    // Also pressable by a script.
    Task<> OnChallengeClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { pulseTween.Stop(); }
    bool ShouldShowChallengeButton() const;
    void SetButtonState(ButtonState state);
    void ShowPushLimitReachedMessageBox();

    LeaderBoardUIController& window_;
    ui::Block* Background = nullptr;
    ui::Label* RankText = nullptr;
    ui::Block* CountryFlagImage = nullptr;
    ui::Label* NameText = nullptr;
    ui::Label* ScoreText = nullptr;
    ui::Button* challengeButton = nullptr;
    ui::Label* challengeButtonText = nullptr;
    Color challengeButtonDefaultColor;
    Connection click_;

    std::string playerId;
    std::string playerName;
    bool isLocalPlayer = false;
    bool pushAvailabilityKnown = false;
    bool canReceivePush = false;
    std::string pushAvailabilityReason;
    ButtonState state_ = ButtonState::Hidden;
    Tween pulseTween;
    std::function<void()> onClick_;
};

}  // namespace vantor
