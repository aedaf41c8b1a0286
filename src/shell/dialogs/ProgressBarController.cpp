/*
 * Turns start-up messages into a bar width and a status text. printDebugInfo sorts each message
 * into progress or error, then rebuilds the whole text from the last normal message and all errors
 * so far.
 */
#include "shell/dialogs/ProgressBarController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "shell/ForeignText.h"
#include "widgets/Widgets.h"

namespace vantor {

ProgressBarController::ProgressBarController(SceneObject& object) : Component(object) {
    using namespace widgets;
    Column({ProgressBar(fillBlock), Caption().As("messageTextBlock", messageTextBlock).Centered()}).BuildOn(object);
}

void ProgressBarController::SetProgress(float fraction) {
    progress = std::clamp(fraction, 0.0F, 1.0F);
    fillBlock->SetWidth(ui::Percent(progress * 100));
}

// The pointer form of any_cast yields null for another type, so such an event is ignored instead
// of throwing. A message that contains "error" or "fail" in any case leaves the bar where it is,
// even if it holds a percentage.
void ProgressBarController::printDebugInfo(Component*, const EventData& data) {
    const auto* text = std::any_cast<std::string>(&data);
    if (!text || text->empty()) return;
    if (ContainsIgnoreCase(*text, "error") || ContainsIgnoreCase(*text, "fail")) {
        errorMessages.push_back(*text);
    } else {
        if (const std::optional<float> fraction = TryParseProgress(*text)) SetProgress(*fraction);
        lastNormalMessage = *text;
    }
    std::string status = ForeignText(lastNormalMessage, kLongestError);
    for (const std::string& error : errorMessages)
        status += "\n<color=red>" + ForeignText(error, kLongestError) + "</color>";
    messageTextBlock->SetText(status);
}

std::optional<float> ProgressBarController::TryParseProgress(std::string_view message) {
    const std::size_t sign = message.find('%');
    if (sign == std::string_view::npos) return std::nullopt;
    const std::string_view before = message.substr(0, sign);
    // Finds where the number starts by looking back from the sign: "Loading 42.5%" leaves "42.5",
    // which becomes 0.425.
    const std::size_t other = before.find_last_not_of("0123456789.");
    const std::optional<float> percent =
        ParseFloat(other == std::string_view::npos ? before : before.substr(other + 1));
    return percent ? std::optional(*percent / 100) : std::nullopt;
}

}  // namespace vantor
