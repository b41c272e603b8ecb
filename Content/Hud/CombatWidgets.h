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

/// Adds the damage numbers, the "captured" label and the "no crew" icon to a pool of widgets.
void AddCombatWidgets(PoolingSystem::PoolController& uiPool);
/// Adds the two arrows and the boarding label to the pool of effects.
void AddPointers(PoolingSystem::VFXPool& vfxPool);
/// Left for the caller to place.
Kit::Piece<Corvane::VFX::ReleaseHintView> AddReleaseHint(Kit::Parent parent);

} // namespace Content
