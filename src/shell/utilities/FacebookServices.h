// The place for the outcome of a social sign-in. The game offers none, so nothing fills it.
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class FacebookServices final : public Component {
public:
    using Component::Component;

    std::string Token;
    std::string Error;
};

}  // namespace vantor
