#pragma once

#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Weapon::Data {

/// A weapon whose shell bursts. Whether it is lobbed is up to the remote configuration.
class MortarCannonModel : public FamilyCannonModel<CannonType::Mortar, MortarCannonType> {
public:
    const Game::GameSettings* gameSettings = nullptr;
    float aoeRadius = 15.0f;
    float aoeForce = 3000.0f; ///< The impulse at the centre of the burst.

    Helpers::BallisticMode GetBallisticMode() const override;
    float AoeRadius() const override { return aoeRadius; }
    float AoeForce() const override { return aoeForce; }
};

/// A mortar that takes its traits and its burst from one of two others, by how mortars fire at the moment.
class MortarModelDecorator final : public MortarCannonModel {
public:
    MortarCannonModel* noChangesModel = nullptr;
    MortarCannonModel* highTrajectoryModel = nullptr;

    const Traits& GetTraits() const override { return Selected().GetTraits(); }
    Traits& EditTraits() override { return Selected().EditTraits(); }
    float AoeRadius() const override { return Selected().AoeRadius(); }
    float AoeForce() const override { return Selected().AoeForce(); }

private:
    MortarCannonModel& Selected() const {
        return GetBallisticMode() == Helpers::BallisticMode::Low ? *noChangesModel : *highTrajectoryModel;
    }
};

} // namespace Corvane::Weapon::Data
