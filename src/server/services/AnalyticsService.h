// Stores each player's latest analytics events, for the operator to read from the database.
#pragma once

#include "server/core/ServiceContext.h"
#include "wire/messages/PlayerData.h"

namespace vantor::server {

class AnalyticsService {
public:
    static constexpr int kEventsKept = 1000;
    static constexpr std::size_t kMaxEventBytes = 2048;

    explicit AnalyticsService(ServiceContext context);

private:
    void Record(const Caller& caller, const wire::RecordEvent& event);

    ServiceContext context_;
};

}  // namespace vantor::server
