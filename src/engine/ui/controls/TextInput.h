// One line of editable text. The text lives in a child label, so writing that label changes the input as well.
#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"

namespace vantor::ui {

class TextInput : public Control {
public:
    static constexpr std::size_t kMaxLength = 256;

    // Makes the child objects "Text" and "Placeholder".
    explicit TextInput(SceneObject& object);

    Label& TextLabel() const { return text_; }
    // Shows while there is no text.
    Label& PlaceholderLabel() const { return placeholder_; }

    const std::string& Text() const { return text_.Text(); }
    std::optional<std::string> DisplayText() const override { return Text(); }
    // As if typed into the emptied field: control characters are dropped and the length is limited.
    void SetText(std::string_view text);

    // Enter was pressed.
    Signal<> onSubmit;

protected:
    void OnPress(Vec2 point) override;
    bool OnKey(Key key) override;
    bool OnText(std::string_view text) override;
    Vec2 ScrollOffset() override;
    void PaintOverChildren(DrawList& list, const Placement& at) override;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void MoveCaret(std::size_t to);

    Label& text_;
    Label& placeholder_;
    Connection textChanged_;
    std::size_t caret_ = 0;  // in characters
    bool allSelected_ = false;
    float scroll_ = 0;
};

}  // namespace vantor::ui
