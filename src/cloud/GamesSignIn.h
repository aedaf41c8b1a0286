// The device's games account (Google Play Games on Android), as far as signing in needs it.
#pragma once

#include <string>

#include "base/Task.h"

namespace vantor::cloud {

enum class GamesSignInStatus { Success, Canceled, InternalError, Unavailable };

const char* ToString(GamesSignInStatus status);

class GamesSignIn {
public:
    virtual ~GamesSignIn() = default;

    virtual Task<GamesSignInStatus> Authenticate() = 0;
    // A one-time code with which the server can learn whose account this is. May be blank.
    virtual Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
};

// A desktop has no games account.
class UnavailableGamesSignIn final : public GamesSignIn {
public:
    Task<GamesSignInStatus> Authenticate() override { return TaskFromResult(GamesSignInStatus::Unavailable); }
    Task<std::string> RequestServerSideAccess(bool) override { return TaskFromResult(std::string()); }
};

}  // namespace vantor::cloud
