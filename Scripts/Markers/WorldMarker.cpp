/*
 * Switches the pointer on and off, sets its icon and outline, and aims it from the player's
 * position at a target.
 */
#include "Scripts/Markers/WorldMarker.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::Markers {

using namespace Engine;

void WorldMarker::Show(const Callback<>& callback) {
    pointer->GetGameObject().SetActive(true);
    callback();
}

void WorldMarker::Hide() {
    pointer->GetGameObject().SetActive(false);
}

void WorldMarker::SetIcon(Sprite sprite) {
    iconSprite->sprite = std::move(sprite);
}

void WorldMarker::PointTo(Vector3 playerWorldPos, Vector3 targetWorldPos) {
    // The move comes first so that a pointer attached to this object aims from the player's new
    // position, not the last one.
    GetTransform().SetPosition(playerWorldPos);
    pointer->LookAt(targetWorldPos);
}

void WorldMarker::EnableOutline(bool enabled) {
    outline->SetActive(enabled);
}

} // namespace Corvane::Markers
