// The front door of a match: starts and aborts it, and takes the player's input. The work is done by `GameLoop`
// (rounds and tricks), `Moves` (a single move), `CardWait` (clicks and the move clock) and `AutoSave`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "match/IRemoteSeat.h"
#include "match/MatchChannels.h"
#include "match/MatchPorts.h"
#include "rules/GameModel.h"

namespace vantor {

class A_CardModelBase;
class DeckView;
struct ClientIdentity;

class GameController final : public Component {
public:
    static constexpr int VeryHardMoveTimeLimitSeconds = 7;

    GameController(SceneObject& object, GameModel& gm, DeckView& dealer, ClientIdentity& profile,
                   MatchChannels& channels);
    ~GameController() override;

    GameModel& Model() const;
    GameModel::GameProgessionState State() const;
    bool IsMatchRunning() const;
    bool IsNetworkGameActive() const { return Model().isNetworkGame; }

    // --- Starting and stopping

    // Takes effect with the next match.
    void OnSetLevel(int level);
    // A local match that is still running is aborted first and keeps its save.
    void startGameLoop();       // resumes the level's save, if there is one
    void startFreshGameLoop();  // never resumes
    // Answers the start request, whose data is the bet as an int, without the offer to resume.
    void OnButtonStartGameClicked(Component* sender, const EventData& data);
    // Takes the bet from a start request, if it carries one.
    void PlaceBet(const EventData& data);
    // Ends the match at once: nothing of it runs on, nothing is booked, and its save is kept.
    void AbortCurrentGameLocally(const std::string& reason);
    // The exit button.
    void OnAbnormalGameEventEnded();

    // --- Moves

    // Answers the cards' click channel, whose sender is the card.
    void OnCardClicked(Component* sender, const EventData& data);
    // Hands a chosen card to the move that is due; a card on the table ends the trick. Online, a card that comes early
    // is kept for the next move. A card that the mover cannot choose is ignored.
    void TryResolveClickedCard(A_CardModelBase* card);
    // None while cards are moving or the computer is thinking, and from the moment a move has its card.
    std::optional<DueMove> AwaitedMove() const;
    bool IsBadMove(const A_CardModelBase* card, bool isPlayerTurn) const;

    // These two are called once the hint or the indicator show has been paid for.
    void OnButtonHintClicked();
    void OnButtonShowIndicatorClicked();

    // Changes only the camera fields of the running match's last save.
    void SaveLocalGameStateAfterZoomChanged();

    // --- Development switches

    void OnToggleDebug();
    void OnToggleFastPlay();
    void OnToggleQAI();
    void OnToggleSelfPlay();

    MatchPorts ports;
    // A resumed game goes on; carries the saved field of view, or -1.
    Signal<float> LocalRestoredRoundContinued;
    // An online game ended early; emitted by the remote seat with the reason.
    Signal<const std::string&> NetworkGameEnded;

private:
    struct Collaborators;

    void StartMatch(bool allowLocalRestore);

    std::unique_ptr<Collaborators> self_;
};

}  // namespace vantor
