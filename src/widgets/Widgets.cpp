// The pieces that only show something. Controls.cpp and Window.cpp hold the others.
#include "widgets/Widgets.h"

#include "widgets/lists/CountryFlagUtility.h"
#include "widgets/lists/PlatformIconUtility.h"

namespace vantor::widgets {

using namespace theme;

// Row, Column and Grid are all a Stack with another name and flow. Calls chained on the result run
// later and override these defaults.
Piece Row(Pieces children) {
    return Stack(std::move(children)).Named("Row").Horizontal().Gap(kGap);
}

Piece Column(Pieces children) {
    return Stack(std::move(children)).Named("Column").Vertical().Gap(kGap);
}

Piece Grid(int columns, Pieces children) {
    return Stack(std::move(children)).Named("Grid").Columns(columns).Gap(kGap);
}

Piece Stack(Pieces children) {
    return Piece::Of<ui::Block>("Stack", std::move(children));
}

Piece Layer(Pieces children) {
    return Stack(std::move(children)).Named("Layer").Size(Fill());
}

// Fills both directions, so the same piece works in a row and in a column.
Piece Spacer() {
    return Stack().Named("Spacer").Size(Fill());
}

Piece Panel(Pieces children) {
    return Column(std::move(children))
        .Named("Panel")
        .Padding(kGap)
        .Tint(PanelAltColor)
        .Radius(kRadius)
        .Border(HairlineColor)
        .BlocksPointer();
}

Piece Chip(Pieces children) {
    return Row(std::move(children))
        .Named("Chip")
        .Gap(kSmallGap)
        .Padding({kGap, 4})
        .MinHeight(36)
        .Tint(BackgroundColor)
        .Radius(ui::kRound)
        .Border(HairlineColor);
}

Piece Divider() {
    return Stack().Named("Divider").Size(Fill(), 1).Tint(HairlineColor);
}

Piece ScrollView(Pieces children) {
    return Piece::Of<ui::Scroller>("ScrollView", std::move(children))
        .Gap(kGap)
        .With<ui::Scroller>([](ui::Scroller& scroller) { scroller.SetBarColor(TrimColor); });
}

Piece ScrollList(Pieces rows) {
    return ScrollView(std::move(rows))
        .Named("ScrollList")
        .GrowDown()
        .Gap(2)
        .Padding(kSmallGap)
        .Tint(WellColor)
        .Radius(kRadius)
        .Border(HairlineColor);
}

Piece ListRow(Pieces cells) {
    // 48 + 8 gives a row 56 high, a little more than the touch size.
    return Row(std::move(cells)).Named("ListRow").Height(kTouchSize + 8).Gap(8).Padding({8, 0}).Radius(6);
}

// The bar starts empty, and `fill` is set only when the piece is built, so the referenced pointer
// must live until then. With a height of 14 and a padding of 3 on each side, 8 is left for the
// fill.
Piece ProgressBar(ui::Block*& fill) {
    return Stack({Stack()
                      .As("Fill", fill)
                      .Size(Percent(0), Fill())
                      .AlignX(Align::Start)
                      .Tint(GoldColor)
                      .Radius(ui::kRound)})
        .Named("ProgressBar")
        .Height(14)
        .Padding(3)
        .Tint(WellColor)
        .Radius(ui::kRound)
        .Border(TrimColor);
}

Piece Label(std::string text) {
    // The maker keeps its own copy of the text and sets the default look before any step runs.
    // That is why Caption and Heading can change size and colour simply by chaining calls.
    return Piece("Label", [text = std::move(text)](SceneObject& object) -> ui::Block& {
        auto& label = object.Add<ui::Label>();
        label.SetText(text);
        label.SetFontSize(kBodySize);
        label.SetColor(TextColor);
        return label;
    });
}

Piece Caption(std::string text) {
    return Label(std::move(text)).FontSize(kCaptionSize).Tint(MutedTextColor);
}

Piece Heading(std::string text) {
    return Label(std::move(text)).Serif().FontSize(kHeadingSize).Tint(GoldColor);
}

Piece Picture(std::string asset) {
    // White lets the image show its own colours until a later Tint replaces it.
    return Stack().Named("Picture").Tint({1, 1, 1, 1}).Then([asset = std::move(asset)](ui::Block& block) {
        block.SetImage(asset);
    });
}

Piece Icon(icons::Icon icon, float size) {
    Piece piece = Picture(icon.asset).Named("Icon").Size(size);
    // The second Tint runs after Picture's white one and wins; a coloured icon skips it.
    return icon.colored ? piece : piece.Tint(GoldColor);
}

Piece Badge(std::string name, std::string text) {
    return Stack({Label(std::move(text))
                      .Named(std::move(name))
                      .FontSize(13)
                      .Bold()
                      .Centered()
                      .Tint(InkColor)
                      .With<ui::Label>([](ui::Label& label) { label.SetWrap(false); })})
        .Named("Badge")
        .Floating()
        .At(Align::End, Align::Start)
        .Offset(5, -5)
        .Height(22)
        .MinWidth(22)
        .Padding({6, 0})
        .Tint(GoldColor)
        .Radius(ui::kRound)
        .Border(InkColor);
}

Piece Flag() {
    // The object name comes from CountryFlagUtility, so both sides agree on it; the neutral flag
    // shows until another image is set.
    return Picture(CountryFlagUtility::kNeutralFlag).Named(CountryFlagUtility::kFlagObjectName).Size(36, 27);
}

Piece PlatformIcons() {
    Piece all = Stack().Named("PlatformIcons").Size(kIconSize);
    // The icons lie on top of each other and all start hidden, so whichever is activated appears
    // in the same place. Their names come from the shared table, so a kind added there gets its
    // icon here too.
    for (const PlatformIconKind& kind : kPlatformIconKinds) all.Add(Icon(kind.icon).Named(kind.objectName).Hidden());
    return all;
}

}  // namespace vantor::widgets
