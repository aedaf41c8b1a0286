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
    Wave& Amplify(double decibels);
    // Turns down, smoothly and only around them, the attacks that would pass `ceiling`, so that a sharp knock can
    // sound as loud as a held note without clipping.
    Wave& Limit(float ceiling);

    // 16-bit PCM, mono, at kSampleRate. Both throw when the file cannot be written or read.
    void Save(const std::filesystem::path& file) const;
    static Wave Load(const std::filesystem::path& file);

    std::vector<float> samples;

private:
    float Peak() const;
};

}  // namespace vantor::synth
