// Opens web links from buttons, and posts JSON to a web address. Only http and https pass.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "wire/Transport.h"

namespace vantor::utils {

class URLOpener final : public Component {
public:
    // Sends a request to the host that `origin` ("https://host:port") names. Its task never fails.
    using Fetch = std::function<Task<wire::HttpResponse>(std::string origin, wire::HttpRequest request)>;

    URLOpener(SceneObject& object, Fetch fetch) : Component(object), fetch_(std::move(fetch)) {}

    static void OpenURL(Scene& scene, const std::string& url);
    void OpenURL(const std::string& url) { OpenURL(scene(), url); }
    // The outcome is only logged.
    Routine PostJson(std::string url, std::string json);

private:
    Fetch fetch_;
};

}  // namespace vantor::utils
