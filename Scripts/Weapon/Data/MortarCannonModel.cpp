/*
 * Picks the arc from the settings on each call: NoChanges gives the low one, any other mortar type
 * the high one.
 */
#include "Scripts/Weapon/Data/MortarCannonModel.h"

#include "Scripts/Game/GameSettings.h"

namespace Corvane::Weapon::Data {

using namespace Engine;

Helpers::BallisticMode MortarCannonModel::GetBallisticMode() const {
    return gameSettings->mortarsType == Game::MortarsType::NoChanges ? Helpers::BallisticMode::Low
                                                                     : Helpers::BallisticMode::High;
}

} // namespace Corvane::Weapon::Data
