#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Weapon/Data/CannonType.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Corvane::Weapon::Data {

/// How the interface shows a weapon's tier and family.
class WeaponUIVisualSettings final : public Engine::DataAsset {
public:
    std::vector<const Engine::Sprite*> weaponTierFrame;
    std::vector<Engine::Color> weaponTierColor;
    Engine::OrderedMap<CannonType, const Engine::Sprite*> weaponTypeIcon;
};

} // namespace Corvane::Weapon::Data
