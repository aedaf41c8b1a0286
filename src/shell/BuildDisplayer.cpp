/*
 * On waking, it reads the number from the asset "Build" and writes the label in one of two forms,
 * depending on whether a number was found.
 */
#include "shell/BuildDisplayer.h"

#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace vantor {

void BuildDisplayer::Awake() {
    // A missing asset and one holding only whitespace both end as an empty string, so either leads
    // to the version-only label.
    const std::string number(Trim(scene().assets().Read("Build").value_or("")));
    Show(number.empty() ? std::nullopt : std::optional(BuildScriptableObject{number}));
}

void BuildDisplayer::Show(const std::optional<BuildScriptableObject>& build) {
    const ApplicationFacts& application = scene().device().application;
    if (build) {
        // Version "1.4" with number "27" reads "Build: 1.4.27 on", then the engine version.
        Text.SetText("Build: " + application.version + "." + build->BuildNumber + " on " + application.engineVersion);
    } else {
        log().Warning("Build scriptable object not found in resources directory! Check build log for errors!");
        Text.SetText("Version: " + application.version);
    }
}

}  // namespace vantor
