// Draws the eye to news: a text that flies out over the table, and a label that shakes when it changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace vantor {

namespace ui {
class Label;
}

class TextEffects {
public:
    // Flying texts become children of `Banner`.
    explicit TextEffects(SceneObject& Banner) : Banner(Banner) {}

    // Texts that fly at the same time keep apart, so that each can be read.
    void DoFlyingText(const std::string& text);
    // A shake that is still running is completed first, so the target never grows from one to the next.
    Task<> ShakeItAsync(SceneObject& target);
    // An unchanged text is left alone, and a label's first text is no news.
    void SetAndShake(ui::Label& label, const std::string& text);

private:
    struct Flight;
    void MakeWayFor(const Flight& newcomer);

    SceneObject& Banner;
    std::vector<std::shared_ptr<Flight>> inFlight;  // the newest last
    std::map<const SceneObject*, Tween> runningByTarget;
};

}  // namespace vantor
