// The game's sound as a whole: which clip belongs to which kind and which tunes to which level.
// The files are written by tools/synth when the game is built.
#pragma once

#include "shell/audio/AudioController.h"
#include "shell/audio/MusicController.h"

namespace vantor {

struct Soundtrack {
    AudioController& effects;
    MusicController& music;
};

// Adds the effects and the music to the scene. A missing file is a warning and is left out.
Soundtrack BuildSoundtrack(Scene& scene, AudioOutput& output, const ClientIdentityManager& profile);

}  // namespace vantor
