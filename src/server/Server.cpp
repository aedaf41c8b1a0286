/*
 * Builds the player services around one database, dispatcher and session set, and passes the
 * transport's traffic on to them. Connections go to the sessions; web requests must first pass the
 * address limit and then go to the dispatcher. The services share one context, and some are also
 * handed other services they work with.
 */
#include "server/Server.h"

#include "server/core/ServiceContext.h"
#include "server/services/AnalyticsService.h"
#include "server/services/AuthService.h"
#include "server/services/ChallengePushService.h"
#include "server/services/CloudSaveService.h"
#include "server/services/ConfigService.h"
#include "server/services/EconomyService.h"
#include "server/services/ExplainerService.h"
#include "server/services/LeaderboardService.h"
#include "server/services/LobbyService.h"
#include "server/services/RelayService.h"

namespace vantor::server {

struct Server::State {
    // The initializers below read the member options, since the parameter has been moved from by
    // then.
    State(Runtime runtime, ServerOptions options) : runtime(runtime), options(std::move(options)) {}

    Runtime runtime;
    ServerOptions options;
    // Members are built in this order and destroyed in reverse, so what a member is given must
    // stand above it: the context needs database, dispatcher and sessions, and challengePush needs
    // auth, cloudSave and lobbies.
    Database database{options.databasePath};
    Dispatcher dispatcher;
    Sessions sessions{runtime, dispatcher, options.config.limits};
    ServiceContext context{runtime, database, dispatcher, sessions};

    AuthService auth{context, options.verifyGamesCode, options.config.limits};
    CloudSaveService cloudSave{context};
    ConfigService config{context, options.config};
    AnalyticsService analytics{context};
    LobbyService lobbies{context};
    RelayService relay{context, lobbies};
    ChallengePushService challengePush{context, auth, cloudSave, lobbies};
    EconomyService economy{context, options.config.economy};
    LeaderboardService leaderboards{context, auth};
    ExplainerService explainer{context};
};

Server::Server(Runtime runtime, ServerOptions options) : state_(std::make_unique<State>(runtime, std::move(options))) {}

// Defined here because unique_ptr can delete State only where the type is complete.
Server::~Server() = default;

const ServiceContext& Server::context() const {
    return state_->context;
}

Loop& Server::ServerLoop() {
    return state_->runtime.loop;
}

void Server::Accept(std::unique_ptr<wire::Channel> channel) {
    state_->sessions.Accept(std::move(channel));
}

wire::HttpResponse Server::Serve(const wire::HttpRequest& request) {
    // An upload is a write to the database, so a web request costs its address as much as a call does.
    if (!state_->sessions.TakeFromAddress(request.from)) {
        return {429, "text/plain", "Too many requests come from this address. Wait a minute.\n"};
    }
    // An exception derived from std::exception ends here as a logged 500 and does not reach the
    // transport.
    try {
        return state_->dispatcher.Serve(request);
    } catch (const std::exception& error) {
        state_->runtime.log.Error("[Server] A web request failed: {}", error.what());
        return {500, "text/plain", "The server could not carry out the request.\n"};
    }
}

}  // namespace vantor::server
