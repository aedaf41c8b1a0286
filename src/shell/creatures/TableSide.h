// Builds what lives around the cards: the bat, the wizard and the fires.
#pragma once

namespace vantor {

class AmbientMotion;
class BatController;
class SceneObject;
class TrickFireController;
class WizardController;

struct TableSide {
    AmbientMotion* ambient = nullptr;
    BatController* bat = nullptr;
    WizardController* wizard = nullptr;
    TrickFireController* fires = nullptr;
};

TableSide BuildTableSide(SceneObject& parent, SceneObject& hearth);

}  // namespace vantor
