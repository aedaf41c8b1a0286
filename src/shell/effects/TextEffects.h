// Draws the eye to news: a text that flies out over the table, and a label that shakes when it changes.
#pragma once

#include <map>
#include <string>

#include "engine/tween/Tween.h"

namespace vantor {

namespace ui {
class Label;
}

class TextEffects {
public:
    // Flying texts become children of `Banner`.
    explicit TextEffects(SceneObject& Banner) : Banner(Banner) {}

    void DoFlyingText(const std::string& text);
    // A shake that is still running is completed first, so the target never grows from one to the next.
    Task<> ShakeItAsync(SceneObject& target);
    // An unchanged text is left alone, and a label's first text is no news.
    void SetAndShake(ui::Label& label, const std::string& text);

private:
    SceneObject& Banner;
    std::map<const SceneObject*, Tween> runningByTarget;
};

}  // namespace vantor
