// The labels that describe the player: name, rating, level, purse, id and launch count.
#pragma once

#include <string>

#include "shell/GameScreen.h"

namespace vantor {

class TextEffects;
struct ClientIdentity;
struct UIPorts;

class PlayerHeader {
public:
    PlayerHeader(const GameScreen& screen, const UIPorts& ports, const ClientIdentity& profile, TextEffects& effects)
        : screen_(screen), ports_(ports), profile_(profile), effects_(effects) {}

    // The service's name for the player once there is one, else the profile's.
    std::string getSafeUserName() const;
    void Refresh();

private:
    const GameScreen& screen_;
    const UIPorts& ports_;
    const ClientIdentity& profile_;
    TextEffects& effects_;
};

}  // namespace vantor
