/*
 * Sets both ends of a line anew each frame, so that it keeps up when its object or the target
 * moves.
 */
#include "Scripts/VFX/TargetLine.h"

#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Transform.h"

namespace Corvane {

using namespace Engine;

void TargetLine::Awake() {
    _lineRenderer = GetComponent<LineRenderer>();
}

void TargetLine::Update() {
    if (_lineRenderer) {
        _lineRenderer->positions = {GetTransform().Position(), targetPos->Position()};
    }
}

} // namespace Corvane
