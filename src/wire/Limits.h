// The sizes and times that client and server agree on.
#pragma once

#include <cstddef>

namespace vantor::wire {

// From a client to the server.
constexpr std::size_t kMaxRequestBytes = 512 * 1024;
// Members are counted as in an answer, below. The widest honest request, a cloud save's write of all the 2,000 keys
// that it may hold, has 2,008, and leaves room for a few more arguments.
constexpr std::size_t kMaxRequestMembers = 2048;
constexpr std::size_t kMostMembersOfAnHonestRequest = kMaxRequestMembers - 32;
constexpr int kMaxRequestDepth = 24;
constexpr std::size_t kMaxHttpUploadBytes = 32 * 1024;

// From the server to a client: the largest message, and the most that may wait for a slow reader.
constexpr std::size_t kMaxQueuedBytes = 4 * 1024 * 1024;
// Members are those of objects and the elements of arrays: each value but the message itself. An answer holds more
// than a request: a page of 100 lobbies of 8 players with the keys the game writes has some 10,000 to 14,000 members,
// the fullest that the server lets any client write 24,702, and a cloud save of 2,000 keys whose values are the
// game's records of 11 members 24,002. Reading takes time linear in the bytes and the members, and the members cost
// most: the widest message takes a few milliseconds, whatever its shape (bench/WireBench.cpp). An answer wraps what a
// request brought in a few more levels.
constexpr std::size_t kMaxAnswerMembers = 33'000;
// An honest answer leaves a quarter of the limit to spare, so that a newer server's records may grow: the limit is the
// least round figure that leaves the fullest page of lobbies that much.
constexpr std::size_t kMostMembersOfAnHonestAnswer = kMaxAnswerMembers * 3 / 4;
constexpr std::size_t kMaxObjectMembers = kMaxRequestMembers;
constexpr int kMaxAnswerDepth = kMaxRequestDepth + 8;
// What a client reads of a server a minute, in bursts of up to a minute's worth: some 60 of the widest answers, and
// many times what the game asks for with the lobby window open. Reading that much takes a small part of the minute.
constexpr std::size_t kMaxAnswerMembersPerMinute = 60 * kMaxAnswerMembers;
constexpr std::size_t kMaxAnswerBytesPerMinute = 64 * kMaxQueuedBytes;

constexpr double kCallTimeoutSeconds = 8;
// A client with nothing else to say pings this often; the server drops one that stays silent much longer.
constexpr double kPingSeconds = 5;
constexpr double kSilenceSeconds = 25;

}  // namespace vantor::wire
