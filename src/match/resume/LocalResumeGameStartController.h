// Stands between a start request and the game controller: when the level has an unfinished game, it first asks
// whether to resume it. A game that was played to its end is never offered to be thrown away: it is booked. The
// saves of games that are booked already are deleted as it is created, before anything else can happen to them.
#pragma once

#include "engine/scene/GameEvent.h"
#include "match/save/LocalGameStateSaveService.h"

namespace vantor {

class GameController;
class ResumeGameChoiceWindowController;

class LocalResumeGameStartController final : public Component {
public:
    // Builds its window on `windowObject`, a child of the canvas.
    LocalResumeGameStartController(SceneObject& object, GameController& gameController, SceneObject& windowObject);

    // Answers the start request, whose data is the bet as an int.
    void OnStartGameRequested(Component* sender, const EventData& data);
    void OnStartGameButtonClicked() { StartGameOrShowResumeChoice(); }

    void OnResumeSelected();
    void OnNewGameSelected();
    // Closes the window without starting anything.
    void WithdrawOffer();

private:
    static constexpr int kNoLevel = -1;

    void ForgetBookedSaves();
    void StartGameOrShowResumeChoice();
    bool IsOnlyToBeBooked(int level) const;
    void StartGameAllowingRestore();
    void StartFreshGame();

    GameController& gameController_;
    ResumeGameChoiceWindowController& resumeGameChoiceWindow_;
    LocalGameStateSaveService saveService_;
    int pendingLevel_ = kNoLevel;
};

}  // namespace vantor
