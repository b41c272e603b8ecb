/*
 * Loads the lens, shadow and move settings of the sea's camera from one JSON file as it is
 * constructed, and holds them as plain fields. Scene builders copy some values and keep the
 * addresses of others, so the object must outlive the components that point into it.
 */
#include "Content/Maps/CameraCatalogue.h"

#include "Engine/Core/JsonReader.h"
#include "Engine/Core/Quaternion.h"

namespace Content {

using namespace Engine;

CameraCatalogue::CameraCatalogue() {
    const JsonReader file = JsonReader::Load("Data/Camera.json");
    pitch = file.Get<float>("pitch");
    horizontalFieldOfView = file.Get<float>("horizontalFieldOfView");
    file.Read("shadowDistance", quality.shadowDistance);

    file["follow"].Read("smoothTime", follow.smoothTime);
    file["follow"].Read("combatTransitionTime", follow.combatTransitionTime);
    file["follow"].Read("returnTime", follow.returnTime);
    file["follow"].Read("offsetReturnTime", follow.offsetReturnTime);
    file["follow"].Read("speedDropThreshold", follow.speedDropThreshold);
    file["follow"].Read("speedSmoothDownRate", follow.speedSmoothDownRate);
    file["follow"].Read("cruiseWidening", follow.cruiseWidening);

    file["focus"].Read("transitionTime", focus.transitionTime);
    file["focus"].Read("holdDuration", focus.holdDuration);
    file["focus"].Read("focusOffset", focus.focusOffset);

    file["idle"].Read("idleDelay", idle.idleDelay);
    file["idle"].Read("zoomInDuration", idle.zoomInDuration);
    file["idle"].Read("zoomOutDuration", idle.zoomOutDuration);
    file["idle"].Read("idleOffset", idle.idleOffset);
    file["idle"].Read("idleDistanceRatio", idle.idleDistanceRatio);
    file["idle"].Read("idleRotationOffset", idle.idleRotationOffset);
    file["idle"].Read("idleFarClipPlane", idle.idleFarClipPlane);
    file["idle"].Read("idleFogMinDistance", idle.idleFogMinDistance);
    file["idle"].Read("idleFogScale", idle.idleFogScale);

    file["gate"].Read("smoothSpeed", gate.smoothSpeed);
    file["gate"].Read("targetHeight", gate.targetHeight);
}

Vector3 CameraCatalogue::OffsetAt(float distance) const {
    // Turns Back by the pitch, then scales it, so with pitch 0 the offset is plainly Back times
    // distance. AddSeaCamera turns the camera by this same pitch and by no yaw, which is what
    // keeps the target on its line of sight.
    return Quaternion::Euler(pitch, 0.0f, 0.0f) * Vector3::Back * distance;
}

} // namespace Content
