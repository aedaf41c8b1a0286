/*
 * Holds a queue of bet settlements in memory, writes it to a JSON file after each change, and
 * posts the entries one by one to a server function. The constructor loads the file and sorts out
 * entries that cannot be sent. SendPending works on the front entry and removes it only after an
 * answer with a balance, which then goes to the callback; a failure leaves the entry in place and
 * starts a delayed round. If loading can neither read the file nor copy it aside, a flag blocks
 * every later write.
 */
#include "shop/economy/BetSettlements.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/Files.h"
#include "base/Json.h"
#include "cloud/Services.h"

namespace vantor {
namespace {

// Checks entries read from the file: an id of 1 to 64 bytes and an amount that fits 32 bits, so
// 2147483647 passes and 2147483648 does not.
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

void BetSettlements::Add(std::string id, std::int64_t amount) {
    // The id alone decides: a second call with another amount is dropped too, and the first amount
    // stands.
    if (std::ranges::any_of(file_.pending, [&id](const PendingSettlement& entry) { return entry.id == id; })) {
        return loop().log().Info("[EconomyManager] The bet {} is on its way already.", id);
    }
    file_.pending.push_back({std::move(id), amount});
    Save();
}

Task<> BetSettlements::SendPending() {
    // Held until the coroutine ends. Without it two rounds could send the same front entry; a
    // second caller waits and then goes on with whatever is left.
    const Semaphore::Permit permit = co_await sending_.Acquire();
    const Log& log = loop().log();
    while (!file_.pending.empty()) {
        // A copy, because Add may grow the vector during the call below and leave a reference
        // dangling.
        const PendingSettlement next = file_.pending.front();
        std::int64_t balance = 0;
        try {
            const Json answer = co_await services_.functions.CallEndpointAsync(
                "adjustCurrency", Json{{"currencyId", "GOLD"}, {"amount", next.amount}, {"settlementId", next.id}});
            // An answer without "newBalance" throws here and counts as a failure, so the entry
            // stays and goes out again under the same id.
            balance = answer.at("newBalance").get<std::int64_t>();
        } catch (const std::exception& error) {
            log.Warning("[EconomyManager] Settling the bet of {} GOLD failed; it is kept and sent again in {} s: {}",
                        next.amount, kRetrySeconds, error.what());
            // Not awaited: this round must end and give back its permit, which the retry needs
            // later.
            RetryLater();
            co_return;
        }
        // The entry leaves memory and file only after the answer. If the program stops before the
        // save, the next run sends it once more with the same id.
        std::erase_if(file_.pending, [&next](const PendingSettlement& entry) { return entry.id == next.id; });
        Save();
        log.Info("[EconomyManager] The bet of {} GOLD is settled; the balance is {}.", next.amount, balance);
        settled_(balance);
    }
}

Task<> BetSettlements::RetryLater() {
    // Several failures within the delay share one timer.
    if (retryScheduled_) co_return;
    retryScheduled_ = true;
    co_await loop().DelayRealtime(kRetrySeconds);
    // Cleared before sending, so that a failure in the new round can schedule the next one.
    retryScheduled_ = false;
    co_await SendPending();
}

// Each settlement stands on its own: one that cannot be sent is set aside, and those beside it are kept and sent.
void BetSettlements::Load() {
    const Log& log = loop().log();
    std::optional<std::string> text;
    Json entries;
    try {
        text = services_.runtime.files.Read(FileName);
        // No text and no exception means there is nothing left from an earlier run, and later
        // saves may write the file.
        if (!text) return;
        entries = ParseJson(*text).at("pending");
        if (!entries.is_array()) throw JsonError("\"pending\" is no list");
    } catch (const std::exception& error) {
        // If the text was read but not understood, a successful copy keeps the flag clear and the
        // next Save replaces the file. If reading itself threw, there is nothing to copy and the
        // file stays untouched.
        log.Error("[EconomyManager] {} cannot be read: {}", FileName, error.what());
        // Without a text the file could not be read at all.
        leaveFileAlone_ = !text || !SetAside(*text);
        return;
    }

    Json unsendable = Json::array();
    std::string firstFault;
    // With three entries of which the second has an empty id, the first and third join the queue
    // in order, and the log names "entry 2".
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Json& entry = entries[index];
        try {
            PendingSettlement settlement = FromJson<PendingSettlement>(entry);
            if (!IsSendable(settlement)) throw JsonError("its id or its amount is out of range");
            file_.pending.push_back(std::move(settlement));
        } catch (const std::exception& error) {
            if (unsendable.empty()) firstFault = fmt::format("entry {}: {}", index + 1, error.what());
            unsendable.push_back(entry);
        }
    }
    if (!file_.pending.empty()) log.Info("[EconomyManager] Bets still to be settled: {}.", file_.pending.size());
    if (unsendable.empty()) return;
    log.Error("[EconomyManager] {} of the {} settlements in {} cannot be sent ({}); the others are kept.",
              unsendable.size(), entries.size(), FileName, firstFault);
    // A copy that cannot be made leaves the file as it is; the good settlements still go, and a repeat pays nothing.
    leaveFileAlone_ = !SetAside(DumpJson(Json{{"pending", unsendable}}));
    // Rewrites the file with the sendable entries alone; otherwise the next run would set the same
    // bad ones aside again.
    if (!leaveFileAlone_) Save();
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

// What cannot be sent is neither sent nor written over: it stays for a person to look at.
bool BetSettlements::SetAside(const std::string& content) const {
    Files& files = services_.runtime.files;
    try {
        // The namespace is spelled out because the member of the same name hides the free
        // function.
        const std::string name = vantor::SetAside(files, FileName, content);
        loop().log().Warning("[EconomyManager] The settlements that cannot be sent are kept as {}", files.PathOf(name));
        return true;
    } catch (const std::exception& error) {
        loop().log().Error("[EconomyManager] Setting the unreadable settlements aside failed: {}", error.what());
        return false;
    }
}

}  // namespace vantor
