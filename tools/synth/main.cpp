// vantor-synth: renders every sound effect and every tune of the game into a folder. The build runs
// it, so the repository holds no audio files.
#include <cstdio>
#include <exception>

#include "Band.h"
#include "Effects.h"

int main(int argc, char** argv) {
    using namespace vantor::synth;
    if (argc != 2) {
        std::fputs("usage: vantor-synth FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (const Effect& effect : RenderEffects()) effect.wave.Save(folder / "effects" / (effect.name + ".wav"));
        for (const Tune& tune : Tunes()) Perform(tune).Save(folder / "music" / (std::string(tune.name) + ".wav"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
