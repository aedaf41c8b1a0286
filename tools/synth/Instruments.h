// The tavern band: each function renders one note or one noise. Pitches are MIDI numbers (60 is
// middle C). Everything is deterministic, so two builds produce the same files.
#pragma once

#include <string_view>

#include "Wave.h"

namespace vantor::synth {

// "D4", "F#5" or "Bb3" as a MIDI number; throws on anything else.
int Pitch(std::string_view name);

Wave Lute(int pitch, double seconds);
Wave Recorder(int pitch, double seconds);
Wave Bell(int pitch, double seconds);
// A knuckle on wood: dry and short, with a hint of pitch.
Wave Knock(int pitch, double seconds);
Wave FrameDrum(int pitch, double seconds);
// Card sliding on felt; `hertz` is the centre of the hiss.
Wave Swish(double hertz, double seconds);

}  // namespace vantor::synth
