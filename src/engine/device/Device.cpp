#include "engine/device/Device.h"

#include <SDL_version.h>
#include <fmt/core.h>

namespace vantor {

const char* ToString(DeviceOrientation orientation) {
    constexpr const char* kNames[] = {"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                                      "FaceUp",  "FaceDown"};
    return kNames[static_cast<int>(orientation)];
}

const char* ToString(ScreenOrientation orientation) {
    constexpr const char* kNames[] = {"Portrait",       "PortraitUpsideDown", "LandscapeLeft",
                                      "LandscapeRight", "AutoRotation",       "Unknown"};
    return kNames[static_cast<int>(orientation)];
}

Device::Device() {
    application.version = VANTOR_VERSION;
    application.buildGuid = VANTOR_BUILD_GUID;
    application.engineVersion = fmt::format("SDL {}.{}.{}", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
}

ScreenOrientation Device::CurrentScreenOrientation() const {
    return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

}  // namespace vantor
