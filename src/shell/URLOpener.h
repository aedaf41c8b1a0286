// Opens web links from buttons, and posts JSON to a web address. Only http and https pass.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantor::wire {
class Network;
}

namespace vantor::utils {

class URLOpener final : public Component {
public:
    URLOpener(SceneObject& object, wire::Network& network) : Component(object), network_(network) {}

    static void OpenURL(Scene& scene, const std::string& url);
    void OpenURL(const std::string& url) { OpenURL(scene(), url); }
    // The outcome is only logged.
    Routine PostJson(std::string url, std::string json);

private:
    wire::Network& network_;
};

}  // namespace vantor::utils
