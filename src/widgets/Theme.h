// The one look of every screen: a fire-lit tavern of dark wood, parchment text, and gold and ember accents.
// Lengths are canvas units, which are pixels at 540x960.
#pragma once

#include "engine/Math.h"

namespace vantor::theme {

inline constexpr Color BackgroundColor{0.055f, 0.042f, 0.035f, 0.96f};
inline constexpr Color PanelColor{0.105f, 0.073f, 0.052f, 0.96f};
inline constexpr Color PanelAltColor{0.145f, 0.095f, 0.055f, 0.96f};
inline constexpr Color GoldColor{1, 0.68f, 0.18f, 1};
inline constexpr Color OrangeColor{1, 0.38f, 0.08f, 1};
inline constexpr Color TextColor{0.98f, 0.91f, 0.78f, 1};
inline constexpr Color MutedTextColor{0.7f, 0.6f, 0.46f, 1};
inline constexpr Color PositiveColor{0.34f, 0.95f, 0.45f, 1};
inline constexpr Color NegativeColor{1, 0.24f, 0.2f, 1};

inline constexpr Color BackdropColor{0.02f, 0.012f, 0.008f, 0.66f};  // behind a window
inline constexpr Color WellColor{0.03f, 0.022f, 0.018f, 1};          // sunken: lists and inputs
inline constexpr Color TrimColor{0.62f, 0.42f, 0.17f, 1};            // brass, around windows and buttons
inline constexpr Color HairlineColor{1, 0.68f, 0.18f, 0.2f};
inline constexpr Color ShadowColor{0, 0, 0, 0.5f};
inline constexpr Color ButtonColor{0.27f, 0.165f, 0.085f, 1};
inline constexpr Color DangerButtonColor{0.52f, 0.13f, 0.09f, 1};
inline constexpr Color SelectedColor{0.36f, 0.17f, 0.055f, 1};
inline constexpr Color InkColor{0.13f, 0.07f, 0.02f, 1};  // text on gold

inline constexpr float kTitleSize = 30;
inline constexpr float kHeadingSize = 23;
inline constexpr float kBodySize = 18;
inline constexpr float kCaptionSize = 15;

inline constexpr float kSmallGap = 6;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 16;
inline constexpr float kRadius = 10;
inline constexpr float kWindowRadius = 16;
inline constexpr float kTouchSize = 48;
inline constexpr float kIconSize = 24;
// A backdrop reaches this far below its parent, which may end above a banner, so that it dims the whole screen.
inline constexpr float kBackdropOverhang = 60;

}  // namespace vantor::theme
