#pragma once

#include <string>

namespace Art {

struct Node;

/// Saves a model as gzipped binary glTF: one scene with one root, one primitive per material of each mesh, equal
/// vertices shared, positions and texture coordinates in 16 bits within their range (those of colliders exact). The
/// format is right-handed, so x is negated on the way out. Throws when the file cannot be written.
void WriteGltf(const Node& root, const std::string& path);

} // namespace Art
