// Carries card objects to their slots. A card belongs to its new slot at once; the animation only follows.
#pragma once

#include <span>

#include "engine/tween/Tween.h"
#include "table/CardSlot.h"

namespace vantor {

class CardMover {
public:
    enum class Timing { AtTheSameTime, OneAfterAnother };

    explicit CardMover(Scene& scene) : scene_(scene) {}

    // `duration` is that of one card at normal speed.
    Tween Move(std::span<A_CardModelBase* const> cards, CardSlot& target, float duration, Timing timing);
    Tween Punch(A_CardModelBase& card, float duration) const;
    // Without animation.
    void Place(A_CardModelBase& card, CardSlot& target) const;
    // Finishes the move that was started last.
    void Complete() const { _parentSequence.Complete(); }

    bool IsFastPlay() const { return _isFastPlay; }
    void ToggleFastPlay() { _isFastPlay = !_isFastPlay; }
    void SetCardHeight(float height) { _cardHeight = height; }

private:
    float Accelerated(float duration) const;
    Vec3 RestingPosition(const A_CardModelBase& card, const CardSlot& slot) const;

    Scene& scene_;
    float _cardHeight = 0;
    bool _isFastPlay = false;
    Tween _parentSequence;
};

}  // namespace vantor
