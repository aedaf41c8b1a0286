// The look that switches and sliders share: a round knob on a track that is filled up to it.
#pragma once

#include "engine/ui/Placement.h"

namespace vantor::ui {

struct TrackColors {
    Color track{0.3f, 0.3f, 0.3f, 1};
    Color fill{0.7f, 0.7f, 0.7f, 1};
    Color knob{1, 1, 1, 1};

    bool operator==(const TrackColors&) const = default;
};

inline void PaintPill(DrawList& list, const Placement& at, const Rect& local, Color color) {
    list.items.emplace_back(DrawFill{at.Shape(local, local.Size().y), at.Shown(color), at.Shown(color)});
}

}  // namespace vantor::ui
