// The learning opponents' files: the brain, its replay buffer, and the smaller brain. The first byte picks the file.
//
// A file may be read only in part. What was read must be written so that it reads back as the same.
#include <algorithm>
#include <stdexcept>

#include "FuzzWorld.h"
#include "qlearning/LittleQBrain.h"
#include "qlearning/OpenQLearningBrainSaveManager.h"
#include "qlearning/ReplayBuffer.h"

using namespace vantor;
using namespace vantor::QLearning;

namespace {

constexpr auto kName = "fuzz.brain";

// Reads the file and writes what it got; gives the text written.
template <class Manager, class Content>
std::string Rewrite(Files& files, Manager& manager, const std::string& name, void (Manager::*load)(Content&),
                    void (Manager::*save)(const Content&)) {
    Content content;
    try {
        (manager.*load)(content);
    } catch (const std::runtime_error&) {
        // What came before the fault stays.
    }
    (manager.*save)(content);
    return files.Read(name).value_or("");
}

std::vector<std::string> Sorted(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string_view line : fuzz::Lines(text)) lines.emplace_back(line);
    std::ranges::sort(lines);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    fuzz::World world;
    std::string first;
    std::string second;

    if (data[0] % 3 == 2) {
        LittleQBrain::SaveManager_LittleQ_Class manager(world.files, world.log);
        manager.pathDir = kName;
        manager.sortedOut = true;
        world.files.contents[kName] = text;
        using M = LittleQBrain::SaveManager_LittleQ_Class;
        first = Rewrite(world.files, manager, kName, &M::LoadOQLBrain, &M::SaveOQLBrain);
        second = Rewrite(world.files, manager, kName, &M::LoadOQLBrain, &M::SaveOQLBrain);
    } else {
        OpenQLearningBrainSaveManager manager(world.files, world.log);
        manager.pathDir = kName;
        manager.sortedOut = true;
        using M = OpenQLearningBrainSaveManager;
        if (data[0] % 3 == 0) {
            world.files.contents[kName] = text;
            first = Rewrite(world.files, manager, kName, &M::LoadOQLBrain, &M::SaveOQLBrain);
            second = Rewrite(world.files, manager, kName, &M::LoadOQLBrain, &M::SaveOQLBrain);
        } else {
            const std::string replay = std::string(M::replay_path_addition) + kName;
            world.files.contents[replay] = text;
            first = Rewrite(world.files, manager, replay, &M::LoadOQLBReplay, &M::SaveOQLReplay);
            second = Rewrite(world.files, manager, replay, &M::LoadOQLBReplay, &M::SaveOQLReplay);
        }
    }
    // The sorted form orders states by their text alone, so states that differ only in their attributes may swap.
    // A CR before a line end is taken for a Windows line end, so a state that ends in one loses it.
    if (text.find('\r') == std::string::npos && Sorted(first) != Sorted(second)) __builtin_trap();
    return 0;
}
