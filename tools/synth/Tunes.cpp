/*
 * Holds the tunes as a constant table of text, which is parsed only when a tune is performed. The
 * compiler therefore doesn't check the notation: a misspelt note or a bar of the wrong length
 * shows up as an exception from Perform.
 */
#include "Tunes.h"

namespace vantor::synth {
namespace {

// A melody is one string, joined by the compiler from several lines with no blank between them;
// that works because ReadMelody sets each '|' apart. Double blanks between chords are only for the
// eye. `picking` and `drum` need six characters each, one a pulse, and are repeated in every
// accompanied bar. The seconds set the tempo: at 0.34 a bar lasts 2.04 seconds, so the 34 bars
// before the last chord take about 69.
constexpr Tune kTunes[] = {
    {"hearth", 0.34, "012321", "......", "D3m C3 D3m A2m  F2 C3 G2 D3m  F2 C3 D3m A2m  Bb2 F2 C3 D3m",
     "A4:2 D5 F5:2 E5 | E5:2 C5 G4:3 | A4:2 D5 F5 E5 D5 | E5:3 A4:3 |"
     "A4:2 C5 F5:2 G5 | E5:2 D5 C5:3 | B4:2 D5 G5 E5 C5 | D5:6 |"
     "F5:2 G5 A5:3 | G5:2 F5 E5:2 C5 | D5:2 E5 F5 E5 D5 | C5:3 A4:3 |"
     "Bb4:2 D5 F5:2 D5 | C5:2 A4 F5:3 | E5:2 G5 E5 D5 C5 | D5:6 |"},
    {"lantern", 0.31, "0.2.3.", "......", "G2 D3 E3m C3  G2 A2m D3 D3  E3m B2m C3 G2  A2m C3 D3 G2",
     "B4:2 D5:3 B4 | A4:2 F#4:2 A4:2 | G4:2 B4:2 E5 D5 | E5:4 C5:2 |"
     "D5:3 C5 B4:2 | C5:2 E5:2 C5 B4 | A4:3 G4 F#4 G4 | A4:6 |"
     "G5:3 F#5 E5:2 | F#5:2 D5:2 B4:2 | E5:3 D5 C5 E5 | D5:4 B4:2 |"
     "C5:2 A4:2 C5 D5 | E5:2 G5:2 E5:2 | D5:2 C5:2 A4:2 | G4:6 |"},
    {"apprentice", 0.33, "012.3.", "......", "C3 F2 C3 G2  A2m F2 G2 C3  F2 C3 D3m A2m  F2 C3 G2 C3",
     "E5:2 C5:2 G4:2 | A4:3 C5 F5:2 | E5:3 D5 C5 E5 | D5:6 |"
     "C5:2 E5:2 A4:2 | A4 B4 C5:2 F5:2 | D5:3 C5 B4:2 | C5:6 |"
     "A5:3 G5 F5:2 | G5:2 E5:4 | F5:3 E5 D5:2 | E5:2 C5:4 |"
     "A4:2 C5:2 F5:2 | E5:2 G5:2 E5 C5 | D5:2 G4:2 B4:2 | C5:6 |"},
    {"old-oak", 0.30, "023143", "......", "A2m G2 A2m E3m  F2 C3 G2 A2m  C3 G2 D3m A2m  F2 G2 E3m A2m",
     "E5:3 C5 B4 A4 | B4:2 D5 G4:3 | A4 B4 C5 E5:2 A5 | G5:3 E5:3 |"
     "F5:2 E5 C5:2 A4 | G4:2 C5 E5:3 | D5:2 C5 B4:2 G4 | A4:6 |"
     "G5:2 E5 C5 D5 E5 | D5:3 B4:3 | F5:2 D5 A4 D5 F5 | E5:6 |"
     "A5:2 G5 F5:2 C5 | D5:2 E5 D5:2 B4 | G4:2 B4 E5:2 B4 | A4:6 |"},
    {"tankard", 0.27, "0.21.3", "X..x..", "G2 F2 G2 D3m  C3 G2 F2 G2  C3 G2 D3m F2  C3 G2 F2 G2",
     "G4:2 B4 D5:2 B4 | C5:2 A4 F4:3 | G4 A4 B4 D5:2 G5 | F5:3 D5:3 |"
     "E5:2 G5 E5 D5 C5 | D5:2 B4 G4:2 B4 | A4:2 C5 A4 G4 F4 | G4:6 |"
     "G5:3 E5:2 G5 | D5:3 B4 C5 D5 | F5:2 E5 D5:2 F5 | C5:3 A4:3 |"
     "C5 D5 E5 G5:2 E5 | D5:2 G5 D5:2 B4 | C5:2 F5 C5:2 A4 | G4:6 |"},
    {"embers", 0.36, "01231.", "x.....", "E2m C3 A2m B2m  E2m G2 D3 E2m  A2m E2m C3 G2  A2m C3 B2 E2m",
     "B4:4 G4 A4 | G4:2 E4:2 G4:2 | A4:3 B4 C5:2 | B4:6 |"
     "E5:3 D5 B4:2 | D5:2 B4:2 G4:2 | A4:3 G4 F#4:2 | E4:6 |"
     "E5:4 C5 D5 | E5:2 B4:4 | G5:3 F#5 E5:2 | D5:6 |"
     "C5:2 E5:2 A4:2 | G4:2 C5:3 A4 | B4:2 F#4:2 D#4:2 | E4:6 |"},
    {"last-candle", 0.28, "012012", "X..x.x", "D2m D2m Bb2 A2  D2m G2m A2 D2m  G2m D2m Bb2 F2  G2m Bb2 A2 D2m",
     "D5:3 A4:3 | F5:2 E5 D5:3 | D5:2 F5 Bb4:3 | C#5:3 A4:3 |"
     "A4:2 D5 E5:2 F5 | G5:3 D5:2 Bb4 | A4:2 E5 C#5:3 | D5:6 |"
     "Bb4:2 D5 G5:3 | F5:2 E5 D5:2 A4 | Bb4:2 D5 F5:2 G5 | A5:6 |"
     "G5:2 F5 D5:3 | F5:2 D5 Bb4:3 | A4:2 C#5 E5:2 C#5 | D5:6 |"},
};

}  // namespace

// The span points into the static table, so it and the string views inside stay valid for the
// whole run.
std::span<const Tune> Tunes() {
    return kTunes;
}

}  // namespace vantor::synth
