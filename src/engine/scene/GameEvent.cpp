#include "engine/scene/GameEvent.h"

#include <algorithm>

namespace vantor {

// Walks a copy, since a handler may register or unregister any listener.
void GameEvent::Raise(Component* sender, const EventData& data) {
    const std::vector<GameEventListener*> lastFirst(listeners.rbegin(), listeners.rend());
    for (const GameEventListener* listener : lastFirst) {
        if (std::ranges::count(listeners, listener) > 0) listener->OnEventRaised(sender, data);
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    if (std::ranges::count(listeners, &listener) == 0) listeners.push_back(&listener);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
    std::erase(listeners, &listener);
}

}  // namespace vantor
