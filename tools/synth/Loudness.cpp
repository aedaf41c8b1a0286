/*
 * Measures clips in decibels. Both loudness measures take the same path: the samples are filtered
 * to mimic the ear, squared into power, averaged over overlapping windows and only then turned
 * into decibels. They differ in how they pick windows: one takes the loudest, the other averages
 * those that are loud enough. The peak is read from the raw samples, without the filters. The clip
 * itself is left unchanged.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "Wave.h"

namespace vantor::synth {
namespace {

// A second-order filter, normalised so that a[0] is 1.
struct Biquad {
    double b0, b1, b2, a1, a2;

    // Filters in place. The last two inputs and outputs are kept aside because `sample` is
    // overwritten, and they start at 0, as if silence came before the clip.
    void Run(std::vector<double>& signal) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : signal) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = y;
            sample = y;
        }
    }
};

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// Plus 4 dB above about 1.5 kHz, where the ear is most sensitive.
Biquad TrebleShelf() {
    // The square root of the amplitude gain: 1.259 here, whose square, 1.585, is 4 dB.
    const double gain = std::pow(10, 4.0 / 40);
    const double w = 2 * std::numbers::pi * 1500 / kSampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double c = std::cos(w);
    const double root = 2 * std::sqrt(gain) * alpha;
    return Normalised(gain * ((gain + 1) + (gain - 1) * c + root), -2 * gain * ((gain - 1) + (gain + 1) * c),
                      gain * ((gain + 1) + (gain - 1) * c - root), (gain + 1) - (gain - 1) * c + root,
                      2 * ((gain - 1) - (gain + 1) * c), (gain + 1) - (gain - 1) * c - root);
}

// Leaves out what lies below about 40 Hz.
Biquad BassCut() {
    const double w = 2 * std::numbers::pi * 38 / kSampleRate;
    const double alpha = std::sin(w);
    const double c = std::cos(w);
    return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// Works on a copy in double precision, as rounding errors feed back through the filters.
std::vector<double> WeightedPower(const std::vector<float>& samples) {
    std::vector<double> signal(samples.begin(), samples.end());
    TrebleShelf().Run(signal);
    BassCut().Run(signal);
    for (double& sample : signal) sample *= sample;
    return signal;
}

double Decibels(double power) {
    // Zero power has no logarithm, so silence is given as -120.
    return power > 0 ? -0.691 + 10 * std::log10(power) : -120;
}

// The mean power of every window of `window` samples that starts a multiple of `hop` in.
std::vector<double> Windows(const std::vector<double>& power, size_t window, size_t hop) {
    std::vector<double> means;
    // The first window is taken even if the clip is shorter. The sum is still divided by the full
    // window, so a clip half as long reads 3 dB lower. `hop` must be at least 1 or the loop would
    // not advance.
    for (size_t start = 0; start == 0 || start + window <= power.size(); start += hop) {
        const auto end = power.begin() + static_cast<std::ptrdiff_t>(std::min(power.size(), start + window));
        means.push_back(std::accumulate(power.begin() + static_cast<std::ptrdiff_t>(start), end, 0.0) /
                        static_cast<double>(window));
    }
    return means;
}

}  // namespace

double LoudestStretch(const std::vector<float>& samples, double windowSeconds) {
    const auto window = static_cast<size_t>(windowSeconds * kSampleRate);
    const std::vector<double> means = Windows(WeightedPower(samples), window, std::max<size_t>(1, window / 8));
    // Windows returns at least one mean, even for an empty clip, so there is a maximum to read.
    return Decibels(*std::ranges::max_element(means));
}

double Integrated(const std::vector<float>& samples) {
    constexpr double kSilence = -70;
    constexpr double kBelowMean = 10;
    // Windows of 0.4 seconds, a new one every 0.1.
    const std::vector<double> means = Windows(WeightedPower(samples), kSampleRate * 2 / 5, kSampleRate / 10);
    // Averages power rather than decibels, over the windows above `floor`.
    const auto meanAbove = [&](double floor) {
        double sum = 0;
        int count = 0;
        for (const double mean : means) {
            if (Decibels(mean) <= floor) continue;
            sum += mean;
            ++count;
        }
        return count > 0 ? Decibels(sum / count) : -120;
    };
    // The first pass finds the level without the silence, the second drops whatever lies 10 dB
    // below that. With windows at -20 and -50, the first gives about -23, the floor becomes -33
    // and the result is -20. For a silent clip the floor is -130 and the result -120.
    return meanAbove(meanAbove(kSilence) - kBelowMean);
}

// Relative to full scale: a peak of 0.5 gives about -6.
double PeakDecibels(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak > 0 ? 20 * std::log10(peak) : -120;
}

}  // namespace vantor::synth
