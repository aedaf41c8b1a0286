/*
 * Compares the device's state with the last known one on each update and raises an event for each
 * difference. Remember takes the state silently, at construction and again in Start, so changes
 * before Start raise nothing. Update stores a new value before it calls the matching handler,
 * which passes it on to its channel.
 */
#include "shell/screen/ScreenWatcher.h"

#include "engine/scene/GameEvent.h"
#include "engine/scene/Scene.h"

namespace vantor {
namespace {

std::string Describe(Resolution resolution) {
    return fmt::format("{} x {} @ {}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

}  // namespace

// Others may ask in their own Start, before this one's has run.
ScreenWatcher::ScreenWatcher(SceneObject& object, Channels channels) : Component(object), channels_(channels) {
    Remember();
}

std::string ScreenWatcher::getCurrentStatus() const {
    return fmt::format("{} {} {}", Describe(resolution_), ToString(byScreen_), ToString(byInput_));
}

// Raises the event without touching the stored value; a direct call tells the listeners but leaves
// lastOrientationbyInput as it was.
void ScreenWatcher::OnOrientationChanged(DeviceOrientation orientation) {
    log().Info("Orientation by Input changed to: {}", ToString(orientation));
    channels_.InputOrientationChangeEvent.Raise(this, orientation);
}

void ScreenWatcher::OnOrientationChangedByScreen(ScreenOrientation orientation) {
    channels_.ScreenOrientationChangeEvent.Raise(this, orientation);
}

void ScreenWatcher::OnResolutionChanged(Resolution resolution) {
    channels_.ScreenResolutionChangeEvent.Raise(this, resolution);
}

void ScreenWatcher::Start() {
    Remember();
    log().Info("Orientation by Input is: {}", ToString(byInput_));
    log().Info("Orientation by Screen is: {}", ToString(byScreen_));
    log().Info("Resolution is {}", Describe(resolution_));
}

void ScreenWatcher::Update() {
    // Stores the new reading and compares the old one with it. Each difference is therefore
    // reported once, and a listener that asks for that value already gets the new one.
    const auto changed = [](auto& last, auto now) { return std::exchange(last, now) != now; };
    const Device& device = scene().device();
    // A device that cannot tell how it is held is not asked again.
    if (byInput_ != DeviceOrientation::Unknown && changed(byInput_, device.CurrentDeviceOrientation())) {
        OnOrientationChanged(byInput_);
    }
    // The checks run in turn: when the input event is raised, the screen orientation and
    // resolution may still be those of the previous update. Turning a 1080 x 2400 screen can raise
    // all three events in one update.
    if (changed(byScreen_, device.CurrentScreenOrientation())) OnOrientationChangedByScreen(byScreen_);
    if (changed(resolution_, device.CurrentResolution())) OnResolutionChanged(resolution_);
}

void ScreenWatcher::Remember() {
    const Device& device = scene().device();
    byInput_ = device.CurrentDeviceOrientation();
    byScreen_ = device.CurrentScreenOrientation();
    resolution_ = device.CurrentResolution();
}

}  // namespace vantor
