#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vantor::synth {
namespace {

size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

float OnePoleCoefficient(double hertz) {
    return static_cast<float>(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate));
}

float SmoothRamp(size_t step, size_t steps) {
    return static_cast<float>(
        0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps)));
}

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
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Wave& Wave::Add(const Wave& other, double atSeconds, float gain) {
    const size_t start = SampleCount(std::max(0.0, atSeconds));
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Wave& Wave::LowPass(double hertz) {
    const float k = OnePoleCoefficient(hertz);
    float low = 0;
    for (float& sample : samples) sample = low += k * (sample - low);
    return *this;
}

Wave& Wave::HighPass(double hertz) {
    const float k = OnePoleCoefficient(hertz);
    float low = 0;
    for (float& sample : samples) sample -= low += k * (sample - low);
    return *this;
}

Wave& Wave::Reverberate(float wet, double tailSeconds) {
    // Prime lengths keep the echoes from piling up into a pitch.
    constexpr size_t kEchoDelays[] = {809, 863, 929, 991, 1039, 1087, 1129, 1181};
    samples.resize(samples.size() + SampleCount(tailSeconds));
    Wave room;
    room.samples.resize(samples.size());
    for (size_t delay : kEchoDelays) {
        const double roundTrips = tailSeconds * kSampleRate / static_cast<double>(delay);
        AddDampedEchoes(samples, delay, static_cast<float>(std::pow(0.001, 1 / roundTrips)), room.samples);
    }
    for (size_t delay : {401, 317, 163}) Diffuse(room.samples, delay);
    return Add(room, 0, wet / std::size(kEchoDelays));
}

Wave& Wave::FadeEdges(double inSeconds, double outSeconds) {
    const size_t in = std::min(samples.size(), SampleCount(inSeconds));
    const size_t out = std::min(samples.size(), SampleCount(outSeconds));
    for (size_t i = 0; i < in; ++i) samples[i] *= SmoothRamp(i, in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= SmoothRamp(i, out);
    return *this;
}

Wave& Wave::TrimQuietTail() {
    const float floor = Peak() * 0.01f;
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    return *this;
}

Wave& Wave::Level(float rms, double windowSeconds, float maxPeak) {
    const size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    const auto measured = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    const float gain = std::min(rms / measured, maxPeak / Peak());
    for (float& sample : samples) sample *= gain;
    return *this;
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Wave::Save(const std::filesystem::path& file) const {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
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
    for (float sample : samples) AppendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace vantor::synth
