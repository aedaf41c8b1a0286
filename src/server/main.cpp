// vantor-server: the player services as a program of their own.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/DiskFiles.h"
#include "server/Server.h"
#include "wire/sockets/Listener.h"

namespace vantor::server {
namespace {

struct Arguments {
    std::string listen = "127.0.0.1:7770";
    std::string dataDir;
    std::string configFile;
    wire::ListenOptions listenOptions;
};

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/vantor-server";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/vantor-server";
}

void Describe(CLI::App& cli, Arguments& arguments) {
    wire::ListenOptions& listen = arguments.listenOptions;
    cli.add_option("--listen", arguments.listen, "Where to listen; port 0 picks one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    cli.add_option("--data-dir", arguments.dataDir, "Where the database is kept")
        ->type_name("DIR")
        ->default_val(DefaultDataDir());
    cli.add_option("--config", arguments.configFile, "Remote config, game config and economy")->type_name("FILE");
    auto* cert = cli.add_option("--cert", listen.certificateFile, "Certificate chain (PEM)")->type_name("FILE");
    auto* key = cli.add_option("--key", listen.keyFile, "Its private key (PEM)")->type_name("FILE");
    cert->needs(key);
    key->needs(cert);
    cli.add_flag("--allow-plaintext", listen.allowPlaintext, "Listen beyond loopback without TLS");
    cli.set_version_flag("--version", "vantor-server " VANTOR_SERVER_VERSION);
}

ServerConfig LoadConfig(const std::string& file) {
    if (file.empty()) return {};
    const auto text = ReadFileAt(file);
    if (!text) throw ConfigError(file + ": there is no such file");
    try {
        return ParseServerConfig(*text);
    } catch (const ConfigError& error) {
        throw ConfigError(file + ": " + error.what());
    }
}

// What the server keeps for itself of its descriptors: the database and its log, the port, the console.
constexpr rlim_t kDescriptorsKept = 64;

// Every player takes one, and the usual soft limit is 1024. Gives how many connections may be open at once: no more
// than `wanted` (0: as many as the descriptors allow), and fewer than the descriptors, so that with the port full the
// server can still take the next connection in, and make room for it, rather than leave it waiting.
int UseAllDescriptors(int wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur == RLIM_INFINITY) return wanted;
    const auto fits =
        static_cast<int>(std::clamp<rlim_t>(limit.rlim_cur, 2 * kDescriptorsKept, INT_MAX) - kDescriptorsKept);
    return wanted == 0 ? fits : std::min(wanted, fits);
}

// Holds the signals back, so that the main loop can ask for them and end in good order.
class StopSignals {
public:
    StopSignals() {
        ::sigemptyset(&signals_);
        ::sigaddset(&signals_, SIGINT);
        ::sigaddset(&signals_, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &signals_, nullptr);
    }

    bool Arrived() const {
        const timespec atOnce{};
        return ::sigtimedwait(&signals_, nullptr, &atOnce) > 0;
    }

private:
    sigset_t signals_;
};

void Run(Arguments arguments) {
    const wire::Address address = wire::ParseHostAndPort(arguments.listen);
    arguments.listenOptions.host = address.host;
    arguments.listenOptions.port = address.port;
    const ServerConfig config = LoadConfig(arguments.configFile);
    arguments.listenOptions.limits = config.limits.connections;
    arguments.listenOptions.limits.total = UseAllDescriptors(config.limits.connections.total);
    std::signal(SIGPIPE, SIG_IGN);

    Log log;
    log.AddSink(ConsoleSink(LogLevel::Warning));
    SystemClock clock;
    DiskFiles files(arguments.dataDir);
    Random random = Random::Unpredictable();
    Loop loop(clock, log);
    wire::Network network(loop);
    Server server({loop, clock, log, files, random}, {files.PathOf(kDatabaseFile), config});
    const wire::Listener listener(network, server, arguments.listenOptions);

    const StopSignals stop;
    std::printf("listening on %s\n", listener.address().Url().c_str());
    std::fflush(stdout);
    while (!stop.Arrived()) {
        network.Wait(loop.IdleSeconds());
        loop.Tick();
    }
    loop.Close();
}

}  // namespace
}  // namespace vantor::server

int main(int argc, char** argv) {
    CLI::App cli("The player services of Vantor.", "vantor-server");
    vantor::server::Arguments arguments;
    vantor::server::Describe(cli, arguments);
    CLI11_PARSE(cli, argc, argv);
    try {
        vantor::server::Run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantor-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
