// Background music: the playlist of a level, track after track, with fades that run on real time.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace vantor {

class ClientIdentityManager;

class MusicController final : public Component {
public:
    // Matches no level, so it selects the fallback playlist.
    static constexpr int kNoLevel = -1;

    struct LevelMusicTrack {
        int Level = 0;
        std::optional<AudioClip> Track;
    };
    struct FallbackMusicTrack {
        std::optional<AudioClip> Track;
    };
    using Playlist = std::vector<AudioClip>;

    MusicController(SceneObject& object, AudioSource& audioSource, const ClientIdentityManager& profile)
        : Component(object), audioSource(audioSource), profile_(profile) {}

    // While music is off the level is only remembered.
    void PlayPlaylistForLevel(int level);
    void PlayForCurrentIdentityLevel();
    void SetMusicEnabled(bool enabled);
    void onToggleMusic() { SetMusicEnabled(!musicEnabled); }
    void StopMusic();

    Playlist GetPlaylistForLevel(int level) const;
    std::optional<AudioClip> GetNextClip(const Playlist& playlist);

    std::vector<LevelMusicTrack> levelTracks;
    std::vector<FallbackMusicTrack> fallbackTracks;
    bool playOnAwake = true;
    bool loopPlaylist = true;
    bool randomizeTracks = false;
    bool useFade = true;
    float fadeInSeconds = 1;
    float fadeOutSeconds = 1;
    float targetVolume = 1;

private:
    void Awake() override { audioSource.SetVolume(StartVolume()); }
    void Start() override;
    float StartVolume() const { return useFade ? 0 : targetVolume; }

    Routine PlayPlaylistRoutine(Playlist playlist);
    Routine PlayClipRoutine(AudioClip clip);
    Routine StopWithFadeRoutine();
    Routine FadeVolumeRoutine(float startVolume, float endVolume, float seconds);

    AudioSource& audioSource;
    const ClientIdentityManager& profile_;
    // Whatever has the source now: a playlist, or the fade that ends one.
    Routine musicRoutine;
    int currentLevel = 0;
    std::size_t currentTrackIndex = 0;
    bool musicEnabled = true;
};

}  // namespace vantor
