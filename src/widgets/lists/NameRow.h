// What the rows of the lists of players share: a name that takes all the room the row leaves it, a place for the
// row's buttons that gives its room to the name while none of them shows, every second row faintly lit, and the pulse
// of the player's own name.
//
//     ListRow({Flag(), RowName().As("NameText", name).Grow(), ButtonPlace({Button("Challenge")}, 124),
//              Label().As("ScoreText", score).Width(56)})
//
// Whatever comes after the button place has a fixed width, so that it stays in one column in every row.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "widgets/Piece.h"

namespace vantor {

namespace ui {
class Block;
class Label;
}  // namespace ui

namespace widgets {

// A long name is set smaller, down to this size, before it is cut.
inline constexpr float kSmallestRowNameSize = 11;

Piece RowName();
Piece ButtonPlace(Pieces buttons, float width);

}  // namespace widgets

namespace NameRow {

// The button's place shows while one of its buttons does.
void ShowButton(ui::Block* button, bool shown);
// White at 4 % on even rows, clear on odd ones.
void SetStripe(ui::Block& background, int index);
// From `from` to `to` and back, five times in 5 s, ending at `from`; each step goes through `setColor`, which leaves a
// row that is no longer shown alone.
Tween PulseName(ui::Label& name, Color from, Color to, std::function<void(Color)> setColor);

}  // namespace NameRow
}  // namespace vantor
