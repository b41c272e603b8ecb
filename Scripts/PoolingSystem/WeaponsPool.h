/*
 * Gives each cannon type its own pool member and lists them all for the family base class.
 */
#pragma once

#include "Scripts/PoolingSystem/FamilyPoolController.h"
#include "Scripts/Weapon/Data/CannonType.h"

namespace PoolingSystem {

/// The cannon objects of every weapon.
class WeaponsPool final : public FamilyPoolController {
public:
    MappedPool<Corvane::Weapon::Data::MediumCannonType> midCannons;
    MappedPool<Corvane::Weapon::Data::LongCannonType> longCannons;
    MappedPool<Corvane::Weapon::Data::MortarCannonType> mortarCannons;
    MappedPool<Corvane::Weapon::Data::FireCannonType> fireCannons;
    MappedPool<Corvane::Weapon::Data::GrapeshotCannonType> grapeshotCannons;
    MappedPool<Corvane::Weapon::Data::MultiCannonType> multiCannons;

    // The list points at this object's own members, so a new cannon type needs both a member above
    // and an entry here.
    WeaponsPool() {
        _pools = {&midCannons, &longCannons, &mortarCannons, &fireCannons, &grapeshotCannons, &multiCannons};
    }
};

} // namespace PoolingSystem
