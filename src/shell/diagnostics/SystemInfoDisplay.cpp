/*
 * Builds two plain-text reports about the device and keeps a label filled with the one chosen at
 * construction. Update calls GetSystemInfoString or GetSystemInfoString2, and each starts an empty
 * Lines, passes it by reference through the Add functions and returns the text gathered. The order
 * of those calls is therefore the order on screen. Both reports share the Add functions except
 * AddInput, which belongs to the sectioned one, so a line changed in a shared function changes in
 * both.
 */
#include "shell/diagnostics/SystemInfoDisplay.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

// OpenGL ES 3.0 is the least that the game starts on, and it guarantees these two.
constexpr const char* kNpotSupport = "Full";
constexpr int kShaderLevel = 35;
// ... but it has no way to ask for this.
constexpr int kGraphicsMegabytes = 0;

class Lines {
public:
    // The format string is checked against the arguments at compile time, so a missing argument
    // does not build. Each call ends with one newline, which makes line("") a blank line and lets
    // a newline inside the format spread one call over several lines.
    template <class... Args>
    void operator()(fmt::format_string<const Args&...> format, const Args&... args) {
        text += fmt::format(format, args...) + "\n";
    }
    // The blank line goes in front of the title, and only if there is text already, so a report
    // that begins with a section starts at the very top. If the text before ends with a blank line
    // of its own, there will be two.
    void Section(const char* title) { text += fmt::format("{}=== {} ===\n", text.empty() ? "" : "\n", title); }

    std::string text;
};

// A window has no notch, so all of it is safe.
Rect SafeArea(const Device& device) {
    const Vec2 size = device.ScreenSize();
    return {0, 0, size.x, size.y};
}

void AddResolutions(Lines& line, const Device& device) {
    const Resolution current = device.CurrentResolution();
    line("Current Resolution: {}x{} @{}Hz", current.width, current.height, current.refreshRate);
    line("Supported Resolutions:");
    // Each mode gets an indented line; with an empty list the heading above stands alone.
    for (const Resolution& mode : device.facts.resolutions)
        line("   {}x{} @{}Hz", mode.width, mode.height, mode.refreshRate);
}

void AddScreen(Lines& line, const Device& device) {
    line("Device Orientation: {}", ToString(device.CurrentDeviceOrientation()));
    line("Screen Width: {}px", device.ScreenSize().x);
    line("Screen Height: {}px", device.ScreenSize().y);
    line("DPI: {}", FormatFloat(device.facts.dpi));
    line("Orientation: {}", ToString(device.CurrentScreenOrientation()));
    line("Fullscreen: {}", BoolText(device.facts.fullscreen));
}

void AddApplication(Lines& line, const ApplicationFacts& application) {
    line("App Version: {}", application.version);
    line("App Identifier: {}", application.identifier);
    line("App Platform: {}", application.platform);
    line("Engine Version: {}", application.engineVersion);
    line("Is Editor: {}", BoolText(false));
    line("Is Mobile: {}", BoolText(application.isMobile));
}

void AddDevice(Lines& line, const DeviceFacts& facts) {
    line("Device Model: {}", facts.model);
    line("Device Name: {}", facts.name);
    line("Device Type: {}", facts.type);
    line("Operating System: {}", facts.operatingSystem);
    line("Operating System Family: {}", facts.operatingSystemFamily);
}

void AddGraphics(Lines& line, const DeviceFacts& facts) {
    line("Graphics Device Name: {}", facts.graphicsName);
    line("Graphics Device Vendor: {}", facts.graphicsVendor);
    line("Graphics Device Version: {}", facts.graphicsVersion);
    line("Graphics API Type: {}", facts.graphicsApi);
    line("Graphics Memory: {} MB", kGraphicsMegabytes);
    line("Graphics MultiThreaded: {}", BoolText(false));
    line("Max Texture Size: {}", facts.maxTextureSize);
    line("NPOT Support: {}", kNpotSupport);
    line("Shader Level: {}", kShaderLevel);
}

// The device layer knows one pointer and a keyboard, and the report says so rather than guess.
void AddInput(Lines& line, const Device& device) {
    line.Section("INPUT (Legacy Input)");
    line("Keys: Supported\nMouse: Supported\nTouch: as the pointer");
    line("— Sensors —\nDevice Orientation: {}", ToString(device.CurrentDeviceOrientation()));
    line("— Location / Compass —\nN/A");
    line("— Keyboard / IME —\nText composition: by the system");
    line("— TouchScreenKeyboard —\nSupported: {}", BoolText(device.application.isMobile));
    line("— Joysticks (Legacy) —\nN/A");
    line.Section("INPUT SYSTEM (New)");
    line("Devices: Keyboard, Pointer\nGamepads: N/A\nPen: N/A");
    line.Section("XR (if enabled)");
    line("XR Enabled: {}", BoolText(false));
}

}  // namespace

SystemInfoDisplay::SystemInfoDisplay(SceneObject& object, Report report) : Component(object), report_(report) {
    using namespace widgets;
    // Out ties the built label to label_, which Update uses without a null check, so the label has
    // to be built here, before the first update. Both layouts take this same piece and differ in
    // the container and its margin.
    const Piece text = Label().Out(label_).Verbatim().FontSize(13).Outlined().TextAlign(Align::Start, Align::Start);
    (report == Report::Short ? Column({text}).Margin(10) : ScrollView({text}).Margin(12)).Size(Fill()).BuildOn(object);
}

// The whole report is made again on every update, which is how a turned screen or a new battery
// level reaches the label without an event to listen for.
void SystemInfoDisplay::Update() {
    const Device& device = scene().device();
    label_->SetText(report_ == Report::Short ? GetSystemInfoString(device) : GetSystemInfoString2(device));
}

std::string SystemInfoDisplay::GetSystemInfoString(const Device& device) {
    const DeviceFacts& facts = device.facts;
    const Rect safe = SafeArea(device);
    Lines line;
    AddScreen(line, device);
    AddResolutions(line, device);
    // The leading newline sets this off from the list of modes. A screen of 1280 by 720 reads
    // (x:0.00, y:0.00, width:1280.00, height:720.00).
    line("\nSafe Area: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", safe.x, safe.y, safe.width, safe.height);
    AddApplication(line, device.application);
    line("");
    AddDevice(line, facts);
    line("Processor Type: {}", facts.processorType);
    line("Processor Count: {}", facts.processorCount);
    line("Processor Frequency: {} MHz", facts.processorMegahertz);
    line("System Memory: {} MB\n", facts.memoryMegabytes);
    AddGraphics(line, facts);
    line("\nBattery Level: {}%", FormatFloat(facts.batteryLevel * 100));
    line("Battery Status: {}\n", facts.batteryStatus);
    return line.text;
}

std::string SystemInfoDisplay::GetSystemInfoString2(const Device& device) {
    const DeviceFacts& facts = device.facts;
    Lines line;
    line.Section("APPLICATION");
    AddApplication(line, device.application);
    line.Section("SYSTEM / HARDWARE");
    AddDevice(line, facts);
    line("CPU: {}  |  Cores: {}  |  ~{} MHz", facts.processorType, facts.processorCount, facts.processorMegahertz);
    line("System Memory: {} MB", facts.memoryMegabytes);
    line("Gyroscope: {}", BoolText(false));
    // No sensor is asked: a known orientation counts as proof of an accelerometer, so the answer
    // can change from one update to the next.
    line("Accelerometer: {}", BoolText(device.CurrentDeviceOrientation() != DeviceOrientation::Unknown));
    line("Location Service: {}", BoolText(false));
    line("Vibration: {}", BoolText(device.application.isMobile));
    line.Section("GRAPHICS");
    AddGraphics(line, facts);
    line.Section("BATTERY");
    // The level is a fraction, so 0.5 gives 50%. Below zero there is no level to show, and N/A
    // replaces both the number and the percent sign.
    line("Level: {}", facts.batteryLevel < 0 ? "N/A" : fmt::format("{}%", RoundToEven(facts.batteryLevel * 100)));
    line("Status: {}", facts.batteryStatus);
    line.Section("SCREEN / DISPLAY / ORIENTATION");
    AddScreen(line, device);
    line("Brightness: N/A\nSleep Timeout: N/A\nAuto-Rotation: follows the window");
    line("Safe Area: {}\nCutouts: None", RectToString(SafeArea(device)));
    AddResolutions(line, device);
    AddInput(line, device);
    return line.text + "\n";
}

// Rounds to one decimal, while the short report formats its safe area itself with two.
std::string SystemInfoDisplay::RectToString(const Rect& rect) {
    return fmt::format("x:{:.1f}, y:{:.1f}, w:{:.1f}, h:{:.1f}", rect.x, rect.y, rect.width, rect.height);
}

std::string SystemInfoDisplay::Vector2ToString(Vec2 v) {
    return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
}

std::string SystemInfoDisplay::Vector3ToString(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// The real part w comes last, so a quaternion that turns nothing reads (0.000, 0.000, 0.000,
// 1.000).
std::string SystemInfoDisplay::QuaternionToString(Quat q) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", q.x, q.y, q.z, q.w);
}

}  // namespace vantor
