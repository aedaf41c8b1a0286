// The three separate sets of keys in a player's cloud save.
#pragma once

namespace vantor::wire {

// A player reads all three, and writes the first two. Only the server writes Protected.
enum class AccessClass { Default = 0, Public = 1, Protected = 2 };

}  // namespace vantor::wire
