// The themed pieces that screens are made of. Piece.h shows how they are nested, named and built.
// A function that builds a screen starts with `using namespace widgets;`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Scroller.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "widgets/Icons.h"
#include "widgets/Piece.h"
#include "widgets/Theme.h"

namespace vantor::widgets {

using Action = std::function<void()>;
using ui::Align;
using ui::Fill;
using ui::Percent;

// --- Arranging; these show nothing themselves.
Piece Row(Pieces children);
Piece Column(Pieces children);
Piece Grid(int columns, Pieces children);
// Children on top of each other, centred unless they say otherwise. Without children: a plain block to tint.
Piece Stack(Pieces children = {});
// A stack as large as its parent: a HUD, an effect.
Piece Layer(Pieces children = {});
// Takes the room that is left in a row or column.
Piece Spacer();

// --- Surfaces
// A column on a rounded, bordered panel that takes presses.
Piece Panel(Pieces children);
// A small rounded row for a figure on the HUD: an icon and an amount.
Piece Chip(Pieces children);
Piece Divider();
// A ui::Scroller without a look of its own.
Piece ScrollView(Pieces children);
// A ui::Scroller in a sunken well that takes the height that is left; its object is a UIList's contentRoot.
Piece ScrollList(Pieces rows = {});
// One row of such a list.
Piece ListRow(Pieces cells);
// A bar with a child named "Fill", whose width the caller sets in percent.
Piece ProgressBar(ui::Block*& fill);

// --- Text and pictures; the labels are ui::Labels and wrap.
Piece Label(std::string text = {});
Piece Caption(std::string text = {});  // small and muted
Piece Heading(std::string text = {});  // gold serif
Piece Icon(icons::Icon icon, float size = theme::kIconSize);
Piece Picture(std::string asset);
// A count at the top right corner of the button that it is added to; `name` goes to its label.
Piece Badge(std::string name, std::string text);
// The block "LocaleSpace" for CountryFlagUtility, and the six named icons for PlatformIconUtility.
Piece Flag();
Piece PlatformIcons();

// --- Controls. An action may be empty.
enum class Tone {
    Plain,    // wood
    Primary,  // gold: the one thing to do on a screen
    Danger,   // ember
    Quiet,    // nothing until the pointer is over it
};

Piece Button(std::string caption, Action onClick = {}, Tone tone = Tone::Plain);
Piece Button(icons::Icon icon, std::string caption, Action onClick = {}, Tone tone = Tone::Plain);
Piece IconButton(icons::Icon icon, Action onClick = {}, Tone tone = Tone::Plain);
// An icon above a small caption: a menu entry.
Piece TileButton(icons::Icon icon, std::string caption, Action onClick = {}, Tone tone = Tone::Plain);
// A button with a row of the caller's own pieces on it: a level, a shop offer.
Piece ButtonOf(Pieces content, Action onClick = {}, Tone tone = Tone::Plain);

Piece Toggle(std::string caption, bool on, std::function<void(bool)> onChanged = {});
Piece Toggle(icons::Icon icon, std::string caption, bool on, std::function<void(bool)> onChanged = {});
Piece Slider(std::function<void(float)> onChanged = {});
Piece TextInput(std::string placeholder = {}, Action onSubmit = {});

// A row of equally wide tabs. Each Tab is a ui::Button; its owner shows which is chosen with ShowTabSelected.
Piece Tabs(Pieces tabs);
Piece Tab(std::string caption, Action onClick = {});
void ShowTabSelected(ui::Block& tab, bool selected);

// --- Windows
struct WindowOptions {
    std::string title;
    Pieces header;  // stays put between the title and the body: tabs
    Pieces body;
    Pieces footer;   // a row of equally wide buttons
    Action onClose;  // without it there is no close button
    std::string closeName = "Close";
    float width = 500;  // at most; a window always fits the screen
    float landscapeWidth = 620;
    bool tall = false;    // as high as the screen allows, whatever is in it
    bool scrolls = true;  // off for a body that holds its own ScrollList
};

// A modal window: it dims the screen and blocks what lies under it. Its first label, named "Title", is the title.
// Windows built later lie on top. The body starts at its top whenever the window opens.
Piece Window(WindowOptions options);

}  // namespace vantor::widgets
