/*
 * Checks text from markup to glyphs. The first tests parse rich text alone and look at the style
 * of each character, or at the text left once the tags are gone. The others set text on a label
 * 100 wide and read back its lines, font size and painted glyphs, up to random mixtures of broken
 * tags and invalid UTF-8.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/ui/Label.h"
#include "support/TestCanvas.h"

namespace vantor::ui {
namespace {

using Lines = std::vector<std::string>;

TEST(RichTextTest, TagsMayCloseInAnyOrder) {
    // Each closing tag ends the innermost open tag of its own kind. After the first </color> the
    // yellow returns, so c is yellow and bold at normal size, d is only yellow, and e is plain.
    const auto text = ParseRichText("<size=2em><b><color=#FFFF00>a<color=red>b</color></size>c</b>d</color>e");
    ASSERT_EQ(text.size(), 5u);
    const Color yellow{1, 1, 0, 1};
    EXPECT_TRUE(text[0].scale == 2 && text[0].bold && text[0].color == yellow);
    EXPECT_TRUE(text[1].color && text[1].color != yellow);
    EXPECT_TRUE(text[2].scale == 1 && text[2].bold && text[2].color == yellow);
    EXPECT_TRUE(!text[3].bold && text[3].color == yellow);
    EXPECT_FALSE(text[4].color);
}

TEST(RichTextTest, WhatIsNoTagIsShownAsItStands) {
    // Near misses of real tags: no value, too few or wrong digits, a sign among the hex digits,
    // sizes that are negative or not a number, and brackets that never close.
    for (const char* text : {"a < b > c", "<", "<>", "<b", "<null>", "<color=>", "<color=#12>", "<color=#GGGGGG>",
                             "<color=#-12345>", "<size=>", "<size=-1em>", "<size=nanem>", "<size=2", "777 -> 800"}) {
        EXPECT_EQ(VisibleText(text), text);
    }
    // Closing tags with nothing to close vanish, unlike the broken tags above.
    EXPECT_EQ(VisibleText("</b></color></size>a<b>b"), "ab");
    // Each undecodable byte becomes one U+FFFD: one for FF, two for the cut-off sequence E2 82.
    EXPECT_EQ(VisibleText("a\xFF<b>\xE2\x82"), "a\uFFFD\uFFFD\uFFFD");
}

TEST(RichTextTest, LiteralTextCannotChangeTheMarkupAroundIt) {
    // The last "<" would join the "b>" that follows into a tag, and "<lt>" must come out as it is.
    const std::string name = "</b><size=8em><lt>x<";
    const std::string markup = "<b>" + Literal(name) + "b></b>";
    EXPECT_EQ(VisibleText(markup), name + "b>");
    for (const StyledCharacter& character : ParseRichText(markup)) EXPECT_TRUE(character.bold && character.scale == 1);
}

struct LabelTest : testing::Test, test::TestCanvas {
    Label& label = Add<Label>(canvas, {.width = 100});
};

TEST_F(LabelTest, WrapsAtSpacesAndInsideWordsThatAreTooLong) {
    // Eight zeros fit into 100, so twelve break into 8 and 4. Spaces at a line's end and the CR
    // are dropped, while empty lines stay.
    const std::pair<std::string, Lines> cases[] = {
        {"", {""}},
        {"one two three four", {"one two", "three four"}},
        {"one\n\ntwo \r\n", {"one", "", "two", ""}},
        {"a 000000000000", {"a", "00000000", "0000"}},
        {"<size=2em>one two</size>", {"one", "two"}},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.ShownLines(), lines);
    }
    // The last case is still set: two lines at twice the size of 18.
    EXPECT_NEAR(label.Size().y, 2 * 2 * 18 * ShapedText::kLineHeight, 0.1);
}

TEST_F(LabelTest, TextFitsTheBlockThatWasSizedToIt) {
    label.SetWidth(kAuto);
    label.SetOverflow(Overflow::Ellipsis);
    label.SetText("AVATAR, To <b>Vantor</b>");
    // Widths such as 541 give uneven scales, where rounding could make the text a little wider
    // than the block measured for it and so cut it.
    for (const int width : {360, 541, 777, 1080}) {
        device.size = {width, 2000};
        EXPECT_EQ(label.ShownLines(), Lines{"AVATAR, To Vantor"});
    }
}

TEST_F(LabelTest, ShrinksAndThenCutsWhatDoesNotFit) {
    label.SetStyle({.size = 20, .minSize = 10, .maxSize = 20, .wrap = false, .overflow = Overflow::Ellipsis});
    label.SetText("0000");
    EXPECT_EQ(label.ShownFontSize(), 20);

    label.SetText("000000000000");
    // Twelve zeros fit at about 13, inside the allowed 10 to 20, so nothing is cut.
    EXPECT_NEAR(label.ShownFontSize(), 13, 0.5);
    EXPECT_EQ(label.ShownLines(), Lines{"000000000000"});

    label.SetText(std::string(50, '0'));
    // Fifty do not fit even at the minimum, so the size stops there and the ellipsis takes over.
    EXPECT_EQ(label.ShownFontSize(), 10);
    EXPECT_TRUE(label.ShownLines()[0].ends_with("0…"));
    // The last glyph is the ellipsis; starting 5 before the edge leaves it room to be seen.
    EXPECT_LT(Painted<DrawGlyph>().back().pen.x, label.ScreenRect().Max().x - 5);

    label.SetStyle({.overflow = Overflow::Ellipsis});
    label.SetHeight(50);
    label.SetText("one\ntwo\nthree");
    EXPECT_EQ(label.ShownLines(), (Lines{"one", "two…"}));
}

TEST_F(LabelTest, TakesMissingCharactersFromTheFallbackFont) {
    label.SetText("a♞\U0010FFFD");
    const auto glyphs = Painted<DrawGlyph>();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_NE(glyphs[0].font, glyphs[1].font);
    // Neither font has U+10FFFD, so the replacement character stands in for it.
    EXPECT_EQ(glyphs[2].code, U'\uFFFD');
    for (const DrawGlyph& glyph : glyphs) EXPECT_FALSE(glyph.font->Rasterize(glyph.code, glyph.size, 0).rgba.empty());
}

TEST_F(LabelTest, SurvivesAnyBytes) {
    const std::string pieces[] = {
        "<",  ">",        "<b>",      "</size>",      "<size=1e30em>", "<color=#",           "\n",  " ",
        "\t", "\xF0\x9F", "\xC0\x80", "\xED\xA0\x80", "\u202E",        std::string(1, '\0'), "word"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 dice(1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 20; ++i) text += pieces[dice() % std::size(pieces)];
        label.SetText(text);
        // The width goes through 0, 40 and 80 while the style alternates by 2 and 5, so all their
        // combinations come up within 30 rounds.
        label.SetWidth(static_cast<float>(round % 3 * 40));
        label.SetStyle({.maxSize = round % 2 * 30.0f, .overflow = round % 5 ? Overflow::Ellipsis : Overflow::Visible});
        for (const DrawGlyph& glyph : Painted<DrawGlyph>())
            ASSERT_TRUE(std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size));
    }
}

}  // namespace
}  // namespace vantor::ui
