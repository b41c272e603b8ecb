/*
 * Declares the player's version of the effect list, which adds a HUD view for each effect and a
 * record of the saved ones. The base class calls back into it: ShouldRemoveOnDeath decides which
 * effects ResetEffects ends, and OnEffectExpired runs once an effect has been undone but is still
 * on the list. Being in the map of saved effects is what carries an effect through a death.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"

#include <optional>

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
} // namespace Corvane::Saves

namespace Corvane::StatusEffects::Data {
class StatusEffectsConfig;
}

namespace Corvane::UI::StatusEffects {
class StatusEffectsHolder;
class TempStatusEffectView;
} // namespace Corvane::UI::StatusEffects

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::StatusEffects {

class TimedEffect;

/// The player's effects. Each counts down in the HUD, and those from reward camps are saved: they outlast a death, a
/// visit to port and a restart.
class PlayerStatusEffectsController final : public StatusEffectsController {
public:
    // Hides the base class's Construct, which takes only the spawner. The saves and settings are
    // plain pointers below that start as null, so this comes before any effect is applied or
    // restored.
    void Construct(VFX::DamageNumberSpawner* damageNumberSpawner, Saves::StatusEffectsSave& effectsSave,
                   Saves::WeaponsSave& weaponsSave, Saves::ShipsSave& shipsSave, const Game::GameSettings& gameSettings,
                   UISystem::Screens::ScreenManager& screenManager,
                   const Data::StatusEffectsConfig& statusEffectsConfig);

    bool Apply(StatusEffectPtr effect) override;
    bool ApplyAndSave(StatusEffectPtr effect,
                      std::optional<Structures::RewardCamps::RewardCampType> campType = std::nullopt);

    /// Once the ship's weapons are mounted.
    void RestoreFromSave();
    void SaveRemainingTimes();

private:
    using EffectEntry = Saves::StatusEffectsSave::EffectEntry;
    using ViewPtr = std::shared_ptr<UI::StatusEffects::TempStatusEffectView>;

    void OnEffectExpired(IStatusEffect& effect) override;
    // Asked by ResetEffects for each effect in force. One that is kept stays on the list, but it
    // does not tick again until the unit is alive.
    bool ShouldRemoveOnDeath(const IStatusEffect& effect) const override {
        return !_savedEffects.Contains(effect.SaveGuid());
    }

    /// These answer none for an entry that can no longer be honoured.
    std::shared_ptr<TimedEffect> Restore(const EffectEntry& entry);
    std::shared_ptr<TimedEffect> RestoreWeapon(const EffectEntry& entry);
    std::shared_ptr<TimedEffect> RestoreCannonUpgrade(const EffectEntry& entry);
    std::shared_ptr<Corvane::Data::ItemData> FindItemWithModel(const std::string& guid) const;
    Engine::Ref<Units::Player::Components::PlayerFireComponent> FireComponent() const;

    void AddView(IStatusEffect& effect);
    void RemoveView(const IStatusEffect& effect);

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    const Data::StatusEffectsConfig* _statusEffectsConfig = nullptr;
    // Keyed by address, so an entry has to go while its effect still exists: a later effect could
    // be allocated at the same address and be taken for the old one.
    Engine::OrderedMap<const IStatusEffect*, ViewPtr> _views;
    // Shares ownership with the base list, so an effect left here outlives its removal from that
    // list.
    Engine::OrderedMap<std::string, StatusEffectPtr> _savedEffects; ///< By save id.
    Engine::Ref<UI::StatusEffects::StatusEffectsHolder> _effectsHolder;
    Saves::StatusEffectsSave* _effectsSave = nullptr;
    Saves::WeaponsSave* _weaponsSave = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
};

} // namespace Corvane::StatusEffects
