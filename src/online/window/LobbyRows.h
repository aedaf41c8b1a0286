// The rows of the lobby window. A lobby row joins or leaves its lobby; a player row challenges its player. The two
// share one body: texts, the platform's icon, the locale's flag, every second row faintly lit, and a pulsing name on
// the player's own lobby and on the player's own row.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "online/window/LobbyEntries.h"
#include "widgets/Widgets.h"
#include "widgets/lists/PlatformIconUtility.h"
#include "widgets/lists/UIList.h"

namespace vantor {

class ChallengeManager;
class LobbyManager;
struct OnlineContext;

class LobbyRowBase : public Component {
public:
    explicit LobbyRowBase(SceneObject& object) : Component(object) {}

    ui::Label *nameText = nullptr, *statusText = nullptr, *eloText = nullptr, *playerLevelText = nullptr;
    ui::Label *platformText = nullptr, *localeText = nullptr;
    ui::Block* localeFlagImage = nullptr;
    PlatformIconSet icons;
    ui::Block* Background = nullptr;
    Tween pulseTween;

protected:
    // The labels of the name and the Elo bear those names; the buttons share one place before the Elo.
    void BuildRow(const char* nameName, const char* eloName, float actionWidth, widgets::Pieces actions);
    void ShowTexts(const std::string& name, const std::string& status, const std::string& elo, const std::string& level,
                   const std::string& platform, const std::string& locale, const char* flagLogPrefix);
    void SetStripe(int index);
    void StartNamePulse();
    void StopNamePulse() { pulseTween.Stop(); }
    static void Show(ui::Block* block, bool shown);

private:
    void OnDisable() override { StopNamePulse(); }
    void OnDestroy() override { StopNamePulse(); }
    void SetNameColorIfAlive(Color color);
};

class LobbyListItem final : public LobbyRowBase, public IUIListItem<LobbyEntry> {
public:
    LobbyListItem(SceneObject& object, LobbyManager& lobby);

    bool SetData(const LobbyEntry& entry, int index) override;
    void SetPlatformIcon(const std::string& platform);
    void SetLocaleFlag(const std::string& locale);
    Task<> OnJoinClicked();
    Task<> OnLeaveClicked();

    ui::Block* joinButton = nullptr;
    ui::Block* leaveButton = nullptr;
    std::string LobbyID;
    bool isMyLobby = false;

private:
    LobbyManager& lobby_;
    // The shown name and the lobby's status, as the row was last given them.
    std::string name_, lobbyStatus_;
};

class NetworkPlayerListItem final : public LobbyRowBase, public IUIListItem<NetworkPlayerEntry> {
public:
    NetworkPlayerListItem(SceneObject& object, const OnlineContext& online, ChallengeManager& challenges);

    bool SetData(const NetworkPlayerEntry& entry, int index) override;
    void SetPlatformIcon(const std::string& platform);
    void SetLocaleFlag(const std::string& locale);
    Task<> OnChallengeClicked();

    ui::Block* challengeButton = nullptr;
    bool isLocalPlayer = false;
    std::string playerID;

private:
    const OnlineContext& online_;
    ChallengeManager& challenges_;
    std::string name_;
};

using LobbyUIList = UIList<LobbyEntry, LobbyListItem>;
using PlayerUIList = UIList<NetworkPlayerEntry, NetworkPlayerListItem>;

}  // namespace vantor
