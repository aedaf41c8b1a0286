// Plays one clip of its own and any number of overlapping one-shots, at a common volume.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace vantor {

// A bus that sounds are routed through, with the level of everything on it.
struct AudioMixerGroup {
    float volume = 1;
};

class AudioSource final : public Component {
public:
    AudioSource(SceneObject& object, AudioOutput& output) : Component(object), output_(output) {}

    const std::optional<AudioClip>& Clip() const { return clip_; }
    // Stops the clip that is playing.
    void SetClip(std::optional<AudioClip> clip);
    // Plays the clip once, from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();
    bool IsPlaying() const;

    // Volume and mute also reach the sounds that are already playing.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    // For the sounds started from now on.
    void SetMixerGroup(AudioMixerGroup group) { group_ = group; }

private:
    struct Sound {
        AudioOutput::Voice voice;
        float scale;
        double endsAt;
        bool isOwnClip;
    };

    void OnDisable() override { Stop(); }
    void StartSound(const AudioClip& clip, float scale, bool isOwnClip);
    void StopOwnClip();
    void ApplyGains();
    float Gain(float scale) const { return muted_ ? 0 : volume_ * scale; }

    AudioOutput& output_;
    std::optional<AudioClip> clip_;
    std::vector<Sound> sounds_;
    AudioMixerGroup group_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace vantor
