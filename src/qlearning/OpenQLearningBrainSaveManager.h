// Keeps a brain in two files of the data folder, each with one JSON record a line: the table and the replay buffer.
// A save replaces its file whole; one that fails is logged and leaves the old file.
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
    // Stops without a word at the first line that cannot be read; the states before it stay.
    void LoadOQLBrain(QTable& bQtable);
    void SaveOQLReplay(const ReplayBuffer& bufferData);
    // Throws FileError or JsonError at the first line that cannot be read; the experiences before it stay.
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
};

}  // namespace vantor::QLearning
