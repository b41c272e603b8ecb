/*
 * Builds the currency and blueprint counters, and the objects with which coins fly. AddCounters
 * lays out the strip along the top, fills it through the two AddCounter overloads and registers
 * each result with one CountersHandler; both overloads take their looks from AddCounterOf and then
 * set their own type. The flying coins and the layer for their flight point at the same pool in
 * HudCatalogue. Callers depend on the order of handler.counters, in which the coins come first.
 */
#include "Content/Hud/Counters.h"

#include "Content/Hud/HudCatalogue.h"
#include "Content/Kit/Kit.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/UI/Counters/CurrencyCounter.h"
#include "Scripts/UI/Counters/WeaponBlueprintCounter.h"
#include "Scripts/UI/FlyCoin.h"
#include "Scripts/UI/TopInsetOffsetter.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI;
using namespace Corvane::UI::Counters;
using Corvane::Economy::CurrencyType;
using Corvane::Economy::WeaponBlueprintType;

namespace {

constexpr float CounterHeight = 104.0f;
constexpr float CurrencyWidth = 330.0f;
constexpr float BlueprintWidth = 230.0f;
// Twelve more than CounterHeight, so the icon stands out 6 units above and below the pill. It is
// also the left inset of the amount: a currency keeps 330 - 116 = 214 units for its text, less the
// gap at the right.
constexpr float IconSize = 116.0f;
constexpr float RowTop = Kit::Margin + (Kit::TouchSize - CounterHeight) / 2.0f; ///< Level with a button in the corner.

// The type is left to the caller, because each counter class keeps it in a field of its own.
template <class T>
T& AddCounterOf(Kit::Parent parent, std::string name, float width) {
    const auto box = Kit::Box(parent, std::move(name) + "Counter").Size(width, CounterHeight);
    Kit::Panel(box, "Pill", Kit::Skin::Pill).Fill({16.0f, 0.0f, 0.0f, 0.0f});
    T& counter = box.Add<T>();
    counter.counterText = Kit::Label(box, "Amount").Fill({IconSize, 0.0f, Kit::Gap, 0.0f});
    counter.effect = Kit::Sparkles(box, "Sparkles").CenterAt(Anchor::Left, IconSize / 2.0f);
    counter.image = Kit::Icon(box, "Icon", {}, IconSize).CenterAt(Anchor::Left, IconSize / 2.0f);
    return counter;
}

Kit::Piece<LinearLayout> AddBlueprintsContainer(Kit::Parent parent, BlueprintCounters mode) {
    if (mode == BlueprintCounters::OnChange) {
        // The column hangs out below the strip that is its parent: it runs from 480 to 1280 units
        // under the top, and the strip ends at CountersBottom, 220.
        return Kit::Column(parent, "Blueprints")
            .Size(BlueprintWidth, 800.0f)
            .At(Anchor::TopRight, -Kit::Margin, -480.0f)
            .Align(Anchor::Top);
    }
    return Kit::Row(parent, "Blueprints", 12.0f)
        .Size(1000.0f, CounterHeight)
        .At(Anchor::TopLeft, Kit::Margin + CurrencyWidth + Kit::Gap, -RowTop)
        .Align(Anchor::Left);
}

} // namespace

Kit::Piece<Counter> AddCounter(Kit::Parent parent, CurrencyType type) {
    auto& counter = AddCounterOf<CurrencyCounter>(parent, ToString(type), CurrencyWidth);
    counter.currencyType = type;
    return counter;
}

Kit::Piece<Counter> AddCounter(Kit::Parent parent, WeaponBlueprintType type) {
    auto& counter = AddCounterOf<WeaponBlueprintCounter>(parent, ToString(type), BlueprintWidth);
    counter.weaponBlueprintType = type;
    // AddCounters sets the alpha through this group, so it has to be there before the counter is
    // returned. Currency counters get none here.
    counter.canvasGroup = counter.GetGameObject().AddComponent<CanvasGroup>();
    return counter;
}

CountersHandler& AddCounters(Kit::Parent screen, BlueprintCounters blueprints) {
    const auto root = Kit::Box(screen, "Counters").Size(1536.0f, CountersBottom).Across(Anchor::Top);
    auto& handler = root.Add<CountersHandler>();
    root.Add<TopInsetOffsetter>(); // The row along the top is what a notch would cover.

    // Three counters take 990 of the 1240 units. The rest is for the gaps and for the plus button
    // of the port, which widens the coins by 100 less a gap.
    const auto currencies = Kit::Row(root, "Currencies")
                                .Size(1240.0f, CounterHeight)
                                .At(Anchor::TopLeft, Kit::Margin, -RowTop)
                                .Align(Anchor::Left);
    // Coins must stay first: AddPortScreen puts its plus button on counters.front().
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::Steel}) {
        handler.counters.push_back(AddCounter(currencies, type));
    }
    // Steel may be hidden before the first layout, and has to have a place for coins to fly to all the same.
    currencies.Rect().RebuildLayout();

    const auto container = AddBlueprintsContainer(root, blueprints);
    handler.blueprintsContainer = container;
    for (const WeaponBlueprintType type : EnumValues<WeaponBlueprintType>) {
        const auto counter = AddCounter(container, type);
        counter->hideAfterDelay = blueprints == BlueprintCounters::OnChange;
        // Blueprints start out transparent in both modes; only with OnChange are they also told to
        // hide again after a delay.
        counter->canvasGroup->SetAlpha(0.0f);
        handler.counters.push_back(counter);
    }
    return handler;
}

FlyCurrencyAnimation& AddCoinFlight(Kit::Parent canvas) {
    const auto layer = Kit::Box(canvas, "CoinFlight").Fill();
    auto& sheet = layer.Add<Canvas>();
    // Without the override the layer would sort with its parent canvas, and sortingOrder would not
    // lift it above SortingOrderOnTop.
    sheet.overrideSorting = true;
    sheet.sortingOrder = CountersHandler::SortingOrderOnTop + 1;
    auto& flight = layer.Add<FlyCurrencyAnimation>();
    flight.uiPool = &PerRun<HudCatalogue>().uiPool;
    return flight;
}

FlyCoin& BuildFlyCoin(GameObject& object) {
    auto& coin = Kit::Root(object).Add<FlyCoin>();
    coin.uiPool = &PerRun<HudCatalogue>().uiPool;
    coin.image = Kit::Icon(object, "Icon", {}, 96.0f);
    return coin;
}

} // namespace Content
