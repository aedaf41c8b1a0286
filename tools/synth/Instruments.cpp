/*
 * Synthesises single notes and noises from formulas, with no recorded samples. Struck and plucked
 * sounds are lists of decaying sines that Ring adds up; the recorder is a running oscillator mixed
 * with filtered noise, and the swish is filtered noise alone. Noise is seeded from the pitch or
 * frequency, so equal arguments give equal waves. Each instrument fades both ends before it
 * returns, so its notes can be mixed in anywhere without a click.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

namespace vantor::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// One decaying sine of a struck or plucked body.
struct Mode {
    // Multiplies the frequency of the note; 1 is the fundamental.
    double ratio;
    double gain;
    // Time in which the sine falls to 1/e, about 37%, of its starting strength.
    double decaySeconds;
};

double Hertz(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

Wave Ring(double hertz, std::span<const Mode> modes, double seconds) {
    Wave wave(seconds);
    for (const Mode& mode : modes) {
        // Skips partials above 12800 Hz. Those beyond half the sample rate would fold back as
        // false lower tones.
        if (hertz * mode.ratio > kSampleRate * 0.4) continue;
        // One multiplication by `step` turns the phase by one sample and shrinks it by the decay,
        // which saves a sine and an exponential per sample. The imaginary part starts at 0, so the
        // sine sets in without a jump.
        const auto step =
            std::polar(std::exp(-1 / (mode.decaySeconds * kSampleRate)), kTurn * hertz * mode.ratio / kSampleRate);
        std::complex<double> phase = mode.gain;
        for (float& sample : wave.samples) {
            sample += static_cast<float>(phase.imag());
            phase *= step;
            // std::norm is the squared magnitude, so this stops at an amplitude of 0.00001.
            if (std::norm(phase) < 1e-10) break;
        }
    }
    return wave;
}

Wave Noise(double seconds, unsigned seed) {
    Wave wave(seconds);
    std::minstd_rand random(seed);
    for (float& sample : wave.samples) sample = static_cast<float>(random() % 2001) / 1000 - 1;
    return wave;
}

}  // namespace

int Pitch(std::string_view name) {
    constexpr std::string_view kSemitones = "C D EF G A B";
    const size_t semitone = name.size() < 2 ? std::string_view::npos : kSemitones.find(name.front());
    if (semitone == std::string_view::npos || name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument("not a note: " + std::string(name));
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // The index in kSemitones is the distance from C, the blanks standing for the black keys.
    // "F#5" gives 12 * 6 + 5 + 1 = 78, and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

Wave Lute(int pitch, double seconds) {
    // A gut string plucked a sixth of the way along: high partials start weaker, lie a little
    // sharp and die first. The second string of the course is a shade out of tune.
    const double hertz = Hertz(pitch);
    // Higher notes die sooner: 0.95 seconds at 220 Hz, about 0.72 at 440 Hz.
    const double sustain = 0.95 * std::pow(220 / hertz, 0.4);
    std::vector<Mode> modes;
    for (int n = 1; n <= 14; ++n) {
        const double ratio = n * std::sqrt(1 + 0.00008 * n * n);
        // The sine is negative for n from 7 to 12, which only flips the phase of those partials.
        const double gain = std::sin(n * std::numbers::pi / 6.3) / std::pow(n, 1.55);
        const double decay = sustain / (1 + 0.22 * std::pow(n - 1, 1.35));
        modes.push_back({ratio, gain, decay});
        if (n <= 4) modes.push_back({ratio * 1.0016, gain * 0.4, decay * 0.85});
    }
    constexpr Mode kBody[] = {{1, 0.05, 0.03}, {1.9, 0.04, 0.02}, {3.7, 0.02, 0.012}};
    Wave note = Ring(hertz, modes, seconds);
    // The body resonates at 112 Hz whatever the pitch. Its length is capped by that of the note,
    // because Add would otherwise lengthen the wave.
    note.Add(Ring(112, kBody, std::min(seconds, 0.2)));
    return note.FadeEdges(0.002, std::min(0.25, seconds / 2));
}

Wave Recorder(int pitch, double seconds) {
    // The noise sets the length of the note and serves as its breath; the loop below replaces it
    // sample by sample.
    Wave note = Noise(seconds, static_cast<unsigned>(pitch));
    note.HighPass(900).LowPass(2200).LowPass(2200);
    const double hertz = Hertz(pitch);
    double phase = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // No vibrato for the first 0.2 seconds, then a rise to full depth at 0.7.
        const double vibrato = std::clamp(time * 2 - 0.4, 0.0, 1.0) * std::sin(kTurn * 4.8 * time);
        // Summing the phase keeps the wave continuous while the vibrato bends the frequency.
        phase += kTurn * hertz * (1 + 0.003 * vibrato) / kSampleRate;
        const double tone = std::sin(phase) + 0.14 * std::sin(2 * phase) + 0.09 * std::sin(3 * phase);
        const double breath = note.samples[i] * (0.05 + 0.3 * std::exp(-time / 0.05));
        note.samples[i] = static_cast<float>(0.3 * (tone * (1 + 0.07 * vibrato) + breath) * std::exp(-time / 2.5));
    }
    return note.FadeEdges(0.045, std::min(0.12, seconds / 2));
}

Wave Bell(int pitch, double seconds) {
    // The decays scale with `seconds`, so a longer bell also rings more slowly: the fundamental is
    // down to e^-4, about 2%, at the end.
    const Mode modes[] = {
        {1, 0.6, seconds / 4}, {1.003, 0.2, seconds / 4}, {2.76, 0.13, seconds / 9}, {5.4, 0.04, seconds / 20}};
    return Ring(Hertz(pitch), modes, seconds).FadeEdges(0.002, seconds / 3);
}

Wave Knock(int pitch, double seconds) {
    const Mode modes[] = {{1, 0.9, seconds / 6}, {2.57, 0.45, seconds / 12}, {4.2, 0.2, seconds / 20}};
    return Ring(Hertz(pitch), modes, seconds).FadeEdges(0.0008, seconds / 3);
}

Wave FrameDrum(int pitch, double seconds) {
    const Mode modes[] = {
        {1, 0.9, seconds / 5}, {1.59, 0.4, seconds / 8}, {2.14, 0.25, seconds / 12}, {2.92, 0.12, seconds / 18}};
    return Ring(Hertz(pitch), modes, seconds).FadeEdges(0.003, seconds / 3);
}

Wave Swish(double hertz, double seconds) {
    Wave hiss = Noise(seconds, static_cast<unsigned>(hertz));
    // The two fades share the whole length, 30% rising and 70% falling, so there is no steady
    // middle.
    return hiss.HighPass(hertz * 0.6).LowPass(hertz * 1.4).LowPass(hertz * 1.4).FadeEdges(seconds * 0.3, seconds * 0.7);
}

}  // namespace vantor::synth
