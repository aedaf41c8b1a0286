/*
 * Joins a fixed table of headings and paragraphs into one marked-up string, built anew on each
 * call.
 */
#include "shell/dialogs/RulesText.h"

namespace vantor {
namespace {

struct Section {
    const char* heading;
    const char* text;
};

// The table order is the reading order. Neighbouring literals are joined by the compiler without a
// space or line break, so each piece must bring its own, and the comma after a heading is what
// keeps it apart from its text.
constexpr Section kSections[] = {
    {"Dealing & Draw:",
     "Each player gets <b>four cards</b>; the rest is the draw pile. After each trick both draw back up to four, the "
     "trick winner first, until the pile is empty."},
    {"Leading a trick:",
     "Tap any card in your hand to lead it. Its <b>value</b> is trump for this trick. Suits never matter."},
    {"Playing to the trick:",
     "You are not obliged to follow suit – play any card you like.\n"
     "After each answer the leader chooses: <b>extend</b> the trick with a trump, or <b>end it by tapping the cards on "
     "the table</b>.\n"
     "Extending with any other card is a <b>bad move</b>: the card stays in the hand and the trick ends. At Extreme a "
     "bad move loses the round, and so does taking more than 7 seconds."},
    {"How a trick is won:",
     "A trump is a card of the <b>led value</b> or a seven. <b>Sevens are always trump</b>. The one who played the "
     "last trump wins the trick and leads next."},
    {"Scoring:",
     "Every <b>ace</b> and <b>ten</b> is one point. More points win the round and 1 game point; on a 4:4 draw the "
     "winner of the last trick wins (4aL). "
     "There is an extra point for taking all points (16er) and another for taking all cards (24er).\n"
     "The game is won with <b>7 game points and a lead of 2</b>."},
};

}  // namespace

std::string RulesText() {
    std::string rules;
    for (const auto& [heading, text] : kSections) {
        // The separator is added before every section but the first, so the text neither starts
        // nor ends with blank lines.
        if (!rules.empty()) rules += "\n\n";
        // The std::string is needed because two C strings cannot be added with +.
        rules += std::string("<size=2em><b><color=#FFFF00>") + heading + "</size></b></color>\n" + text;
    }
    return rules;
}

}  // namespace vantor
