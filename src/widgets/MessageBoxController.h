// A window with a title and a message that closes itself. It builds the window on its own object:
//
//     auto& box = canvas.AddChild("MessageBox").Add<MessageBoxController>();           // message and OK
//     auto& settings = canvas.AddChild("Settings").Add<MessageBoxController>(
//         widgets::WindowOptions{.title = "Settings", .body = {...}});                 // a window of any content
//
// The window starts hidden; activating the object shows it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "widgets/Widgets.h"

namespace vantor {

class MessageBoxController : public Component {
public:
    // A plain box: the message and an OK button.
    explicit MessageBoxController(SceneObject& object);
    // The message, which takes no room while it is empty, comes first in the body. Unless the options give another
    // onClose, the close button is named "onOkClick" and hides the window; an empty closeName leaves it out.
    MessageBoxController(SceneObject& object, widgets::WindowOptions options);

    // Both are markup.
    void SetTitleAndMessage(const std::string& title, const std::string& message);
    void onOkClick();

    ui::Label* Message = nullptr;
    ui::Label* Title = nullptr;

protected:
    // For a derived window whose pieces point at its own fields: it calls BuildWindow in its constructor's body.
    struct Unbuilt {};
    MessageBoxController(SceneObject& object, Unbuilt) : Component(object) {}
    void BuildWindow(widgets::WindowOptions options);
    // The button that calls onOkClick, for a footer.
    widgets::Piece OkButton(std::string caption = "OK");
};

}  // namespace vantor
