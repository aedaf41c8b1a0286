// One handler for each channel of a match's progress.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

// An implementer has to override the ten handlers before it can be instantiated, so a handler
// added here must be added to each implementing class as well. The payload arrives as untyped
// EventData: a handler has to know which type its channel carries, and the compiler cannot check
// it.
class IGameEventsListeners {
public:
    virtual ~IGameEventsListeners() = default;

    virtual void onStartMatch(Component* sender, const EventData& data) = 0;
    virtual void onStartGame(Component* sender, const EventData& data) = 0;
    virtual void onStartRound(Component* sender, const EventData& data) = 0;
    virtual void onStartTrick(Component* sender, const EventData& data) = 0;
    virtual void onPlayedCard(Component* sender, const EventData& data) = 0;
    virtual void onPlayedBadCard(Component* sender, const EventData& data) = 0;
    virtual void onWonTrick(Component* sender, const EventData& data) = 0;
    virtual void onWonRound(Component* sender, const EventData& data) = 0;
    virtual void onWonGame(Component* sender, const EventData& data) = 0;
    virtual void onWonMatch(Component* sender, const EventData& data) = 0;
};

}  // namespace vantor
