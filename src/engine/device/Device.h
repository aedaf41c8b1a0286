// The machine that the game runs on: its screen, its facts, and the few things it can be asked to do.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace vantor {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation, Unknown };

const char* ToString(DeviceOrientation orientation);
const char* ToString(ScreenOrientation orientation);

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

struct ApplicationFacts {
    std::string version;
    std::string identifier = "com.brightdeck.vantor";
    std::string engineVersion;
    std::string buildGuid;
    // "LinuxPlayer" here; elsewhere "Android", "IPhonePlayer", "WebGLPlayer", "OSXPlayer" or "WindowsPlayer".
    std::string platform = "LinuxPlayer";
    bool isMobile = false;
    bool isDevelopmentBuild = false;
};

struct DeviceFacts {
    std::string model, name, type = "Desktop", operatingSystem, operatingSystemFamily = "Linux";
    std::string locale = "en-US";
    std::string processorType;
    int processorCount = 0, processorMegahertz = 0, memoryMegabytes = 0;

    std::string graphicsName, graphicsVendor, graphicsVersion, graphicsApi = "OpenGLES3";
    int maxTextureSize = 0;

    float dpi = 96;
    bool fullscreen = false;
    int refreshRate = 60;
    std::vector<Resolution> resolutions;

    float batteryLevel = -1;  // 0 to 1; negative when there is no battery
    std::string batteryStatus = "Unknown";
};

// The machine's own facts, as the system gives them: model, name, operating system, processor and memory.
void ReadMachineFacts(DeviceFacts& facts);

class Device {
public:
    Device();
    virtual ~Device() = default;

    // In pixels. On the desktop the window is the screen, and resizing it turns the screen.
    virtual glm::ivec2 ScreenSize() const = 0;
    bool IsPortrait() const { return ScreenSize().x < ScreenSize().y; }
    ScreenOrientation CurrentScreenOrientation() const;
    Resolution CurrentResolution() const { return {ScreenSize().x, ScreenSize().y, facts.refreshRate}; }
    virtual DeviceOrientation CurrentDeviceOrientation() const { return DeviceOrientation::Unknown; }

    virtual bool IsFocused() const { return true; }

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Vibrate() = 0;
    // Brings up the on-screen keyboard where there is one.
    virtual void SetTextInput(bool active) = 0;

    ApplicationFacts application;
    DeviceFacts facts;
};

// A device without a window, for scripts and tests. It remembers what it was asked to do.
class HeadlessDevice final : public Device {
public:
    glm::ivec2 ScreenSize() const override { return size; }
    DeviceOrientation CurrentDeviceOrientation() const override { return orientation; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    void Vibrate() override { ++vibrations; }
    void SetTextInput(bool /*active*/) override {}

    glm::ivec2 size{540, 960};
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
};

}  // namespace vantor
