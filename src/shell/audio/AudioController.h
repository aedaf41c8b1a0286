// Answers the channels of the match, the lobby and the challenges by choosing a sound.
#pragma once

#include "shell/IGameEventsListeners.h"

namespace vantor {

class SoundManager;

class AudioController final : public Component, public IGameEventsListeners {
public:
    AudioController(SceneObject& object, SoundManager& sounds) : Component(object), sounds_(sounds) {}

    void onStartMatch(Component* sender, const EventData& data) override;
    void onStartGame(Component* sender, const EventData& data) override;
    void onStartRound(Component* sender, const EventData& data) override;
    void onStartTrick(Component* sender, const EventData& data) override;
    void onPlayedCard(Component* sender, const EventData& data) override;
    void onPlayedBadCard(Component* sender, const EventData& data) override;
    void onWonTrick(Component* sender, const EventData& data) override;
    void onWonRound(Component* sender, const EventData& data) override;
    void onWonGame(Component* sender, const EventData& data) override;
    void onWonMatch(Component* sender, const EventData& data) override;

    // The ticks grow louder as the clock runs out.
    void OnTimeTick(Component* sender, const EventData& secondsLeft);
    void OnTimeUp(Component* sender, const EventData& data);

    void onPlayerJoinedLobby(Component* sender, const EventData& data);
    void onPLayerLeftLobby(Component* sender, const EventData& data);
    void onChallengeRecieved(Component* sender, const EventData& data);
    void onChallengeAccepted(Component* sender, const EventData& data);
    void onChallengeDenied(Component* sender, const EventData& data);
    void onNetworkConnectionEstablished(Component* sender, const EventData& data);

    // Neither carries a value, so both flip the mute flag.
    void onToggleMute(Component* sender, const EventData& data);
    void SetVolume(Component* sender, const EventData& data) { onToggleMute(sender, data); }

private:
    SoundManager& sounds_;
};

}  // namespace vantor
