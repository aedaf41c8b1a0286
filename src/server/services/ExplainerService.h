// The Elo explainer: takes the rating calculation of one game, and shows it for a day under an unguessable id.
//
// Uploads need no sign-in, so only the newest are kept.
#pragma once

#include "server/core/ServiceContext.h"

namespace vantor::server {

class ExplainerService {
public:
    static constexpr int kUploadsKept = 2000;
    static constexpr int kLifetimeSeconds = 24 * 60 * 60;

    explicit ExplainerService(ServiceContext context);

private:
    wire::HttpResponse Upload(const wire::HttpRequest& request);
    wire::HttpResponse Show(const wire::HttpRequest& request);

    Database& database_;
    const Clock& clock_;
};

}  // namespace vantor::server
