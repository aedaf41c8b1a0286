/*
 * Converts the table and the replay buffer to text, one JSON record a line, and back. A save
 * flattens each entry into a record, appends it to a single string and hands that string over in
 * one write. A load gives ReadBrainLines a callback that parses one line and adds it to the
 * container. It also passes a flag for the file, and while that flag is set the matching save
 * returns without writing.
 */
#include "qlearning/OpenQLearningBrainSaveManager.h"

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "qlearning/BrainFile.h"

namespace vantor::QLearning {

// Field names become the JSON keys, so renaming a field changes the file format and no longer
// matches lines already written.
struct QTable_Data_Holder {
    std::string state_String;
    Attributes attribute_Pairs;
    std::vector<ActionValue> action_values;
};
VANTOR_RECORD(QTable_Data_Holder, state_String, attribute_Pairs, action_values)

struct RB_Data_Holder {
    std::string stateString;
    Attributes stateAttributes;
    std::string action;
    int experiID = 0;
    float reward = 0;
    std::string newStateString;
    Attributes newStateAttributes;
    bool done = false;
};
VANTOR_RECORD(RB_Data_Holder, stateString, stateAttributes, action, experiID, reward, newStateString,
              newStateAttributes, done)

namespace {

// Both files are rewritten after every batch, while the game waits. Going straight to text is twice as fast
// as building a JSON value for each line; only what needs escaping, or is not finite, still takes that way.
template <class T>
void Append(std::string& text, const T& value) {
    // The branch is chosen at compile time. A type that fits none of the named cases is written as
    // an array, so it has to be iterable.
    if constexpr (IsRecord<T>) {
        text += '{';
        ForEachField(value, [&](const char* name, const auto& field) {
            // The last character tells whether a comma is due: a finished value ends in a quote,
            // digit, letter or closing bracket, so an opening brace can only mean the first field.
            // Arrays use the same test with their own bracket.
            text.append(text.back() == '{' ? "\"" : ",\"").append(name).append("\":");
            Append(text, field);
        });
        text += '}';
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Bytes outside ASCII fail this test whether char is signed or not: they are either
        // negative or above '~'.
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        std::ranges::all_of(value, isPlain) ? text.append("\"").append(value).append("\"")
                                            : text.append(DumpJson(value));
    } else if constexpr (std::is_same_v<T, float>) {
        text += std::isfinite(value) ? FormatFloat(value) : DumpJson(value);
    } else if constexpr (std::is_integral_v<T>) {
        // bool comes here too, and fmt writes it as true or false, which is valid JSON.
        text += fmt::format("{}", value);
    } else {
        text += '[';
        for (const auto& element : value) {
            if (text.back() != '[') text += ',';
            Append(text, element);
        }
        text += ']';
    }
}

template <class Record>
void AppendLine(std::string& text, const Record& record) {
    Append(text, record);
    text += '\n';
}

template <class Record>
Record ReadLine(std::string_view line) {
    const Json json = ParseJson(line);
    // A line that holds just null is valid JSON and passes the parser, so it is turned into an
    // error here.
    if (json.is_null()) throw JsonError("expected an object, found null");
    return FromJson<Record>(json);
}

}  // namespace

bool OpenQLearningBrainSaveManager::BrainFileExists() {
    return files_.Exists(path());
}

void OpenQLearningBrainSaveManager::SaveOQLBrain(const QTable& bQtable) {
    if (leaveBrainFile_) return;
    // Pointers are sorted instead of entries, which avoids copying states and action maps. The
    // stable sort keeps states with equal texts but different attributes in table order.
    std::vector<const QTable::value_type*> entries;
    for (const auto& entry : bQtable) entries.push_back(&entry);
    if (sortedOut) std::ranges::stable_sort(entries, {}, [](auto* entry) -> auto& { return entry->first.stateString; });

    std::string text;
    for (const auto* entry : entries) {
        const auto& [state, actions] = *entry;
        AppendLine(text, QTable_Data_Holder{state.stateString, state.state_attributes, actions.Entries()});
    }
    // A failed write is not passed on: the table is still in memory, and the next save writes all
    // of it again.
    try {
        files_.Write(path(), text);
    } catch (const FileError&) {
        log_.Info(kBrainNotWritten);
    }
}

void OpenQLearningBrainSaveManager::LoadOQLBrain(QTable& bQtable) {
    if (!BrainFileExists()) return;
    // Cleared before reading, so a file that cannot be read leaves an empty table, while a missing
    // file leaves the table as it was.
    bQtable.clear();
    try {
        ReadBrainLines(files_, log_, path(), leaveBrainFile_, [&](std::string_view line) {
            auto record = ReadLine<QTable_Data_Holder>(line);
            ActionMap actions;
            for (const auto& [action, value] : record.action_values) actions.Add(action, value);
            // If two lines describe the same state, the first one wins, since try_emplace leaves
            // an existing entry alone.
            bQtable.try_emplace({std::move(record.state_String), std::move(record.attribute_Pairs)},
                                std::move(actions));
        });
    } catch (const FileError& error) {
        // The brain goes on with what it learns from now on.
        log_.Error("[Brain] {}", error.what());
    }
}

void OpenQLearningBrainSaveManager::SaveOQLReplay(const ReplayBuffer& bufferData) {
    if (leaveReplayFile_) return;
    std::string text;
    for (const auto& [key, value] : bufferData) {
        // The values must follow the field order of RB_Data_Holder. Swapping two of the strings
        // would still compile and would mix up the file.
        AppendLine(text, RB_Data_Holder{key.State.stateString, key.State.state_attributes, key.Action, key.ExperienceID,
                                        value.Reward, value.NextState.stateString, value.NextState.state_attributes,
                                        value.Done});
    }
    try {
        files_.Write(path_replay_buffer(), text);
    } catch (const FileError& error) {
        log_.Error("Error saving replay buffer: {}", error.what());
    }
}

void OpenQLearningBrainSaveManager::LoadOQLBReplay(ReplayBuffer& bufferData) {
    if (!files_.Exists(path_replay_buffer())) return;
    bufferData.clear();
    const auto read = [&](std::string_view line) {
        // Experience numbers are taken over as stored, because the age-based removals sort by
        // them.
        const auto record = ReadLine<RB_Data_Holder>(line);
        bufferData.push_back({{{record.stateString, record.stateAttributes}, record.action, record.experiID},
                              {record.reward, {record.newStateString, record.newStateAttributes}, record.done}});
    };
    if (ReadBrainLines(files_, log_, path_replay_buffer(), leaveReplayFile_, read) > 0) {
        throw JsonError(fmt::format("{} has damaged lines", files_.PathOf(path_replay_buffer())));
    }
}

const std::string& OpenQLearningBrainSaveManager::path() {
    // Later changes of pathDir have no effect once a name is stored here.
    if (path_.empty()) path_ = pathDir;
    return path_;
}

const std::string& OpenQLearningBrainSaveManager::path_replay_buffer() {
    // The prefix goes before the whole name: "npc" gives "replay_Buffer_npc".
    if (replayPath_.empty()) replayPath_ = std::string(replay_path_addition) + pathDir;
    return replayPath_;
}

}  // namespace vantor::QLearning
