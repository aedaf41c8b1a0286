// The sizes and times that client and server agree on.
#pragma once

#include <cstddef>

namespace vantor::wire {

// From a client to the server.
constexpr std::size_t kMaxRequestBytes = 512 * 1024;
constexpr std::size_t kMaxRequestMembers = 2048;
constexpr int kMaxRequestDepth = 24;
constexpr std::size_t kMaxHttpUploadBytes = 32 * 1024;

// From the server to a client: the largest message, and the most that may wait for a slow reader.
constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
// An answer holds more than a request (a page of lobbies has thousands of members), but none of its objects has more
// members than a whole request may have: an ordered object finds each new key by searching, so reading an object of
// n members takes n² steps. An answer wraps what a request brought in a few more levels.
constexpr std::size_t kMaxObjectMembers = kMaxRequestMembers;
constexpr int kMaxAnswerDepth = kMaxRequestDepth + 8;

constexpr double kCallTimeoutSeconds = 8;
// A client with nothing else to say pings this often; the server drops one that stays silent much longer.
constexpr double kPingSeconds = 5;
constexpr double kSilenceSeconds = 25;

}  // namespace vantor::wire
