// How loud a clip sounds: the signal weighted as the ear weighs it (a gentle lift of the treble, no deep bass) and
// its mean power in decibels, which is 0 for a full-scale sine shelved up by 0.7 dB.
#pragma once

#include <vector>

namespace vantor::synth {

// The loudest stretch of `windowSeconds`; a clip shorter than that counts as padded with silence.
double LoudestStretch(const std::vector<float>& samples, double windowSeconds);
// The whole clip, leaving out its near-silent stretches, as a listener hears a piece of music.
double Integrated(const std::vector<float>& samples);
double PeakDecibels(const std::vector<float>& samples);

}  // namespace vantor::synth
