// Everything that comes from outside the game's own logic: time, chance, disk and the log. Copy it freely.
#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Random.h"

namespace vantor {

struct Runtime {
    Loop& loop;
    Clock& clock;
    Log& log;
    Files& files;
    Random& random;
};

}  // namespace vantor
