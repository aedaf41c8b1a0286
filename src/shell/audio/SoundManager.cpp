/*
 * Keeps one SoundList per SoundType, found by the enum's number, and plays a random clip from it.
 * The order of kSoundTypeNames must therefore match the enum.
 */
#include "shell/audio/SoundManager.h"

#include <map>

#include "base/Runtime.h"

namespace vantor {

SoundManager::SoundManager(SceneObject& object, AudioSource& audioSource)
    : Component(object), audioSource(audioSource) {
    Resize();
}

// The caller's volume scales the entry's own: 0.5 on an entry of 0.8 gives 0.4. A kind without
// clips logs an error and stays silent.
void SoundManager::PlaySound(SoundType sound, float volume) {
    const SoundList& entry = Entry(sound);
    if (entry.sounds.empty()) {
        log().Error("No Sounds for {}", kSoundTypeNames.at(static_cast<std::size_t>(sound)));
        return;
    }
    const AudioClip& clip = entry.sounds[runtime().random.Range(0, static_cast<int>(entry.sounds.size()))];
    audioSource.SetMixerGroup(entry.mixer);
    audioSource.PlayOneShot(clip, entry.volume * volume);
}

void SoundManager::Resize() {
    const bool lengthChanged = soundList.size() != kSoundTypeNames.size();
    std::map<std::string, std::vector<AudioClip>> clipsByName;
    for (const SoundList& entry : soundList) clipsByName[entry.name] = entry.sounds;

    soundList.resize(kSoundTypeNames.size());
    for (std::size_t i = 0; i < soundList.size(); ++i) {
        SoundList& entry = soundList[i];
        entry.name = kSoundTypeNames[i];
        // Zero means not set yet, so an entry cannot be silenced this way.
        if (entry.volume == 0) entry.volume = 1;
        if (lengthChanged) entry.sounds = clipsByName[entry.name];
    }
}

}  // namespace vantor
