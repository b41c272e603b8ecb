#pragma once

#include "Engine/UI/Image.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::Weapon {

/// Gives a dialog's trimmings the colour of a weapon's tier.
inline void TintByTier(const std::vector<Engine::Ref<Engine::Image>>& images,
                       const Corvane::Weapon::Data::CannonModel& model) {
    for (const Engine::Ref<Engine::Image>& image : images) {
        image->SetColor(model.GetWeaponTierColor());
    }
}

} // namespace Corvane::UI::Weapon
