// A mono signal and the few operations that turn a raw mix into a finished clip.
#pragma once

#include <filesystem>
#include <vector>

namespace vantor::synth {

constexpr int kSampleRate = 32000;

class Wave {
public:
    Wave() = default;
    explicit Wave(double seconds) : samples(static_cast<size_t>(seconds * kSampleRate)) {}

    // Mixes `other` in from `atSeconds` on, growing as needed.
    Wave& Add(const Wave& other, double atSeconds = 0, float gain = 1);
    Wave& LowPass(double hertz);
    Wave& HighPass(double hertz);
    // A small wooden room; lengthens the wave by `tailSeconds`.
    Wave& Reverberate(float wet, double tailSeconds);
    // Ramps both ends to zero, so that neither clicks.
    Wave& FadeEdges(double inSeconds, double outSeconds);
    Wave& TrimQuietTail();
    // Scales the loudest stretch of `windowSeconds` to `rms`, but never a sample past `maxPeak`.
    Wave& Level(float rms, double windowSeconds, float maxPeak);

    // Writes 16-bit PCM; throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

    std::vector<float> samples;

private:
    float Peak() const;
};

}  // namespace vantor::synth
