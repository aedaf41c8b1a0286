/*
 * Builds a modal window on the component's own object and fills in its texts later. Both
 * constructors go through BuildWindow, which puts the message label into the body and points
 * Message and Title at the built labels. SetTitleAndMessage relies on those pointers, so it may
 * run only after BuildWindow.
 */
#include "widgets/MessageBoxController.h"

#include "widgets/utilities/FontTextureDiagnostic.h"

namespace vantor {
namespace {

constexpr const char* kOkName = "onOkClick";

}  // namespace

MessageBoxController::MessageBoxController(SceneObject& object) : Component(object) {
    BuildWindow({.footer = {OkButton()}});
}

MessageBoxController::MessageBoxController(SceneObject& object, widgets::WindowOptions options) : Component(object) {
    BuildWindow(std::move(options));
}

void MessageBoxController::SetTitleAndMessage(const std::string& title, const std::string& message) {
    Title->SetText(title);
    try {
        // A message that makes SetText throw is replaced by the error's own text, passed through
        // ui::Literal because labels take markup. The title is set outside the try, so its
        // exceptions reach the caller.
        Message->SetText(message);
    } catch (const std::exception& error) {
        Message->SetText(ui::Literal(error.what()));
    }
}

void MessageBoxController::onOkClick() {
    object().SetActive(false);
}

void MessageBoxController::BuildWindow(widgets::WindowOptions options) {
    // With an empty closeName onClose stays empty, and Window then makes no close button.
    if (!options.onClose && !options.closeName.empty()) {
        options.onClose = [this] { onOkClick(); };
        options.closeName = kOkName;
    }
    options.body.insert(options.body.begin(),
                        widgets::Label().As("Message", Message).SerifHeadings().CollapseWhenEmpty());
    widgets::Window(std::move(options)).Out(Title).Hidden().BuildOn(object());
    // Message is null until BuildOn has run the label's steps, so this has to come last.
    Message->object().Add<FontTextureDiagnostic>();
}

widgets::Piece MessageBoxController::OkButton(std::string caption) {
    return widgets::Button(std::move(caption), [this] { onOkClick(); }, widgets::Tone::Primary).Named(kOkName);
}

}  // namespace vantor
