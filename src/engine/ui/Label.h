// A block that shows text in the block's colour. The text is markup (text/RichText.h) unless the style says otherwise;
// put text from outside through Literal.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "engine/ui/Block.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/ShapedText.h"

namespace vantor::ui {

class Label : public Block {
public:
    explicit Label(SceneObject& object);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The text as a reader sees it.
    std::string PlainText() const { return VisibleText(text_, style_.richText); }
    std::optional<std::string> DisplayText() const override { return PlainText(); }

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetBold(bool bold);
    void SetAutoSize(float minSize, float maxSize);
    void SetWrap(bool wrap);
    void SetOverflow(Overflow overflow);
    void SetAlignment(Align x, Align y = Align::Center);
    void SetRichText(bool richText);
    // Without text the label then takes no room at all, where it would otherwise keep one line's height.
    void SetCollapsesWhenEmpty(bool collapses);

    // The lines as they are set in the present layout, and the font size that they got.
    std::vector<std::string> ShownLines();
    float ShownFontSize();
    // The width in canvas units of the first `count` characters, set on one line.
    float WidthOfFirst(std::size_t count);

    Signal<> onTextChanged;

protected:
    void PaintBody(DrawList& list, const Placement& at) override;
    Layout CurrentLayout() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    struct Setting {
        Vec2 box;
        float size;
        ShapedText::Lines lines;
    };

    template <class T>
    void ChangeStyle(T TextStyle::* field, T value);
    void Reshape();
    const ShapedText& Shaped();
    float NominalSize() const;
    ShapedText::Lines LinesAt(float size, float width);
    float FittingSize(Vec2 box);
    const Setting& Typeset();
    void PaintGlyphs(DrawList& list, const Placement& at, Vec2 shift, std::optional<Color> uniform);

    std::string text_;
    TextStyle style_;
    bool collapsesWhenEmpty_ = false;
    std::optional<ShapedText> shaped_;
    std::optional<Setting> setting_;
};

}  // namespace vantor::ui
