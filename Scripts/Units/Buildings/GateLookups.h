#pragma once

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Corvane::Units::Buildings {

/// The first T on the component's object or below it, or else above it.
template <class T>
Engine::Ref<T> FindAround(const Engine::Component& component) {
    const Engine::Ref<T> below = component.GetComponentInChildren<T>();
    return below ? below : component.GetComponentInParent<T>();
}

/// Gives an empty list the first renderer on the component's object or below it.
inline void DefaultToOwnRenderer(const Engine::Component& component,
                                 std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers) {
    if (renderers.empty()) {
        if (const auto own = component.GetComponentInChildren<Engine::MeshRenderer>()) {
            renderers.push_back(own);
        }
    }
}

inline void OverrideFloat(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers,
                          Engine::ShaderProperty property, float value) {
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->overrides.SetFloat(property, value);
        }
    }
}

} // namespace Corvane::Units::Buildings
