// The file of the last finished game, as the statistics window reads it. The first byte says whether the rest is
// stored in the "ENC:" form, as the game writes it, or as it stands, which the game also reads.
//
// A file may be refused. One that is read is written so that it reads back as the same.
#include "FuzzWorld.h"
#include "profile/SimpleEncryption.h"
#include "standings/LastGameStatistics.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::World world;
    world.files.contents[LastGameStatisticsFile::kFileName] =
        data[0] % 2 == 1 && !text.empty() ? SimpleEncryption::Encrypt(text) : text;
    LastGameStatisticsFile file(world.files, world.log);
    const auto loaded = file.TryLoad();
    if (!loaded || !loaded->usable) return 0;

    world.files.contents.clear();
    file.SaveLastGameSnapshotLocal(loaded->game.statistics, loaded->game.eloEvolution);
    const auto again = file.TryLoad();
    if (!again || !again->usable || again->game.statistics != loaded->game.statistics ||
        again->game.eloEvolution != loaded->game.eloEvolution) {
        __builtin_trap();
    }
    return 0;
}
