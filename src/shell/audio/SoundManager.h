// Plays the sound effects: one random clip of a kind, over whatever else is sounding.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "shell/audio/SoundType.h"

namespace vantor {

struct SoundList {
    std::string name;
    float volume = 0;
    AudioMixerGroup mixer;
    std::vector<AudioClip> sounds;
};

class SoundManager final : public Component {
public:
    // Starts with an empty entry for every kind.
    SoundManager(SceneObject& object, AudioSource& audioSource);

    void PlaySound(SoundType sound, float volume = 1);
    void ToggleMute() { audioSource.SetMuted(!audioSource.IsMuted()); }
    void SetVolume(float volume) { audioSource.SetVolume(volume); }
    // Brings `soundList` into line with SoundType. When the number of kinds has changed, clips follow their names.
    void Resize();

    SoundList& Entry(SoundType sound) { return soundList.at(static_cast<std::size_t>(sound)); }

    std::vector<SoundList> soundList;

private:
    AudioSource& audioSource;
};

}  // namespace vantor
