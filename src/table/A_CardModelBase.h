// A card on the table: which card it is, where it lies, and how it answers the pointer. A view derives from it.
// The table keeps its card objects for good and gives them new ids after every shuffle.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "rules/Card.h"

namespace vantor {

class BoxCollider;
class CardSlot;
class GameEvent;

class A_CardModelBase : public Component {
public:
    static constexpr std::array<std::string_view, kValuesPerSuit> ValueNames{"2", "3",  "4", "5", "6", "7", "8",
                                                                             "9", "10", "J", "Q", "K", "A"};

    // A press raises `cardClickedEvent` with the card as sender and its name as data.
    A_CardModelBase(SceneObject& object, BoxCollider& collider, GameEvent& cardClickedEvent);

    Card AsCard() const { return card_; }
    int Id() const { return card_.id; }
    CardColor Color() const { return card_.Color(); }
    CardValue Value() const { return card_.Value(); }
    std::string Name() const { return card_.Name(); }
    std::string GetShortName() const { return card_.GetShortName(); }
    // Each of these redraws the face.
    void SetId(int id);
    void SetColor(CardColor color) { SetId(Card::Of(color, Value()).id); }
    void SetValue(CardValue value) { SetId(Card::Of(Color(), value).id); }

    // Null while the card lies nowhere.
    CardSlot* ParentCardSlot() const { return parentCardSlot_; }
    bool IsInTrick() const;
    BoxCollider& Collider() const { return collider_; }

    // Draws the player's eye to the card.
    void Shake();
    void CompleteTweens();

    virtual void setUI() = 0;
    virtual void setCardIsTrump(bool isTrump) = 0;
    virtual void setCardIsPoint(bool isPoint) = 0;
    virtual void setCardLayedCardsIndicator(int layedCardsOfThisValue) = 0;
    virtual void showCardLayedCardsIndicator(bool isVisible) = 0;
    // Shows the face on the back as well, which is how the opponent's hand is laid open.
    virtual void showCardFront(bool showFront) = 0;

    std::optional<std::string> DisplayText() const override { return Name(); }

    bool Selected = false;
    CardSlot* TargetCardSlot = nullptr;

protected:
    void Awake() override { setUI(); }

    // "O---" to "OOOO" for one to four cards, otherwise "----".
    static std::string LayedCardsText(int layedCardsOfThisValue);

private:
    friend class CardSlot;

    void OnPressed();

    Card card_;
    CardSlot* parentCardSlot_ = nullptr;
    BoxCollider& collider_;
    GameEvent& cardClickedEvent_;
    Connection pressed_;
    Connection left_;
};

using CardObjects = std::vector<A_CardModelBase*>;

// The plain values of card objects, for the rules and the opponents.
Cards ToCards(std::span<A_CardModelBase* const> cards);

}  // namespace vantor
