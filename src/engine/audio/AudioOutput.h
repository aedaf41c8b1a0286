// Where sound goes. An output only makes noise; AudioSource keeps the time, so a silent game behaves like a loud one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace vantor {

class Log;

class AudioOutput {
public:
    // One playing of one clip. Calls for a voice that has ended do nothing.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    // A gain runs from 0 to 1.
    virtual Voice Start(const AudioClip& clip, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

class SilentAudioOutput final : public AudioOutput {
public:
    Voice Start(const AudioClip& /*clip*/, float /*gain*/) override { return 0; }
    void SetGain(Voice /*voice*/, float /*gain*/) override {}
    void Stop(Voice /*voice*/) override {}
};

// The machine's speakers, or a silent output when it has none. At most one may exist in a process.
std::unique_ptr<AudioOutput> OpenSpeakers(Log& log);

}  // namespace vantor
