/*
 * Switches the two renderer groups between their materials, and animates a purchase by raising a
 * shader value on the not-owned materials before the switch.
 */
#include "Scripts/Port/ShipPortVisualHolder.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tweens.h"

namespace Corvane {

using namespace Engine;

namespace {

constexpr ShaderProperty BuyProgressId = "_BuyShip";
constexpr float BuyDuration = 0.65f;

} // namespace

void ShipPortVisualHolder::SetAvailable(bool available) {
    for (const RendererMaterialAvialable* group : {&parts, &sails}) {
        for (const Ref<MeshRenderer>& renderer : group->renderers) {
            renderer->SetMaterial(available ? group->avaliableMat : group->notAvaliableMat);
        }
    }
}

void ShipPortVisualHolder::BuyShip() {
    // Read from the parts alone, but written to both groups, so they run in step.
    const float start = parts.notAvaliableMat->GetFloat(BuyProgressId);
    Tweens::Between(this, start, 1.0f, BuyDuration, [this](float progress) {
        SetBuyProgress(progress);
    }).OnComplete({this, [this] {
                       // The materials are shared, so a value left at 1 would carry over to the
                       // next ship drawn with them.
                       SetBuyProgress(0.0f);
                       SetAvailable(true);
                   }});
}

void ShipPortVisualHolder::SetBuyProgress(float progress) {
    parts.notAvaliableMat->SetFloat(BuyProgressId, progress);
    sails.notAvaliableMat->SetFloat(BuyProgressId, progress);
}

} // namespace Corvane
