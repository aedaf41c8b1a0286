// The tables that lead from an operation, a cloud function or a web path to the service that registered it.
//
// A handler runs to its end before the next call is looked at. It answers by returning, and refuses by throwing a
// wire::ServiceError (see wire::Require). Arguments of the wrong shape never reach it; absent ones have their defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/Json.h"
#include "wire/ServiceError.h"
#include "wire/Transport.h"

namespace vantor::server {

using wire::ErrorCode;
using wire::Require;
using wire::ServiceError;

using SessionId = std::uint64_t;

// Who is calling. It comes from the connection, never from the message.
struct Caller {
    // Empty only in an operation that is open to anyone.
    std::string playerId;
    SessionId session = 0;
};

enum class OpenTo { SignedInPlayers, Anyone };

class Dispatcher {
public:
    using Handler = std::function<Json(const Caller&, const Json& args)>;
    using WebHandler = std::function<wire::HttpResponse(const wire::HttpRequest&)>;

    Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // dispatcher.Handle(*this, &NameService::Update), for `Reply Update(const Caller&, const Operation&)`.
    template <class Service, class Reply, class Operation>
    void Handle(Service& service, Reply (Service::*method)(const Caller&, const Operation&),
                OpenTo openTo = OpenTo::SignedInPlayers) {
        static_assert(std::is_same_v<Reply, typename Operation::Reply>);
        operations_[Operation::kName] = {Typed(service, method), openTo};
    }

    // A cloud function, with records for its arguments and its answer. A script has the module "".
    template <class Service, class Reply, class Arguments>
    void HandleFunction(std::string module, std::string function, Service& service,
                        Reply (Service::*method)(const Caller&, const Arguments&)) {
        functions_[{std::move(module), std::move(function)}] = Typed(service, method);
    }

    void HandleWeb(std::string method, std::string path, WebHandler handler);

    Json Dispatch(const Caller& caller, const std::string& op, const Json& args) const;
    wire::HttpResponse Serve(const wire::HttpRequest& request) const;

private:
    struct Registered {
        Handler handler;
        OpenTo openTo = OpenTo::SignedInPlayers;
    };

    template <class Service, class Reply, class Arguments>
    static Handler Typed(Service& service, Reply (Service::*method)(const Caller&, const Arguments&)) {
        return [&service, method](const Caller& caller, const Json& args) {
            if constexpr (std::is_void_v<Reply>) {
                (service.*method)(caller, FromJson<Arguments>(args));
                return Json::object();
            } else {
                return ToJson((service.*method)(caller, FromJson<Arguments>(args)));
            }
        };
    }

    Json CallFunction(const Caller& caller, const Json& args) const;

    std::map<std::string, Registered> operations_;
    std::map<std::pair<std::string, std::string>, Handler> functions_;
    std::map<std::pair<std::string, std::string>, WebHandler> pages_;
};

}  // namespace vantor::server
