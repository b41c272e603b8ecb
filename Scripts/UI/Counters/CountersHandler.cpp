/*
 * Decides which counters of a screen are visible, and finds the icon that flying coins head for.
 * Currencies and blueprint tiers sit in one list and are told apart by a cast to CurrencyCounter.
 * Visibility works on two levels: single counters are shown or hidden, and the blueprint container
 * as a whole can be switched off without touching them. Steel follows the mines save, whose update
 * event calls back here from Awake until OnDestroy.
 */
#include "Scripts/UI/Counters/CountersHandler.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/UI/Counters/CurrencyCounter.h"

#include <algorithm>
#include <ranges>

namespace Corvane::UI::Counters {

using namespace Engine;

namespace {

bool IsCurrency(const Ref<Counter>& counter) {
    return static_cast<bool>(counter.As<CurrencyCounter>());
}

bool MatchesAny(const Counter& counter, std::span<const Economy::WeaponBlueprintType> types) {
    return std::ranges::any_of(types, [&](Economy::WeaponBlueprintType type) { return counter.MatchesType(type); });
}

void SetVisible(Counter& counter, bool visible) {
    if (visible) {
        counter.Show(/*immediately=*/true);
    } else {
        counter.Hide(/*immediately=*/true);
    }
}

} // namespace

void CountersHandler::Awake() {
    Saves::MinesSave::OnMinesUpdated().Add(this, &CountersHandler::RefreshSteelCounterVisibility);
    RefreshSteelCounterVisibility();
}

void CountersHandler::OnDestroy() {
    // The event is reached through the class, not an instance, so it can outlive this component
    // and must not go on calling it.
    Saves::MinesSave::OnMinesUpdated().RemoveAll(this);
}

Ref<RectTransform> CountersHandler::GetCounterIconRect(EnumKey type) const {
    for (const Ref<Counter>& counter : counters) {
        if (counter->MatchesType(type)) {
            return counter->IconRect();
        }
    }
    return nullptr;
}

void CountersHandler::SetCounterVisibility(EnumKey type, bool visible) {
    for (const Ref<Counter>& counter : counters) {
        if (counter->MatchesType(type)) {
            SetVisible(*counter, visible);
        }
    }
}

void CountersHandler::ShowOnlyBlueprintCounters(std::span<const Economy::WeaponBlueprintType> types) {
    SetBlueprintsSuppressed(false);
    // Hiding goes first, because an immediate Hide puts a counter back at its old index and would
    // shuffle those already brought to the front.
    for (const Ref<Counter>& counter : counters) {
        if (!IsCurrency(counter) && !MatchesAny(*counter, types)) {
            SetVisible(*counter, false);
        }
    }
    // Each steps to the front as it shows, so the last goes first.
    for (const Ref<Counter>& counter : std::views::reverse(counters)) {
        if (!IsCurrency(counter) && MatchesAny(*counter, types)) {
            SetVisible(*counter, true);
        }
    }
}

void CountersHandler::ResetCountersVisibility() {
    for (const Ref<Counter>& counter : counters) {
        SetVisible(*counter, IsCurrency(counter));
    }
    SetBlueprintsSuppressed(false);
    // Has to follow the loop, which has just shown steel along with the other currencies.
    RefreshSteelCounterVisibility();
}

void CountersHandler::RefreshSteelCounterVisibility() {
    SetCounterVisibility(Economy::CurrencyType::Steel, _minesSave->HasAnyOwnedMine());
}

void CountersHandler::SetBlueprintsSuppressed(bool suppressed) {
    if (blueprintsContainer) {
        blueprintsContainer->SetActive(!suppressed);
    }
}

void CountersHandler::SetRenderOnTop(bool onTop) {
    const Ref<Canvas> existing = GetComponent<Canvas>();
    // The canvas is added on first use and then reused.
    Canvas& canvas = existing ? *existing : GetGameObject().AddComponent<Canvas>();
    canvas.overrideSorting = onTop;
    canvas.sortingOrder = onTop ? SortingOrderOnTop : 0;
}

} // namespace Corvane::UI::Counters
