#pragma once

#include "Content/Kit/Piece.h"

namespace Corvane::VFX {
class ReleaseHintView;
}

namespace PoolingSystem {
class PoolController;
class VFXPool;
} // namespace PoolingSystem

namespace Content {

/// World units over a ship that can be boarded: its arrow, and the label over the arrow, which is so high.
inline constexpr float BoardingMarkHeight = 18.0f; // Higher, and the camera shows it far from its ship.
inline constexpr float BoardingLabelRise = 4.5f;   // Clear of the arrow.
inline constexpr float BoardingLabelSize = 3.5f;   // Letters 44 canvas units high when the view pulls out in a fight.

/// Adds the damage numbers, the "captured" label and the "no crew" icon to a pool of widgets.
void AddCombatWidgets(PoolingSystem::PoolController& uiPool);
/// Adds the two arrows and the boarding label to the pool of effects.
void AddPointers(PoolingSystem::VFXPool& vfxPool);
/// Left for the caller to place.
Kit::Piece<Corvane::VFX::ReleaseHintView> AddReleaseHint(Kit::Parent parent);

} // namespace Content
