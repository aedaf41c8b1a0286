// The Linux desktop as a device; the window is its screen.
#pragma once

#include "engine/device/Device.h"

namespace vantor {

class GlWindow;

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const GlWindow& window);

    glm::ivec2 ScreenSize() const override { return size_; }
    // Reads the window's size again.
    void RefreshSize();

    bool IsFocused() const override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenURL(const std::string& url) override;
    // A desktop has nothing to shake.
    void Vibrate() override {}
    void SetTextInput(bool active) override;

private:
    const GlWindow& window_;
    glm::ivec2 size_;
};

}  // namespace vantor
