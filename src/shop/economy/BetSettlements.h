// The bets of finished games on their way to the server. Each is kept in a file of its own from the game's end until
// the server has acknowledged it, across restarts, and carries an id by which the server applies it once however often
// it is sent: an answer lost on the way only means sending it again. They go oldest first, one at a time, so the
// server sees them in the order they were played; a failure stops the round, and another follows a while later.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "base/Semaphore.h"
#include "base/Task.h"

namespace vantor {

namespace cloud {
class Services;
}

struct PendingSettlement {
    std::string id;
    std::int64_t amount = 0;  // gold won or, if negative, lost
};
VANTOR_RECORD(PendingSettlement, id, amount)

struct PendingSettlementsFile {
    std::vector<PendingSettlement> pending;
};
VANTOR_RECORD(PendingSettlementsFile, pending)

class BetSettlements final : public TaskOwner {
public:
    static constexpr const char* FileName = "economy/settlements.json";
    static constexpr double kRetrySeconds = 30;

    // Reads what an earlier run left. `settled` is given the gold balance that the server reports after each one.
    BetSettlements(cloud::Services& services, std::function<void(std::int64_t balance)> settled);

    // Keeps the settlement; `SendPending` delivers it. One whose id is kept already is not kept twice.
    void Add(std::string id, std::int64_t amount);
    // Completes once everything pending has been acknowledged, or at the first failure, after which another round
    // follows in kRetrySeconds.
    Task<> SendPending();
    const std::vector<PendingSettlement>& Pending() const { return file_.pending; }

private:
    void Load();
    void Save() const;
    bool SetAside(const std::string& content) const;
    Task<> RetryLater();

    cloud::Services& services_;
    std::function<void(std::int64_t)> settled_;
    PendingSettlementsFile file_;
    Semaphore sending_;
    bool retryScheduled_ = false;
    // Set when the file could be neither read nor kept aside: the bets in it are never written over in this run.
    bool leaveFileAlone_ = false;
};

}  // namespace vantor
