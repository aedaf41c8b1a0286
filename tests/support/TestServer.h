// The real server and real service clients, joined by in-memory links on the virtual clock.
//
//     TestRuntime test;
//     TestServer server(test);
//     TestClient& anna = server.AddPlayer();                    // signed in, with files of her own
//     test.Await(anna.services.cloudSave.SaveAsync(items));
//
// A test program that uses it links vantor_cloud and vantor_server.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include "cloud/Services.h"
#include "server/Server.h"
#include "support/TestRuntime.h"
#include "wire/MemoryLink.h"

namespace vantor::test {

// One device. `link.conditions()` delays or silences it, and `link.Cut()` breaks its connection.
class TestClient {
public:
    // `files` null gives it a data folder of its own.
    TestClient(TestRuntime& test, wire::Endpoint& server, Files* files);

    const std::string& Id() const { return services.authentication.PlayerId(); }

    // Refuses calls of an operation ("cloudSave.save") or a cloud function ("adjustCurrency") before they reach the
    // server: `count` of them, after letting `skip` through.
    void Fail(const std::string& name, int count = 1'000'000, int skip = 0) { failures_[name] = {count, skip}; }
    void StopFailing() { failures_.clear(); }
    int CountCalls(const std::string& name) const;

    MemoryFiles ownFiles;
    // Operations and cloud functions in the order sent, without pings.
    std::vector<std::string> calls;
    wire::MemoryLink link;
    cloud::Services services;

private:
    struct Failure {
        int count = 0;
        int skip = 0;
    };

    std::optional<std::string> Intercept(const std::string& text);

    std::map<std::string, Failure> failures_;
};

class TestServer {
public:
    // Unless the options say otherwise, the games code "code:X" proves the account X.
    explicit TestServer(TestRuntime& test, server::ServerOptions options = {});

    // Not yet signed in. Given the files of an earlier client, it is that device after a restart.
    TestClient& AddClient(Files* files = nullptr);
    TestClient& AddPlayer(Files* files = nullptr);

    // Only a database in a file keeps its content over a restart.
    void Stop();
    void Start();

    server::Server& Get() { return *server_; }

private:
    TestRuntime& test_;
    server::ServerOptions options_;
    Random random_{0x5e4e4};
    std::unique_ptr<server::Server> server_;
    std::list<TestClient> clients_;
};

// The code of the ServiceError that a task ends with, by name; "" when it succeeds.
template <class T>
std::string RefusalOf(TestRuntime& test, const Task<T>& task) {
    try {
        test.Await(task);
        return "";
    } catch (const wire::ServiceError& error) {
        return std::string(ToString(error.code));
    }
}

}  // namespace vantor::test
