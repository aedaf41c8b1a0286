/*
 * Checks which sounds a game plays, how loud they are and how the music moves from track to track.
 * A recording output takes the place of an audio device, so every started clip becomes an entry
 * whose name, gain and stopped state the tests read back. The soundtrack tests call the effect
 * handlers directly; the music tests build a small controller with ten-second tracks and let
 * simulated time pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "profile/ClientIdentityManager.h"
#include "rules/GameModel.h"
#include "rules/Levels.h"
#include "shell/audio/SoundManager.h"
#include "shell/audio/Soundtrack.h"
#include "support/TestScene.h"

namespace vantor {
namespace {

using Names = std::vector<std::string>;

// A voice is the index of its entry, which stays right because entries are appended and never
// removed. An unknown voice makes at() throw, so a wrong handle fails the test.
class RecordingOutput final : public AudioOutput {
public:
    struct Played {
        std::string name;
        float gain;
        bool stopped = false;
    };

    Voice Start(const AudioClip& clip, float gain) override {
        played.push_back({std::filesystem::path(clip.path).stem(), gain});
        return played.size() - 1;
    }
    void SetGain(Voice voice, float gain) override { played.at(voice).gain = gain; }
    void Stop(Voice voice) override { played.at(voice).stopped = true; }

    Names All() const {
        Names names;
        for (const Played& sound : played) names.push_back(sound.name);
        return names;
    }

    std::vector<Played> played;
};

class AudioTest : public testing::Test, public test::TestScene {
protected:
    // The scene belongs to a base class and would outlive output and profile, to which its
    // components are wired; clearing it here ends them while both still exist.
    ~AudioTest() override { scene.Clear(); }

    RecordingOutput::Played& Last() { return output.played.back(); }

    RecordingOutput output;
    ClientIdentityManager profile{runtime, device};
};

class SoundtrackTest : public AudioTest {
protected:
    Soundtrack soundtrack = BuildSoundtrack(scene, output, profile);
    AudioController& effects = soundtrack.effects;
    GameModel model;
};

TEST_F(SoundtrackTest, EveryHandlerPlaysItsOwnClip) {
    using A = AudioController;
    const struct {
        void (A::*handler)(Component*, const EventData&);
        const char* whenLosing;
        // Rows that name one clip expect it from both models.
        const char* whenWinning = whenLosing;
    } cases[] = {
        {&A::onStartMatch, "start-match"},
        {&A::onStartGame, "start-game"},
        {&A::onStartRound, "start-round"},
        {&A::onStartTrick, "start-trick"},
        {&A::onPlayedBadCard, "bad-card"},
        {&A::onWonTrick, "trick-lost", "trick-won"},
        {&A::onWonRound, "round-lost", "round-won"},
        {&A::onWonGame, "game-lost", "game-won"},
        {&A::onWonMatch, "match-lost", "match-won"},
        {&A::OnTimeUp, "time-up"},
        {&A::onPlayerJoinedLobby, "lobby-joined"},
        {&A::onPLayerLeftLobby, "lobby-left"},
        {&A::onChallengeRecieved, "challenge-received"},
        {&A::onChallengeAccepted, "challenge-accepted"},
        {&A::onChallengeDenied, "challenge-denied"},
        {&A::onNetworkConnectionEstablished, "connected"},
    };
    // Differs from the default model in three fields only, so a won match too must be told from
    // one of them.
    GameModel winning;
    winning.Player.IsTrickOwner = true;
    winning.Player.WonLastRound = winning.PlayerWonLastGame = GameModel::WonState::Won;
    for (const auto& c : cases) {
        (effects.*c.handler)(nullptr, &model);
        EXPECT_EQ(Last().name, c.whenLosing);
        (effects.*c.handler)(nullptr, &winning);
        EXPECT_EQ(Last().name, c.whenWinning);
    }
    EXPECT_EQ(log.Text(LogLevel::Warning), "");
}

TEST_F(SoundtrackTest, SevensTensAndAcesSoundSpecial) {
    for (CardValue value : {CardValue::seven, CardValue::ten, CardValue::Ace, CardValue::Jack}) {
        model.lastPlayedCardValue = value;
        effects.onPlayedCard(nullptr, &model);
    }
    Last().name.pop_back();  // one of several takes
    EXPECT_EQ(output.All(), (Names{"card-seven", "card-ten", "card-ace", "card-"}));
    // Three more effects have started since, and the first was not cut off: effects may overlap.
    EXPECT_FALSE(output.played.front().stopped);
}

TEST_F(SoundtrackTest, TicksGrowLouderAndMuteSparesTheMusic) {
    // Two seconds let the music start and fade in, so it is the first entry, while Last() is the
    // latest tick.
    RunFor(2);
    effects.OnTimeTick(nullptr, 7);
    EXPECT_NEAR(Last().gain, 0.3F, 1e-6);
    effects.OnTimeTick(nullptr, 0);
    effects.onToggleMute(nullptr, {});
    EXPECT_EQ(Last().gain, 0);
    EXPECT_EQ(output.played.front().gain, 1);
    effects.SetVolume(nullptr, {});
    EXPECT_EQ(Last().gain, 1);
}

TEST_F(SoundtrackTest, EveryLevelHasMusicOfItsOwn) {
    for (const Level& level : kLevels) {
        const auto playlist = soundtrack.music.GetPlaylistForLevel(level.id);
        EXPECT_NE(playlist, soundtrack.music.GetPlaylistForLevel(MusicController::kNoLevel));
        EXPECT_GT(playlist.at(0).seconds, 30);
    }
}

TEST_F(SoundtrackTest, AKindWithoutClipsIsAnErrorAndResizeMovesClipsByName) {
    SoundManager& sounds = *scene.FindFirst<SoundManager>();
    // This moves the remaining kinds one place forward. TIMEUP still finds its clip after Resize
    // only because entries are matched by name, not by position.
    sounds.soundList.erase(sounds.soundList.begin());
    sounds.Resize();
    sounds.PlaySound(SoundType::STARTMATCH);
    sounds.PlaySound(SoundType::TIMEUP);
    EXPECT_EQ(log.Text(LogLevel::Error), "No Sounds for STARTMATCH\n");
    EXPECT_EQ(output.All(), Names{"time-up"});
}

class MusicTest : public AudioTest {
protected:
    MusicTest() {
        music.fallbackTracks = {{AudioClip{"a", 10}}, {std::nullopt}, {AudioClip{"b", 10}}};
        music.levelTracks = {{8, AudioClip{"hard", 10}}};
    }

    SceneObject& object = scene.AddObject("Music");
    AudioSource& source = object.Add<AudioSource>(output);
    MusicController& music = object.Add<MusicController>(source, profile);
};

TEST_F(MusicTest, LoopsThePlaylistAndFadesToAnotherLevelEvenWhilePaused) {
    loop.SetTimeScale(0);
    // At ten seconds a track, 25 s reach the third start. The fades below take about a second
    // each: after 0.5 s the old track is at half gain, after 1.3 s the new one is at about 0.3.
    RunFor(25);
    EXPECT_EQ(output.All(), (Names{"a", "b", "a"}));

    music.PlayPlaylistForLevel(8);
    RunFor(0.5);
    EXPECT_EQ(Last().name, "a");
    EXPECT_NEAR(Last().gain, 0.5, 0.1);
    RunFor(0.8);
    EXPECT_EQ(Last().name, "hard");
    EXPECT_NEAR(Last().gain, 0.3, 0.1);
}

TEST_F(MusicTest, WhileOffItOnlyRemembersTheLevel) {
    RunFor(3);
    music.onToggleMusic();
    music.PlayPlaylistForLevel(8);
    RunFor(30);
    EXPECT_EQ(output.All(), Names{"a"});
    EXPECT_TRUE(Last().stopped);
    EXPECT_FALSE(source.Clip());

    music.onToggleMusic();
    EXPECT_EQ(Last().name, "hard");
}

TEST_F(MusicTest, SwitchingOnDuringTheFadeOutPlaysTheFirstTrackInFull) {
    music.fadeInSeconds = 0;
    RunFor(3);
    music.SetMusicEnabled(false);
    RunFor(0.2);
    // The fade-out has already run for 0.2 s, longer than its new length, so one left over from
    // switching off would be due to end just as the new track starts.
    music.fadeOutSeconds = 0.1F;
    music.SetMusicEnabled(true);
    RunFor(5);
    EXPECT_EQ(output.All(), (Names{"a", "a"}));
    EXPECT_EQ(Last().gain, 1);
}

TEST_F(MusicTest, WithoutLoopOrFadeOneTrackPlaysAndAnEmptyPlaylistChangesNothing) {
    music.loopPlaylist = music.useFade = false;
    RunFrames();
    EXPECT_EQ(Last().gain, 1);
    // Level 4 has no tracks of its own, and without the fallback its playlist is empty; the call
    // warns and leaves the current track running.
    music.fallbackTracks.clear();
    music.PlayPlaylistForLevel(4);
    EXPECT_TRUE(log.Has("MusicController: No music playlist configured for level 4."));
    EXPECT_TRUE(source.IsPlaying());
    RunFor(30);
    EXPECT_EQ(output.All(), Names{"a"});
}

}  // namespace
}  // namespace vantor
