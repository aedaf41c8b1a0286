/*
 * Names a sign-in status through a table whose order must follow the enum.
 */
#include "cloud/GamesSignIn.h"

namespace vantor::cloud {

const char* ToString(GamesSignInStatus status) {
    constexpr const char* kNames[] = {"Success", "Canceled", "InternalError", "Unavailable"};
    return kNames[static_cast<int>(status)];
}

}  // namespace vantor::cloud
