#pragma once

#include "Engine/Scene/PerRun.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// What has been loaded in this run, by name. A load that throws is not remembered.
template <class Asset>
class AssetCache {
public:
    template <class Loader>
    static const Asset& Get(std::string_view name, Loader load) {
        auto& assets = PerRun<AssetCache>()._assets;
        const auto known = assets.find(name);
        return known != assets.end() ? known->second : assets.emplace(name, load()).first->second;
    }

private:
    std::map<std::string, Asset, std::less<>> _assets;
};

} // namespace Engine
