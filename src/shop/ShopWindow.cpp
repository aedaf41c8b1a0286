/*
 * Describes the shop window as one tree of widgets and then attaches the components that give its
 * buttons their behaviour. While the tree is built, pointers to the parts needed later are
 * collected in a local struct, so the wiring can only follow the building. From then on a click
 * goes from a button to the component on the same object, and the store's signals go back to the
 * header and the ad-removal buttons. The store is also given pointers to the ad-removal widgets.
 */
#include "shop/ShopWindow.h"

#include "shop/store/IAPBootstrap.h"
#include "shop/widgets/AdRemovalWidgets.h"
#include "shop/widgets/EconomyShopButton.h"
#include "shop/widgets/ShopHeaderInventoryLabels.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

using namespace widgets;
using Type = EconomyShopButton::EconomyButtonType;

// The pieces of one offer that the wiring needs afterwards. They are null until the window is
// built, and the struct does not own them.
struct OfferParts {
    SceneObject* object = nullptr;
    ui::Label* amount = nullptr;
    ui::Label* price = nullptr;
};

// clang-format off
Piece Offer(const char* name, icons::Icon icon, OfferParts& parts) {
    // Out() and As() write into `parts` by reference, so it must stay in place until the window is
    // built. No click action is given here because the component that handles it does not exist
    // yet; Connect() adds it later.
    return ButtonOf({
        Icon(icon, 28),
        Column({
            Label().As("Amount", parts.amount).Bold().FontSize(16).ShrinkToFit(11),
            Label().As("Price", parts.price).Tint(theme::GoldColor).FontSize(15).ShrinkToFit(11),
        }).Gap(0).Grow(),
    }).Named(name).Out(parts.object).Gap(theme::kSmallGap).Padding({10, 6}).MinHeight(58).Grow();
}

Piece Section(const char* title, Pieces offers) {
    return Column({Caption(title).FontSize(theme::kCaptionSize), Row(std::move(offers)).Gap(theme::kSmallGap)})
        .Gap(4)
        .Grow();
}
// clang-format on

void Connect(const OfferParts& parts, std::function<void()> click) {
    // Release() lets go of the connection handle, so the handler is not cut off when the temporary
    // handle ends. The handler therefore must not capture anything that goes away before the
    // button; here it captures components on that same button.
    parts.object->Get<ui::Button>()->onClick.Connect(std::move(click)).Release();
}

}  // namespace

// Meant for one call per place: a second one would add another set of components and further
// permanent handlers on the store's signals.
void BuildShopWindow(SceneObject& place, ShopDependencies use) {
    // Needed only during this call. The handlers below capture references to components, not to
    // this struct, so it may go out of scope at the end.
    struct Offers {
        OfferParts hintSmall, hintDefault, indicatorSmall, indicatorDefault, goldSmall, goldDefault, goldBig;
        OfferParts permanent, week, fourWeeks;
        SceneObject* header = nullptr;
        ui::Label* status = nullptr;
        ui::Label* notice = nullptr;
    } offers;
    // clang-format off
    Window({
        .title = "Shop",
        .header = {Row({}).Named("InventoryLabels").Out(offers.header).Height(36).Gap(theme::kSmallGap)},
        .body = {
            Caption().As("PurchaseNotice", offers.notice).Tint(theme::OrangeColor).Centered().CollapseWhenEmpty(),
            Column({
                Section("Hints: the game suggests your next card", {
                    Offer("BuyHintSmall", icons::kHint, offers.hintSmall),
                    Offer("BuyHintDefault", icons::kHint, offers.hintDefault),
                }),
                Section("Played cards: how often each value fell", {
                    Offer("BuyIndicatorSmall", icons::kEye, offers.indicatorSmall),
                    Offer("BuyIndicatorDefault", icons::kEye, offers.indicatorDefault),
                }),
            }).Gap(theme::kGap).Landscape(Change().Horizontal()),
            Section("Gold", {
                Offer("BuyGoldSmall", icons::kGold, offers.goldSmall),
                Offer("BuyGoldDefault", icons::kGold, offers.goldDefault),
                Offer("BuyGoldBig", icons::kGold, offers.goldBig),
            }),
            Section("No ads", {
                Offer("RemoveAdsPermanent", icons::kNoAds, offers.permanent),
                Offer("RemoveAds1Week", icons::kClock, offers.week),
                Offer("RemoveAds4Weeks", icons::kClock, offers.fourWeeks),
            }),
            Caption().As("AdsRemovalStatus", offers.status).Centered(),
        },
        .onClose = [&place] { place.SetActive(false); },
        .width = 520,
        .landscapeWidth = 900,
    }).BuildOn(place);
    // clang-format on

    auto& header = place.Add<ShopHeaderInventoryLabels>(use.economy, use.profile);
    // The tree holds only an empty row for the labels; this tells the component which row is its
    // own.
    header.inventoryLabelsRoot = offers.header;
    // The header's ad removal changes with a purchase that moves no balance.
    use.store.OnAdsEntitlementApplied.Connect([&header] { header.RefreshLabels(); }).Release();

    // Ties each pack's button to what it buys. A new pack needs a field in Offers, an Offer() in
    // the window and an entry here; without the entry its button would appear but have neither a
    // component nor a click handler.
    const std::pair<OfferParts*, Type> packs[] = {
        {&offers.hintSmall, Type::BuyHintsSmall},
        {&offers.hintDefault, Type::BuyHintsDefault},
        {&offers.indicatorSmall, Type::BuyIndicatorSmall},
        {&offers.indicatorDefault, Type::BuyIndicatorDefault},
        {&offers.goldSmall, Type::BuyGoldSmall},
        {&offers.goldDefault, Type::BuyGoldDefault},
        {&offers.goldBig, Type::BuyGoldBig},
    };
    for (const auto& [parts, type] : packs) {
        auto& button = parts->object->Add<EconomyShopButton>(use.services, use.economy, &use.store, type, parts->amount,
                                                             parts->price);
        // All packs share this one line of text, so a later notice replaces an earlier one,
        // whichever pack it came from. The line takes no room while it is empty.
        button.noticeLabel = offers.notice;
        Connect(*parts, [&button] { button.Click(); });
    }

    // The ad-removal components below receive only their price label, so these texts are set once
    // here. The packs above hand over both labels instead.
    offers.permanent.amount->SetText("No ads, for good");
    offers.week.amount->SetText("No ads, 1 week");
    offers.fourWeeks.amount->SetText("No ads, 4 weeks");
    auto& permanent =
        offers.permanent.object->Add<RemoveAdsPermanentButton>(use.profile, &use.store, offers.permanent.price);
    Connect(offers.permanent, [&permanent] { permanent.OnClick(); });
    using Timed = TimedRemoveAdsButton::TimedProductType;
    // The two timed offers run the same component and differ only in the product type. Unlike the
    // permanent offer they also take the remote settings.
    auto& week = offers.week.object->Add<TimedRemoveAdsButton>(use.profile, use.remote, &use.store, offers.week.price,
                                                               Timed::RemoveAds1Week);
    Connect(offers.week, [&week] { week.OnClick(); });
    auto& fourWeeks = offers.fourWeeks.object->Add<TimedRemoveAdsButton>(
        use.profile, use.remote, &use.store, offers.fourWeeks.price, Timed::RemoveAds4Weeks);
    Connect(offers.fourWeeks, [&fourWeeks] { fourWeeks.OnClick(); });
    auto& status = offers.status->object().Add<AdsRemovalStatusLabel>(use.profile, offers.status);

    // The store holds plain pointers to these widgets, so they have to exist for as long as the
    // store may use them.
    use.store.removeAdsPermanentButton = &permanent;
    use.store.removeAdsWeekButton = &week;
    use.store.removeAdsFourWeekButton = &fourWeeks;
    use.store.adsRemovalStatusLabel = &status;
    // The window can be built before the store has finished its start-up; this brings the three
    // buttons up to date once it has.
    use.store.OnIapInitialized
        .Connect([&permanent, &week, &fourWeeks] {
            permanent.Refresh();
            week.Refresh();
            fourWeeks.Refresh();
        })
        .Release();
}

}  // namespace vantor
