#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Sounds/SoundAsset.h"
#include "Scripts/Weapon/Data/CannonType.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"

#include <array>

namespace Content {

/// The effects that are played by their type, and how each family of weapons looks and sounds.
struct EffectCatalogue {
    PoolingSystem::VFXPool vfxPool;

    EffectCatalogue();

    const Corvane::Weapon::Data::WeaponEffectsSet& EffectsOf(Corvane::Weapon::Data::CannonType family) const {
        return _families.at(static_cast<size_t>(family)).effects;
    }

private:
    struct Family {
        Corvane::Weapon::Data::WeaponEffectsSet effects;
        Sounds::SoundAsset shotSound;
    };

    Corvane::Weapon::Data::WeaponEffectsSet& Set(Corvane::Weapon::Data::CannonType type) {
        return _families.at(static_cast<size_t>(type)).effects;
    }
    /// A family without one uses the common cannon shot.
    void SetShotSound(Corvane::Weapon::Data::CannonType type, std::string_view soundName);

    std::array<Family, Engine::EnumCount<Corvane::Weapon::Data::CannonType>> _families;
};

} // namespace Content
