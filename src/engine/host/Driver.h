// Plays a scene by script, through real hit testing: the engine behind vantor-drive and the journey tests.
//
// A name is a scene object's name or `Ancestor/Name`; the first visible match counts. Every operation that cannot be
// done throws DriverError.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/host/InputRouter.h"
#include "engine/host/Screenshots.h"

namespace vantor {

class HeadlessDevice;

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "540x960"; nothing for any other text or an absurd size.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

class Driver {
public:
    // Lets time pass until the condition holds (true) or that many seconds are over (false).
    using RunUntil = std::function<bool(const std::function<bool()>& condition, double limitSeconds)>;

    static constexpr double kPatienceSeconds = 3600;
    // How often `Until` looks again for an object that it has not found while the scene's objects stayed the same.
    static constexpr int kFramesBetweenSearches = 10;

    Driver(Scene& scene, HeadlessDevice& device, RunUntil runUntil);

    // Runs one line of a script and gives its answer: "ok", "ok <value>" or "error <reason>".
    std::string Execute(std::string_view line);

    // Scrolls the object into view first, as a player would.
    void Tap(std::string_view name);
    void Type(const std::string& text);
    void Wait(double seconds);
    void Until(std::string_view name, std::string_view text = "", double limitSeconds = kPatienceSeconds);
    // The text of the object or, when it has none, of the first object in it that has.
    std::string Text(std::string_view name) const;
    bool Visible(std::string_view name) const { return Find(name) != nullptr; }
    // Whether the object is visible and a press at its centre would reach it.
    bool CanTap(std::string_view name);
    std::string Tree() const;
    void Resize(glm::ivec2 size);
    void Shot(const std::string& path);

    SceneObject* Find(std::string_view name) const;
    InputRouter& input() { return input_; }

private:
    std::optional<std::string> Run(std::string_view command, std::string_view argument);
    SceneObject& Require(std::string_view name) const;
    Vec2 TapPoint(std::string_view name);

    Scene& scene_;
    HeadlessDevice& device_;
    RunUntil runUntil_;
    InputRouter input_;
    Screenshots screenshots_;
};

}  // namespace vantor
