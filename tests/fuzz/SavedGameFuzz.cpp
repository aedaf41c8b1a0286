// The file of an unfinished game, as the game reads it when it starts that level. The first byte picks the level.
//
// A file may be refused for any reason. One that is accepted must play out to the end of its round, or, when its game
// is over already, end the match and go.
#include "FuzzWorld.h"
#include "match/ScriptedMatch.h"
#include "match/save/SaveChecks.h"
#include "rules/Levels.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int level = kLevels[data[0] % kLevels.size()].id;
    const std::string text(fuzz::AsText(data + 1, size - 1));

    fuzz::World world;
    world.files.contents[LocalGameStateSaveService::SaveFileName(level)] = text;
    const auto save = LocalGameStateSaveService(world.files, world.log).TryLoadSaveForLevel(level);
    if (!save || FindSaveDefect(*save, level)) return 0;

    test::ScriptedMatch match;
    match.controller.OnToggleFastPlay();
    match.SaveFile(level) = text;
    match.Start(level);
    const auto done = [&] {
        return !match.roundEnds.empty() || (!match.controller.IsMatchRunning() && !match.HasSave(level));
    };
    if (!match.PlayUntil(done)) __builtin_trap();
    return 0;
}
