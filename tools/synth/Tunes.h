// The music as written: sixteen bars a tune, six pulses a bar.
#pragma once

#include <span>
#include <string_view>

namespace vantor::synth {

struct Tune {
    std::string_view name;
    double pulseSeconds;
    // What the accompanying lute plays on each pulse: a digit picks a note of the bar's chord, from
    // 0 (the bass) to 4 (the top), and '.' rests.
    std::string_view picking;
    // 'X' is a firm beat of the frame drum, 'x' a light one and '.' a rest.
    std::string_view drum;
    // One a bar: the bass note, followed by 'm' for a minor chord.
    std::string_view chords;
    // Notes as "A4" or "A4:3" (three pulses long), with '|' after each bar.
    std::string_view melody;
};

std::span<const Tune> Tunes();

}  // namespace vantor::synth
