#include "wire/Envelope.h"

#include <fmt/core.h>

#include "wire/Limits.h"

namespace vantor::wire {
namespace {

// An answer wraps what a request brought in a few more levels.
constexpr int kMaxAnswerDepth = kMaxRequestDepth + 8;

std::size_t CountMembers(std::string_view text) {
    std::size_t count = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') inString = !inString;
        if (inString && text[i] == '\\')
            ++i;
        else if (!inString && text[i] == ':')
            ++count;
    }
    return count;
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
    if (text.size() > kMaxRequestBytes) throw JsonError("The message is too large.");
    // An ordered object finds its keys by searching, so parsing a huge one would take quadratic time.
    if (CountMembers(text) > kMaxRequestMembers) throw JsonError("The message has too many members.");
    return ParseJson(text, kMaxRequestDepth);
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
    Json json = ParseJson(text, kMaxAnswerDepth);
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
