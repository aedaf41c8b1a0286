// vantor-synth: renders every sound effect and every tune of the game into a folder. The build runs
// it, so the repository holds no audio files.
//
// With --levels it measures the clips of such a folder instead: their peaks, how loud they are, and whether
// they begin and end in silence, so that one clip may follow another, or itself, without a click.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>

#include "Band.h"
#include "Effects.h"
#include "Loudness.h"

namespace {

using namespace vantor::synth;

// The loudest sample of the first or the last millisecond, in dBFS.
double EdgeDecibels(const std::vector<float>& samples, bool end) {
    const size_t count = std::min<size_t>(samples.size(), kSampleRate / 1000);
    const auto from = end ? samples.end() - static_cast<std::ptrdiff_t>(count) : samples.begin();
    return PeakDecibels({from, from + static_cast<std::ptrdiff_t>(count)});
}

void PrintLevels(const std::filesystem::path& folder) {
    std::puts(
        "clip                       seconds  peak dBFS  loudest 0.2 s  loudest 0.4 s  integrated  "
        "first ms  last ms");
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") files.insert(entry.path());
    }
    for (const auto& file : files) {
        const std::vector<float> samples = Wave::Load(file).samples;
        const auto name = std::filesystem::relative(file, folder).replace_extension().string();
        std::printf("%-26s %7.2f %10.1f %14.1f %14.1f %11.1f %9.0f %8.0f\n", name.c_str(),
                    static_cast<double>(samples.size()) / kSampleRate, PeakDecibels(samples),
                    LoudestStretch(samples, 0.2), LoudestStretch(samples, 0.4), Integrated(samples),
                    EdgeDecibels(samples, false), EdgeDecibels(samples, true));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool levels = argc == 3 && std::strcmp(argv[1], "--levels") == 0;
    if (argc != 2 && !levels) {
        std::fputs("usage: vantor-synth FOLDER | vantor-synth --levels FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[argc - 1];
        if (levels) {
            PrintLevels(folder);
            return 0;
        }
        for (const Effect& effect : RenderEffects()) effect.wave.Save(folder / "effects" / (effect.name + ".wav"));
        for (const Tune& tune : Tunes()) Perform(tune).Save(folder / "music" / (std::string(tune.name) + ".wav"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
