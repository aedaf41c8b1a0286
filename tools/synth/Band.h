// Performs a tune: a short lead-in, the melody on the lute, the melody again on the recorder, and a
// last chord that rings out to silence, so that any track can follow any other without a click.
#pragma once

#include "Tunes.h"
#include "Wave.h"

namespace vantor::synth {

// Throws when the tune's bars and chords do not add up.
Wave Perform(const Tune& tune);

}  // namespace vantor::synth
