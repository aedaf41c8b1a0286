/*
 * Builds a window as one tree of pieces: a backdrop layer that blocks the pointer, holding a frame
 * that stacks title bar, divider, optional header, body and optional footer. Window() takes its
 * options by value because the header, body and footer pieces are moved out of them into the
 * frame. The order of the Add calls is the order from top to bottom.
 */
#include "widgets/Widgets.h"

namespace vantor::widgets {
namespace {

using namespace theme;

// A scroller that is back at its top each time it is shown.
class WindowBody : public ui::Scroller {
public:
    using Scroller::Scroller;

protected:
    void OnEnable() override {
        Scroller::OnEnable();
        // Runs after the base class has enabled itself, so the jump to the top acts on a scroller
        // that is already enabled.
        ScrollTo(0);
    }
};

Piece TitleBar(const WindowOptions& options) {
    // The same room on both sides keeps the title centred beside the close button.
    Piece bar = Stack({Heading(options.title)
                           .Named("Title")
                           .FontSize(kTitleSize)
                           .Centered()
                           .ShrinkToFit(16)
                           .Grow()
                           .Margin({kTouchSize + kSmallGap, 0})})
                    .Named("TitleBar")
                    .Height(60)
                    .Padding({kSmallGap, 0})
                    .Landscape(Change().Height(52));
    // Without a close action there is no button, but the title keeps its side margins.
    if (options.onClose)
        bar.Add(IconButton(icons::kClose, options.onClose, Tone::Quiet).Named(options.closeName).AlignX(Align::End));
    return bar;
}

Piece Body(WindowOptions& options) {
    Piece body =
        options.scrolls
            ? Piece::Of<WindowBody>("Body", std::move(options.body)).With<ui::Scroller>([](ui::Scroller& scroller) {
                  scroller.SetBarColor(TrimColor);
              })
            : Column(std::move(options.body)).Named("Body");
    return body.GrowDown().Gap(kGap).Padding(kPadding).Landscape(Change().Padding({kPadding, kGap}));
}

Piece Footer(Pieces buttons) {
    // The buttons share the row equally until each is 260 wide; beyond that the row centres them.
    for (Piece& button : buttons) button.Grow().MaxWidth(260);
    return Row(std::move(buttons)).Named("Footer").ContentX(Align::Center).Padding({kPadding, 8, kPadding, kPadding});
}

}  // namespace

Piece Window(WindowOptions options) {
    Piece frame = Column({TitleBar(options), Divider().Margin({kPadding, 0})})
                      .Named("Frame")
                      .Gap(0)
                      .Grow()
                      .MaxWidth(options.width)
                      .Landscape(Change().MaxWidth(options.landscapeWidth))
                      .Tint(PanelColor.WithAlpha(1))
                      .Radius(kWindowRadius)
                      .Border(TrimColor, 2)
                      .Shadow({.color = ShadowColor, .blur = 14, .width = 2, .drop = 4})
                      .Then([](ui::Block& block) { block.SetShade(0.4f); });
    if (options.tall) frame.GrowDown().MaxHeight(960);
    if (!options.header.empty())
        frame.Add(Column(std::move(options.header)).Named("Header").Padding({kPadding, kGap, kPadding, 0}));
    frame.Add(Body(options));
    if (!options.footer.empty()) frame.Add(Footer(std::move(options.footer)));

    // The negative bottom margin stretches the backdrop past the lower edge by kBackdropOverhang.
    // Both bottom paddings add the same amount back, so the frame stays where it would be without
    // the overhang; change them together.
    return Layer({std::move(frame)})
        .Named("Window")
        .Margin({0, 0, 0, -kBackdropOverhang})
        .Padding({kGap, 28, kGap, 28 + kBackdropOverhang})
        .Landscape(Change().Padding({kGap, kGap, kGap, kGap + kBackdropOverhang}))
        .Tint(BackdropColor)
        .BlocksPointer();
}

}  // namespace vantor::widgets
