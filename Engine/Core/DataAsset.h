#pragma once

#include "Engine/Core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A piece of authored data, such as a kind of ship. It lasts for the whole run, so it is held by plain pointer.
class DataAsset : public Object {
public:
    std::string name;
};

/// The first asset with exactly this name, or null.
template <class Asset>
Asset* FindByName(const std::vector<Asset*>& assets, std::string_view name) {
    for (Asset* asset : assets) {
        if (asset->name == name) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace Engine
