/*
 * Turns game events into decisions about the banner and the interstitial and leaves the showing to
 * the two ad components, either of which may be null. ResetForNewGame clears the counters; each
 * finished round or game then runs through the checks, and TryShowInterstitial has the last word
 * with the limit per game and the cooldown. The removal flag is tested at each step, since it can
 * change at any time.
 */
#include "shop/ads/AdsCoordinator.h"

#include "account/config/RemoteConfig.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "rules/GameModel.h"
#include "rules/Levels.h"
#include "shop/ads/AdWrappers.h"

namespace vantor {

// Giving ads back creates fresh ads and shows the banner after a delay; removing them tears the
// banner down. A loaded interstitial is kept, but the flag prevents its being shown.
void AdsCoordinator::SetAdsRemovedByIap(bool removed) {
    adsRemovedByIap = removed;
    log().Info("AdsCoordinator: AdsRemovedByIap={}", BoolText(removed));
    if (!removed) {
        if (banner) {
            banner->object().SetActive(true);
            banner->CreateLoadShow();
            // A delay still running from an earlier call is stopped, so that repeated calls leave
            // one pending show, counted from the latest call.
            bannerLater_.Stop();
            bannerLater_ = EnableBannerLater();
        }
        if (interstitial) interstitial->CreateAndLoad();
        return;
    }
    // The delayed show must not outlive the removal: a banner created later would be shown by it.
    bannerLater_.Stop();
    if (banner) {
        log().Info("AdsCoordinator: Ads removed. Hiding and destroying the banner.");
        banner->EnableBanner(false);
        banner->DestroyBanner();
        banner->object().SetActive(false);
    }
}

Routine AdsCoordinator::EnableBannerLater() {
    co_await loop().DelayRealtime(kBannerDelaySeconds);
    // Checked again after the wait, as ads may have been removed in the meantime.
    if (banner && !adsRemovedByIap) banner->EnableBanner(true);
}

void AdsCoordinator::ResetForNewGame() {
    log().Info("AdsCoordinator: ResetForNewGame");
    roundsFinishedThisMatch = 0;
    // Puts the last show far into the past, so the cooldown does not hold back the first
    // interstitial of a game. At a clock time of 10 the difference is 10009, well above the
    // default of 120.
    lastInterstitialShownAtRealtime = -9999;
    interstitialsShownThisGame = 0;
    if (banner) {
        banner->object().SetActive(!adsRemovedByIap);
        banner->EnableBanner(!adsRemovedByIap);
    }
    if (adsRemovedByIap) return;
    if (banner) {
        banner->CreateLoadShow();
        // The banner just created is hidden, so it has to be enabled once more; here that happens
        // without the delay used in SetAdsRemovedByIap().
        banner->EnableBanner(true);
    }
    if (interstitial) interstitial->CreateAndLoad();
}

void AdsCoordinator::OnRoundWon(Component*, const EventData& data) {
    log().Info("AdsCoordinator: OnRoundWon");
    // The data must hold exactly a GameModel*, and not a null one; with another type std::any_cast
    // throws.
    const GameModel& model = *std::any_cast<GameModel*>(data);
    if (model.Player.PlayerLevel == kLevelPvP) {
        log().Info("AdsCoordinator: No ads in online play.");
        return;
    }
    // Rounds are counted even while ads are removed. The reason passed below only goes into the
    // log; the actual interval comes from EffectiveRoundInterval().
    ++roundsFinishedThisMatch;
    if (!adsRemovedByIap && interstitial && ShouldTriggerRoundInterstitial()) TryShowInterstitial("every_4_rounds");
}

void AdsCoordinator::OnGameWon(Component*, const EventData&) {
    log().Info("AdsCoordinator: OnGameWon");
    // An interstitial shown after a round of this game also uses up the one at its end.
    if (adsRemovedByIap || interstitialsShownThisGame > 0) return;
    // Until the remote settings have arrived, the game-end ad is allowed and only the local limits
    // apply.
    if (remote_.IsReady && (!remote_.InterstitialOnGameEnd || !remote_.AdsEnabled)) return;
    TryShowInterstitial("game_end");
}

int AdsCoordinator::EffectiveRoundInterval() const {
    return remote_.IsReady ? remote_.InterstitialRoundInterval : minGamesBeforeInterstitial;
}

float AdsCoordinator::EffectiveCooldownSeconds() const {
    return remote_.IsReady ? static_cast<float>(remote_.MinSecondsBetweenInterstitials) : interstitialCooldownSeconds;
}

bool AdsCoordinator::ShouldTriggerRoundInterstitial() const {
    if (adsRemovedByIap) return false;
    if (remote_.IsReady && !remote_.AdsEnabled) return false;
    const int interval = EffectiveRoundInterval();
    // An interval of 0 or less switches the round ads off and also keeps the remainder from
    // dividing by zero. With an interval of 3 the ad is due after rounds 3, 6 and 9.
    return interval > 0 && roundsFinishedThisMatch % interval == 0;
}

void AdsCoordinator::TryShowInterstitial(const char* reason) {
    if (adsRemovedByIap || !interstitial) return;
    if (interstitialsShownThisGame >= maxInterstitialsPerGame) {
        log().Info("AdsCoordinator: Interstitial skipped, the maximum per game is reached. Reason={}", reason);
        return;
    }
    const auto now = static_cast<float>(runtime().clock.Now());
    const float since = now - lastInterstitialShownAtRealtime;
    const float cooldown = EffectiveCooldownSeconds();
    // With a cooldown of 120 and the last show at 300, a try at 400 is skipped (100 s), while one
    // at 420 goes through, because exactly 120 is enough.
    if (since < cooldown) {
        log().Info("AdsCoordinator: Interstitial skipped for the cooldown. Reason={} Since={} Cooldown={}", reason,
                   since, cooldown);
        return;
    }
    const bool shown = interstitial->TryShow();
    log().Info("AdsCoordinator: Interstitial shown={} Reason={} Rounds={}", BoolText(shown), reason,
               roundsFinishedThisMatch);
    // When no ad was ready, a new one is requested and neither the time nor the count changes, so
    // the failed try costs nothing at the next occasion.
    if (!shown) {
        interstitial->CreateAndLoad();
        return;
    }
    lastInterstitialShownAtRealtime = now;
    ++interstitialsShownThisGame;
}

}  // namespace vantor
