/*
 * Computes the contrast ratio of each listed pair of text and surface colours of the theme and
 * requires a readable minimum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "widgets/Theme.h"

namespace vantor {
namespace {

using namespace theme;

// Undoes the sRGB curve per channel before weighting, as the weights hold for linear light only.
// Alpha is ignored.
float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, equal colours
// give 1.
float Contrast(Color a, Color b) {
    const float first = Luminance(a);
    const float second = Luminance(b);
    return (std::max(first, second) + 0.05F) / (std::min(first, second) + 0.05F);
}

// Every text colour on every surface that it is put on; the surfaces are nearly opaque.
TEST(ThemeTest, TextStandsOutFromWhatItLiesOn) {
    const std::pair<Color, std::vector<Color>> kUses[] = {
        {TextColor, {BackgroundColor, PanelColor, PanelAltColor, WellColor, ButtonColor, DangerButtonColor}},
        {MutedTextColor, {BackgroundColor, PanelColor, PanelAltColor, WellColor, ButtonColor}},
        {GoldColor, {BackgroundColor, PanelColor, PanelAltColor, WellColor, ButtonColor, SelectedColor}},
        {PositiveColor, {PanelColor, PanelAltColor}},
        {NegativeColor, {PanelColor, PanelAltColor}},
        {InkColor, {GoldColor}},
    };
    for (const auto& [text, surfaces] : kUses) {
        // A new pairing of colours is checked only once it is listed above.
        for (const Color surface : surfaces) EXPECT_GE(Contrast(text, surface), 4.5F);
    }
}

}  // namespace
}  // namespace vantor
