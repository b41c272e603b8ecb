/*
 * Drives the look of the sails through one material that they all share. InitSetSailColor creates
 * it and has to come first, because ApplyMovement does nothing while it is null. ApplyMovement
 * then sets or furls the canvas from the steering, and HoldFurled overrides that and narrows the
 * drawn-in parts.
 */
#include "Scripts/Ship/Components/SailsVisualizer.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/MaterialTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

constexpr ShaderProperty WindDispId = "_WindDisp";
constexpr ShaderProperty UpSailId = "_UpSail";
constexpr float FurlDuration = 0.5f;

} // namespace

void SailsVisualizer::InitSetSailColor(Color color) {
    if (_sailMaterial == nullptr && !sails.empty()) {
        _sailMaterial = sails.front()->GetMaterial()->Copy();
        for (const Ref<MeshRenderer>& sail : sails) {
            sail->SetMaterial(_sailMaterial);
        }
    }
    if (_sailMaterial != nullptr) {
        _sailMaterial->SetColor(Material::ColorId, color);
    }
    if (const Ref<ShipDamageVisualizer> fireVisual = GetComponent<ShipDamageVisualizer>()) {
        fireVisual->Init(_sailMaterial);
    }
}

void SailsVisualizer::ApplyMovement(bool hasInput, float inwindDot) {
    if (_sailMaterial == nullptr) {
        return;
    }
    _windDot = inwindDot;
    const bool isSet = hasInput && !_isHeldFurled;
    // _moving still holds the previous call's state, so the wind is first written on the call
    // after the sails begin to set. A dot of -0.5 gives 0, 0 gives 0.5, and 0.5 gives 1.
    if (_moving) {
        _sailMaterial->SetFloat(WindDispId, GetWindStrengthPropValue());
    }
    // The tween starts only on a change; restarted on every call, it would never get through its
    // half second.
    if (std::exchange(_moving, isSet) != isSet) {
        _upSailsTween.Kill();
        _upSailsTween = Tweens::MaterialFloat(*_sailMaterial, UpSailId, isSet ? 0.0f : 1.0f, FurlDuration);
    }
}

void SailsVisualizer::HoldFurled(bool isHeld) {
    const bool wasHeld = std::exchange(_isHeldFurled, isHeld);
    // Furls at once, without waiting for the next movement step, and passes the stored wind back
    // unchanged.
    if (isHeld) {
        ApplyMovement(false, _windDot);
    }
    if (wasHeld != isHeld) {
        DrawIn(isHeld);
    }
}

void SailsVisualizer::DrawIn(bool isDrawnIn) {
    for (Tween& tween : _drawInTweens) {
        tween.Kill();
    }
    _drawInTweens.clear();
    const Vector3 spread{isDrawnIn ? drawnInSpan : 1.0f, 1.0f, 1.0f};
    for (const Ref<Transform>& part : drawnIn) {
        if (part) {
            _drawInTweens.push_back(Tweens::Scale(part, spread, FurlDuration));
        }
    }
}

void SailsVisualizer::OnDisable() {
    _isHeldFurled = false;
    for (Tween& tween : _drawInTweens) {
        tween.Kill();
    }
    _drawInTweens.clear();
    // A killed tween leaves its part at whatever width it had reached, so full scale is set
    // outright.
    for (const Ref<Transform>& part : drawnIn) {
        if (part) {
            part->SetLocalScale(Vector3::One);
        }
    }
}

} // namespace Corvane::Ship::Components
