#pragma once

#include "Scripts/Markers/MarkerType.h"
#include "Scripts/PoolingSystem/MappedPoolController.h"

namespace PoolingSystem {

/// The HUD's markers.
class MarkersPool final : public MappedPoolController<Corvane::Markers::MarkerType> {};

} // namespace PoolingSystem
