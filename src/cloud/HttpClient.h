// Web requests to the server's host. They need no sign-in, and their tasks never fail: look at the response.
#pragma once

#include <string>

#include "wire/Transport.h"

namespace vantor::cloud {

using wire::HttpResponse;

class HttpClient {
public:
    explicit HttpClient(wire::Link& link) : link_(link) {}

    // The full address of a path, for a browser.
    std::string Url(const std::string& path) const { return link_.BaseUrl() + path; }

    Task<HttpResponse> Get(std::string path) { return link_.Fetch({"GET", std::move(path)}); }
    Task<HttpResponse> Post(std::string path, std::string body, std::string contentType) {
        return link_.Fetch({"POST", std::move(path), std::move(contentType), std::move(body)});
    }

private:
    wire::Link& link_;
};

}  // namespace vantor::cloud
