/*
 * Shows fire through particle emitters, and burning and damage through shader values on two
 * materials, the hull's and the sails'. Init makes or adopts those materials and puts all three
 * effects at zero; before it the setters do nothing. It may be called again, and then keeps the
 * hull material it made.
 */
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Transform.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

constexpr ShaderProperty BurnId = "_Burn";
constexpr ShaderProperty DamageId = "_Damage";
constexpr float LeastFire = 0.01f;
constexpr float ShortestFire = 0.1f; ///< Of the length of deck that a full fire covers.

} // namespace

void ShipDamageVisualizer::Init(MaterialPtr sailsMaterial) {
    if (shipRenderers.empty()) {
        return;
    }
    if (_shipMat == nullptr) {
        _shipMat = shipRenderers.front()->GetMaterial()->Copy();
        // A stand-by for ships that pass no sail material: SetOnMaterials checks only _shipMat, so
        // _sailsMat must be set whenever that is.
        _sailsMat = _shipMat->Copy();
        for (const Ref<MeshRenderer>& renderer : shipRenderers) {
            renderer->SetMaterial(_shipMat);
        }
        // Read only once, since SetFireVisual overwrites rateOverTime and a later Init would take
        // a dimmed rate for the full one.
        _maxPartEmission = fireEffects.empty() ? 0.0f : fireEffects.front()->rateOverTime;
    }
    if (sailsMaterial != nullptr) {
        _sailsMat = std::move(sailsMaterial);
    }
    SetFireVisual(0.0f);
    SetBurnShipVis(0.0f);
    SetBasicShipDamageVisual(0.0f);
}

void ShipDamageVisualizer::SetFireVisual(float intensity) {
    if (_shipMat == nullptr || fireEffects.empty()) {
        return;
    }
    // NaN is turned into 0 before it can reach the emission rate and the scale.
    intensity = std::isnan(intensity) ? 0.0f : Math::Clamp01(intensity);
    for (const Ref<ParticleSystem>& fire : fireEffects) {
        fire->rateOverTime = intensity * _maxPartEmission;
        if (intensity > LeastFire && !fire->IsPlaying()) {
            fire->Play();
        } else if (intensity <= LeastFire && fire->IsPlaying()) {
            fire->Stop(ParticleSystem::StopMode::StopEmittingAndClear);
        }
    }
    // Only the first effect is stretched along the deck: an intensity of 0.5 gives a length of
    // 0.55.
    fireEffects.front()->GetTransform().SetLocalScale({1.0f, 1.0f, Math::Lerp(ShortestFire, 1.0f, intensity)});
}

void ShipDamageVisualizer::SetBurnShipVis(float intensity) {
    SetOnMaterials(BurnId, intensity);
}

void ShipDamageVisualizer::SetBasicShipDamageVisual(float intensity) {
    SetOnMaterials(DamageId, intensity);
}

void ShipDamageVisualizer::SetOnMaterials(ShaderProperty property, float value) {
    if (_shipMat != nullptr) {
        _shipMat->SetFloat(property, value);
        _sailsMat->SetFloat(property, value);
    }
}

} // namespace Corvane::Ship::Components
