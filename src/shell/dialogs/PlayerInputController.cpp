/*
 * Asks for a player name, checks it and hands it on. A name that passes is stored in the profile,
 * then announced through userInfoSetEvent, and the dialog closes. One that fails goes back into
 * the field in cleaned form, and the dialog stays open.
 */
#include "shell/dialogs/PlayerInputController.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "profile/ClientIdentityManager.h"
#include "widgets/Widgets.h"
#include "wire/PlayerName.h"

namespace vantor {
namespace {

constexpr Color kAccepted{0, 1, 0, 1};
constexpr Color kRefused{1, 0, 0, 1};

}  // namespace

// The field's callback and the OK button share onOkClick, so neither way in can skip the check.
PlayerInputController::PlayerInputController(SceneObject& object, GameEvent& userInfoSetEvent,
                                             ClientIdentityManager& profile)
    : Component(object), userInfoSetEvent(userInfoSetEvent), profile_(profile) {
    using namespace widgets;
    // clang-format off
    Window({
        .title = "Your name",
        .body = {
            Label("What shall the other players call you?").Centered(),
            TextInput("", [this] { onOkClick(); }).As("NameInputBlock", NameInput),
            Caption(wire::PlayerNameRule()).As("InputRules", InputRules).Centered(),
        },
        .footer = {
            Button("Cancel", [this] { onCancelClick(); }).As("btnCancel", btnCancel),
            Button("OK", [this] { onOkClick(); }, Tone::Primary).Named("onOkClick"),
        },
        .width = 460,
        .landscapeWidth = 460,
    }).Hidden().BuildOn(object);
    // clang-format on
    NameInput->TextLabel().object().SetName("NameInput");
    NameInput->PlaceholderLabel().object().SetName("NameInputPlaceholder");
}

bool PlayerInputController::IsValidName(std::string_view name) {
    return wire::IsValidPlayerName(name);
}

// Characters are removed before the text is cut, so refused ones do not use up the permitted
// length. The result may be empty, and it is not checked against the full name rule here.
std::string PlayerInputController::sanitizeName(std::string_view name) {
    std::string clean(name);
    std::erase_if(clean, std::not_fn(wire::IsPlayerNameCharacter));
    return clean.substr(0, wire::kLongestPlayerName);
}

void PlayerInputController::setPlaceHolder(const std::string& name) {
    OfferForEditing(name, theme::MutedTextColor);
}

void PlayerInputController::OfferForEditing(const std::string& name, Color rulesColor) {
    NameInput->SetText(sanitizeName(name));
    InputRules->SetColor(rulesColor);
    // Without a canvas around the field the text is still replaced, but the focus is not moved.
    if (auto* canvas = NameInput->Enclosing<ui::Canvas>()) canvas->SetFocus(NameInput);
}

void PlayerInputController::AllowCancel(bool allowed) {
    btnCancel->SetActive(allowed);
}

// The text is checked as typed and never corrected silently: after a refusal the player sees the
// cleaned name and has to confirm it with another OK.
void PlayerInputController::onOkClick() {
    const std::string name = NameInput->Text();
    if (!IsValidName(name)) {
        OfferForEditing(name, kRefused);
        return;
    }
    InputRules->SetColor(kAccepted);
    try {
        profile_.SetPlayerInfo(name, "");
    } catch (const FileError& error) {
        // The dialog may have no cancel button, so a full disk must not keep the player in it.
        log().Error("The new name could not be saved: {}", error.what());
    }
    // Reached after a failed save as well, so listeners get the new name even when it was not
    // stored.
    userInfoSetEvent.Raise(this, name);
    object().SetActive(false);
}

void PlayerInputController::onCancelClick() {
    object().SetActive(false);
}

}  // namespace vantor
