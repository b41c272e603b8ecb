#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IDestructable.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Corvane::Units::Buildings {

class Debris;

/// Swaps a part of a fort for flying debris when it falls, and puts it back when the fort is rebuilt.
class BuildingDestructable final : public Engine::Component, public Interfaces::IDestructable {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> intactRenderers;
    std::vector<Engine::Ref<Engine::Rigidbody>> intactRigidbodies; ///< Kinematic while it stands; then they drop.
    std::vector<Engine::Ref<Engine::Collider>> intactColliders;
    std::vector<Engine::Ref<Debris>> debrisList;

    void Init(Engine::Ref<Engine::Rigidbody>) override {}
    void Destroy(bool launchDebris) override;
    void ResetState() override;
    bool HasDebrisWhenSilent() const override { return false; }

private:
    struct RestPose {
        Engine::Ref<Engine::Transform> transform;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };

    void Awake() override;

    void SetIntact(bool isIntact);

    std::vector<RestPose> _restPoses; ///< Of the bodies, each in its parent's space.
    bool _isDestroyed = false;
};

} // namespace Corvane::Units::Buildings
