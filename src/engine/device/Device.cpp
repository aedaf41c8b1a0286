/*
 * Fills in what the game can know about its build and its machine. The constructor sets the
 * build's facts, while ReadMachineFacts is a separate step that asks the system, /proc/cpuinfo and
 * SDL. The rest names orientations and derives the screen's orientation from its size.
 */
#include "engine/device/Device.h"

#include <SDL_cpuinfo.h>
#include <SDL_version.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>

#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor {
namespace {

// What follows the colon on the first line of /proc/cpuinfo that starts with the key.
std::string ProcessorFact(std::string_view key) {
    // The file repeats its keys for each processor, and the first match wins. A missing file or
    // key gives an empty string.
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return "";
}

}  // namespace

const char* ToString(DeviceOrientation orientation) {
    // Indexed by the enum's value, so the names must keep the order of the enumerators.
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
    // These macros give the SDL version compiled against, not the one loaded at run time.
    application.engineVersion = fmt::format("SDL {}.{}.{}", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
}

void ReadMachineFacts(DeviceFacts& facts) {
    utsname system{};
    // If uname fails, these three facts keep their earlier values.
    if (uname(&system) == 0) {
        facts.name = system.nodename;
        facts.model = std::string("PC ") + system.machine;
        facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    facts.processorType = ProcessorFact("model name");
    // "2894.561" becomes 2895; without a readable entry the speed is 0.
    facts.processorMegahertz = RoundToEven(ParseDouble(ProcessorFact("cpu MHz")).value_or(0));
    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMegabytes = SDL_GetSystemRAM();
}

ScreenOrientation Device::CurrentScreenOrientation() const {
    // A square screen counts as landscape, since portrait needs a width below the height.
    return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

}  // namespace vantor
