#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Sounds/SoundAsset.h"
#include "Scripts/Weapon/Data/CannonType.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"

#include <array>

namespace Content {

namespace Detail {}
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

    /// Without the name of a sound it keeps the common one.
    Corvane::Weapon::Data::WeaponEffectsSet& SetUpFamily(Corvane::Weapon::Data::CannonType type,
                                                         std::string_view shotSound);

    std::array<Family, Engine::EnumCount<Corvane::Weapon::Data::CannonType>> _families;
};

} // namespace Content
