/*
 * Finds the handler for an operation by its name, or for a web request by its method and path, and
 * runs it. Cloud functions have a table of their own behind one operation, so a call to one passes
 * the sign-in check in Dispatch before its module and function are looked up. Refusals leave as
 * ServiceError, which Sessions turns into an error answer.
 */
#include "server/core/Dispatcher.h"

#include "wire/Envelope.h"
#include "wire/Limits.h"
#include "wire/messages/PlayerData.h"

namespace vantor::server {

Dispatcher::Dispatcher() {
    operations_[std::string(wire::kPingOperation)] = {[](const Caller&, const Json&) { return Json::object(); },
                                                      OpenTo::Anyone};
    // Without an OpenTo here, the default applies: cloud functions are for signed-in players.
    operations_[wire::CallFunction::kName] = {
        [this](const Caller& caller, const Json& args) { return CallFunction(caller, args); }};
}

void Dispatcher::HandleWeb(std::string method, std::string path, WebHandler handler) {
    pages_[{std::move(method), std::move(path)}] = std::move(handler);
}

Json Dispatcher::Dispatch(const Caller& caller, const std::string& op, const Json& args) const {
    const auto found = operations_.find(op);
    Require(found != operations_.end(), ErrorCode::UnknownOperation, "There is no such operation.");
    Require(found->second.openTo == OpenTo::Anyone || !caller.playerId.empty(), ErrorCode::NotSignedIn,
            "The player is not signed in.");
    // A JsonError becomes the caller's BadRequest, while a ServiceError passes through unchanged.
    try {
        return found->second.handler(caller, args);
    } catch (const JsonError& error) {
        throw ServiceError(ErrorCode::BadRequest, error.what());
    }
}

Json Dispatcher::CallFunction(const Caller& caller, const Json& args) const {
    const auto call = FromJson<wire::CallFunction>(args);
    const auto found = functions_.find({call.module, call.function});
    Require(found != functions_.end(), ErrorCode::NotFound, "There is no such cloud function.");
    return found->second(caller, call.arguments);
}

wire::HttpResponse Dispatcher::Serve(const wire::HttpRequest& request) const {
    if (request.body.size() > wire::kMaxHttpUploadBytes) return {413, "text/plain", "The upload is too large.\n"};
    // The query is no part of the key: "/a?b=1" finds "/a". Without a "?" find gives npos, and
    // substr keeps the whole target.
    const auto found = pages_.find({request.method, request.target.substr(0, request.target.find('?'))});
    return found != pages_.end() ? found->second(request) : wire::HttpResponse{404, "text/plain", "Not found.\n"};
}

}  // namespace vantor::server
