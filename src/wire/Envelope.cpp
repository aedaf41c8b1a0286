/*
 * Writes requests, results, errors and events as JSON text, and reads such text back into Request
 * and ServerMessage. All text to be read goes through Parse, which checks the size first and then
 * parses within a Shape: a narrow one for requests, a wider one for what a server sends. The
 * decoders insist on an object at the top, read the plain fields by name and move the nested
 * values out of the parsed tree.
 */
#include "wire/Envelope.h"

#include <fmt/core.h>

#include <cstdint>

#include "base/Text.h"
#include "wire/Limits.h"

namespace vantor::wire {
namespace {

// What a text may hold. The reader takes time linear in the length of the text, and the members (the elements of
// arrays among them) bound the work of building the value and of reading records from it.
struct Shape {
    std::size_t bytes;
    JsonLimits json;
};

constexpr Shape kRequestShape{kMaxRequestBytes, {kMaxRequestDepth, kMaxRequestMembers, kMaxRequestMembers}};
// Depth is 24 + 8 = 32 here, and an answer may have 33,000 members where a request has 2,048; the
// last limit is 2,048 in both shapes.
constexpr Shape kServerShape{kMaxQueuedBytes, {kMaxAnswerDepth, kMaxAnswerMembers, kMaxObjectMembers}};

Json Parse(std::string_view text, const Shape& shape, std::size_t* members = nullptr) {
    // Tested before any parsing, so an oversized text costs no more than this comparison. A
    // request of exactly 524,288 bytes still passes.
    if (text.size() > shape.bytes) {
        throw JsonError(fmt::format("The message has {} bytes, more than the {} allowed.", text.size(), shape.bytes));
    }
    return ParseJson(text, shape.json, members);
}

Json TakeMember(Json& object, const char* name) {
    const auto member = object.find(name);
    // A missing member and an explicit null look alike to the caller. The value is moved out, so
    // take each name only once.
    return member == object.end() ? Json() : std::move(*member);
}

std::string Quoted(std::string_view text) {
    return DumpJson(Json(text));
}

}  // namespace

std::string EncodeRequest(std::optional<std::int64_t> id, std::string_view op, const Json& args) {
    // The comma belongs to the head: id 7 gives "id":7, and no id gives nothing, so the object
    // stays well formed either way.
    const std::string head = id ? fmt::format(R"("id":{},)", *id) : "";
    return fmt::format(R"({{{}"op":{},"args":{}}})", head, Quoted(op), DumpJson(args));
}

std::string EncodeResult(std::int64_t id, const Json& result) {
    return fmt::format(R"({{"id":{},"result":{}}})", id, DumpJson(result));
}

std::string EncodeError(std::int64_t id, const ServiceError& error) {
    // The code needs no escaping, since ToString returns only fixed names; the message is free
    // text and does.
    return fmt::format(R"({{"id":{},"error":{{"code":"{}","message":{}}}}})", id, ToString(error.code),
                       Quoted(error.what()));
}

std::string EncodeEvent(std::string_view event, const Json& data) {
    return fmt::format(R"({{"event":{},"data":{}}})", Quoted(event), DumpJson(data));
}

Json ParseUntrustedJson(std::string_view text) {
    return Parse(text, kRequestShape);
}

Json ParseServerJson(std::string_view text) {
    return Parse(text, kServerShape);
}

Request DecodeRequest(std::string_view text) {
    Json json = ParseUntrustedJson(text);
    if (!json.is_object()) throw JsonError("A request is a JSON object.");
    Request request;
    ReadField(json, "id", request.id);
    ReadField(json, "op", request.op);
    // Missing or null args leave the empty object that Request starts with.
    if (Json args = TakeMember(json, "args"); !args.is_null()) request.args = std::move(args);
    return request;
}

ServerMessage DecodeServerMessage(std::string_view text) {
    ServerMessage message;
    Json json = Parse(text, kServerShape, &message.members);
    if (!json.is_object()) throw JsonError("A server message is a JSON object.");
    ReadField(json, "id", message.id);
    ReadField(json, "event", message.event);
    // Needs the event read just above: an empty one marks an answer, whose value is under
    // "result".
    message.payload = TakeMember(json, message.event.empty() ? "result" : "data");
    if (const Json error = TakeMember(json, "error"); !error.is_null()) {
        std::string code;
        std::string reason;
        ReadField(error, "code", code);
        ReadField(error, "message", reason);
        // The reason goes into log lines and message boxes; an honest one is a sentence.
        message.error.emplace(ErrorCodeNamed(code), QuoteForLog(reason));
    }
    return message;
}

}  // namespace vantor::wire
