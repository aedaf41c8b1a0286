#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Effects.h"
#include "Loudness.h"

namespace vantor::synth {
namespace {

Wave Sine(double hertz, float amplitude, double seconds) {
    Wave wave(seconds);
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / kSampleRate));
    }
    return wave;
}

float Peak(const Wave& wave) {
    return std::ranges::max(wave.samples, {}, [](float sample) { return std::abs(sample); });
}

TEST(LoudnessTest, MeasuresASineAsTheStandardMeterDoes) {
    // A full-scale sine of about 1 kHz reads -3 on a standard loudness meter.
    EXPECT_NEAR(LoudestStretch(Sine(997, 1, 1).samples, 0.4), -3.0, 0.2);
    EXPECT_NEAR(Integrated(Sine(997, 0.1F, 3).samples), -23.0, 0.2);
    // Silence around a sound counts in a window longer than the sound.
    const Wave padded = Wave(2).Add(Sine(997, 0.1F, 0.1), 1);
    EXPECT_NEAR(LoudestStretch(padded.samples, 0.4), -29.0, 0.3);
    EXPECT_NEAR(LoudestStretch(padded.samples, 0.1), -23.0, 0.3);
}

TEST(LimitTest, TurnsDownOnlyTheAttacksAboveTheCeiling) {
    Wave wave = Sine(440, 0.1F, 1);
    wave.samples[kSampleRate / 2] = 0.8F;
    const Wave before = wave;
    wave.Limit(0.22F);
    EXPECT_LE(Peak(wave), 0.2201F);
    for (size_t i = 0; i < kSampleRate / 3; ++i) ASSERT_EQ(wave.samples[i], before.samples[i]) << i;
    // The gain falls and comes back smoothly rather than in a step.
    float gain = 1;
    size_t at = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        if (std::abs(before.samples[i]) < 0.05F) continue;
        const float next = wave.samples[i] / before.samples[i];
        ASSERT_LT(std::abs(next - gain), 0.02F * static_cast<float>(i - at)) << i;
        gain = next;
        at = i;
    }
}

TEST(EffectsTest, AreEquallyLoudUnclippedAndSilentAtBothEnds) {
    for (const Effect& effect : RenderEffects()) {
        SCOPED_TRACE(effect.name);
        const std::vector<float>& samples = effect.wave.samples;
        EXPECT_LE(PeakDecibels(samples), -13);
        EXPECT_NEAR(LoudestStretch(samples, 0.2), -24, 1);
        EXPECT_LT(std::abs(samples.front()), 1e-3F);
        EXPECT_LT(std::abs(samples.back()), 1e-3F);
    }
}

}  // namespace
}  // namespace vantor::synth
