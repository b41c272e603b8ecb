/*
 * Gives a buoy its arrow and HUD marker while it is enabled and announces on a shared event that
 * it was reached. Enabling adds both; disabling removes the marker, and Trigger returns the arrow.
 */
#include "Scripts/Tutorial/MarkableBuoy.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/VFX/ArrowPointer.h"

namespace Corvane::Tutorial {

using namespace Engine;

namespace {

struct BuoyEvents {
    Event<MarkableBuoy&> triggered;
};

} // namespace

// The event lives in per-run state, so listeners need no reference to a particular buoy.
Event<MarkableBuoy&>& MarkableBuoy::OnTriggered() {
    return PerRun<BuoyEvents>().triggered;
}

void MarkableBuoy::OnEnable() {
    // The controller is looked up on the first enabling and kept for later ones.
    if (!_markersController) {
        _markersController = _screenManager->GetScreen<UI::Screens::GameScreen>()->markersController;
    }
    _markersController->AddMarker(this);
    _pointer = fxPool->GetFromPool<VFX::ArrowPointer>(VFX::VFXType::ArrowPointer);
    _pointer->SetTarget(GetTransform());
}

void MarkableBuoy::OnDisable() {
    if (_markersController) {
        _markersController->RemoveMarker(this);
    }
}

void MarkableBuoy::Trigger() {
    // Unlike the base version, this does not deactivate the buoy; BuoyController does so in answer
    // to the event.
    OnTriggered().Raise(*this);
    _pointer->ReturnToPool();
}

} // namespace Corvane::Tutorial
