// The frame around every message of the connection; docs/services.md shows the JSON.
//
// What goes inside is declared in messages/. An operation is a record with its name and the type of its answer,
// an event is a record with its name:
//
//     struct UpdateName {
//         static constexpr auto kName = "auth.updateName";
//         using Reply = PlayerInfo;  // or void
//         std::string name;
//     };
//     VANTOR_RECORD(UpdateName, name)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "wire/ServiceError.h"

namespace vantor::wire {

constexpr std::string_view kPingOperation = "ping";

struct Request {
    // Absent when the sender wants no answer.
    std::optional<std::int64_t> id;
    std::string op;
    Json args = Json::object();
};

// An answer (id, and result or error) or an event (event and data).
struct ServerMessage {
    std::int64_t id = 0;
    std::string event;
    Json payload;
    std::optional<ServiceError> error;
    // What reading it took: the members of all its objects and the elements of all its arrays.
    std::size_t members = 0;
};

std::string EncodeRequest(std::optional<std::int64_t> id, std::string_view op, const Json& args);
std::string EncodeResult(std::int64_t id, const Json& result);
std::string EncodeError(std::int64_t id, const ServiceError& error);
std::string EncodeEvent(std::string_view event, const Json& data);

// Parse text from a stranger within the limits of Limits.h, and throw JsonError beyond them. The server reads what a
// client sends; a client reads what a server sends: its messages, and its web documents.
Json ParseUntrustedJson(std::string_view text);
Request DecodeRequest(std::string_view text);
Json ParseServerJson(std::string_view text);
ServerMessage DecodeServerMessage(std::string_view text);

}  // namespace vantor::wire
