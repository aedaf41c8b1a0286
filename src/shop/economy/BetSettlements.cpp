#include "shop/economy/BetSettlements.h"

#include <algorithm>
#include <limits>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "cloud/Services.h"

namespace vantor {
namespace {

// Drawn from the system rather than the game's seeded source: a run replayed from the same seed must not repeat an
// id that the server has already applied, and the game's own chances stay as they were.
std::string NewSettlementId() {
    return ToHex(SecureRandomBytes(16));
}

bool IsSendable(const PendingSettlement& settlement) {
    return !settlement.id.empty() && settlement.id.size() <= 64 &&
           settlement.amount >= std::numeric_limits<std::int32_t>::min() &&
           settlement.amount <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

BetSettlements::BetSettlements(cloud::Services& services, std::function<void(std::int64_t)> settled)
    : TaskOwner(services.runtime.loop), services_(services), settled_(std::move(settled)) {
    Load();
}

void BetSettlements::Add(std::int64_t amount) {
    file_.pending.push_back({NewSettlementId(), amount});
    Save();
}

Task<> BetSettlements::SendPending() {
    const Semaphore::Permit permit = co_await sending_.Acquire();
    const Log& log = loop().log();
    while (!file_.pending.empty()) {
        const PendingSettlement next = file_.pending.front();
        std::int64_t balance = 0;
        try {
            const Json answer = co_await services_.functions.CallEndpointAsync(
                "adjustCurrency", Json{{"currencyId", "GOLD"}, {"amount", next.amount}, {"settlementId", next.id}});
            balance = answer.at("newBalance").get<std::int64_t>();
        } catch (const std::exception& error) {
            log.Warning("[EconomyManager] Settling the bet of {} GOLD failed; it is kept and sent again in {} s: {}",
                        next.amount, kRetrySeconds, error.what());
            RetryLater();
            co_return;
        }
        std::erase_if(file_.pending, [&next](const PendingSettlement& entry) { return entry.id == next.id; });
        Save();
        log.Info("[EconomyManager] The bet of {} GOLD is settled; the balance is {}.", next.amount, balance);
        settled_(balance);
    }
}

Task<> BetSettlements::RetryLater() {
    if (retryScheduled_) co_return;
    retryScheduled_ = true;
    co_await loop().DelayRealtime(kRetrySeconds);
    retryScheduled_ = false;
    co_await SendPending();
}

void BetSettlements::Load() {
    const Log& log = loop().log();
    std::optional<std::string> text;
    try {
        text = services_.runtime.files.Read(FileName);
        if (!text) return;
        file_ = FromJson<PendingSettlementsFile>(ParseJson(*text));
        if (std::ranges::all_of(file_.pending, IsSendable)) {
            if (!file_.pending.empty())
                log.Info("[EconomyManager] Bets still to be settled: {}.", file_.pending.size());
            return;
        }
        log.Error("[EconomyManager] {} holds a settlement that cannot be sent.", FileName);
    } catch (const std::exception& error) {
        log.Error("[EconomyManager] {} cannot be read: {}", FileName, error.what());
    }
    file_ = {};
    // Without a text the file could not be read at all.
    leaveFileAlone_ = !text || !SetAside(*text);
}

void BetSettlements::Save() const {
    if (leaveFileAlone_) {
        return loop().log().Error(
            "[EconomyManager] {} is left as it is, as it could not be read or kept aside; the "
            "bets of this run are kept in memory only.",
            FileName);
    }
    try {
        services_.runtime.files.Write(FileName, DumpJson(ToJson(file_)));
    } catch (const std::exception& error) {
        loop().log().Error("[EconomyManager] {} cannot be written, so a restart would lose the bets in it: {}",
                           FileName, error.what());
    }
}

// Nothing is sent from a damaged file, and nothing overwrites it either: it stays for a person to look at.
bool BetSettlements::SetAside(const std::string& content) const {
    Files& files = services_.runtime.files;
    try {
        const std::string name = vantor::SetAside(files, FileName, content);
        loop().log().Warning("[EconomyManager] The unreadable settlements are kept as {}", files.PathOf(name));
        return true;
    } catch (const std::exception& error) {
        loop().log().Error("[EconomyManager] Setting the unreadable settlements aside failed: {}", error.what());
        return false;
    }
}

}  // namespace vantor
