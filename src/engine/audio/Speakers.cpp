// The AudioOutput on SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "engine/audio/AudioOutput.h"

namespace vantor {
namespace {

// The format of the game's own clips, so that the mixer converts nothing.
constexpr int kSampleRate = 32000;
// At 32000 samples a second, one buffer holds 32 ms of sound.
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannelCount = 24;

// Maps 0 to 1 onto 0 to 128, so 0.5 gives 64. The clamp matters because one-shot scales may exceed
// 1, and SDL_mixer takes a negative volume as a mere query.
int ToMixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

class Speakers final : public AudioOutput {
public:
    explicit Speakers(Log& log) : log_(log) { Mix_AllocateChannels(kChannelCount); }

    // Samples and stream must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    ~Speakers() override {
        stream_.reset();
        samples_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A failed start still returns a fresh voice; later calls for it find nothing to act on.
    Voice Start(const AudioClip& clip, float gain) override {
        const Voice voice = ++lastVoice_;
        const bool started = clip.streamed ? StartStream(clip, voice, gain) : StartSample(clip, voice, gain);
        if (!started) log_.Warning("Cannot play {}: {}", clip.path, Mix_GetError());
        return voice;
    }

    void SetGain(Voice voice, float gain) override {
        if (voice == streamVoice_) Mix_VolumeMusic(ToMixerVolume(gain));
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(gain));
    }

    void Stop(Voice voice) override {
        if (voice == streamVoice_) stream_.reset();
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

private:
    struct Release {
        void operator()(Mix_Chunk* sample) const { Mix_FreeChunk(sample); }
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
    };

    bool StartStream(const AudioClip& clip, Voice voice, float gain) {
        // Replacing the stream frees the previous one, which ends its playing. The voice changes
        // even when loading fails, so the old voice no longer controls the music.
        stream_.reset(Mix_LoadMUS(clip.path.c_str()));
        streamVoice_ = voice;
        Mix_VolumeMusic(ToMixerVolume(gain));
        return stream_ && Mix_PlayMusic(stream_.get(), 1) == 0;
    }

    bool StartSample(const AudioClip& clip, Voice voice, float gain) {
        // Each path is loaded once and kept until the output closes. A failed load leaves a null
        // entry, so the next start tries again.
        auto& sample = samples_[clip.path];
        if (!sample) sample.reset(Mix_LoadWAV(clip.path.c_str()));
        if (!sample) return false;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return true;  // with every channel busy, one more sound is not missed
        // Overwriting the entry cuts off the voice that used this channel before, so a late Stop
        // for it cannot halt the new sound.
        channelVoices_.at(channel) = voice;
        // Set before playing, or the sound would begin at the level its predecessor left on the
        // channel.
        Mix_Volume(channel, ToMixerVolume(gain));
        return Mix_PlayChannel(channel, sample.get(), 0) >= 0;
    }

    int ChannelOf(Voice voice) const {
        const auto* found = std::ranges::find(channelVoices_, voice);
        return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
    }

    Log& log_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Release>> samples_;
    std::unique_ptr<Mix_Music, Release> stream_;
    // Indexed by mixer channel. Voices count from 1, so 0 marks a channel not used yet.
    std::array<Voice, kChannelCount> channelVoices_{};
    Voice streamVoice_ = 0;
    Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers(Log& log) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no format changes makes SDL convert for the device, so the mixer keeps the
    // requested format.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kSamplesPerBuffer, nullptr, 0) == 0) {
        return std::make_unique<Speakers>(log);
    }
    log.Info("No sound device, so the game is silent: {}", SDL_GetError());
    // Undone only if it succeeded, because SDL counts the starts of a subsystem.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioOutput>();
}

}  // namespace vantor
