/*
 * Shapes text, breaks it into lines that fit the block and paints its glyphs. Two results are
 * kept: shaped_ depends on text and style, setting_ on the size of the interior as well. Layout
 * asks for ContentWidth and ContentHeight first, which measure at the nominal size; once the block
 * has its size, Typeset picks the final font size and lines. Shaped measures are in ems and become
 * canvas units when multiplied by the font size.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace vantor::ui {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// From the top of a line, in ems: it puts capitals and digits in the line's middle.
constexpr float kBaseline = ShapedText::kLineHeight / 2 + 0.36f;
// Automatic sizes come in steps, so that labels share their glyphs in the atlas.
constexpr float kSizeStep = 0.5f;
constexpr float kFitTolerance = 0.05f;
// The outline grows with the font, 1.1 units at size 20, until it reaches the widest at a size of
// about 36.
constexpr float kOutlineEms = 0.055f;
constexpr float kWidestOutline = 2;
// The outline is the text itself, shifted. For an outline of one pixel the diagonal shifts are enough.
constexpr Vec2 kDiagonalShifts[] = {{-0.75f, -0.75f}, {0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}};
// A diagonal shift of 0.75 each way is about 1.06 long, so together with these the eight copies
// lie nearly on a circle.
constexpr Vec2 kStraightShifts[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

Label::Label(SceneObject& object) : Block(object) {
    // A block starts out transparent, and PaintBody draws nothing for a transparent label.
    SetColor({1, 1, 1, 1});
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reshape();
    onTextChanged.Emit();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Reshape();
}

template <class T>
void Label::ChangeStyle(T TextStyle::* field, T value) {
    if (std::exchange(style_.*field, value) != value) Reshape();
}

void Label::SetFontSize(float size) {
    ChangeStyle(&TextStyle::size, size);
}
void Label::SetBold(bool bold) {
    ChangeStyle(&TextStyle::bold, bold);
}
void Label::SetWrap(bool wrap) {
    ChangeStyle(&TextStyle::wrap, wrap);
}
void Label::SetOverflow(Overflow overflow) {
    ChangeStyle(&TextStyle::overflow, overflow);
}
void Label::SetRichText(bool richText) {
    ChangeStyle(&TextStyle::richText, richText);
}

// Automatic sizing is on while the maximum is above zero; otherwise the style's own size holds.
void Label::SetAutoSize(float minSize, float maxSize) {
    ChangeStyle(&TextStyle::minSize, minSize);
    ChangeStyle(&TextStyle::maxSize, maxSize);
}

void Label::SetAlignment(Align x, Align y) {
    ChangeStyle(&TextStyle::alignX, x);
    ChangeStyle(&TextStyle::alignY, y);
}

void Label::SetCollapsesWhenEmpty(bool collapses) {
    collapsesWhenEmpty_ = collapses;
    InvalidateLayout();
}

std::vector<std::string> Label::ShownLines() {
    std::vector<std::string> shown;
    if (!Settle()) return shown;
    for (const ShapedText::Line& line : Typeset().lines) {
        std::string& text = shown.emplace_back();
        for (std::size_t i = line.begin; i < line.end; ++i) AppendCodePoint(text, Shaped().Glyphs()[i].code);
        if (line.ellipsis) AppendCodePoint(text, Shaped().Ellipsis().code);
    }
    return shown;
}

float Label::ShownFontSize() {
    return Settle() ? Typeset().size : style_.size;
}

float Label::WidthOfFirst(std::size_t count) {
    if (!Settle()) return 0;
    const auto& glyphs = Shaped().Glyphs();
    float ems = 0;
    for (std::size_t i = 0; i < std::min(count, glyphs.size()); ++i) ems += glyphs[i].advance;
    return ems * Typeset().size;
}

Layout Label::CurrentLayout() {
    Layout layout = Block::CurrentLayout();
    // Adds to a collapse that the layout asks for already. The raw text counts, so markup without
    // visible characters is not empty.
    layout.collapsed |= collapsesWhenEmpty_ && text_.empty();
    return layout;
}

float Label::ContentWidth() {
    // The fitted size cannot be used here: it depends on the box, which is still being worked out.
    return ShapedText::Extent(Shaped().Break(kUnlimited)).x * NominalSize();
}

float Label::ContentHeight(float width) {
    return ShapedText::Extent(LinesAt(NominalSize(), width)).y * NominalSize();
}

void Label::Reshape() {
    shaped_.reset();
    // The lines index into the glyphs of shaped_, and Typeset compares only the box, so an old
    // setting must not outlive its text.
    setting_.reset();
    InvalidateLayout();
}

// Only a label that is below a canvas is ever measured or painted.
const ShapedText& Label::Shaped() {
    if (!shaped_) shaped_.emplace(text_, style_, object().GetInParent<Canvas>()->fonts());
    return *shaped_;
}

float Label::NominalSize() const {
    return style_.maxSize > 0 ? std::max(std::min(style_.size, style_.maxSize), style_.minSize) : style_.size;
}

ShapedText::Lines Label::LinesAt(float size, float width) {
    // Breaking works in ems: a width of 200 units at size 20 leaves room for 10.
    return Shaped().Break(style_.wrap ? width / size : kUnlimited);
}

float Label::FittingSize(Vec2 box) {
    if (style_.maxSize <= 0) return style_.size;
    const auto fits = [&](float size) {
        const Vec2 extent = ShapedText::Extent(LinesAt(size, box.x)) * size;
        return extent.x <= box.x + kFitTolerance && extent.y <= box.y + kFitTolerance;
    };
    if (fits(style_.maxSize)) return style_.maxSize;
    int fitting = 0;
    // Searches the steps by halves, which takes for granted that a smaller size fits wherever a
    // larger one does. The upper end is known not to fit. From 12 to 20 there are 16 steps; if 17
    // is the largest that fits, the tries are 16, 18, 17 and 17.5. The minimum is taken untested
    // when nothing larger fits.
    int tooLarge = static_cast<int>(std::ceil((style_.maxSize - style_.minSize) / kSizeStep));
    const auto sizeAt = [this](int step) { return style_.minSize + static_cast<float>(step) * kSizeStep; };
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(sizeAt(middle)) ? fitting : tooLarge) = middle;
    }
    return std::max(sizeAt(fitting), 1.0f);
}

const Label::Setting& Label::Typeset() {
    const Vec2 box = Interior().Size();
    // Interior is only right after the block has been arranged. Text and style need no comparison,
    // since Reshape clears the setting.
    if (!setting_ || setting_->box != box) {
        const float size = FittingSize(box);
        setting_ = {box, size, LinesAt(size, box.x)};
        if (style_.overflow == Overflow::Ellipsis) Shaped().Truncate(setting_->lines, box / size);
    }
    return *setting_;
}

void Label::PaintBody(DrawList& list, const Placement& at) {
    if (GetColor().a <= 0) return;
    if (style_.outline.a > 0) {
        const float width = std::min(Typeset().size * kOutlineEms, kWidestOutline);
        // In whole pixels and at least one. Size 30 at a scale of 2 gives 1.65 units, 3.3 pixels,
        // so a reach of 3: the straight copies move by 3 and the diagonal ones by 2 each way.
        const float reach = std::max(std::round(at.ToPixels(width)), 1.0f);
        for (const Vec2 shift : kDiagonalShifts) PaintGlyphs(list, at, glm::round(shift * reach), style_.outline);
        if (reach > 1) {
            for (const Vec2 shift : kStraightShifts) PaintGlyphs(list, at, shift * reach, style_.outline);
        }
    }
    PaintGlyphs(list, at, {0, 0}, std::nullopt);
}

void Label::PaintGlyphs(DrawList& list, const Placement& at, Vec2 shift, std::optional<Color> uniform) {
    const auto& [box, size, lines] = Typeset();
    const Rect interior = Interior();
    // The room left over is negative when the text is taller than the box; it then sticks out by
    // the same shares.
    float top = interior.y + (box.y - ShapedText::Extent(lines).y * size) * ShareBefore(style_.alignY);
    for (const ShapedText::Line& line : lines) {
        Vec2 pen(interior.x + (box.x - line.width * size) * ShareBefore(style_.alignX),
                 top + kBaseline * line.scale * size);
        // Moves on before the test below, so that a skipped line still takes up its height.
        top += ShapedText::kLineHeight * line.scale * size;
        const float reach = at.ToPixels(2 * line.scale * size);
        const float y = at.ToScreen(pen).y;
        // Height alone says nothing about a turned line, so those are all painted.
        if (at.rotation == 0 && (y < at.visible.y - reach || y > at.visible.Max().y + reach)) continue;

        for (std::size_t i = line.begin; i < line.end + (line.ellipsis ? 1 : 0); ++i) {
            const ShapedText::Glyph& glyph = i < line.end ? Shaped().Glyphs()[i] : Shaped().Ellipsis();
            // A glyph without a font is not drawn but still moves the pen.
            if (glyph.font) {
                // The block's alpha is multiplied in once, below. Without WithAlpha(1) a label at
                // 0.5 would come out at 0.25.
                Color color = uniform.value_or(glyph.color.value_or(GetColor().WithAlpha(1)));
                color.a *= GetColor().a;
                // The font size follows the canvas scale alone, and the objects' own scaling goes
                // along as a factor: at a canvas scale of 2, an object scaled by 1.5 gives 3 / 2 =
                // 1.5. A scale tween thus keeps asking for the same glyph size.
                list.items.emplace_back(DrawGlyph{glyph.font, glyph.code, at.ToScreen(pen) + shift,
                                                  glyph.size * size * at.canvasScale, at.ToPixels(1) / at.canvasScale,
                                                  at.rotation, at.Shown(color)});
            }
            pen.x += glyph.advance * size;
        }
    }
}

}  // namespace vantor::ui
