/*
 * Writes the player's data into the header labels, preferring the service's values to the
 * profile's where it has them. Refresh rewrites them all in one pass; rating, gold and diamonds go
 * through SetAndShake, so a change in them is seen, while the rest are set quietly.
 */
#include "shell/hud/PlayerHeader.h"

#include "engine/ui/Label.h"
#include "profile/ClientIdentity.h"
#include "rules/Levels.h"
#include "shell/UIPorts.h"
#include "shell/effects/TextEffects.h"

namespace vantor {

std::string PlayerHeader::getSafeUserName() const {
    return ports_.servicePlayerName().value_or(profile_.playerName);
}

void PlayerHeader::Refresh() {
    const std::int64_t balance = ports_.goldBalance();
    const std::optional<std::string> serviceId = ports_.servicePlayerId();

    screen_.PlayerName->SetText(getSafeUserName());
    effects_.SetAndShake(*screen_.PlayerELO, "ELO: " + std::to_string(profile_.EloForLevel(profile_.playerLevel)));
    // A balance of -1 means that the profile's gold is shown instead. A balance of 0 is a real
    // amount and is shown as such.
    effects_.SetAndShake(*screen_.PlayerGold, std::to_string(balance == -1 ? profile_.GoldOwned : balance));
    effects_.SetAndShake(*screen_.PlayerDiamonds, std::to_string(profile_.DiamondsOwned));
    screen_.PlayerLevel->SetText("Level: " + GetLevelHeaderName(profile_.playerLevel));
    screen_.PlayerIdLabel->SetText(serviceId ? "ServerID: " + *serviceId : "LocalID: " + profile_.guid);
    screen_.appStarts->SetText("AppStarts: " + std::to_string(profile_.LaunchesCount));
}

}  // namespace vantor
