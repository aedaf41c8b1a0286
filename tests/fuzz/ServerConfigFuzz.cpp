// The server's config file. It may be refused with a ConfigError that names the fault, and nothing else.
#include "FuzzWorld.h"
#include "base/Json.h"
#include "server/ServerConfig.h"

using namespace vantor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const server::ServerConfig config = server::ParseServerConfig(fuzz::AsText(data, size));
        // What was accepted is accepted again as it was written.
        const server::ServerConfig again = server::ParseServerConfig(DumpJson(ToJson(config)));
        if (DumpJson(ToJson(again)) != DumpJson(ToJson(config))) __builtin_trap();
    } catch (const server::ConfigError&) {
    }
    return 0;
}
