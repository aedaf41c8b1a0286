#include "Effects.h"

#include <sstream>

#include "Instruments.h"
#include "Loudness.h"

namespace vantor::synth {
namespace {

// Every effect is as loud as the others over the fifth of a second in which it is loudest, about as long as the ear
// takes to judge a short sound. Its peaks stay 13 dB under full scale, which leaves room for three effects together
// over the music.
constexpr double kLoudness = -24;
constexpr double kLoudnessWindow = 0.2;
constexpr float kMaxPeak = 0.22f;

using Instrument = Wave (*)(int pitch, double seconds);

// Plays the blank-separated notes `gap` seconds apart, each ringing for `seconds`.
Wave Run(Instrument instrument, const char* notes, double gap, double seconds) {
    Wave wave;
    std::istringstream words(notes);
    double at = 0;
    for (std::string note; words >> note; at += gap) wave.Add(instrument(Pitch(note), seconds), at);
    return wave;
}

Wave CardOnFelt(double hissHertz, const char* thud) {
    return Swish(hissHertz, 0.09).Add(Knock(Pitch(thud), 0.07), 0.05, 0.3f);
}

Wave CardWith(const Wave& accent) {
    return CardOnFelt(2600, "G3").Add(accent, 0.06, 0.25f);
}

Wave Riffle() {
    Wave wave;
    double at = 0;
    for (int card = 0; card < 16; ++card) {
        wave.Add(Swish(1900 + 70 * card, 0.035), at, 0.5f + 0.03f * static_cast<float>(card));
        at += 0.046 - 0.0014 * card;
    }
    return wave.Add(CardOnFelt(1800, "E3"), at + 0.04, 0.8f);
}

std::vector<Effect> RawEffects() {
    return {
        {"start-match", Run(FrameDrum, "D2 D2", 0.2, 0.5).Add(Run(Lute, "D3 A3", 0.02, 0.9), 0.2, 0.6f)},
        {"start-game", Wave().Add(Run(Lute, "D4 F#4 A4 D5", 0.045, 0.9), 0.2)},
        {"start-round", Riffle()},
        {"start-trick", Swish(1500, 0.12).Add(Swish(1800, 0.12), 0.11, 0.8f)},
        {"card-1", CardOnFelt(2200, "F3")},
        {"card-2", CardOnFelt(2600, "G3")},
        {"card-3", CardOnFelt(3000, "A3")},
        {"card-seven", CardWith(Run(Lute, "A4 D5 E5 A5", 0.035, 0.4))},
        {"card-ten", CardWith(Run(Bell, "A5", 0, 0.45))},
        {"card-ace", CardWith(Run(Bell, "A5 D6", 0.07, 0.5))},
        {"bad-card", Run(Lute, "D3 G#3", 0.012, 0.35).Add(Run(Knock, "A2 F2", 0.11, 0.16), 0, 0.7f)},
        {"trick-won", Run(Lute, "A4 D5", 0.09, 0.45)},
        {"trick-lost", Run(Lute, "F3 D3", 0.11, 0.4)},
        {"round-won", Run(Lute, "D4 F#4 A4 D5", 0.1, 0.8).Add(Bell(Pitch("D6"), 0.8), 0.3, 0.4f)},
        {"round-lost", Run(Lute, "A3 G3 F3 D3", 0.15, 0.6)},
        {"game-won", Run(Recorder, "D5 F#5 A5", 0.15, 0.19)
                         .Add(Recorder(Pitch("D6"), 0.7), 0.45)
                         .Add(Run(Lute, "D3 A3 D4 F#4", 0.03, 1.1), 0.45, 0.4f)},
        {"game-lost", Run(Recorder, "A4 F4 E4", 0.25, 0.29).Add(Recorder(Pitch("D4"), 0.7), 0.75)},
        {"match-won", Wave().Add(Run(Bell, "D6 F#6 A6 D7", 0.09, 0.9), 0.75)},
        {"match-lost", Wave().Add(Run(Lute, "D3 A3 F4", 0.05, 1.0).Add(FrameDrum(Pitch("D2"), 0.6), 0, 0.6f), 0.75)},
        {"time-tick", Knock(Pitch("A5"), 0.12).Add(Bell(Pitch("A5"), 0.3), 0, 0.3f)},
        {"time-up", Run(Bell, "G#4 D4", 0.16, 0.9).Add(FrameDrum(Pitch("D2"), 0.5), 0.16, 0.5f)},
        {"lobby-joined", Run(Knock, "D5 A5", 0.1, 0.22)},
        {"lobby-left", Run(Knock, "A4 D4", 0.1, 0.22)},
        {"challenge-received", Run(Knock, "D3 D3 D3", 0.13, 0.12).Add(Run(Recorder, "A4 D5 A5", 0.14, 0.2), 0.42)},
        {"challenge-accepted", Run(Recorder, "D5 A5", 0.14, 0.24)},
        {"challenge-denied", Run(Recorder, "F4 D4", 0.18, 0.26)},
        {"connected", Run(Bell, "D5 A5 E6", 0.08, 0.7)},
    };
}

}  // namespace

std::vector<Effect> RenderEffects() {
    std::vector<Effect> effects = RawEffects();
    for (Effect& effect : effects) {
        effect.wave.HighPass(50).Reverberate(0.3f, 0.5).TrimQuietTail().FadeEdges(0.001, 0.03);
        // The limiter takes a little loudness from a sharp clip, which the next round gives back.
        for (int round = 0; round < 3; ++round) {
            effect.wave.Amplify(kLoudness - LoudestStretch(effect.wave.samples, kLoudnessWindow)).Limit(kMaxPeak);
        }
    }
    return effects;
}

}  // namespace vantor::synth
