// A development panel that collects the progress texts of start-up, line by line.
#pragma once

#include "base/Log.h"
#include "engine/scene/GameEvent.h"
#include "engine/ui/Label.h"

namespace vantor {

class DebugInfoController final : public Component {
public:
    DebugInfoController(SceneObject& object, ui::Label& textBlock) : Component(object), textBlock(textBlock) {}

    void printDebugInfo(Component* /*sender*/, const EventData& data) {
        const auto& text = std::any_cast<const std::string&>(data);
        log().Info(text);
        textBlock.SetText(textBlock.Text() + "\n" + ui::Literal(text));
    }

private:
    ui::Label& textBlock;
};

}  // namespace vantor
