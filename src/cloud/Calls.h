// Calls and events as the records of wire/messages/. For the source files of the service clients.
#pragma once

#include "base/Json.h"
#include "cloud/ServiceConnection.h"

namespace vantor::cloud {

// The task belongs to the connection. An answer of the wrong shape fails it with a JsonError.
template <class Operation>
Task<typename Operation::Reply> Call(ServiceConnection& connection, Operation operation) {
    [[maybe_unused]] const Json answer = co_await connection.Call(Operation::kName, ToJson(operation));
    if constexpr (!std::is_void_v<typename Operation::Reply>) co_return FromJson<typename Operation::Reply>(answer);
}

template <class Operation>
void Notify(ServiceConnection& connection, const Operation& operation) {
    connection.Notify(Operation::kName, ToJson(operation));
}

template <class Event>
Connection OnEvent(ServiceConnection& connection, std::function<void(const Event&)> handler) {
    return connection.OnEvent(Event::kName,
                              [handler = std::move(handler)](const Json& data) { handler(FromJson<Event>(data)); });
}

}  // namespace vantor::cloud
