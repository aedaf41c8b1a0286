// Real sockets on loopback. The loop's clock stands still, and a test waits only for traffic.
#pragma once

#include <gtest/gtest.h>

#include <list>

#include "base/Json.h"
#include "cloud/Services.h"
#include "server/Server.h"
#include "server/core/ServiceContext.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"
#include "wire/sockets/Listener.h"
#include "wire/sockets/SocketLink.h"

namespace vantor::test {

// Joins the loop, clock, log and random source of TestRuntime with one network, which every device
// shares. Nothing moves unless a test turns the loop, which PollUntil does.
struct SocketFixture : testing::Test, TestRuntime {
    struct Device {
        Device(SocketFixture& test, const std::string& url, const std::string& caFile)
            : link(test.network, wire::ParseServerUrl(url), caFile),
              services({test.loop, test.clock, test.log, files, test.random}, link, url) {}

        const std::string& Id() const { return services.authentication.PlayerId(); }

        // Members are built in this order: services uses both files and link, so it comes last and
        // is destroyed first.
        MemoryFiles files;
        wire::SocketLink link;
        cloud::Services services;
    };

    // Ticks before it first looks at the condition, then waits up to 0.05 seconds for traffic
    // between ticks. The limit of 60 seconds needs a clock of its own, as the loop's would never
    // reach it.
    void PollUntil(const std::function<bool()>& condition) {
        const SystemClock patience;
        for (loop.Tick(); !condition(); loop.Tick()) {
            if (patience.Now() > 60) throw std::logic_error("Nothing came of it.");
            network.Wait(0.05);
        }
    }

    template <class T>
    T Finish(const Task<T>& task) {
        // A failed task throws from Result, which is how the error reaches Outcome.
        task.Observe();
        PollUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    Device& AddDevice(const std::string& url, const std::string& caFile = "") {
        return devices.emplace_back(*this, url, caFile);
    }
    Device& AddPlayer(const std::string& url, const std::string& caFile = "") {
        Device& device = AddDevice(url, caFile);
        Finish(device.services.authentication.SignInAnonymouslyAsync());
        return device;
    }

    Json Call(Device& device, const std::string& op, const Json& args = Json::object()) {
        return Finish(device.services.connection.Call(op, args));
    }

    // The answer as text, or the code and message of the failure.
    std::string Outcome(Device& device, const std::string& op, const Json& args = Json::object()) {
        // Only a ServiceError becomes text. Running out of patience in PollUntil still ends the
        // test.
        try {
            return DumpJson(Call(device, op, args));
        } catch (const wire::ServiceError& error) {
            return fmt::format("{}: {}", ToString(error.code), error.what());
        }
    }

    // A self-signed certificate for "localhost" in <name>.pem, with its key in <name>.key.
    std::string MakeCertificate(const std::string& name) const {
        // The name goes into the subject only; the alternative name is "localhost" for every
        // certificate, so two of them differ by key and subject but fit the same host.
        const std::string base = folder.Path() + "/" + name;
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN={} "
            "-addext subjectAltName=DNS:localhost -out '{}.pem' -keyout '{}.key' 2>/dev/null",
            name, base, base);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return base;
    }

    TempFolder folder;
    wire::Network network{loop};
    // A list, because tests keep references to devices while more are added, and a vector would
    // move them.
    std::list<Device> devices;
};

// With a server in this process, and one player on it.
struct ListeningFixture : SocketFixture {
    // The order matters: the listener needs the server, the URL needs the listener's port, and
    // signing Anna in needs all of them running.
    server::Server server{runtime, {}};
    wire::Listener listener{network, server, {}};
    const std::string url = listener.address().Url();
    Device& anna = AddPlayer(url);
};

}  // namespace vantor::test
