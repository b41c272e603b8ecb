#pragma once

#include "Engine/Render/Model.h"

namespace Engine {

/// Reads a binary glTF asset, gzipped when its name ends in .gz, negating x. Several top-level nodes get a common root.
/// Throws DataError.
ModelNode ReadGltf(const std::string& asset);

} // namespace Engine
