/*
 * Fills a message box with a challenge and turns the button pressed into an event that carries
 * true or false. Ask sets the text and shows the box; either button then ends in Answer.
 */
#include "shell/dialogs/ChallangeQuestionBoxController.h"

#include "base/Log.h"
#include "shell/ForeignText.h"
#include "shell/effects/PulsingBorderTween.h"

namespace vantor {

// The base is constructed with Unbuilt so that BuildWindow can be called here with this box's own
// footer.
ChallangeQuestionBoxController::ChallangeQuestionBoxController(SceneObject& object, GameEvent& UIChallangeAnswer)
    : MessageBoxController(object, Unbuilt{}), UIChallangeAnswer(UIChallangeAnswer) {
    using namespace widgets;
    const auto pulse = [](ui::Block& button) { button.object().Add<PulsingBorderTween>(button).pulseScale = 1.03F; };
    // No close button: the challenger is waiting for one of the two answers.
    // clang-format off
    BuildWindow({
        .title = "Challenge",
        .footer = {
            Button("Decline", [this] { onButtonDeDenied(); }, Tone::Danger).Named("onButtonDeDenied"),
            Button(icons::kChallenge, "Accept", [this] { onButtonAccepted(); }, Tone::Primary)
                .Named("onButtonAccepted").Then(pulse),
        },
        .closeName = "",
    });
    // clang-format on
    Message->SetAlignment(Align::Center);
}

void ChallangeQuestionBoxController::Ask(const std::string& name, const std::string& elo) {
    // Name and rating pass through ForeignText, each with its own limit, before they are joined to
    // the markup around them.
    Message->SetText("You recieved a challenge from a Player<color=#FFFF00><size=2em><b>\n" +
                     ForeignText(name, kLongestName) + " \nELO: " + ForeignText(elo, kLongestNumber) +
                     " </b></size></color>\n\n\nDo you accept?");
    object().SetActive(true);
}

// onOkClick runs for a refusal too, and before the event, so listeners are called after it.
void ChallangeQuestionBoxController::Answer(bool accepted) {
    log().Info(accepted ? "Accepting challange" : "Denying challange");
    onOkClick();
    UIChallangeAnswer.Raise(this, accepted);
}

}  // namespace vantor
