// What a service is built on. Its constructor defines its tables and registers its handlers; Server.cpp lists them all.
#pragma once

#include "base/Runtime.h"
#include "server/core/Database.h"
#include "server/core/Dispatcher.h"
#include "server/core/Sessions.h"

namespace vantor::server {

struct ServiceContext {
    // Timers are runtime.loop.After; runtime.random is for ids that are no secret.
    Runtime runtime;
    Database& database;
    Dispatcher& dispatcher;
    Sessions& sessions;
};

// Letters and digits.
std::string RandomId(Random& random, int length);

}  // namespace vantor::server
