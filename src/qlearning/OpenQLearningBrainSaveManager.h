// Keeps a brain in two files of the data folder, each with one JSON record a line: the table and the replay buffer.
// A save replaces its file whole; one that fails is logged and leaves the old file.
//
// A line that cannot be read costs only itself: every other record is read, the damage is logged, and the file is
// kept beside itself as NAME.unreadable-N.bak (the name without its extension) before a save can replace it. A file
// that cannot be read at all, or not be kept aside, is not written again while the manager lives.
#pragma once

#include <string>
#include <string_view>

#include "qlearning/ActionMap.h"
#include "qlearning/ReplayBuffer.h"

namespace vantor {
class Files;
class Log;
}  // namespace vantor

namespace vantor::QLearning {

class OpenQLearningBrainSaveManager {
public:
    static constexpr std::string_view replay_path_addition = "replay_Buffer_";

    OpenQLearningBrainSaveManager(Files& files, Log& log) : files_(files), log_(log) {}

    bool BrainFileExists();
    void SaveOQLBrain(const QTable& bQtable);
    // The brain goes on with what could be read.
    void LoadOQLBrain(QTable& bQtable);
    void SaveOQLReplay(const ReplayBuffer& bufferData);
    // Throws FileError when the file cannot be read, and JsonError, after reading every other line, when a line is
    // damaged: the brain's host hears of it.
    void LoadOQLBReplay(ReplayBuffer& bufferData);

    std::string pathDir;     // the brain file's name; each file keeps the name it was first used under
    bool sortedOut = false;  // write the states in the order of their texts

private:
    const std::string& path();
    const std::string& path_replay_buffer();

    Files& files_;
    Log& log_;
    std::string path_;
    std::string replayPath_;
    bool leaveBrainFile_ = false;
    bool leaveReplayFile_ = false;
};

}  // namespace vantor::QLearning
