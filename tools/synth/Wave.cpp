/*
 * Edits a vector of samples in place and converts it to and from WAV files. Nearly every operation
 * returns the wave itself, so calls can be chained, and they take effect from left to right; a
 * fade before a reverberation is not the same as one after it. Times in seconds become sample
 * counts, rounded down, and the operations that add sound grow the vector as needed. Samples may
 * exceed 1 while mixing, as they are cut to full scale only on saving.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vantor::synth {
namespace {

size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// The share of the distance to the input that a one-pole filter covers in one sample, between 0
// and 1: about 0.66 at 5500 Hz.
float OnePoleCoefficient(double hertz) {
    return static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate));
}

// Half a cosine wave: 0 at step 0, 0.5 halfway, 1 at `steps`. Its flat ends avoid a kink where a
// fade begins or stops.
float SmoothRamp(size_t step, size_t steps) {
    return static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps)));
}

// `line` is a ring in which each slot holds what was stored `delay` samples ago, so it is read
// before it is overwritten. The echo passes through a low-pass on its way back, so treble dies out
// faster than bass. `wet` must be at least as long as `dry`.
void AddDampedEchoes(const std::vector<float>& dry, size_t delay, float feedback, std::vector<float>& wet) {
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        wet[i] += slot;
        damped += 0.55f * (slot - damped);
        slot = dry[i] + damped * feedback;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the balance of frequencies alone. A
// single 1 becomes -0.5 at once, 0.75 after `delay` samples, 0.375 after twice that, and so on.
void Diffuse(std::vector<float>& signal, size_t delay) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = signal[i] + 0.5f * slot;
        signal[i] = slot - 0.5f * stored;
        slot = stored;
    }
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int width) {
    // Lowest byte first: 32000, or 0x7D00, in four bytes is 00 7D 00 00. A width of 2 keeps the
    // low 16 bits, which is also right for a negative sample.
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Wave& Wave::Add(const Wave& other, double atSeconds, float gain) {
    // A negative time counts as 0, since it can't be converted to an unsigned count.
    const size_t start = SampleCount(std::max(0.0, atSeconds));
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Wave& Wave::LowPass(double hertz) {
    const float k = OnePoleCoefficient(hertz);
    float low = 0;
    // `low` moves towards the sample and then replaces it.
    for (float& sample : samples) sample = low += k * (sample - low);
    return *this;
}

Wave& Wave::HighPass(double hertz) {
    const float k = OnePoleCoefficient(hertz);
    float low = 0;
    // The same filter as in LowPass, but its output is subtracted, which leaves the part above
    // `hertz`.
    for (float& sample : samples) sample -= low += k * (sample - low);
    return *this;
}

Wave& Wave::Reverberate(float wet, double tailSeconds) {
    // Prime lengths keep the echoes from piling up into a pitch.
    constexpr size_t kEchoDelays[] = {809, 863, 929, 991, 1039, 1087, 1129, 1181};
    // The silence is appended first, so that the echoes have room to ring on after the last sound.
    samples.resize(samples.size() + SampleCount(tailSeconds));
    Wave room;
    room.samples.resize(samples.size());
    for (size_t delay : kEchoDelays) {
        // The feedback is set so that each line falls to a thousandth, or -60 dB, over the tail.
        // For 1.5 seconds and a delay of 809 that is about 59 round trips at 0.89 each.
        const double roundTrips = tailSeconds * kSampleRate / static_cast<double>(delay);
        AddDampedEchoes(samples, delay, static_cast<float>(std::pow(0.001, 1 / roundTrips)), room.samples);
    }
    for (size_t delay : {401, 317, 163}) Diffuse(room.samples, delay);
    // Dividing by the number of echo lines makes `wet` the level of their average, not of their
    // sum.
    return Add(room, 0, wet / std::size(kEchoDelays));
}

Wave& Wave::FadeEdges(double inSeconds, double outSeconds) {
    // Fades longer than the wave are cut to its length. If the two overlap, both apply.
    const size_t in = std::min(samples.size(), SampleCount(inSeconds));
    const size_t out = std::min(samples.size(), SampleCount(outSeconds));
    for (size_t i = 0; i < in; ++i) samples[i] *= SmoothRamp(i, in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= SmoothRamp(i, out);
    return *this;
}

Wave& Wave::TrimQuietTail() {
    // 40 dB under the peak, fixed before trimming starts. For a silent wave it is 0, and nothing
    // is removed.
    const float floor = Peak() * 0.01f;
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    return *this;
}

Wave& Wave::Amplify(double decibels) {
    // Decibels of amplitude: 20 means ten times, -20 a tenth.
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    for (float& sample : samples) sample *= gain;
    return *this;
}

Wave& Wave::Limit(float ceiling) {
    // The gain falls over `reach` before a loud attack and comes back over a twentieth of a second after it.
    const size_t reach = SampleCount(0.002);
    // After a twentieth of a second, e^(-2 pi) or 0.2% of the way back to full gain is left.
    const float recovery = OnePoleCoefficient(1 / 0.05);
    std::vector<float> needed(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // The gain that would bring this sample alone down to the ceiling: a 0.6 under a ceiling
        // of 0.3 needs 0.5.
        needed[i] = std::abs(samples[i]) > ceiling ? ceiling / std::abs(samples[i]) : 1;
    }
    // The lowest gain needed within `reach` either side, held back by the slow recovery.
    std::vector<float> gain(samples.size());
    float held = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t from = i < reach ? 0 : i - reach;
        const size_t to = std::min(samples.size(), i + reach + 1);
        const float lowest = *std::min_element(needed.begin() + static_cast<std::ptrdiff_t>(from),
                                               needed.begin() + static_cast<std::ptrdiff_t>(to));
        // Drops at once but climbs slowly: from 0.5 the next gain is at most about 0.502. Taking
        // the minimum keeps it from recovering past what a nearby peak allows.
        held = std::min(lowest, held + recovery * (1 - held));
        gain[i] = held;
    }
    // Averaging over less than `reach` smooths the steps and still keeps every sample under the ceiling.
    const size_t half = reach / 2;
    // Running totals, where sums[i] covers the first i gains, so that any average takes one
    // subtraction. They are doubles because a long clip would wear down the precision of a float.
    std::vector<double> sums(samples.size() + 1);
    for (size_t i = 0; i < samples.size(); ++i) sums[i + 1] = sums[i] + gain[i];
    for (size_t i = 0; i < samples.size(); ++i) {
        // `half` is 32 samples and `reach` 64, so each gain averaged here has already allowed for
        // the sample in the middle.
        const size_t from = i < half ? 0 : i - half;
        const size_t to = std::min(samples.size(), i + half + 1);
        samples[i] *= static_cast<float>((sums[to] - sums[from]) / static_cast<double>(to - from));
    }
    return *this;
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave Wave::Load(const std::filesystem::path& file) {
    // A file that can't be opened reads as empty and is refused by the size check below.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The inner cast to uint8_t stops a byte above 127 from being sign-extended over the higher
    // bits.
    const auto number = [&](size_t at, int width) {
        uint32_t value = 0;
        for (int i = 0; i < width; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(at + i))) << (8 * i);
        return value;
    };
    // Accepts just the 44-byte header that Save writes, with the samples directly after it; a WAV
    // file with another chunk in between is refused. The size is tested first, as the other tests
    // read at fixed offsets.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        number(20, 2) != 1 || number(22, 2) != 1 || number(24, 4) != kSampleRate || number(34, 2) != 16 ||
        bytes.compare(36, 4, "data") != 0) {
        throw std::runtime_error("not a clip of ours: " + file.string());
    }
    Wave wave;
    // Trusts the stated size only as far as the file goes: 1000 bytes announced but 900 present
    // give 450 samples. An odd last byte is dropped.
    const size_t count = std::min<size_t>(number(40, 4), bytes.size() - 44) / 2;
    for (size_t i = 0; i < count; ++i) {
        // The cast to int16_t brings back the sign, so 0xFFFF is -1. The divisor matches the
        // factor in Save.
        wave.samples.push_back(static_cast<float>(static_cast<int16_t>(number(44 + 2 * i, 2))) / 32767);
    }
    return wave;
}

void Wave::Save(const std::filesystem::path& file) const {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes, so it is the 44-byte header less 8, plus the data:
    // 1000 samples give 2036 in a file of 2044 bytes.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);   // PCM
    AppendLittleEndian(bytes, 1, 2);   // channels
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * 2, 4);  // bytes a second
    AppendLittleEndian(bytes, 2, 2);                // bytes a frame
    AppendLittleEndian(bytes, 16, 2);               // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // Without the clamp, a sample past full scale would wrap round to the opposite sign and
    // crackle.
    for (float sample : samples)
        AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing before the test makes a full disk show up here; the destructor would swallow that
    // error.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vantor::synth
