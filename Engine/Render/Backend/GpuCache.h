#pragma once

#include "Engine/Core/Ref.h"

#include <unordered_map>

namespace Engine {

/// The graphics card's counterparts of meshes, textures or shaders, each kept for as long as its source lives.
template <class Resource>
class GpuCache {
public:
    /// The arguments make it, the first time.
    template <class... Args>
    Resource& Get(const Object& source, const Args&... args) {
        return _resources.try_emplace(source, args...).first->second;
    }

    /// Null when it has not been made.
    const Resource* Find(const Object& source) const {
        const auto found = _resources.find(source);
        return found != _resources.end() ? &found->second : nullptr;
    }

    void DropOrphans() {
        std::erase_if(_resources, [](const auto& entry) { return !entry.first; });
    }

private:
    std::unordered_map<Ref<const Object>, Resource> _resources;
};

} // namespace Engine
