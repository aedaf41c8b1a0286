// The smaller brain: states are bare texts, it learns from every step at once, and its file is plain text with one
// state a line, such as `S0][A][0.5][B][0`. It is called like OpenQLearningBrain: initialise, choose, report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "qlearning/ActionMap.h"

namespace vantor {
class Files;
class Log;
}  // namespace vantor

namespace vantor::QLearning {

class LittleQBrain final : public Component {
public:
    using Table = std::map<std::string, ActionMap>;

    struct Open_QBrain_Class {
        std::string State;
        std::vector<std::string> Actions;
    };

    class SaveManager_LittleQ_Class {
    public:
        SaveManager_LittleQ_Class(Files& files, Log& log) : files_(files), log_(log) {}

        // A failure is logged and leaves the old file.
        void SaveOQLBrain(const Table& bQtable);
        // Reads every line that it can. Throws FileError when the file cannot be read, and std::runtime_error, after
        // reading the rest, when a line is damaged; the damaged file is then kept aside as the main brain's is
        // (OpenQLearningBrainSaveManager.h).
        void LoadOQLBrain(Table& bQtable);
        // The file keeps the name it was first used under.
        const std::string& path();

        std::string pathDir;
        bool sortedOut = false;

    private:
        Files& files_;
        Log& log_;
        std::string path_;
        bool leaveFile_ = false;
    };

    explicit LittleQBrain(SceneObject& object);

    // Throws when the file cannot be read.
    void InitializeQBRain();
    std::string MakeAChoice(const std::string& state);
    void UpdateReward(float rewarded, const std::string& currentState);
    void Save_QBrain(bool sorted);
    void TakeInANewStates(const Open_QBrain_Class& state_and_Actions);

    // The steps that the calls above are made of.
    void InitialzeANewOpenBrain();
    // Enters a new state with the actions of a known one, drawn at random, and writes the file.
    const std::string& GetCurrentState(const std::string& state);
    std::string ChooseAnAction(const std::string& state);
    void UpdateQTable(const std::string& oldState, const std::string& newState);

    std::string brainsSaveDirectory = "Little_Q.brain";  // not the main brain's name: the two formats differ
    std::vector<Open_QBrain_Class> State_And_Actions_List;
    Table Open_QBrain_Container;
    float rewardGranted = 0;
    std::string old_state;
    std::string action_Choosen;
    float epsilon = 0.15f;
    float learningRate = 0.1f;
    float dicountFactor = 0.9f;
    SaveManager_LittleQ_Class Save_Manager;
    bool loaded = false;
};

}  // namespace vantor::QLearning
