/*
 * Extends the general effect handling with saving and HUD views for the player's ship.
 * ApplyAndSave applies an effect, records it in the save and tracks it by id; RestoreFromSave
 * rebuilds such effects from their entries and tracks them the same way. SaveRemainingTimes writes
 * back the time left of the tracked effects, and OnEffectExpired removes the view and the entry.
 * Views are kept apart from this, keyed by the address of their effect.
 */
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/Data/StatusEffectsConfig.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/TempCannonUpgradeEffect.h"
#include "Scripts/StatusEffects/TempWeaponEffect.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UI/StatusEffects/StatusEffectsHolder.h"
#include "Scripts/UI/StatusEffects/TempStatusEffectView.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::StatusEffects {

using namespace Engine;
using Corvane::Data::ItemData;
using Structures::RewardCamps::RewardCampType;
using Units::Player::Components::PlayerFireComponent;

namespace {

/// Of a damage boost or an elite crew that comes back from the save, which keeps no multiplier.
constexpr float RestoredMultiplier = 2.0f;

/// The weapon that an effect lends or improves; null for the other kinds.
const ItemData* WeaponOf(const IStatusEffect& effect) {
    if (const auto* const weapon = dynamic_cast<const TempWeaponEffect*>(&effect)) {
        return weapon->Item().get();
    }
    const auto* const upgrade = dynamic_cast<const TempCannonUpgradeEffect*>(&effect);
    return upgrade != nullptr ? upgrade->Item().get() : nullptr;
}

} // namespace

void PlayerStatusEffectsController::Construct(VFX::DamageNumberSpawner* damageNumberSpawner,
                                              Saves::StatusEffectsSave& effectsSave, Saves::WeaponsSave& weaponsSave,
                                              Saves::ShipsSave& shipsSave, const Game::GameSettings& gameSettings,
                                              UISystem::Screens::ScreenManager& screenManager,
                                              const Data::StatusEffectsConfig& statusEffectsConfig) {
    // Apart from the spawner, which goes to the base class, the services are kept as plain
    // pointers, so they must outlive this controller. They have to be set before an effect is
    // applied or restored.
    StatusEffectsController::Construct(damageNumberSpawner);
    _effectsSave = &effectsSave;
    _weaponsSave = &weaponsSave;
    _shipsSave = &shipsSave;
    _gameSettings = &gameSettings;
    _screenManager = &screenManager;
    _statusEffectsConfig = &statusEffectsConfig;
}

bool PlayerStatusEffectsController::Apply(StatusEffectPtr effect) {
    if (!StatusEffectsController::Apply(effect)) {
        return false;
    }
    if (Effects().back() == effect) { // A burn that only fed another is not on the list.
        AddView(*effect);
    }
    return true;
}

bool PlayerStatusEffectsController::ApplyAndSave(StatusEffectPtr effect, std::optional<RewardCampType> campType) {
    if (!Apply(effect)) {
        return false;
    }
    const std::string& id = effect->SaveGuid();
    // SaveRemainingTimes and OnEffectExpired go by this map, so an effect put on through Apply
    // alone leaves the save untouched.
    _savedEffects[id] = effect;
    if (const auto* const upgrade = dynamic_cast<const TempCannonUpgradeEffect*>(effect.get())) {
        // The original model and level are saved as well, because RestoreCannonUpgrade needs them
        // to rebuild the effect.
        _effectsSave->SetCannonUpgrade(id, effect->OriginalDuration(), upgrade->Item()->guid,
                                       upgrade->OriginalModelID(), upgrade->OriginalLevel(), campType);
    } else {
        const ItemData* const weapon = WeaponOf(*effect);
        // An empty weapon id tells Restore that the effect is an elite crew or a damage boost.
        _effectsSave->Set(id, effect->OriginalDuration(), weapon != nullptr ? weapon->guid : "", campType);
    }
    return true;
}

void PlayerStatusEffectsController::RestoreFromSave() {
    // Fetched before the loop, because AddView hands a view over only when the holder is set.
    if (!_effectsHolder) {
        _effectsHolder = _screenManager->GetScreen<UI::Screens::GameScreen>()->statusEffectsHolder;
    }
    for (const auto& entry : Saves::EntryList<EffectEntry>(_effectsSave->GetAll())) {
        const std::string id = entry->guid;
        if (id.empty() || entry->remainingSeconds <= 0.0f) {
            continue;
        }
        const std::shared_ptr<TimedEffect> effect = Restore(*entry);
        if (!effect) {
            // Its weapon or model can no longer be found, so the entry is dropped and not tried
            // again on the next load.
            _effectsSave->Clear(id);
            continue;
        }
        // The effect is built with its original duration and only then given the time left, for
        // example 15 of 60 seconds.
        effect->SetRemaining(entry->remainingSeconds);
        AddToEffects(effect);
        _savedEffects[id] = effect;
        AddView(*effect);
    }
}

void PlayerStatusEffectsController::SaveRemainingTimes() {
    for (const auto& [id, effect] : _savedEffects) {
        _effectsSave->SetRemainingSeconds(id, effect->Remaining());
    }
}

void PlayerStatusEffectsController::OnEffectExpired(IStatusEffect& effect) {
    // Runs for each expired effect, while only tracked ones have an entry to clear.
    RemoveView(effect);
    if (_savedEffects.Remove(effect.SaveGuid())) {
        _effectsSave->Clear(effect.SaveGuid());
    }
}

std::shared_ptr<TimedEffect> PlayerStatusEffectsController::Restore(const EffectEntry& entry) {
    // Has to come first: a cannon upgrade's entry also carries an item id and would otherwise be
    // restored as a lent weapon.
    if (entry.isCannonUpgrade) {
        return RestoreCannonUpgrade(entry);
    }
    if (!entry.itemGuid.empty()) {
        return RestoreWeapon(entry);
    }
    // Neither of the two remaining kinds names a weapon, so the camp tells them apart: the tavern
    // means an elite crew, anything else a damage boost.
    if (entry.hasCampType && entry.campType == RewardCampType::Tavern) {
        const auto eliteCrew =
            std::make_shared<EliteCrewEffect>(entry.originalDuration, RestoredMultiplier, entry.guid);
        // Restoring does not go through Apply, so the bar's elite look is switched on here, and
        // the effect remembers the bar for Undo.
        eliteCrew->TryToApply(*unitEntity);
        return eliteCrew;
    }
    return std::make_shared<DamageBoostEffect>(entry.originalDuration, RestoredMultiplier, entry.guid);
}

std::shared_ptr<TimedEffect> PlayerStatusEffectsController::RestoreWeapon(const EffectEntry& entry) {
    const auto item = FindItemWithModel(entry.itemGuid);
    if (!item) {
        return nullptr;
    }
    // The weapon is put in place here, since RestoreFromSave does not apply the effect itself.
    FireComponent()->ReplaceWeapon(*item);
    return std::make_shared<TempWeaponEffect>(item, entry.originalDuration, FireComponent(), *_weaponsSave, *_shipsSave,
                                              entry.guid);
}

std::shared_ptr<TimedEffect> PlayerStatusEffectsController::RestoreCannonUpgrade(const EffectEntry& entry) {
    const auto item = FindItemWithModel(entry.itemGuid);
    const Weapon::Data::CannonModel* const original = _gameSettings->GetWeaponByID(entry.originalItemID);
    // Checked before the weapon is replaced, so a failed restore leaves the ship's guns as they
    // are.
    if (!item || original == nullptr) {
        return nullptr;
    }
    FireComponent()->ReplaceWeaponByGUID(item->guid, *item);
    return std::make_shared<TempCannonUpgradeEffect>(item, *original, entry.originalItemLevel, *item->model,
                                                     item->level, entry.originalDuration, FireComponent(),
                                                     *_weaponsSave, entry.guid);
}

std::shared_ptr<ItemData> PlayerStatusEffectsController::FindItemWithModel(const std::string& guid) const {
    const auto item = Saves::FindEntry(_weaponsSave->OwnedWeapons(), &ItemData::guid, guid);
    // An owned weapon may come without its model, which is then looked up by id and set on the
    // item. Callers may use the model of a returned item without a check.
    if (item && item->model == nullptr) {
        item->model = _gameSettings->GetWeaponByID(item->id);
    }
    return item && item->model != nullptr ? item : nullptr;
}

Ref<PlayerFireComponent> PlayerStatusEffectsController::FireComponent() const {
    return GetComponent<PlayerFireComponent>();
}

void PlayerStatusEffectsController::AddView(IStatusEffect& effect) {
    Sprite icon;
    Color tint;
    if (const ItemData* const weapon = WeaponOf(effect)) {
        // A weapon without a model does not fall back to the icon of its effect kind; it gets no
        // view.
        if (weapon->model != nullptr) {
            icon = weapon->model->icon;
            tint = weapon->model->GetWeaponTierColor();
        }
    } else if (const Data::EffectConfig* const config = (*_statusEffectsConfig)[effect.Type()]) {
        icon = config->icon;
        tint = config->tintColor;
    }
    // Without an icon the effect still runs, only unseen.
    if (!icon) {
        return;
    }
    const auto view = std::make_shared<UI::StatusEffects::TempStatusEffectView>(icon, tint, effect);
    _views[&effect] = view;
    if (_effectsHolder) {
        _effectsHolder->AddEffect(view);
    }
}

void PlayerStatusEffectsController::RemoveView(const IStatusEffect& effect) {
    if (const ViewPtr view = _views.GetOr(&effect); view && _effectsHolder) {
        _effectsHolder->RemoveEffect(view);
    }
    // Removed even when there is no holder: the key is a bare address, which a later effect could
    // reuse.
    _views.Remove(&effect);
}

} // namespace Corvane::StatusEffects
