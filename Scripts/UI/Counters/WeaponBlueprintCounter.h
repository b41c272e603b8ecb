/*
 * Binds the generic counter to the blueprints model and one tier, and takes over the reaction to a
 * change.
 */
#pragma once

#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/UI/Counters/ResourceCounter.h"

namespace Corvane::UI::Counters {

/// The counter of one tier of blueprints.
class WeaponBlueprintCounter final : public ResourceCounter<Economy::WeaponBlueprintType> {
public:
    // Read in the base class's Awake for the icon, so it has to be set by then.
    Economy::WeaponBlueprintType weaponBlueprintType = Economy::WeaponBlueprintType::WBP_0;

    void Construct(Economy::WeaponBlueprintsModel& weaponBlueprintsModel) {
        _weaponBlueprintsModel = &weaponBlueprintsModel;
    }

private:
    Economy::WeaponBlueprintType ResourceType() const override { return weaponBlueprintType; }
    // Dereferences the pointer unchecked, so Construct must run first.
    Economy::WeaponBlueprintsModel& Model() const override { return *_weaponBlueprintsModel; }
    void Add(Economy::WeaponBlueprintType type) override;

    Economy::WeaponBlueprintsModel* _weaponBlueprintsModel = nullptr;
};

} // namespace Corvane::UI::Counters
