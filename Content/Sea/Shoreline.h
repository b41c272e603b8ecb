#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Content {

/// Gives a mesh that stands still in the water its surf and shallows, for as long as it is active.
class Shoreline final : public Engine::Component {
public:
    /// The active ones. The version changes whenever the list does.
    struct Registry {
        std::vector<const Shoreline*> shorelines;
        uint32_t version = 1;
    };

    Engine::MeshPtr mesh;

    static const Registry& Active();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Content
