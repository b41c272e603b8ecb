#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"

#include <span>

namespace Engine {
class RectTransform;
}

namespace Corvane::Saves {
class MinesSave;
}

namespace Corvane::UI::Counters {

class Counter;

/// The counters of one screen or dialog. Steel shows only once the player owns a mine.
class CountersHandler final : public Engine::Component {
public:
    static constexpr int SortingOrderOnTop = 100;

    Engine::Ref<Engine::GameObject> blueprintsContainer; ///< May be absent.
    std::vector<Engine::Ref<Counter>> counters;

    void Construct(Saves::MinesSave& minesSave) { _minesSave = &minesSave; }

    /// The type is a currency or a blueprint tier. Empty when it has no counter.
    Engine::Ref<Engine::RectTransform> GetCounterIconRect(Engine::EnumKey type) const;
    void SetCounterVisibility(Engine::EnumKey type, bool visible);
    /// Leaves the currencies as they are.
    void ShowOnlyBlueprintCounters(std::span<const Economy::WeaponBlueprintType> types);
    void ResetCountersVisibility();
    void RefreshSteelCounterVisibility();
    void SetBlueprintsSuppressed(bool suppressed);
    /// Lifts the counters above the dialogs.
    void SetRenderOnTop(bool onTop);

private:
    void Awake() override;
    void OnDestroy() override;

    Saves::MinesSave* _minesSave = nullptr;
};

} // namespace Corvane::UI::Counters
