#pragma once

#include "Scripts/PoolingSystem/MappedPoolController.h"
#include "Scripts/VFX/VFXType.h"

namespace PoolingSystem {

/// The effects that are played by their type.
class VFXPool final : public MappedPoolController<Corvane::VFX::VFXType> {};

} // namespace PoolingSystem
