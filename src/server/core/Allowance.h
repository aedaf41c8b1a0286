// How much one client may ask of the server: so much a minute, in bursts of up to a minute's worth.
//
// A bucket that holds a minute's worth and fills up again evenly, so that a player's burst at start-up costs nothing
// later, while a client that asks without pause gets its share of a minute and no more.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>

namespace vantor::server {

class Allowance {
public:
    // Takes one unless the allowance is used up. A limit of 0 is none.
    bool Take(double now, int perMinute) {
        if (perMinute == 0) return true;
        Refill(now, perMinute);
        if (used_ + 1 > perMinute) return false;
        used_ += 1;
        return true;
    }

    // Whether it has filled up again, and so need not be kept.
    bool IsFull(double now, int perMinute) const { return UsedAt(now, perMinute) == 0; }

private:
    double UsedAt(double now, int perMinute) const { return std::max(0.0, used_ - (now - since_) * perMinute / 60); }
    void Refill(double now, int perMinute) {
        used_ = UsedAt(now, perMinute);
        since_ = now;
    }

    double used_ = 0;
    double since_ = 0;
};

// One allowance for each address. Those that have filled up again are forgotten, so a stream of addresses that each
// ask once holds no more than a minute of them.
class Allowances {
public:
    explicit Allowances(int perMinute) : perMinute_(perMinute) {}

    bool Take(const std::string& key, double now) {
        if (perMinute_ == 0) return true;
        if (byKey_.size() >= 2 * keptAfterPruning_) Prune(now);
        return byKey_[key].Take(now, perMinute_);
    }

private:
    static constexpr std::size_t kFewest = 64;

    void Prune(double now) {
        std::erase_if(byKey_, [&](const auto& entry) { return entry.second.IsFull(now, perMinute_); });
        keptAfterPruning_ = std::max(byKey_.size(), kFewest);
    }

    int perMinute_;
    std::unordered_map<std::string, Allowance> byKey_;
    std::size_t keptAfterPruning_ = kFewest;
};

}  // namespace vantor::server
