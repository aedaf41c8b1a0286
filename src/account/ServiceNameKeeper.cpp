/*
 * Keeps the player's clean name in step with the sign-in service, which holds it encoded together
 * with a locale. A new name is stripped, decoded, cut and checked against the name rule before it
 * gets its locale; the encoded form goes to the service first, then the clean form to the cloud
 * save. Reconciling compares the profile's name with the cached one, so TakeFromService has to run
 * before it, or the empty cache makes a matching name look changed.
 */
#include "account/ServiceNameKeeper.h"

#include <algorithm>
#include <functional>

#include "account/ServiceName.h"
#include "base/Json.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/device/Device.h"

namespace vantor {

ServiceNameKeeper::ServiceNameKeeper(cloud::Services& services, const Device& device)
    : TaskOwner(services.runtime.loop), services_(services), device_(device) {}

std::string ServiceNameKeeper::ServicePlayerName() const {
    return DecodeServicePlayerName(_servicePlayerName);
}

void ServiceNameKeeper::TakeFromService() {
    _servicePlayerName =
        DecodeServicePlayerName(StripServicePlayerNameDiscriminator(services_.authentication.PlayerName()));
}

Task<> ServiceNameKeeper::UpdateServicePlayerNameAsync(std::string newName) {
    const Log& log = loop().log();
    if (!services_.authentication.IsSignedIn()) {
        log.Warning("❗ Cannot update player name: not signed in.");
        co_return;
    }
    if (IsBlank(newName)) {
        log.Warning("❗ Player name is empty.");
        co_return;
    }

    // A name stored before the rule had its limit is sent as it is shown: cut to the longest name.
    std::string clean = FirstCodePoints(DecodeServicePlayerName(StripServicePlayerNameDiscriminator(newName)),
                                        wire::kLongestPlayerName);
    if (!wire::IsValidPlayerName(clean)) {
        log.Warning("❗ Player name {} breaks the name rule ({}); the service keeps the old one.", clean,
                    wire::PlayerNameRule());
        co_return;
    }
    std::string locale = GetCurrentLocaleCode(device_.facts.locale);
    // Filtered before the length check, so that characters which are not sent cannot cost the name
    // any of its room.
    std::erase_if(locale, std::not_fn(wire::IsLocaleCharacter));
    if (CountCodePoints(EncodeServicePlayerName(clean, locale)) > ServicePlayerNameMaxLength) {
        // The clean name is cut, not the locale; but never below the name rule's shortest, which the server would
        // refuse: beside a locale too long for that, the locale is cut to what is left.
        const std::size_t allowed = std::max(AllowedCleanNameLength(locale.size()), wire::kShortestPlayerName);
        log.Warning("❗ Player name is too long after adding locale suffix. Truncating clean name to {} chars.",
                    allowed);
        clean = FirstCodePoints(clean, allowed);
        // What is left for the locale once the separator and the allowed part of the name are
        // taken off the service's maximum.
        const std::size_t roomForLocale = ServicePlayerNameMaxLength - LocaleNameSeparator.size() - allowed;
        if (locale.size() > roomForLocale) {
            log.Warning("❗ The locale is too long beside the shortest player name. Cutting it to {} chars.",
                        roomForLocale);
            locale.resize(roomForLocale);
        }
    }
    const std::string encoded = EncodeServicePlayerName(clean, locale);

    try {
        log.Info("Updating the service player name. Encoded={} Clean={} Locale={}", encoded, clean, locale);
        co_await services_.authentication.UpdatePlayerNameAsync(encoded);
        // Set between the two calls: if the service throws, the old name stays cached, and a later
        // reconcile with the new name tries again.
        _servicePlayerName = clean;
        co_await services_.cloudSave.SaveAsync(Json{{"playerName", clean}}, cloud::AccessClass::Public);
        log.Info("✅ Player name updated");
    } catch (const std::exception& error) {
        log.Error("❌ Failed to update player name: {}", error.what());
    }
}

Task<> ServiceNameKeeper::ReconcileAsync(std::string profileName) {
    // A name stored without a locale is sent again even when it equals the profile's, because only
    // an update adds the locale.
    if (IsBlank(ExtractLocaleFromServicePlayerName(services_.authentication.PlayerName()))) {
        loop().log().Info("ℹ️ Migrating the service player name to the locale-encoded form.");
    } else if (profileName == _servicePlayerName) {
        co_return;
    }
    co_await UpdateServicePlayerNameAsync(profileName);
}

}  // namespace vantor
