// Something that exists on every peer under the same name, with remote calls and replicated values:
//
//     NetworkObject object{network, "Door"};
//     RemoteCall<int> knock = object.Register<int>(17, "Knock", CallPermission::AnyPeerToHost,
//                                                  [this](ClientId sender, int times) { ... });
//     knock(3);
//
// Arguments and values are bool, int, std::uint64_t, std::string, or an optional of one of them. A call that is meant
// for the calling peer too runs there before it returns, after it was sent to the others. A call that is malformed
// (bytes after its arguments included), unknown or not permitted is logged and dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "cloud/peer/Packet.h"

namespace vantor::cloud {

class PeerNetwork;

using ClientId = std::uint64_t;

enum class CallPermission {
    HostToAll,
    AnyPeerToHost,
    OwnerToHost,
};

template <class... Args>
using RemoteCall = std::function<void(const Args&...)>;

class NetworkObject {
public:
    // A player object has an owner; any other object belongs to the host.
    NetworkObject(PeerNetwork& network, std::string name, std::optional<ClientId> owner = {});
    NetworkObject(const NetworkObject&) = delete;
    NetworkObject& operator=(const NetworkObject&) = delete;
    virtual ~NetworkObject();

    const std::string& Name() const { return name_; }
    ClientId OwnerClientId() const;
    bool IsOwner() const;

    // Gives the function that sends the call. `body` runs where the call is received.
    template <class... Args>
    RemoteCall<Args...> Register(std::uint32_t id, std::string name, CallPermission permission,
                                 std::type_identity_t<std::function<void(ClientId sender, Args...)>> body) {
        AddCall(id, {std::move(name), permission, [body = std::move(body)](ClientId sender, PacketReader& reader) {
                         // Braces fix the order of the reads.
                         std::tuple<ClientId, Args...> arguments{sender, reader.Take<Args>()...};
                         reader.ExpectEnd();
                         std::apply(body, std::move(arguments));
                     }});
        return [this, id](const Args&... arguments) { Invoke(id, Pack(arguments...)); };
    }

protected:
    // A player object has appeared on this peer.
    virtual void OnNetworkSpawn() {}

private:
    friend class PeerNetwork;
    template <class T>
    friend class Replicated;

    struct Call {
        std::string name;
        CallPermission permission;
        std::function<void(ClientId, PacketReader&)> run;
    };
    struct Value {
        std::function<std::string()> pack;
        std::function<void(PacketReader&)> unpack;
    };

    void AddCall(std::uint32_t id, Call call);
    bool Permits(const Call& call, ClientId sender) const;
    void Invoke(std::uint32_t id, const std::string& arguments);
    void ReceiveCall(ClientId sender, std::uint64_t id, const std::string& arguments);
    bool MayWrite(const std::string& valueName) const;
    void Publish(const std::string& valueName);
    void ReceiveValue(const std::string& valueName, const std::string& bytes);

    PeerNetwork& network_;
    std::weak_ptr<void> networkLifetime_;
    std::string name_;
    std::optional<ClientId> owner_;
    std::map<std::uint64_t, Call> calls_;
    std::map<std::string, Value> values_;
};

// A member of a NetworkObject that only the host writes and every peer reads. Newcomers get its current state.
template <class T>
class Replicated {
public:
    Replicated(NetworkObject& object, std::string name) : object_(object), name_(std::move(name)) {
        object.values_[name_] = {[this] { return Pack(value_); },
                                 [this](PacketReader& reader) {
                                     T value = reader.Take<T>();
                                     reader.ExpectEnd();
                                     value_ = std::move(value);
                                 }};
    }
    Replicated(const Replicated&) = delete;
    Replicated& operator=(const Replicated&) = delete;

    const T& Get() const { return value_; }
    void Set(T value) {
        if (!object_.MayWrite(name_) || value == value_) return;
        value_ = std::move(value);
        object_.Publish(name_);
    }

private:
    NetworkObject& object_;
    std::string name_;
    T value_{};
};

}  // namespace vantor::cloud
