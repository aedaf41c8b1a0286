// Why a call to the player services failed. The server throws it to refuse a call; the client's task fails with it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantor::wire {

enum class ErrorCode {
    // Raised by the client itself. The server may or may not have carried out the call.
    Unreachable,
    Timeout,

    BadRequest,
    UnknownOperation,
    NotSignedIn,
    InvalidCredentials,
    Forbidden,
    NotFound,
    EntryNotFound,
    Conflict,
    LimitExceeded,
    // The caller, or its address, has asked too much of the server lately; it may try again in a minute.
    TooManyRequests,
    InsufficientFunds,
    Internal,
};

std::string_view ToString(ErrorCode code);
// A name that this build does not know reads as Internal.
ErrorCode ErrorCodeNamed(std::string_view name);

class ServiceError : public std::runtime_error {
public:
    ServiceError(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    // The server gave no answer, as opposed to refusing.
    bool IsConnectionFailure() const { return code == ErrorCode::Unreachable || code == ErrorCode::Timeout; }

    ErrorCode code;
};

// Throws a ServiceError unless the condition holds.
void Require(bool condition, ErrorCode code, std::string_view message);

}  // namespace vantor::wire
