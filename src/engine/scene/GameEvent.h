// Event channels: a producer raises a channel without knowing who answers it.
//
// Raising is synchronous and runs the listeners from the last registered to the first. It catches nothing: what a
// handler throws skips the remaining listeners and reaches the raiser.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantor {

class GameEventListener;

// What a channel carries. Put a std::string in, never a string literal.
using EventData = std::any;
using CustomGameEvent = std::function<void(Component* sender, const EventData& data)>;

// A channel must outlive its listeners.
class GameEvent {
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    void Raise(Component* sender = nullptr, const EventData& data = {});
    void RaiseData(const EventData& data) { Raise(nullptr, data); }

    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

private:
    std::vector<GameEventListener*> listeners;
};

// Answers a channel while it is enabled and its object is active.
class GameEventListener final : public Component {
public:
    GameEventListener(SceneObject& object, GameEvent& gameEvent, CustomGameEvent response)
        : Component(object), gameEvent(gameEvent), response(std::move(response)) {}

    void OnEventRaised(Component* sender, const EventData& data) const { response(sender, data); }

private:
    void OnEnable() override { gameEvent.RegisterListener(*this); }
    void OnDisable() override { gameEvent.UnregisterListener(*this); }

    GameEvent& gameEvent;
    CustomGameEvent response;
};

}  // namespace vantor
