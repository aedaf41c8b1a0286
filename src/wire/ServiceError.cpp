/*
 * Turns error codes into the names used in messages and back, both by searching one table, and
 * throws ServiceError for conditions that fail.
 */
#include "wire/ServiceError.h"

#include <utility>

namespace vantor::wire {
namespace {

// Internal has no row because both searches fall back to it. A new code without a row would also
// go out as "Internal".
constexpr std::pair<ErrorCode, std::string_view> kNames[] = {
    {ErrorCode::Unreachable, "Unreachable"},
    {ErrorCode::Timeout, "Timeout"},
    {ErrorCode::BadRequest, "BadRequest"},
    {ErrorCode::UnknownOperation, "UnknownOperation"},
    {ErrorCode::NotSignedIn, "NotSignedIn"},
    {ErrorCode::InvalidCredentials, "InvalidCredentials"},
    {ErrorCode::Forbidden, "Forbidden"},
    {ErrorCode::NotFound, "NotFound"},
    {ErrorCode::EntryNotFound, "EntryNotFound"},
    {ErrorCode::Conflict, "Conflict"},
    {ErrorCode::LimitExceeded, "LimitExceeded"},
    {ErrorCode::InsufficientFunds, "InsufficientFunds"},
    {ErrorCode::TooManyRequests, "TooManyRequests"},
};

}  // namespace

std::string_view ToString(ErrorCode code) {
    for (const auto& [known, name] : kNames) {
        if (known == code) return name;
    }
    return "Internal";
}

// The match is exact: "timeout" reads as Internal.
ErrorCode ErrorCodeNamed(std::string_view name) {
    for (const auto& [code, known] : kNames) {
        if (known == name) return code;
    }
    return ErrorCode::Internal;
}

void Require(bool condition, ErrorCode code, std::string_view message) {
    // The string is made only on failure, but the caller's arguments are evaluated either way.
    if (!condition) throw ServiceError(code, std::string(message));
}

}  // namespace vantor::wire
