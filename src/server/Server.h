// The player services, without a transport: a listener or an in-memory link brings it connections and web requests.
#pragma once

#include <memory>

#include "base/Runtime.h"
#include "server/ServerOptions.h"
#include "wire/Transport.h"

namespace vantor::server {

struct ServiceContext;

class Server final : public wire::Endpoint {
public:
    // Throws when the database cannot be opened.
    Server(Runtime runtime, ServerOptions options);
    ~Server() override;

    const ServiceContext& context() const;

    Loop& ServerLoop() override;
    void Accept(std::unique_ptr<wire::Channel> channel) override;
    wire::HttpResponse Serve(const wire::HttpRequest& request) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vantor::server
