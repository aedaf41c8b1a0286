/*
 * Keeps a list of started sounds, each with its voice, its scale and the time it ends, which
 * follows from the clip's length. Starting adds to the list, stopping takes from it, and volume or
 * mute changes walk it to send new gains. The output is never asked whether a sound is over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "base/Runtime.h"

namespace vantor {

void AudioSource::SetClip(std::optional<AudioClip> clip) {
    StopOwnClip();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    StopOwnClip();
    if (clip_) StartSound(*clip_, 1, true);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    StartSound(clip, volumeScale, false);
}

void AudioSource::Stop() {
    for (const Sound& sound : std::exchange(sounds_, {})) output_.Stop(sound.voice);
}

// Ended sounds stay listed until the next start, so a list with entries does not mean that
// something plays.
bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds_,
                               [now = runtime().clock.Now()](const Sound& sound) { return now < sound.endsAt; });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    ApplyGains();
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    ApplyGains();
}

void AudioSource::StartSound(const AudioClip& clip, float scale, bool isOwnClip) {
    const double now = runtime().clock.Now();
    std::erase_if(sounds_, [now](const Sound& sound) { return sound.endsAt <= now; });
    // The group's level is fixed into the scale here: group 0.5 and scale 0.8 store 0.4, which
    // volume 0.5 turns into gain 0.2.
    scale *= group_.volume;
    sounds_.push_back({output_.Start(clip, Gain(scale)), scale, now + clip.seconds, isOwnClip});
}

void AudioSource::StopOwnClip() {
    // Play stops the old clip before it starts another, so there is at most one to find.
    const auto own = std::ranges::find_if(sounds_, &Sound::isOwnClip);
    if (own == sounds_.end()) return;
    output_.Stop(own->voice);
    sounds_.erase(own);
}

void AudioSource::ApplyGains() {
    for (const Sound& sound : sounds_) output_.SetGain(sound.voice, Gain(sound.scale));
}

}  // namespace vantor
