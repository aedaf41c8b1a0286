// The pieces that answer to the player.
#include "widgets/Widgets.h"

namespace vantor::widgets {
namespace {

using namespace theme;

struct ToneColors {
    Color body;
    Color border;
    Color text;
    Color icon;
};

// Plain leaves the switch for the return at the end, which also serves a value outside the enum.
// Quiet has a body and border of zero alpha, so only its caption and icon are seen.
ToneColors ColorsOf(Tone tone) {
    switch (tone) {
        case Tone::Primary:
            return {GoldColor, {1, 0.86f, 0.52f, 1}, InkColor, InkColor};
        case Tone::Danger:
            return {DangerButtonColor, {0.82f, 0.33f, 0.18f, 1}, TextColor, TextColor};
        case Tone::Quiet:
            return {{1, 1, 1, 0}, {0, 0, 0, 0}, TextColor, MutedTextColor};
        case Tone::Plain:
            break;
    }
    return {ButtonColor, TrimColor, TextColor, GoldColor};
}

constexpr ui::TrackColors kTrackColors{
    .track = {0.3f, 0.22f, 0.15f, 1}, .fill = {0.85f, 0.52f, 0.1f, 1}, .knob = TextColor};

// The step that connects a handler, if there is one, for as long as the control lives.
template <class Control, class... Args>
std::function<void(Control&)> Connect(Signal<Args...> Control::* signal, std::function<void(Args...)> handler) {
    return [signal, handler = std::move(handler)](Control& control) {
        // Calling an empty std::function throws, so without a handler nothing is connected. The
        // connection is released because nobody here keeps it; the signal is a member of the
        // control and goes with it.
        if (handler) (control.*signal).Connect(handler).Release();
    };
}

Piece ButtonCaption(std::string caption, Tone tone) {
    return Label(std::move(caption)).Named("Caption").Bold().Centered().ShrinkToFit().Tint(ColorsOf(tone).text);
}

Piece ButtonIcon(icons::Icon icon, Tone tone, float size = kIconSize) {
    Piece piece = Icon(icon, size);
    // An icon with colours of its own keeps them; a tint is for the single-coloured ones.
    return icon.colored ? piece : piece.Tint(ColorsOf(tone).icon);
}

// Both toggles are built here and differ only in their content. The wide padding on one side keeps
// a caption from running under the switch.
Piece ToggleOf(Pieces content, bool on, std::function<void(bool)> onChanged) {
    return Piece::Of<ui::Toggle>("Toggle", std::move(content))
        .Horizontal()
        .Gap(kGap)
        .Padding({kGap, 0, ui::Toggle::kSwitchRoom, 0})
        .MinHeight(kTouchSize)
        .Radius(kRadius)
        .With<ui::Toggle>([on](ui::Toggle& toggle) {
            toggle.SetColors(kTrackColors);
            // The starting state is set without a notification, so the handler hears only of later
            // changes.
            toggle.SetOnWithoutNotify(on);
        })
        .With(Connect(&ui::Toggle::onChanged, std::move(onChanged)));
}

}  // namespace

// The common base of the buttons and of Tab. The variants call the same setters again on the
// returned piece to replace what is set here, so a change to a default reaches only those that do
// not override it. The minimum sizes keep a button with a very short caption large enough to
// touch.
Piece ButtonOf(Pieces content, Action onClick, Tone tone) {
    Piece button = Piece::Of<ui::Button>("Button", std::move(content))
                       .Horizontal()
                       .ContentX(Align::Center)
                       .Gap(8)
                       .Padding({kPadding, kSmallGap})
                       .MinWidth(kTouchSize)
                       .MinHeight(kTouchSize)
                       .Tint(ColorsOf(tone).body)
                       .Radius(kRadius)
                       .Border(ColorsOf(tone).border)
                       .With(Connect(&ui::Button::onClick, std::move(onClick)));
    // A quiet button has no visible body, so it gets neither shadow nor shading.
    if (tone == Tone::Quiet) return button;
    return button.Shadow({.color = ShadowColor, .blur = 4, .drop = 2}).Then([](ui::Block& block) {
        block.SetShade(0.25f);
    });
}

Piece Button(std::string caption, Action onClick, Tone tone) {
    return ButtonOf({ButtonCaption(std::move(caption), tone)}, std::move(onClick), tone);
}

Piece Button(icons::Icon icon, std::string caption, Action onClick, Tone tone) {
    return ButtonOf({ButtonIcon(icon, tone), ButtonCaption(std::move(caption), tone)}, std::move(onClick), tone);
}

Piece IconButton(icons::Icon icon, Action onClick, Tone tone) {
    // The padding goes to 0 because the size is now fixed, which leaves the whole square to the
    // icon.
    return ButtonOf({ButtonIcon(icon, tone)}, std::move(onClick), tone).Size(kTouchSize).Padding(0);
}

Piece TileButton(icons::Icon icon, std::string caption, Action onClick, Tone tone) {
    // The icon is given its own size of 30 here, and the column, gap, padding and width below
    // replace the row layout from ButtonOf.
    return ButtonOf({ButtonIcon(icon, tone, 30), ButtonCaption(std::move(caption), tone).FontSize(kCaptionSize)},
                    std::move(onClick), tone)
        .Vertical()
        .ContentY(Align::Center)
        .Gap(4)
        .Padding({kSmallGap, 8})
        .MinWidth(72);
}

Piece Toggle(std::string caption, bool on, std::function<void(bool)> onChanged) {
    return ToggleOf({Label(std::move(caption)).ShrinkToFit()}, on, std::move(onChanged));
}

Piece Toggle(icons::Icon icon, std::string caption, bool on, std::function<void(bool)> onChanged) {
    return ToggleOf({Icon(icon), Label(std::move(caption)).ShrinkToFit()}, on, std::move(onChanged));
}

Piece Slider(std::function<void(float)> onChanged) {
    // Takes the width on offer but at least two touch sizes, so that the knob keeps some way to
    // travel.
    return Piece::Of<ui::Slider>("Slider")
        .Size(Fill(), kTouchSize)
        .MinWidth(2 * kTouchSize)
        .Radius(kRadius)
        .With<ui::Slider>([](ui::Slider& slider) { slider.SetColors(kTrackColors); })
        .With(Connect(&ui::Slider::onChanged, std::move(onChanged)));
}

Piece TextInput(std::string placeholder, Action onSubmit) {
    return Piece::Of<ui::TextInput>("TextInput")
        .Size(Fill(), kTouchSize + 4)
        .Padding({kGap, 0})
        .Tint(WellColor)
        .Radius(kRadius)
        .Border(TrimColor)
        .With<ui::TextInput>([placeholder = std::move(placeholder)](ui::TextInput& input) {
            input.TextLabel().SetColor(TextColor);
            // The hint below gets the same size, so the text does not jump when typing replaces
            // it.
            input.TextLabel().SetFontSize(kBodySize + 2);
            input.PlaceholderLabel().SetColor(MutedTextColor);
            input.PlaceholderLabel().SetFontSize(kBodySize + 2);
            input.PlaceholderLabel().SetText(placeholder);
        })
        .With(Connect(&ui::TextInput::onSubmit, std::move(onSubmit)));
}

Piece Tabs(Pieces tabs) {
    return Row(std::move(tabs)).Named("Tabs").Gap(kSmallGap);
}

// A tab starts out unselected, and a click does no more than onClick does. Whoever builds the row
// has to call ShowTabSelected, both for the tab that is chosen and for the one that was.
Piece Tab(std::string caption, Action onClick) {
    return Button(std::move(caption), std::move(onClick))
        .Named("Tab")
        .Grow()
        .Padding({kSmallGap, 0})
        .FontSize(kCaptionSize + 1)
        .Then([](ui::Block& tab) { ShowTabSelected(tab, false); });
}

// Sets colour, border and caption afresh for either state, so it can be called repeatedly and in
// any order. The look is all it changes: it neither shows a page nor touches the other tabs.
void ShowTabSelected(ui::Block& tab, bool selected) {
    tab.SetColor(selected ? SelectedColor : PanelColor);
    tab.SetBorder(selected ? ui::Border{GoldColor, 2} : ui::Border{TrimColor, 1});
    // A tab without a label still gets its fill and border.
    if (auto* caption = tab.object().GetInChildren<ui::Label>(true)) {
        caption->SetColor(selected ? GoldColor : TextColor);
        caption->SetBold(selected);
    }
}

}  // namespace vantor::widgets
