#include "support/TestServer.h"

#include <algorithm>

#include "wire/Envelope.h"
#include "wire/messages/PlayerData.h"

namespace vantor::test {

TestClient::TestClient(TestRuntime& test, wire::Endpoint& server, Files* files)
    : link(test.loop, server),
      services({test.loop, test.clock, test.log, files ? *files : ownFiles, test.random}, link, "test") {
    link.conditions().intercept = [this](const std::string& text) { return Intercept(text); };
}

int TestClient::CountCalls(const std::string& name) const {
    return static_cast<int>(std::ranges::count(calls, name));
}

std::optional<std::string> TestClient::Intercept(const std::string& text) {
    wire::Request request;
    try {
        request = wire::DecodeRequest(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (request.op == wire::kPingOperation) return std::nullopt;
    calls.push_back(request.op == wire::CallFunction::kName ? request.args.value("function", "") : request.op);

    Failure& failure = failures_[calls.back()];
    if (failure.count <= 0 || failure.skip-- > 0) return std::nullopt;
    --failure.count;
    return wire::EncodeError(request.id.value_or(0), {wire::ErrorCode::Internal, "Simulated failure."});
}

TestServer::TestServer(TestRuntime& test, server::ServerOptions options) : test_(test), options_(std::move(options)) {
    if (!options_.verifyGamesCode) {
        options_.verifyGamesCode = [](const std::string& code) {
            return code.starts_with("code:") ? std::optional(code.substr(5)) : std::nullopt;
        };
    }
    Start();
}

TestClient& TestServer::AddClient(Files* files) {
    return clients_.emplace_back(test_, *server_, files);
}

TestClient& TestServer::AddPlayer(Files* files) {
    TestClient& client = AddClient(files);
    test_.Await(client.services.InitializeAsync());
    test_.Await(client.services.authentication.SignInAnonymouslyAsync());
    return client;
}

void TestServer::Stop() {
    for (TestClient& client : clients_) client.link.SetServer(nullptr);
    server_.reset();
}

void TestServer::Start() {
    server_ =
        std::make_unique<server::Server>(Runtime{test_.loop, test_.clock, test_.log, test_.files, random_}, options_);
    for (TestClient& client : clients_) client.link.SetServer(server_.get());
}

}  // namespace vantor::test
