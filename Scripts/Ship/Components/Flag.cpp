/*
 * Hoists a flag, turns it with the wind, and lowers it by tween. The hoisted pose is recorded
 * once, before a drop can change it, and both Init and DropFlag measure from it.
 */
#include "Scripts/Ship/Components/Flag.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Game/Wind.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

constexpr float DropDistance = 2.0f;
constexpr float DropDuration = 1.0f;

} // namespace

void Flag::Init(const Sprite& sprite, const Game::Wind* wind) {
    EnsureReady();
    _material->SetTexture(Material::MainTextureId, sprite.GetTexture());
    _wind = wind;
    _isDropped = false;

    Transform& transform = GetTransform();
    // A drop still running would pull the flag down again after the reset.
    Tweens::Kill(transform);
    transform.SetLocalPosition(_hoistedPosition);
    transform.SetLocalScale(_hoistedScale);
}

void Flag::DropFlag() {
    _isDropped = true;
    Transform& transform = GetTransform();
    // From a hoisted height of 5 the flag sinks to 3 while it flattens to nothing.
    Tweens::LocalMoveY(transform, _hoistedPosition.y - DropDistance, DropDuration).SetEase(Ease::InQuad);
    Tweens::ScaleY(transform, 0.0f, DropDuration).SetEase(Ease::InQuad);
}

void Flag::Update() {
    // A near-zero direction, under 0.01 long, gives no heading to face.
    if (!_isDropped && _wind != nullptr && _wind->Direction().SqrMagnitude() > 0.0001f) {
        GetTransform().SetForward(_wind->Direction());
    }
}

void Flag::EnsureReady() {
    // Awake or Init may come first; the empty material marks that neither has run.
    if (_material == nullptr) {
        _material = mesh->MakeMaterialUnique();
        _hoistedPosition = GetTransform().LocalPosition();
        _hoistedScale = GetTransform().LocalScale();
    }
}

} // namespace Corvane::Ship::Components
