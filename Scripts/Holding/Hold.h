#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Holding/HoldResourceType.h"

namespace Corvane::Holding::Data {
class HoldResourceConfig;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Pickups {
class PickupObject;
class PickupSpawner;
} // namespace Corvane::Pickups

namespace Corvane::UI {
class HoldProgress;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Holding {

/// The cargo of the player's ship, limited by volume. It takes the loot that its trigger touches, and writes every
/// change to the preference store: cargo is no part of the save records and never reaches the cloud.
class Hold final : public Engine::Component {
public:
    using AmountMap = Engine::OrderedMap<HoldResourceType, int>;

    /// Raised before the pickup is consumed; for gems too.
    Engine::Event<Pickups::PickupObject&> OnConsumed;
    /// Gives the new amount.
    Engine::Event<HoldResourceType, int> OnAmountChanged;

    const Data::HoldResourceConfig* resourceConfig = nullptr;

    void Construct(Pickups::PickupSpawner& spawner, Economy::CurrencyModel& currencyModel,
                   Game::VibrationController& vibrationController, UISystem::Screens::ScreenManager& screenManager);

    /// Loads the cargo, of which whatever needs no selling goes to the wallet, and sets up the cargo bar.
    void Init(int capacity);

    /// Only the types that are aboard.
    const AmountMap& Amounts() const { return _amounts; }
    int GetAmount(HoldResourceType type) const;
    int Capacity() const { return _capacity; }
    float UsedVolume() const { return _usedVolume; }
    /// Negative when overfilled: a pickup is always taken whole.
    float Remaining() const { return static_cast<float>(_capacity) - _usedVolume; }
    bool CanFit(HoldResourceType type, int amount) const;

    /// Answers the part that did not fit.
    int TryAddLoot(HoldResourceType type, int amount);
    void ForceAddLoot(HoldResourceType type, int amount);
    void Unload(HoldResourceType type, int amount);
    /// For a defeat: the coins go overboard, the ore is lost, and nothing more is taken.
    void ReleaseLoot();
    /// Sets cargo afloat that did not fit.
    void SpawnOverflowLoot(HoldResourceType type, int amount, Engine::Vector3 position) const;
    /// Whether it takes pickups.
    void ToggleHold(bool enabled) { _isOpen = enabled; }
    /// Writes every amount, unless saving is suspended.
    void SaveAmounts() const;

private:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { SaveAmounts(); }

    void TakeCargo(Pickups::PickupObject& pickup, HoldResourceType type);
    void Accept(Pickups::PickupObject& pickup);
    void FlashFull();
    void SetAmount(HoldResourceType type, int amount);
    void RecalculateVolume();
    void LoadAmounts();
    void SetUpBar();
    void RefreshBar() const;

    Pickups::PickupSpawner* _spawner = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    Game::VibrationController* _vibrationController = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;

    float _usedVolume = 0.0f;
    int _capacity = 0;
    AmountMap _amounts;
    Engine::Ref<UI::HoldProgress> _holdProgress;
    bool _isOpen = true;
    bool _isLoaded = false;
    Engine::Tween _colorReset;
};

} // namespace Corvane::Holding
