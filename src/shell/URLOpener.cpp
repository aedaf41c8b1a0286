/*
 * Checks a web address, then either hands it to the device to open or posts JSON to it. Both ways
 * go through Checked, which logs the reason for a refusal, so the callers just stop.
 */
#include "shell/URLOpener.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "wire/sockets/SocketLink.h"

namespace vantor::utils {
namespace {

struct WebAddress {
    std::string origin;
    std::string target;
};

// Splits an http or https URL. Host "Host" followed by "?a b#c" gives an origin ending in "host"
// and the target "/?a%20b".
std::optional<WebAddress> Parse(std::string_view url) {
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) return std::nullopt;
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; })) return std::nullopt;

    // Cut before the host is sought, so that a fragment directly after the host does not become
    // part of it.
    url = url.substr(0, url.find('#'));
    const std::size_t hostBegin = url.find("//") + 2;
    // Without a path or query the search gives npos, which min turns into the end of the URL.
    const std::size_t hostEnd = std::min(url.find_first_of("/?", hostBegin), url.size());
    const std::string_view host = url.substr(hostBegin, hostEnd - hostBegin);
    if (host.empty() || host.starts_with(':') || Contains(host, " ")) return std::nullopt;

    const std::string target = ReplaceAll(url.substr(hostEnd), " ", "%20");
    // hostEnd was measured in `url` but cuts `lower`, so ToLower has to keep the length. The
    // target keeps its case.
    return WebAddress{lower.substr(0, hostEnd), target.starts_with('/') ? target : "/" + target};
}

std::optional<WebAddress> Checked(const Log& log, const std::string& url, const char* complaint) {
    if (IsBlank(url)) {
        log.Warning("URL is empty.");
        return std::nullopt;
    }
    std::optional<WebAddress> address = Parse(Trim(url));
    if (!address) log.Warning(complaint + url);
    return address;
}

}  // namespace

void URLOpener::OpenURL(Scene& scene, const std::string& url) {
    // Only the verdict is used: the device gets the trimmed original, fragment included.
    if (Checked(scene.runtime().log, url, "Legal link URL is invalid: "))
        scene.device().OpenURL(std::string(Trim(url)));
}

// Takes its strings by value, because the coroutine may still be waiting after the caller's own
// strings are gone.
Routine URLOpener::PostJson(std::string url, std::string json) {
    const std::optional<WebAddress> address = Checked(log(), url, "POST URL is invalid: ");
    if (!address) co_return;
    wire::HttpResponse response;
    try {
        wire::SocketLink link(network_, wire::ParseServerUrl(address->origin));
        response = co_await link.Fetch({"POST", address->target, "application/json", json});
    } catch (const wire::NetworkError& error) {
        // Turns a network failure into a failed response, so both kinds of failure are logged in
        // one place below.
        response.failure = error.what();
    }
    if (response.Succeeded()) {
        log().Info("POST successful: {}", QuoteForLog(response.body));
    } else {
        log().Error("POST failed. Error={} Response={}", response.Error(), QuoteForLog(response.body));
    }
}

}  // namespace vantor::utils
