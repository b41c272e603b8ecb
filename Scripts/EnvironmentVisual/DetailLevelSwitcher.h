#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane {

/// Shows the mesh on its object only in port, if it is the detailed one, or else only at sea.
class DetailLevelSwitcher final : public Engine::Component {
public:
    bool isDetailMesh = true;

private:
    void Start() override;
};

} // namespace Corvane
