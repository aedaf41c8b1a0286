/*
 * Plays music through one AudioSource by means of coroutines. A request for a level builds its
 * playlist and starts a routine that takes clip after clip, fading out what still sounds and
 * fading in the next. musicRoutine holds the one routine that may drive the source, so it is
 * stopped before another takes over. The level is remembered even while music is off, which lets
 * switching it on pick up the right playlist.
 */
#include "shell/audio/MusicController.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {
namespace {

// Asking every frame would keep an idle game at its full frame rate for as long as music plays.
constexpr double kTrackEndPollSeconds = 0.1;

}  // namespace

void MusicController::Start() {
    if (playOnAwake) PlayPlaylistForLevel(kNoLevel);
}

// An empty playlist returns before the running routine is stopped, so music already playing goes
// on.
void MusicController::PlayPlaylistForLevel(int level) {
    currentLevel = level;
    if (!musicEnabled) return;
    Playlist playlist = GetPlaylistForLevel(level);
    if (playlist.empty()) {
        log().Warning("MusicController: No music playlist configured for level {}.", level);
        return;
    }
    // The old routine has to end first, since both would use the same source and track index.
    musicRoutine.Stop();
    currentTrackIndex = 0;
    musicRoutine = PlayPlaylistRoutine(std::move(playlist));
}

// Without an identity, level 0 is used.
void MusicController::PlayForCurrentIdentityLevel() {
    PlayPlaylistForLevel(profile_.HasIdentity() ? profile_.Identity().playerLevel : 0);
}

void MusicController::SetMusicEnabled(bool enabled) {
    // The flag is changed before either call, because PlayPlaylistForLevel returns early while it
    // is false. Setting the same value again does not restart the music.
    if (std::exchange(musicEnabled, enabled) == enabled) return;
    enabled ? PlayPlaylistForLevel(currentLevel) : StopMusic();
}

void MusicController::StopMusic() {
    musicRoutine.Stop();
    if (object().IsActiveInHierarchy()) {
        musicRoutine = StopWithFadeRoutine();
    } else {
        audioSource.SetClip(std::nullopt);
    }
}

// Entries whose file could not be opened hold no track and are skipped. The fallback is used only
// if the level has no usable track at all, and the result may still be empty.
MusicController::Playlist MusicController::GetPlaylistForLevel(int level) const {
    Playlist playlist;
    for (const LevelMusicTrack& entry : levelTracks) {
        if (entry.Level == level && entry.Track) playlist.push_back(*entry.Track);
    }
    if (!playlist.empty()) return playlist;
    for (const FallbackMusicTrack& entry : fallbackTracks) {
        if (entry.Track) playlist.push_back(*entry.Track);
    }
    return playlist;
}

std::optional<AudioClip> MusicController::GetNextClip(const Playlist& playlist) {
    if (playlist.empty()) return std::nullopt;
    if (randomizeTracks) return playlist[runtime().random.Range(0, static_cast<int>(playlist.size()))];
    // With three tracks the index runs 0, 1, 2, and the 3 left behind wraps to 0 here.
    if (currentTrackIndex >= playlist.size()) currentTrackIndex = 0;
    return playlist[currentTrackIndex++];
}

// Takes the playlist by value, so that the coroutine owns it across its waits.
Routine MusicController::PlayPlaylistRoutine(Playlist playlist) {
    while (const std::optional<AudioClip> clip = GetNextClip(playlist)) {
        co_await PlayClipRoutine(*clip);
        if (!loopPlaylist || !musicEnabled) break;
    }
}

Routine MusicController::PlayClipRoutine(AudioClip clip) {
    if (audioSource.IsPlaying()) co_await FadeVolumeRoutine(audioSource.Volume(), 0, fadeOutSeconds);
    audioSource.SetClip(std::move(clip));
    audioSource.SetVolume(StartVolume());
    audioSource.Play();
    co_await FadeVolumeRoutine(0, targetVolume, fadeInSeconds);
    do {
        co_await loop().DelayRealtime(kTrackEndPollSeconds);
    } while (musicEnabled && audioSource.IsPlaying());
}

Routine MusicController::StopWithFadeRoutine() {
    if (audioSource.IsPlaying()) co_await FadeVolumeRoutine(audioSource.Volume(), 0, fadeOutSeconds);
    audioSource.SetClip(std::nullopt);
}

// The loop is skipped when fading is off or seconds is 0, which also avoids a division by zero,
// and the volume jumps to its end. Over 1 second with frames of 0.4, the shares are 0.4, 0.8 and a
// capped 1.
Routine MusicController::FadeVolumeRoutine(float startVolume, float endVolume, float seconds) {
    for (float elapsed = 0; useFade && elapsed < seconds;) {
        elapsed += loop().UnscaledDeltaTime();
        audioSource.SetVolume(Lerp(startVolume, endVolume, std::min(elapsed / seconds, 1.0F)));
        co_await loop().NextFrame();
    }
    audioSource.SetVolume(endVolume);
}

}  // namespace vantor
