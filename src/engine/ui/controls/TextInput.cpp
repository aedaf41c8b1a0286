/*
 * Edits one line of text held in a child label, with a caret counted in code points, a selection
 * that is all or nothing, and a sideways scroll. Typing, pasting, deleting and SetText all go
 * through Replace, which filters and limits the new text before writing it to the label. The
 * handler connected in the constructor sends the caret to the end when the label's text changes,
 * so Replace places its own caret only after the write.
 */
#include "engine/ui/controls/TextInput.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace vantor::ui {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.3f;

// Markup is off so that a typed "<b>" stays three visible characters and caret positions count the
// same characters as the text.
Label& AddLine(SceneObject& parent, std::string name) {
    Label& label = parent.AddChild(std::move(name)).Add<Label>();
    label.SetLayout({.width = Fill(), .height = Fill()});
    label.SetStyle({.wrap = false, .richText = false});
    return label;
}

// Pasted line breaks and tabs vanish without leaving a space: "a\nb" becomes "ab".
std::string Printable(std::string_view text) {
    std::string printable;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code >= ' ' && code != 0x7F) AppendCodePoint(printable, code);
    }
    return printable;
}

}  // namespace

TextInput::TextInput(SceneObject& object)
    : Control(object), text_(AddLine(object, "Text")), placeholder_(AddLine(object, "Placeholder")) {
    SetClipsChildren(true);
    textChanged_ = text_.onTextChanged.Connect([this] {
        placeholder_.SetOpacity(Text().empty() ? 1 : 0);
        MoveCaret(CountCodePoints(Text()));
    });
}

void TextInput::SetText(std::string_view text) {
    Replace(0, CountCodePoints(Text()), text);
}

void TextInput::OnPress(Vec2 point) {
    const float x = point.x - Interior().x + scroll_;
    std::size_t caret = 0;
    // The caret goes to the nearer edge of a character: if one spans 10 to 20, x = 14 lands before
    // it and x = 16 after it.
    const std::size_t length = CountCodePoints(Text());
    while (caret < length && (text_.WidthOfFirst(caret) + text_.WidthOfFirst(caret + 1)) / 2 < x) ++caret;
    MoveCaret(caret);
}

bool TextInput::OnKey(Key key) {
    const std::size_t length = CountCodePoints(Text());
    // At the ends of the text these equal the caret, so Backspace or Delete there replaces an
    // empty range.
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t after = std::min(caret_ + 1, length);
    switch (key) {
        case Key::Backspace:
            Replace(before, caret_, "");
            break;
        case Key::Delete:
            Replace(caret_, after, "");
            break;
        case Key::Left:
            MoveCaret(before);
            break;
        case Key::Right:
            MoveCaret(after);
            break;
        case Key::Home:
            MoveCaret(0);
            break;
        case Key::End:
            MoveCaret(length);
            break;
        case Key::Paste:
            OnText(scene().device().Clipboard());
            break;
        case Key::SelectAll:
            Restyle(allSelected_, true);
            break;
        case Key::Enter:
            onSubmit.Emit();
            break;
        default:
            return false;
    }
    return true;
}

bool TextInput::OnText(std::string_view text) {
    Replace(caret_, caret_, text);
    return true;
}

// With everything selected, it is everything that is replaced.
void TextInput::Replace(std::size_t from, std::size_t to, std::string_view typed) {
    const std::string head = allSelected_ ? "" : FirstCodePoints(Text(), from);
    // The positions are characters but substr counts bytes, so the size of the first part serves
    // as the byte offset.
    const std::string tail = allSelected_ ? "" : Text().substr(FirstCodePoints(Text(), to).size());
    // Kept text goes before typed text: with 250 characters kept, only the first 6 typed ones
    // enter. The limit on `kept` stops the subtraction below from wrapping when the label was
    // given a longer text directly.
    const std::size_t kept = std::min(CountCodePoints(head + tail), kMaxLength);
    const std::string front = head + FirstCodePoints(Printable(typed), kMaxLength - kept);
    text_.SetText(front + tail);
    MoveCaret(CountCodePoints(front));
}

void TextInput::MoveCaret(std::size_t to) {
    Restyle(caret_, to);
    Restyle(allSelected_, false);
}

// Scrolls no further than it takes to keep the caret in view.
Vec2 TextInput::ScrollOffset() {
    const float room = Interior().width;
    const float caret = text_.WidthOfFirst(caret_);
    const float range = std::max(text_.WidthOfFirst(Text().size()) - room, 0.0f);
    // With room for 100 and the caret at 130, a scroll of 0 rises to 30. The range then pulls the
    // text back after a deletion, so no gap opens at its end.
    scroll_ = std::min(std::clamp(scroll_, caret - room, caret), range);
    return {scroll_, 0};
}

void TextInput::PaintOverChildren(DrawList& list, const Placement& at) {
    if (!HasFocus()) return;
    const float height = text_.ShownFontSize() * ShapedText::kLineHeight;
    Rect mark{Interior().x - scroll_, (at.size.y - height) / 2, text_.WidthOfFirst(Text().size()), height};
    // The mark starts out as the whole text, for the selection, and shrinks to a caret here.
    if (!allSelected_) {
        mark.x += text_.WidthOfFirst(caret_);
        mark.width = kCaretWidth;
    }
    const Color color = at.Shown(text_.GetColor().WithAlpha(allSelected_ ? kSelectionAlpha : 1));
    list.items.emplace_back(DrawFill{at.Shape(mark, 0), color, color});
}

}  // namespace vantor::ui
