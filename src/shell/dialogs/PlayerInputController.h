// The dialog in which the player chooses a name.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/scene/GameEvent.h"

namespace vantor {

class ClientIdentityManager;
namespace ui {
class Label;
class TextInput;
}  // namespace ui

class PlayerInputController final : public Component {
public:
    // Builds the window on `object`.
    PlayerInputController(SceneObject& object, GameEvent& userInfoSetEvent, ClientIdentityManager& profile);

    // The one name rule that the server applies too (wire/PlayerName.h).
    static bool IsValidName(std::string_view name);
    // The first characters of the text that the rule allows, as many as a name may have.
    static std::string sanitizeName(std::string_view name);

    // Puts the name into the field, ready to be typed over.
    void setPlaceHolder(const std::string& name);
    void AllowCancel(bool allowed);
    void onOkClick();
    void onCancelClick();

private:
    void OfferForEditing(const std::string& name, Color rulesColor);

    ui::TextInput* NameInput = nullptr;
    ui::Label* InputRules = nullptr;
    SceneObject* btnCancel = nullptr;
    GameEvent& userInfoSetEvent;
    ClientIdentityManager& profile_;
};

}  // namespace vantor
