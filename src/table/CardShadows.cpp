/*
 * Recomputes before each draw which cards cast a shadow and lays one sprite under each of them.
 * Cards are grouped by their distance on the table plane, not by their slots, so a card in flight
 * gets its own shadow once it is clear of a stack. The sprites form a pool that grows on demand
 * and is reused from frame to frame.
 */
#include "table/CardShadows.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "table/DeckView.h"
#include "table/TableLayout.h"

namespace vantor {
namespace {

constexpr Vec3 kShadowOffset{0, -0.15F, -0.4F};

// The lowest card of every stack.
std::vector<const SceneObject*> Casters(const CardObjects& cards) {
    constexpr float kSameStack = 0.4F;
    std::vector<const SceneObject*> casters;
    for (const A_CardModelBase* card : cards) {
        const Vec3 position = card->object().LocalPosition();
        // Height is left out of the distance, since y only tells how high a card lies in its
        // stack. Cards 0.3 apart in x share a caster; cards 0.5 apart have one each.
        const auto stack = std::ranges::find_if(casters, [&](const SceneObject* caster) {
            const Vec3 apart = caster->LocalPosition() - position;
            return glm::length(Vec2(apart.x, apart.z)) < kSameStack;
        });
        if (stack == casters.end()) {
            // A lower card replaces the caster of its stack, so the result does not depend on the
            // order of the cards.
            casters.push_back(&card->object());
        } else if (position.y < (*stack)->LocalPosition().y) {
            *stack = &card->object();
        }
    }
    return casters;
}

}  // namespace

// The handler is connected last, when the view and the sprite that Cast uses are already set.
CardShadows::CardShadows(SceneObject& table, const DeckView& view, Sprite shadow)
    : Component(table),
      view_(view),
      sprite_(std::move(shadow)),
      drawn_(scene().onBeforeDraw.Connect([this] { Cast(); })) {}

void CardShadows::Cast() {
    const auto casters = Casters(view_.UICards());
    while (shadows_.size() < casters.size()) {
        shadows_.push_back(&AddSprite(object(), "CardShadow", sprite_, kCardShadowLayer));
    }
    for (std::size_t i = 0; i < shadows_.size(); ++i) {
        // Surplus sprites are disabled, not removed: with five in the pool and three casters, the
        // last two go dark until they are needed again.
        shadows_[i]->SetEnabled(i < casters.size());
        if (i >= casters.size()) continue;
        // Local positions are copied as they are, so the cards and the table object need to share
        // one local space.
        shadows_[i]->object().SetLocalPosition(casters[i]->LocalPosition() + kShadowOffset);
        shadows_[i]->object().SetLocalRotation(casters[i]->LocalRotation());
    }
}

}  // namespace vantor
