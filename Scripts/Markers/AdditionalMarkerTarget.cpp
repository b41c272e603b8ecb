/*
 * Registers its object with the game screen's markers on request and withdraws it when the
 * component is disabled.
 */
#include "Scripts/Markers/AdditionalMarkerTarget.h"

#include "Scripts/Markers/MarkersController.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Markers {

using namespace Engine;

void AdditionalMarkerTarget::AddMarker(const UISystem::Screens::ScreenManager& screenManager) {
    _markersController = screenManager.GetScreen<UI::Screens::GameScreen>()->markersController;
    _markersController->AddMarker(this);
}

void AdditionalMarkerTarget::OnDisable() {
    // The component can be disabled without AddMarker ever having been called, and then there is
    // nothing to withdraw.
    if (_markersController) {
        _markersController->RemoveMarker(this);
    }
}

} // namespace Corvane::Markers
