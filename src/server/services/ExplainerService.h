// The Elo explainer: takes the rating calculation of one game, and shows it for a day under an unguessable id.
//
// Uploads need no sign-in, so that the game's post stays a plain one and the page can be shared. Each sender (an
// address, or an IPv6 network) keeps only its newest pages; when all senders together hold the most there is room
// for, the oldest page of the sender with the most gives way, so that a flood, from one address or many, pushes out
// its own pages before anybody else's and never keeps a new sender out.
#pragma once

#include "server/core/ServiceContext.h"

namespace vantor::server {

class ExplainerService {
public:
    static constexpr int kUploadsPerSender = 20;
    static constexpr int kUploadsKept = 5000;
    static constexpr int kLifetimeSeconds = 24 * 60 * 60;

    explicit ExplainerService(ServiceContext context);

private:
    wire::HttpResponse Upload(const wire::HttpRequest& request);
    wire::HttpResponse Show(const wire::HttpRequest& request);

    Database& database_;
    const Clock& clock_;
};

}  // namespace vantor::server
