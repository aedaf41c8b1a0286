// Decides when ads appear: the banner while ads are not removed, and an interstitial after every n-th round of a game
// against the computer and at the end of a game, at most `maxInterstitialsPerGame` between two starts of a game and
// not within the cooldown. The remote settings take over from the fields here once they have been fetched.
//
// A player whose ads are removed sees none, in whatever order the start-up steps run.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

class BannerAd;
class InterstitialAd;
struct AdsRemoteConfig;

class AdsCoordinator final : public Component {
public:
    static constexpr double kBannerDelaySeconds = 2;

    AdsCoordinator(SceneObject& object, const AdsRemoteConfig& remote) : Component(object), remote_(remote) {}

    void SetAdsRemovedByIap(bool removed);
    // At the start of every game, before its first round ends.
    void ResetForNewGame();
    // The round-won and game-won channels; the data is the GameModel.
    void OnRoundWon(Component* sender, const EventData& data);
    void OnGameWon(Component* sender, const EventData& data);
    bool AdsRemovedByIap() const { return adsRemovedByIap; }

    BannerAd* banner = nullptr;
    InterstitialAd* interstitial = nullptr;
    int minGamesBeforeInterstitial = 3;
    float interstitialCooldownSeconds = 120;
    int maxInterstitialsPerGame = 1;

    int RoundsFinishedThisMatch() const { return roundsFinishedThisMatch; }
    int InterstitialsShownThisGame() const { return interstitialsShownThisGame; }

private:
    int EffectiveRoundInterval() const;
    float EffectiveCooldownSeconds() const;
    bool ShouldTriggerRoundInterstitial() const;
    void TryShowInterstitial(const char* reason);
    Routine EnableBannerLater();

    const AdsRemoteConfig& remote_;
    bool adsRemovedByIap = false;
    int roundsFinishedThisMatch = 0;
    float lastInterstitialShownAtRealtime = 0;
    int interstitialsShownThisGame = 0;
    Routine bannerLater_;
};

}  // namespace vantor
