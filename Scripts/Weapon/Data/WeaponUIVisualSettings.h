#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Weapon/Data/CannonType.h"

#include <vector>

namespace Corvane::Weapon::Data {

/// How the interface shows a weapon's tier and family.
class WeaponUIVisualSettings final : public Engine::DataAsset {
public:
    std::vector<Engine::Sprite> weaponTierFrame;
    std::vector<Engine::Color> weaponTierColor;
    Engine::OrderedMap<CannonType, Engine::Sprite> weaponTypeIcon;
};

} // namespace Corvane::Weapon::Data
