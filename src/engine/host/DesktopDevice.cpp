/*
 * Collects the device facts once, at construction, from SDL and the OpenGL context, and passes
 * clipboard, links and text input on to SDL. The size in pixels is a cached copy that changes only
 * through RefreshSize, while focus and clipboard are asked for at each call.
 */
#include "engine/host/DesktopDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include "engine/host/GlWindow.h"

namespace vantor {
namespace {

void ReadSystem(DeviceFacts& facts) {
    ReadMachineFacts(facts);

    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The first entry is the most preferred one. A language of one letter, such as "C", is passed
    // over.
    if (locales && locales->language && SDL_strlen(locales->language) > 1) {
        facts.locale = locales->language + (locales->country ? std::string("-") + locales->country : "");
    }
    SDL_free(locales);

    // Indexed by SDL_PowerState; its value 2, no battery, reads as "Unknown" like 0.
    constexpr const char* kPowerStates[] = {"Unknown", "Discharging", "Unknown", "Charging", "Full"};
    int percent = -1;
    facts.batteryStatus = kPowerStates[SDL_GetPowerInfo(nullptr, &percent)];
    // SDL leaves -1 for an unknown charge, which is kept; 57 percent becomes 0.57.
    facts.batteryLevel = percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

void ReadGraphics(DeviceFacts& facts, int display) {
    // Needs a current OpenGL context, since glGetString gives null without one.
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    facts.graphicsName = text(GL_RENDERER);
    facts.graphicsVendor = text(GL_VENDOR);
    facts.graphicsVersion = text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);

    SDL_GetDisplayDPI(display, &facts.dpi, nullptr, nullptr);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) facts.refreshRate = mode.refresh_rate;
    // SDL lists the widest modes first, so walking backwards puts the smallest first.
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            facts.resolutions.push_back({mode.w, mode.h, mode.refresh_rate});
    }
}

}  // namespace

DesktopDevice::DesktopDevice(const GlWindow& window) : window_(window), size_(window.PixelSize()) {
    ReadSystem(facts);
    ReadGraphics(facts, SDL_GetWindowDisplayIndex(window.Handle()));
}

void DesktopDevice::RefreshSize() {
    size_ = window_.PixelSize();
}

bool DesktopDevice::IsFocused() const {
    return SDL_GetKeyboardFocus() != nullptr;
}

std::string DesktopDevice::Clipboard() const {
    char* content = SDL_GetClipboardText();
    std::string text = content ? content : "";
    SDL_free(content);
    return text;
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::OpenURL(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void DesktopDevice::SetTextInput(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace vantor
