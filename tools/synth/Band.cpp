/*
 * Turns a written tune into one finished clip. The chords and the melody are parsed first and
 * checked against each other, so a tune whose bars don't add up throws before any sound is
 * rendered. Performance then mixes note after note into a single wave, at times counted in pulses
 * from the start. Timing and force come from one random sequence shared by all its methods, so
 * calling them in another order changes the sound. Finish works on that mix in place and therefore
 * comes last, and once.
 */
#include "Band.h"

#include <array>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Instruments.h"
#include "Loudness.h"

namespace vantor::synth {
namespace {

constexpr int kPulsesPerBar = 6;
constexpr int kLeadInBars = 2;
// Under the effects, never in their way.
constexpr double kLoudness = -30;
constexpr float kMaxPeak = 0.3f;

using Chord = std::array<int, 5>;

struct Note {
    int pitch;
    int start;
    int pulses;
};

// The 'm' has to go before the rest can be read as a note. "A2m" becomes A2, pitch 45, and gives
// {45, 52, 57, 60, 64}: bass, fifth, octave, minor third and fifth above. A major chord has 61 in
// place of 60.
std::vector<Chord> ReadChords(const Tune& tune) {
    std::vector<Chord> chords;
    std::istringstream words{std::string(tune.chords)};
    for (std::string word; words >> word;) {
        const bool minor = word.ends_with('m');
        if (minor) word.pop_back();
        const int bass = Pitch(word);
        chords.push_back({bass, bass + 7, bass + 12, bass + (minor ? 15 : 16), bass + 19});
    }
    return chords;
}

std::vector<Note> ReadMelody(const Tune& tune, int bars) {
    std::vector<Note> notes;
    std::string spaced;
    // Puts blanks around each bar line, so that "|" is a word of its own even where it touches a
    // note.
    for (char c : tune.melody) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
    std::istringstream words(spaced);
    int pulse = 0;
    int bar = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Compares the position from the start of the tune, not the length of the bar: 6 at
            // the first bar line, 12 at the second. "A4:2 D5 F5:2 E5" passes with 2 + 1 + 2 + 1.
            if (pulse == ++bar * kPulsesPerBar) continue;
            throw std::invalid_argument(std::string(tune.name) + ": bar " + std::to_string(bar) +
                                        " is not six pulses long");
        }
        const size_t colon = word.find(':');
        const int pulses = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
        notes.push_back({Pitch(word.substr(0, colon)), pulse, pulses});
        pulse += pulses;
    }
    // A bar counts only once its '|' has been read, so the last bar needs one too.
    if (bar != bars) throw std::invalid_argument(std::string(tune.name) + ": every bar needs one chord");
    return notes;
}

class Performance {
public:
    explicit Performance(const Tune& tune) : tune_(tune) {}

    void Accompany(const Chord& chord, int bar) {
        for (int pulse = 0; pulse < kPulsesPerBar; ++pulse) {
            const int at = bar * kPulsesPerBar + pulse;
            if (const char pick = tune_.picking.at(pulse); pick != '.') {
                // Strings ring to just past the bar line, where the fingers change chord.
                Play(Plucked(chord.at(pick - '0'), kPulsesPerBar - pulse + 1), at, pulse == 0 ? 0.62f : 0.36f);
            }
            if (const char beat = tune_.drum.at(pulse); beat != '.') {
                Play(drum_, at, beat == 'X' ? 0.3f : 0.15f);
            }
        }
    }

    void PluckMelody(const std::vector<Note>& melody, int firstBar) {
        for (const Note& note : melody)
            Play(Plucked(note.pitch, note.pulses + 1), firstBar * kPulsesPerBar + note.start, 0.85f);
    }

    void BlowMelody(const std::vector<Note>& melody, int firstBar) {
        for (const Note& note : melody) {
            Play(Recorder(note.pitch, note.pulses * tune_.pulseSeconds + 0.02), firstBar * kPulsesPerBar + note.start,
                 0.75f);
        }
    }

    void Strum(const Chord& chord, int bar) {
        // Counted in pulses, like the `pulse` of Play, but fractional: at 0.34 seconds a pulse,
        // the strings follow each other by 68 ms.
        double at = bar * kPulsesPerBar;
        for (int pitch : chord) {
            Play(Plucked(pitch, 9), at, 0.42f);
            at += 0.2;
        }
    }

    Wave Finish() {
        // The fade comes after the reverberation, since it has to shape the 1.5 second tail which
        // that appends.
        mix_.HighPass(45).LowPass(5500).Reverberate(0.55f, 1.5).FadeEdges(0.01, 1.2);
        // Loudness is measured on the processed mix: one at -20 is turned down by 10 dB. The
        // limiter goes last because the gain may lift peaks over the ceiling.
        return mix_.Amplify(kLoudness - Integrated(mix_.samples)).Limit(kMaxPeak);
    }

private:
    const Wave& Plucked(int pitch, int pulses) {
        // A note is rendered once for each pitch and length, then reused. The returned reference
        // survives later insertions, as a std::map doesn't move its entries.
        auto [entry, isNew] = plucked_.try_emplace({pitch, pulses});
        if (isNew) entry->second = Lute(pitch, pulses * tune_.pulseSeconds);
        return entry->second;
    }

    // Nobody plays exactly on the beat or twice with the same force.
    void Play(const Wave& note, double pulse, float gain) {
        // Up to 14 ms late but never early, with a force between 0.88 and 1.11.
        const double late = static_cast<double>(random_() % 15) / 1000;
        const float force = 0.88f + static_cast<float>(random_() % 24) / 100;
        mix_.Add(note, 0.05 + pulse * tune_.pulseSeconds + late, gain * force);
    }

    // Held by reference, so the tune must outlive the performance.
    const Tune& tune_;
    const Wave drum_ = FrameDrum(Pitch("C2"), 0.4);
    std::map<std::pair<int, int>, Wave> plucked_;
    // Default-seeded, so the same tune gets the same small irregularities on each run.
    std::minstd_rand random_;
    Wave mix_;
};

}  // namespace

Wave Perform(const Tune& tune) {
    const std::vector<Chord> chords = ReadChords(tune);
    const auto bars = static_cast<int>(chords.size());
    const std::vector<Note> melody = ReadMelody(tune, bars);

    Performance performance(tune);
    for (int bar = 0; bar < kLeadInBars; ++bar) performance.Accompany(chords.front(), bar);
    // With sixteen chords the lute has bars 2 to 17 and the recorder 18 to 33, over the same
    // accompaniment; the last chord falls on bar 34.
    for (int bar = 0; bar < 2 * bars; ++bar) performance.Accompany(chords[bar % bars], kLeadInBars + bar);
    performance.PluckMelody(melody, kLeadInBars);
    performance.BlowMelody(melody, kLeadInBars + bars);
    performance.Strum(chords.back(), kLeadInBars + 2 * bars);
    return performance.Finish();
}

}  // namespace vantor::synth
