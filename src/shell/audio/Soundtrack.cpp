/*
 * Holds the tables of sound files and builds the scene objects that play them. BuildSoundtrack
 * first adds the effects, filling a SoundManager and handing it to an AudioController, then the
 * music with its level and fallback lists. Both go through Open, which turns an unreadable file
 * into a warning, so the game still starts without it.
 */
#include "shell/audio/Soundtrack.h"

#include "engine/render/Assets.h"
#include "engine/scene/Scene.h"
#include "rules/Levels.h"
#include "shell/audio/SoundManager.h"

namespace vantor {
namespace {

using enum SoundType;

// What sounds several times a trick stays behind what is news.
constexpr AudioMixerGroup kTable{0.75F};
constexpr AudioMixerGroup kNews{1};

// The name has neither folder nor extension: "card-1" becomes audio/effects/card-1.wav.
struct EffectFile {
    SoundType kind;
    const char* name;
    AudioMixerGroup mixer;
    float volume = 1;
};

// Rows of the same kind add up, so PLAYCARD gets three clips to choose from. Mixer and volume
// belong to the kind, and its last row sets them; keep them equal within a kind.
constexpr EffectFile kEffects[] = {
    {STARTMATCH, "start-match", kNews, 0.7F},
    {STARTGAME, "start-game", kNews, 0.8F},
    {STARTROUND, "start-round", kTable},
    {STARTTRICK, "start-trick", kTable, 0.5F},
    {PLAYCARD, "card-1", kTable},
    {PLAYCARD, "card-2", kTable},
    {PLAYCARD, "card-3", kTable},
    {PLAYEDCARDSEVEN, "card-seven", kTable},
    {PLAYEDCARDTEN, "card-ten", kTable},
    {PLAYEDCARDACE, "card-ace", kTable},
    {PLAYEDBADCARD, "bad-card", kNews},
    {PLAYERTRICKWON, "trick-won", kTable},
    {PLAYERTRICKLOST, "trick-lost", kTable},
    {PLAYERROUNDWON, "round-won", kNews},
    {PLAYERROUNDLOST, "round-lost", kNews},
    {PLAYERGAMEWON, "game-won", kNews},
    {PLAYERGAMELOST, "game-lost", kNews},
    {PLAYERMATCHWON, "match-won", kNews, 0.6F},
    {PLAYERMATCHLOST, "match-lost", kNews, 0.8F},
    {TIMETICK, "time-tick", kNews},
    {TIMEUP, "time-up", kNews},
    {PLAYERJOINEDLOBBY, "lobby-joined", kNews},
    {PLAYERLEFTLOBBY, "lobby-left", kNews},
    {CHALLENGERECIEVED, "challenge-received", kNews},
    {CHALLENGEACCEPTED, "challenge-accepted", kNews},
    {CHALLENGEDENIED, "challenge-denied", kNews},
    {CONNECTIONESTABLISHED, "connected", kNews},
};

// Give all three names. A shorter list would leave null pointers, which cannot be joined into a
// path.
struct LevelTunes {
    int level;
    std::array<const char*, 3> names;
};

// Without random choice, tunes play in the order written here. A tune may serve several levels and
// is opened once for each use.
constexpr LevelTunes kPlaylists[] = {
    {kLevelLearn, {"apprentice", "lantern", "hearth"}},    {kLevelNormal, {"old-oak", "tankard", "lantern"}},
    {kLevelPvP, {"tankard", "last-candle", "old-oak"}},    {kLevelHard, {"embers", "old-oak", "hearth"}},
    {kLevelExtreme, {"last-candle", "embers", "old-oak"}},
};
// These play for kNoLevel and for any level that has no readable tune.
constexpr const char* kMenuTunes[] = {"hearth", "lantern", "apprentice"};

// Music is opened as streamed, effects are not.
std::optional<AudioClip> Open(Scene& scene, const std::string& name, bool streamed) {
    const std::string path = scene.assets().PathOf("audio/" + name + ".wav");
    std::optional<AudioClip> clip = OpenAudioClip(path, streamed);
    if (!clip) scene.runtime().log.Warning("Cannot read the sound file {}", path);
    return clip;
}

AudioController& BuildEffects(Scene& scene, AudioOutput& output) {
    SceneObject& object = scene.AddObject("SoundManager");
    auto& sounds = object.Add<SoundManager>(object.Add<AudioSource>(output));
    for (const EffectFile& file : kEffects) {
        SoundList& entry = sounds.Entry(file.kind);
        entry.mixer = file.mixer;
        entry.volume = file.volume;
        // The entry keeps its mixer and volume even if the file is missing. A kind left without
        // clips makes PlaySound log an error when it is asked for.
        if (auto clip = Open(scene, std::string("effects/") + file.name, false)) entry.sounds.push_back(*clip);
    }
    return object.Add<AudioController>(sounds);
}

MusicController& BuildMusic(Scene& scene, AudioOutput& output, const ClientIdentityManager& profile) {
    SceneObject& object = scene.AddObject("MusicController");
    auto& music = object.Add<MusicController>(object.Add<AudioSource>(output), profile);
    const auto tune = [&scene](const char* name) { return Open(scene, std::string("music/") + name, true); };
    for (const LevelTunes& playlist : kPlaylists) {
        // An unreadable tune still adds an entry, with an empty track that GetPlaylistForLevel
        // passes over.
        for (const char* name : playlist.names) music.levelTracks.push_back({playlist.level, tune(name)});
    }
    for (const char* name : kMenuTunes) music.fallbackTracks.push_back({tune(name)});
    return music;
}

}  // namespace

Soundtrack BuildSoundtrack(Scene& scene, AudioOutput& output, const ClientIdentityManager& profile) {
    // Braces evaluate from left to right, so the effects are built before the music.
    return {BuildEffects(scene, output), BuildMusic(scene, output, profile)};
}

}  // namespace vantor
