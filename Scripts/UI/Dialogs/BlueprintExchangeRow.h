/*
 * Shows a single exchange step between two neighbouring tiers and reports taps through a callback.
 * Only the source type is stored; the target, price and affordability are worked out from it. Init
 * has to run before the calls that consult the shop.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/Widget.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Economy {
class WeaponBlueprintsModel;
}

namespace Corvane::Shops {
class BlueprintExchangeShop;
}

namespace Corvane::UI {
class AngularShakeTween;
}

namespace Corvane::UI::Dialogs {

/// One fusion: what it takes, what it gives, and its button.
class BlueprintExchangeRow final : public Engine::Widget {
public:
    using WeaponBlueprintType = Economy::WeaponBlueprintType;

    Engine::Ref<Engine::Image> fromIcon;
    Engine::Ref<Engine::Text> costText;
    Engine::Ref<Engine::Image> toIcon;
    Engine::Ref<Engine::Text> gainText;
    Engine::Ref<Engine::Button> exchangeButton;
    Engine::Ref<AngularShakeTween> exchangeButtonShake; ///< May be absent.
    Engine::Color affordableColor = Engine::Color::White;
    Engine::Color unaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The shop is kept by pointer and must outlive the row. The model serves only for the icons
    // during this call.
    void Init(WeaponBlueprintType fromType, const Shops::BlueprintExchangeShop& shop,
              const Economy::WeaponBlueprintsModel& blueprintsModel,
              const Engine::Callback<BlueprintExchangeRow&>& onExchange);
    // Call it after the owned amount changes. It also lifts an earlier SetInteractable(false) if
    // the price can be met.
    void Refresh();
    /// The button stays locked while the fusion cannot be afforded.
    void SetInteractable(bool isInteractable);

    WeaponBlueprintType FromType() const { return _fromType; }
    // Relies on tiers being numbered without gaps: a source numbered 2 gives 3. The type passed to
    // Init therefore needs a successor.
    WeaponBlueprintType ToType() const { return static_cast<WeaponBlueprintType>(static_cast<int>(_fromType) + 1); }
    Engine::RectTransform& FromIconRect() const;
    Engine::RectTransform& ToIconRect() const;

private:
    void Awake() override;
    bool IsAffordable() const;

    WeaponBlueprintType _fromType{};
    // Null until Init.
    const Shops::BlueprintExchangeShop* _shop = nullptr;
    Engine::Callback<BlueprintExchangeRow&> _onExchange;
};

} // namespace Corvane::UI::Dialogs
