/*
 * Builds the card drawings as SVG text: pieces from the sheets are wrapped in groups that place,
 * scale or turn them, then joined in painting order and closed into a document. DrawCardFace takes
 * suit and rank from the card id and chooses between pips, a court figure and the ace. Positions
 * are measured from the middle of the card, so a half-turn about the origin yields the opposite
 * half.
 */
#include "table/art/CardFaces.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "table/A_CardModelBase.h"

namespace vantor {
namespace {

struct SuitStyle {
    std::string_view piece;
    std::string_view ink;
    std::array<std::string_view, 3> courtColours;  // robe, lining, hair
};

// The court figures are drawn in the colours of the first suit.
constexpr std::array<SuitStyle, 4> kSuits{{
    {"hearts", "#c01828", {"#b5232f", "#27508f", "#8a4a1f"}},
    {"diamonds", "#c01828", {"#d4561c", "#7c2350", "#dba63e"}},
    {"spades", "#1a1820", {"#2b3f78", "#8f96a6", "#2f2730"}},
    {"clubs", "#1a1820", {"#24683f", "#4a3768", "#b0501e"}},
}};
constexpr auto kRanks = A_CardModelBase::ValueNames;
// Ranks count from the two at 0, so 0 to 8 carry pips, 9 to 11 are courts and 12 is the ace.
constexpr size_t kJack = 9;
constexpr size_t kAce = 12;

// The heights of the pips in the two side columns and in the middle one, from -1 (top) to 1, for two to ten.
struct PipLayout {
    std::vector<float> sides;
    std::vector<float> middle;
};

PipLayout PipsOf(size_t rank) {
    constexpr float kThird = 1.0F / 3;
    const std::array<PipLayout, kJack> layouts{{
        {{}, {-1, 1}},
        {{}, {-1, 0, 1}},
        {{-1, 1}, {}},
        {{-1, 1}, {0}},
        {{-1, 0, 1}, {}},
        {{-1, 0, 1}, {-0.5F}},
        {{-1, 0, 1}, {-0.5F, 0.5F}},
        {{-1, -kThird, kThird, 1}, {0}},
        {{-1, -kThird, kThird, 1}, {-2 * kThird, 2 * kThird}},
    }};
    return layouts[rank];
}

// The scale acts before the shift, so x and y stay in the units of the surrounding drawing. A
// negative scale flips both axes, which is a half-turn and not a mirror image.
std::string Placed(std::string_view markup, float x, float y, float scale = 1, bool upsideDown = false) {
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", x, y, upsideDown ? -scale : scale,
                       markup);
}

std::string BothWaysUp(std::string_view markup) {
    return std::string(markup) + Placed(markup, 0, 0, 1, true);
}

std::string Pip(const SvgSheet& cards, const SuitStyle& suit) {
    return fmt::format(R"(<g fill="{}">{}</g>)", suit.ink, cards.Piece(suit.piece));
}

std::string Index(std::string_view glyph, std::string_view pip, std::string_view ink) {
    constexpr float kColumn = -86;
    // The pip stands outside the stroked group, or it would inherit the outline meant for the
    // glyph.
    return fmt::format(R"(<g fill="none" stroke="{}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round">)"
                       "{}</g>{}",
                       ink, Placed(glyph, kColumn, -163, 1.08F), Placed(pip, kColumn - 2, -66, 0.39F));
}

std::string Pips(size_t rank, std::string_view pip) {
    constexpr float kSideColumn = 30;
    constexpr float kReach = 108;
    const PipLayout layout = PipsOf(rank);
    const float scale = layout.sides.empty() ? 0.62F : layout.sides.size() > 3 ? 0.42F : 0.47F;
    std::string markup;
    const auto column = [&](float x, const std::vector<float>& heights) {
        // Pips below the middle stand on their heads. For a ten the side pips lie at -108, -36, 36
        // and 108, the middle ones at -72 and 72.
        for (const float height : heights) markup += Placed(pip, x, height * kReach, scale, height > 0);
    };
    column(-kSideColumn, layout.sides);
    column(0, layout.middle);
    column(kSideColumn, layout.sides);
    return markup;
}

std::string Court(const SvgSheet& courts, size_t rank, const SuitStyle& suit, std::string_view pip) {
    std::string figure(courts.Piece(fmt::format("figure{}", kRanks[rank])));
    for (size_t i = 0; i < suit.courtColours.size(); ++i) {
        const std::string_view drawn = kSuits[0].courtColours[i];
        // The search resumes past the start of the match, because for hearts the new colour equals
        // the old one and would be found for ever. A suit's colour must not equal a later hearts
        // colour, or the next pass would repaint it.
        for (size_t at = figure.find(drawn); at != std::string::npos; at = figure.find(drawn, at + 1)) {
            figure.replace(at, drawn.size(), suit.courtColours[i]);
        }
    }
    const std::string picture =
        fmt::format("{}{}{}", courts.Piece("backing"), BothWaysUp(figure), courts.Piece("sash"));
    return Placed(picture, 0, 0, 0.98F) + Placed(pip, 0, 0, 0.27F);
}

}  // namespace

std::string DrawCardFace(const SvgSheet& cards, const SvgSheet& courts, int cardId) {
    // With thirteen ranks, id 22 gives suit 1, diamonds, and rank 9, the jack. A negative id or
    // one beyond the last suit makes at() throw.
    const SuitStyle& suit = kSuits.at(static_cast<size_t>(cardId) / kRanks.size());
    const size_t rank = static_cast<size_t>(cardId) % kRanks.size();
    const std::string pip = Pip(cards, suit);

    std::string markup(cards.Piece("paper"));
    if (rank < kJack) {
        markup += Pips(rank, pip);
    } else if (rank < kAce) {
        markup += Court(courts, rank, suit, pip);
    } else {
        markup += Placed(cards.Piece("aceWreath"), 0, 0, 0.88F) + pip;
    }
    markup += BothWaysUp(Index(cards.Piece(fmt::format("rank{}", kRanks[rank])), pip, suit.ink));
    return cards.Document(kCardDrawing, markup);
}

std::string DrawCardBack(const SvgSheet& cards) {
    return cards.Document(kCardDrawing, fmt::format("{}{}", cards.Piece("paper"), cards.Piece("back")));
}

std::string DrawSuit(const SvgSheet& cards, CardColor suit) {
    // CardColor numbers the suits from 1; a 0 would wrap round to a huge index, which at() refuses
    // with an exception.
    return cards.Document(kSuitDrawing, Pip(cards, kSuits.at(static_cast<size_t>(suit) - 1)));
}

std::string DrawTally(const SvgSheet& cards, std::string_view text) {
    constexpr float kSpacing = 27;
    std::string markup(cards.Piece("tally"));
    // Centres the column: four signs start at -40.5 and end at 40.5. An empty text leaves the bare
    // plate.
    float y = -kSpacing * (static_cast<float>(text.size()) - 1) / 2;
    for (const char sign : text) {
        markup += Placed(cards.Piece(sign == 'O' ? "tallyPlayed" : "tallyOpen"), 0, y);
        y += kSpacing;
    }
    return cards.Document(cards.Box("tally"), markup);
}

}  // namespace vantor
