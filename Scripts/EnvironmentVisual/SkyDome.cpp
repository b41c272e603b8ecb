#include "Scripts/EnvironmentVisual/SkyDome.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

using namespace Engine;

void SkyDome::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<MeshRenderer> dome = GetComponent<MeshRenderer>();
    if (!camera || !dome) {
        return;
    }
    // The camera does not roll, so the top edge of its picture is the highest that it sees.
    const float forward = std::asin(std::clamp(camera->GetTransform().Forward().y, -1.0f, 1.0f));
    const float top = forward + 0.5f * camera->fieldOfView * Math::Deg2Rad;
    dome->SetEnabled(top > -lowestElevation);
}

} // namespace Corvane
