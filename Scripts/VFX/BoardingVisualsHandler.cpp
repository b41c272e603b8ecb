/*
 * Listens to a ship's boarding events, and takes an arrow, a text and smoke from the pool when it
 * becomes boardable. The start of boarding clears only the arrow and the text. The smoke goes on
 * until the boardable state is reset, the ship dies or this component is destroyed.
 */
#include "Scripts/VFX/BoardingVisualsHandler.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/VFX/ArrowPointer.h"
#include "Scripts/VFX/PoolableBoardingText.h"
#include "Scripts/VFX/PoolableVFX.h"

#include <utility>

namespace Corvane::VFX {

using namespace Engine;

void BoardingVisualsHandler::Start() {
    if (!unit) {
        unit = GetComponent<Units::ShipUnitEntity>();
    }
    unit->OnBecomeBoardable.Add(this, &BoardingVisualsHandler::HandleBecameBoardable);
    unit->OnBoardableReset.Add(this, &BoardingVisualsHandler::ClearMarkers);
    unit->OnDeath.Add(this, &BoardingVisualsHandler::ClearMarkers);
    unit->OnBoardingStarted.Add(this, &BoardingVisualsHandler::ClearPointers);
}

void BoardingVisualsHandler::HandleBecameBoardable() {
    // If the event comes twice, the markers already out are given back first. Overwriting the
    // references would leave nobody to return them.
    ClearMarkers();
    // A ship that is already boarded gets the smoke alone.
    if (!unit->IsBoarded()) {
        _arrow = vfxPool->GetFromPool<ArrowPointer>(VFXType::ArrowPointerBoarding);
        if (_arrow) {
            _arrow->SetTarget(GetTransform());
        }
        _text = vfxPool->GetFromPool<PoolableBoardingText>(VFXType::BoardingText);
        if (_text) {
            _text->SetTarget(GetTransform());
        }
    }
    _smoke = vfxPool->GetFromPool<PoolableVFX>(VFXType::BoardingSmoke);
    if (_smoke) {
        _smoke->PlayLocal(GetTransform());
    }
}

void BoardingVisualsHandler::ClearPointers() {
    // The member is emptied before the arrow is returned, so clearing again finds nothing and
    // cannot return the same arrow twice.
    if (const auto arrow = std::exchange(_arrow, nullptr)) {
        arrow->ReturnToPool();
    }
    if (const auto text = std::exchange(_text, nullptr)) {
        text->ReturnToPool();
    }
}

void BoardingVisualsHandler::ClearMarkers() {
    ClearPointers();
    if (const auto smoke = std::exchange(_smoke, nullptr)) {
        smoke->SoftStop();
    }
}

} // namespace Corvane::VFX
