// Ties the anonymous player to the device's games account, which is how they are found again on another device.
#pragma once

#include <functional>
#include <string>

#include "base/Task.h"

namespace vantor {

namespace cloud {
class GamesSignIn;
class Services;
}  // namespace cloud

class GamesAccountLink final : public TaskOwner {
public:
    GamesAccountLink(cloud::Services& services, cloud::GamesSignIn& games, std::function<void(std::string)> announce);

    // Never fails. False: the anonymous sign-in stays. True: the account is linked, and if it already belonged to
    // another player, that player is signed in now.
    Task<bool> TryLinkAsync();

private:
    Task<std::string> SignInToGooglePlayGamesAsync();
    Task<> LinkOrSignIn(std::string code);

    cloud::Services& services_;
    cloud::GamesSignIn& games_;
    std::function<void(std::string)> announce_;
};

}  // namespace vantor
