// What the controller's collaborators share.
#pragma once

#include "base/Runtime.h"
#include "match/GameController.h"

namespace vantor {

struct MatchContext {
    GameController& controller;
    Runtime runtime;
    GameModel& gm;
    DeckView& dealer;
    ClientIdentity& profile;
    MatchChannels& channels;
    const MatchPorts& ports;

    GameModel::GameProgessionState state = GameModel::GameProgessionState::undefined;
    // Set from the start to the end of an online match.
    IRemoteSeat* remoteSeat = nullptr;
    int abortCount = 0;

    // Runs code from outside the match. If that aborts the match, the calling task unwinds here instead of running on
    // to its next wait.
    template <class Action>
    void CallOut(Action action) {
        const int before = abortCount;
        action();
        if (abortCount != before) throw OperationCanceled();
    }

    void Raise(GameEvent& channel, const EventData& data) {
        CallOut([&] { channel.Raise(&controller, data); });
    }
    void Raise(GameEvent& channel) { Raise(channel, &gm); }
};

}  // namespace vantor
