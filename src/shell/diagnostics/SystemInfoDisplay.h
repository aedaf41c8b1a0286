// Plain-text reports about the device, for support and for developers. Placed on an object below the canvas, the
// component draws the report over the screen.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

class Device;
namespace ui {
class Label;
}

class SystemInfoDisplay final : public Component {
public:
    enum class Report { Short, Sectioned };

    // The sectioned report is long, so it scrolls.
    explicit SystemInfoDisplay(SceneObject& object, Report report = Report::Short);

    static std::string GetSystemInfoString(const Device& device);
    static std::string GetSystemInfoString2(const Device& device);

    static std::string RectToString(const Rect& rect);
    static std::string Vector2ToString(Vec2 v);
    static std::string Vector3ToString(Vec3 v);
    static std::string QuaternionToString(Quat q);

private:
    void Update() override;

    Report report_;
    ui::Label* label_ = nullptr;
};

}  // namespace vantor
