/*
 * Fills the notice from a lobby player's record, then shows it, holds it and fades it out. All
 * entries are read through GetPlayerDataValue, so gaps in the record become fallback texts and
 * nothing here has to check for them. One stored sequence drives the fade, and each new notice
 * replaces it.
 */
#include "shell/hud/LobbyPopup.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "rules/Levels.h"
#include "shell/ForeignText.h"
#include "widgets/lists/CountryFlagUtility.h"
#include "wire/Lobby.h"

namespace vantor {
namespace {

constexpr float kHoldSeconds = 0.7F;
constexpr float kFadeSeconds = 0.9F;
constexpr std::size_t kLongestPopupName = 24;
constexpr const char* kUnknown = "Unknown";

std::string Describe(const wire::LobbyPlayer& player) {
    const auto entry = [&](const char* key, const char* fallback) {
        return LobbyPopup::GetPlayerDataValue(&player, key, fallback);
    };
    // The level arrives as text. If it does not parse as a number, "Unknown" is shown, so the raw
    // text never reaches the label.
    const std::optional<int> level = ParseInt(entry("sourceLevel", kUnknown));
    return fmt::format("\n<color=#FFD166>{}</color>  ELO: {}  Mode: {}",
                       ForeignText(entry("sourcePlayerName", "Unknown player"), kLongestPopupName),
                       ForeignText(entry("sourceElo", kUnknown), kLongestNumber),
                       level ? GetLevelName(*level) : kUnknown);
}

}  // namespace

std::string LobbyPopup::GetPlayerDataValue(const wire::LobbyPlayer* player, const std::string& key,
                                           const std::string& fallback) {
    // A missing entry is turned into an empty string first, so that one test below covers all
    // three cases.
    const std::string value = player ? player->Value(key).value_or("") : "";
    return value.empty() ? fallback : value;
}

void LobbyPopup::SetLobbyJoinedPopupPlatformIcon(const std::string& platform) {
    PlatformIconUtility::SetPlatformIcon(&popup_, platform, platformIcons_);
}

void LobbyPopup::ShowLobbyPlayerChangedPopup(const wire::LobbyPlayer* player, bool joined) {
    SceneObject& object = popup_.object();
    const std::string headline = fmt::format("<b>A Player {} your lobby</b>", joined ? "joined" : "left");
    // Without a record the headline stands alone, while the icon and the flag are still set, from
    // "Unknown", so that those of the previous player do not stay.
    object.GetInChildren<ui::Label>()->SetText(player ? headline + Describe(*player) : headline);
    SetLobbyJoinedPopupPlatformIcon(GetPlayerDataValue(player, "platform", kUnknown));
    CountryFlagUtility::Of(object.scene())
        .SetLocaleFlagInChildren(&popup_, lobbyJoinedPopupLocaleFlagImage,
                                 GetPlayerDataValue(player, "locale", kUnknown), "LobbyJoinedPopupFlag");

    // The old sequence must end before the block is made opaque again. Otherwise its fade would go
    // on lowering the opacity, and its last callback would hide the new notice too early.
    lobbyJoinedPopupSequence.Stop();
    popup_.SetOpacity(1);
    object.SetActive(true);
    popup_.log().Info("Displaying Lobby joined Info Animation");
    // The notice is gone after 0.7 + 0.9 = 1.6 seconds. The callbacks hold references to the block
    // and its object, so both must outlive the sequence.
    lobbyJoinedPopupSequence =
        Tween::Sequence(object.scene())
            .ChainDelay(kHoldSeconds)
            .Chain(Tween::Custom(object, 1, 0, {kFadeSeconds}, [&popup = popup_](float a) { popup.SetOpacity(a); }))
            .ChainCallback([&object] { object.SetActive(false); });
}

}  // namespace vantor
