/*
 * Passes a shake to the main camera's follow rig, and does nothing when camera, rig or followed
 * target is missing.
 */
#include "Scripts/VFX/ShakeSource.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraFollow.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::VFX {

using namespace Engine;

void ShakeSource::OnEnable() {
    if (shakesOnEnable) {
        GenerateImpulse();
    }
}

void ShakeSource::GenerateImpulse() const {
    const auto camera = Engine::Camera::Main();
    const auto rig = camera ? camera->GetComponent<CameraFollow>() : nullptr;
    if (rig && rig->target) {
        const float distance = Vector3::Distance(GetTransform().Position(), rig->target->Position());
        // Full strength at distance 0, none at reach: with an amplitude of 0.9 and a reach of 70,
        // a distance of 35 gives 0.45.
        rig->Shake(amplitude * Math::InverseLerp(reach, 0.0f, distance), duration);
    }
}

} // namespace Corvane::VFX
