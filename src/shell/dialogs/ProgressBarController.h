// The start-up progress bar. It reads the percentage in each progress text and lists the errors under it in red.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameEvent.h"

namespace vantor {

namespace ui {
class Block;
class Label;
}  // namespace ui

class ProgressBarController final : public Component {
public:
    // Builds the bar and its status text on `object`.
    explicit ProgressBarController(SceneObject& object);

    // From 0 to 1.
    float Progress() const { return progress; }
    void SetProgress(float fraction);
    void printDebugInfo(Component* sender, const EventData& data);
    // The number before the first '%', as a fraction.
    static std::optional<float> TryParseProgress(std::string_view message);

private:
    ui::Block* fillBlock = nullptr;
    ui::Label* messageTextBlock = nullptr;
    std::string lastNormalMessage;
    std::vector<std::string> errorMessages;
    float progress = 0;
};

}  // namespace vantor
