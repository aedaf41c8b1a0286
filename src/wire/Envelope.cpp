#include "wire/Envelope.h"

#include <fmt/core.h>

#include <cstdint>
#include <vector>

#include "wire/Limits.h"

namespace vantor::wire {
namespace {

// What a text may hold before the parser builds anything of it.
struct Shape {
    std::size_t bytes;
    std::size_t members;
    std::size_t membersPerObject;
    int depth;
};

constexpr Shape kRequestShape{kMaxRequestBytes, kMaxRequestMembers, kMaxRequestMembers, kMaxRequestDepth};
// The size of the text bounds the members in all.
constexpr Shape kServerShape{kMaxQueuedBytes, kMaxQueuedBytes, kMaxObjectMembers, kMaxAnswerDepth};

// One pass over the text, in linear time: an ordered object finds each new key by searching, so the parser would take
// quadratic time over an object of many members.
void CheckShape(std::string_view text, const Shape& shape) {
    if (text.size() > shape.bytes) {
        throw JsonError(fmt::format("The message has {} bytes, more than the {} allowed.", text.size(), shape.bytes));
    }
    // The members of each open object so far; arrays are marked.
    constexpr std::size_t kArray = SIZE_MAX;
    std::vector<std::size_t> open;
    std::size_t members = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (std::ssize(open) == shape.depth) throw JsonError("The message is nested too deeply.");
            open.push_back(c == '{' ? 0 : kArray);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ':') {
            if (++members > shape.members) {
                throw JsonError(fmt::format("The message has more than {} members.", shape.members));
            }
            if (!open.empty() && open.back() != kArray && ++open.back() > shape.membersPerObject) {
                throw JsonError(fmt::format("An object has more than {} members.", shape.membersPerObject));
            }
        }
    }
}

Json TakeMember(Json& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() ? Json() : std::move(*member);
}

std::string Quoted(std::string_view text) {
    return DumpJson(Json(text));
}

}  // namespace

std::string EncodeRequest(std::optional<std::int64_t> id, std::string_view op, const Json& args) {
    const std::string head = id ? fmt::format(R"("id":{},)", *id) : "";
    return fmt::format(R"({{{}"op":{},"args":{}}})", head, Quoted(op), DumpJson(args));
}

std::string EncodeResult(std::int64_t id, const Json& result) {
    return fmt::format(R"({{"id":{},"result":{}}})", id, DumpJson(result));
}

std::string EncodeError(std::int64_t id, const ServiceError& error) {
    return fmt::format(R"({{"id":{},"error":{{"code":"{}","message":{}}}}})", id, ToString(error.code),
                       Quoted(error.what()));
}

std::string EncodeEvent(std::string_view event, const Json& data) {
    return fmt::format(R"({{"event":{},"data":{}}})", Quoted(event), DumpJson(data));
}

Json ParseUntrustedJson(std::string_view text) {
    CheckShape(text, kRequestShape);
    return ParseJson(text, kMaxRequestDepth);
}

Json ParseServerJson(std::string_view text) {
    CheckShape(text, kServerShape);
    return ParseJson(text, kMaxAnswerDepth);
}

Request DecodeRequest(std::string_view text) {
    Json json = ParseUntrustedJson(text);
    if (!json.is_object()) throw JsonError("A request is a JSON object.");
    Request request;
    ReadField(json, "id", request.id);
    ReadField(json, "op", request.op);
    if (Json args = TakeMember(json, "args"); !args.is_null()) request.args = std::move(args);
    return request;
}

ServerMessage DecodeServerMessage(std::string_view text) {
    Json json = ParseServerJson(text);
    if (!json.is_object()) throw JsonError("A server message is a JSON object.");
    ServerMessage message;
    ReadField(json, "id", message.id);
    ReadField(json, "event", message.event);
    message.payload = TakeMember(json, message.event.empty() ? "result" : "data");
    if (const Json error = TakeMember(json, "error"); !error.is_null()) {
        std::string code;
        std::string reason;
        ReadField(error, "code", code);
        ReadField(error, "message", reason);
        message.error.emplace(ErrorCodeNamed(code), reason);
    }
    return message;
}

}  // namespace vantor::wire
