#include "table/CardMover.h"

#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr float kFastPlayAccelerator = 100;

}  // namespace

Tween CardMover::Move(std::span<A_CardModelBase* const> cards, CardSlot& target, float duration, Timing timing) {
    // All are added before any height is taken: a card that already lies in the target leaves a gap below.
    for (A_CardModelBase* card : cards) {
        // A hint's shake would otherwise pull the card back to where it lay.
        card->CompleteTweens();
        target.AddCard(card);
    }

    const TweenSettings settings{Accelerated(duration), Ease::OutSine};
    _parentSequence = Tween::Sequence(scene_);
    for (A_CardModelBase* card : cards) {
        const Tween glide = Tween::LocalPosition(card->object(), RestingPosition(*card, target), settings);
        timing == Timing::OneAfterAnother ? _parentSequence.Chain(glide) : _parentSequence.Group(glide);
        _parentSequence.Group(Tween::LocalRotation(card->object(), target.object().LocalRotation(), settings));
    }
    return _parentSequence;
}

Tween CardMover::Punch(A_CardModelBase& card, float duration) const {
    card.CompleteTweens();
    return Tween::PunchLocalPosition(card.object(), {.strength = {0, 0, 1}, .duration = Accelerated(duration)});
}

void CardMover::Place(A_CardModelBase& card, CardSlot& target) const {
    card.CompleteTweens();
    target.AddCard(&card);
    card.object().SetLocalPosition(RestingPosition(card, target)).SetLocalRotation(target.object().LocalRotation());
}

float CardMover::Accelerated(float duration) const {
    return _isFastPlay ? duration / kFastPlayAccelerator : duration;
}

Vec3 CardMover::RestingPosition(const A_CardModelBase& card, const CardSlot& slot) const {
    return slot.object().LocalPosition() + Vec3(0, _cardHeight * static_cast<float>(slot.IndexOf(card) + 1), 0);
}

}  // namespace vantor
