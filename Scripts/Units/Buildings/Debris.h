#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Rigidbody;
}

namespace Corvane::Units::Buildings {

class DebrisPiece;

/// The blocks that fly off a falling building. Its object is inactive until they are launched.
class Debris final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;
    std::vector<Engine::Ref<DebrisPiece>> pieces;
    float minLaunchForce = 2.0f; ///< An impulse.
    float maxLaunchForce = 6.0f;
    float upwardBias = 0.35f; ///< The rise of a throw for each unit of its run.
    float torqueStrength = 4.0f;

    void Launch();
    void ResetDebris();
};

} // namespace Corvane::Units::Buildings
