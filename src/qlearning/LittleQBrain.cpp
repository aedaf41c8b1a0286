/*
 * MakeAChoice remembers a state and the action chosen in it, and the next UpdateReward moves the
 * value of that pair toward the reward plus the discounted best value of the state reached. Both
 * go through GetCurrentState, which enters an unknown state and writes the file at once. The table
 * needs at least one state before that, normally from InitializeQBRain. Values learnt between such
 * writes stay in memory until Save_QBrain.
 */
#include "qlearning/LittleQBrain.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "qlearning/BrainFile.h"

namespace vantor::QLearning {
namespace {

constexpr std::string_view kSeparator = "][";

std::string FormatLine(std::string line, const ActionMap& actions) {
    for (const auto& [action, value] : actions.Entries()) {
        line.append(kSeparator).append(action).append(kSeparator).append(FormatFloat(value));
    }
    return line;
}

std::pair<std::string, ActionMap> ParseLine(std::string_view line) {
    // Split cuts at a single character, so the two-character separator first becomes a line break,
    // which cannot occur within a line.
    const std::vector<std::string> parts = Split(ReplaceAll(line, kSeparator, "\n"), '\n');
    ActionMap actions;
    // The state is at 0, names at odd places and values after them: "S0][A][0.5][B][0" has its
    // names at 1 and 3. In "S0][A" the name at 1 has nothing after it, and the line counts as
    // damaged.
    for (std::size_t name = 1; name < parts.size(); name += 2) {
        // A file from a device with a decimal comma is still read.
        const auto value = name + 1 < parts.size() ? ParseFloat(ReplaceAll(parts[name + 1], ",", ".")) : std::nullopt;
        if (!value) {
            throw std::runtime_error(
                fmt::format("The action '{}' of the state '{}' has no value.", parts[name], parts[0]));
        }
        actions.Add(parts[name], *value);
    }
    return {parts[0], actions};
}

}  // namespace

void LittleQBrain::SaveManager_LittleQ_Class::SaveOQLBrain(const Table& bQtable) {
    // Set when the last load could neither read the file nor keep a damaged one aside; saving over
    // it would destroy the only copy.
    if (leaveFile_) return;
    std::vector<std::string> lines;
    for (const auto& [state, actions] : bQtable) lines.push_back(FormatLine(state, actions) + "\n");
    if (sortedOut) std::ranges::sort(lines, [](const auto& a, const auto& b) { return CompareTexts(a, b) < 0; });
    try {
        files_.Write(path(), Join(lines, ""));
    } catch (const FileError&) {
        log_.Info(kBrainNotWritten);
    }
}

void LittleQBrain::SaveManager_LittleQ_Class::LoadOQLBrain(Table& bQtable) {
    if (!files_.Exists(path())) return;
    // Cleared before reading, so a file that cannot be read leaves the table empty, while a
    // missing file leaves it as it was.
    bQtable.clear();
    // insert keeps the first of two lines for the same state.
    const auto read = [&](std::string_view line) { bQtable.insert(ParseLine(line)); };
    if (ReadBrainLines(files_, log_, path(), leaveFile_, read) > 0) {
        throw std::runtime_error(fmt::format("{} has damaged lines", files_.PathOf(path())));
    }
}

const std::string& LittleQBrain::SaveManager_LittleQ_Class::path() {
    // While pathDir is empty nothing is fixed, and the next call looks again.
    if (path_.empty()) path_ = pathDir;
    return path_;
}

LittleQBrain::LittleQBrain(SceneObject& object) : Component(object), Save_Manager(runtime().files, runtime().log) {}

void LittleQBrain::InitializeQBRain() {
    // Must precede the first use of path(), which holds on to the name it finds.
    Save_Manager.pathDir = brainsSaveDirectory;
    if (runtime().files.Exists(Save_Manager.path())) {
        // If this throws, loaded stays false, even though the undamaged lines may already be in
        // the table.
        Save_Manager.LoadOQLBrain(Open_QBrain_Container);
    } else if (!State_And_Actions_List.empty()) {
        InitialzeANewOpenBrain();
    } else {
        log().Error(kNothingToStartFrom);
        return;
    }
    loaded = true;
}

void LittleQBrain::InitialzeANewOpenBrain() {
    Open_QBrain_Container.clear();
    for (const Open_QBrain_Class& base : State_And_Actions_List) TakeInANewStates(base);
    Save_Manager.SaveOQLBrain(Open_QBrain_Container);
}

void LittleQBrain::TakeInANewStates(const Open_QBrain_Class& state_and_Actions) {
    // A state that is already known keeps its learnt values; a new one starts with its actions at
    // 0.
    Open_QBrain_Container.try_emplace(state_and_Actions.State, state_and_Actions.Actions);
}

const std::string& LittleQBrain::GetCurrentState(const std::string& state) {
    Table& table = Open_QBrain_Container;
    if (table.contains(state)) return state;
    if (table.empty()) throw std::logic_error("A brain needs a known state before it can enter a new one.");

    // Drawn before the new state is inserted, so that the state cannot be its own model. Inserting
    // into a std::map leaves this iterator valid.
    const auto model = std::next(table.begin(), runtime().random.Range(0, static_cast<int>(table.size())));
    ActionMap& actions = table[state];
    // Only the names are taken over; the new state learns its values from 0.
    for (const ActionValue& action : model->second.Entries()) actions.Add(action.key);
    Save_Manager.SaveOQLBrain(table);
    return state;
}

std::string LittleQBrain::MakeAChoice(const std::string& state) {
    old_state = GetCurrentState(state);
    action_Choosen = ChooseAnAction(old_state);
    return action_Choosen;
}

std::string LittleQBrain::ChooseAnAction(const std::string& state) {
    // at() throws for an unknown state, which is why MakeAChoice enters the state first.
    return Open_QBrain_Container.at(state).ChooseEpsilonGreedy(epsilon, runtime().random);
}

void LittleQBrain::UpdateReward(float rewarded, const std::string& currentState) {
    rewardGranted = rewarded;
    // Entering the reached state first lets UpdateQTable look it up with at().
    UpdateQTable(old_state, GetCurrentState(currentState));
}

void LittleQBrain::UpdateQTable(const std::string& oldState, const std::string& newState) {
    const auto from = Open_QBrain_Container.find(oldState);
    float* value = from == Open_QBrain_Container.end() ? nullptr : from->second.Find(action_Choosen);
    // Nothing is learnt before the first choice, or when the remembered state or action is no
    // longer in the table.
    if (!value) return;
    // With the default rates, a value of 0, a reward of 1 and a best next value of 2 give a target
    // of 2.8 and a new value of 0.28.
    const float target = DiscountedTarget(rewardGranted, Open_QBrain_Container.at(newState).MaxValue(), dicountFactor);
    *value = StepToward(*value, target, learningRate);
}

void LittleQBrain::Save_QBrain(bool sorted) {
    // The order stays in force for the later writes that GetCurrentState makes.
    Save_Manager.sortedOut = sorted;
    Save_Manager.SaveOQLBrain(Open_QBrain_Container);
}

}  // namespace vantor::QLearning
