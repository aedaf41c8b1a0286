// The frame of every message, read as the server reads a request and as a client reads what the server sends.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wire/Envelope.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const wire::Request request = wire::DecodeRequest(text);
        // What was read must survive its own encoding.
        const wire::Request again = wire::DecodeRequest(wire::EncodeRequest(request.id, request.op, request.args));
        if (again.id != request.id || again.op != request.op || again.args != request.args) __builtin_trap();
    } catch (const JsonError&) {
    }
    try {
        const wire::ServerMessage message = wire::DecodeServerMessage(text);
        if (!message.event.empty()) wire::DecodeServerMessage(wire::EncodeEvent(message.event, message.payload));
        if (message.error) wire::DecodeServerMessage(wire::EncodeError(message.id, *message.error));
    } catch (const JsonError&) {
    }
    return 0;
}
