// A list of callbacks, called in the order in which they were connected.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantor {

// Keeps a callback connected until it is destroyed or reset. It may outlive what it is connected to.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    // `forget` runs when a connected callback is disconnected, so that its holder can let go of it at once.
    explicit Connection(std::shared_ptr<bool> connected, std::function<void()> forget = nullptr)
        : connected_(std::move(connected)), forget_(std::move(forget)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&& other) noexcept {
        Disconnect();
        connected_ = std::move(other.connected_);
        forget_ = std::move(other.forget_);
        return *this;
    }
    ~Connection() { Disconnect(); }

    bool IsConnected() const { return connected_ && *connected_; }
    void Disconnect() {
        if (!connected_) return;
        const bool wasConnected = std::exchange(*std::exchange(connected_, nullptr), false);
        if (auto forget = std::exchange(forget_, nullptr); forget && wasConnected) forget();
    }
    // Leaves the callback connected for good: for a listener that lives at least as long as the signal.
    void Release() {
        connected_.reset();
        forget_ = nullptr;
    }

private:
    std::shared_ptr<bool> connected_;
    std::function<void()> forget_;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(std::function<void(Args...)> callback) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>(Slot{std::move(callback)}));
        return Connection(std::shared_ptr<bool>(slot, &slot->connected));
    }

    // A callback connected meanwhile is not called; one disconnected meanwhile is skipped.
    void Emit(Args... args) const {
        if (slots_.empty()) return;
        const auto slots = slots_;
        for (const auto& slot : slots) {
            if (slot->connected) slot->callback(args...);
        }
    }

private:
    struct Slot {
        std::function<void(Args...)> callback;
        bool connected = true;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace vantor
