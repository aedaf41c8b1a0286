// One allowance for each address of the server's clients: see base/Allowance.h for one of them.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/Allowance.h"

namespace vantor::server {

// One allowance for each address. Those that have filled up again are forgotten, so a stream of addresses that each
// ask once holds no more than a minute of them.
class Allowances {
public:
    explicit Allowances(int perMinute) : perMinute_(perMinute) {}

    bool Take(const std::string& key, double now, double amount = 1) {
        if (perMinute_ == 0) return true;
        if (byKey_.size() >= 2 * keptAfterPruning_) Prune(now);
        return byKey_[key].Take(now, perMinute_, amount);
    }
    bool Has(const std::string& key, double now, double amount = 1) const {
        const auto found = byKey_.find(key);
        return found != byKey_.end() ? found->second.Has(now, perMinute_, amount)
                                     : Allowance().Has(now, perMinute_, amount);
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
