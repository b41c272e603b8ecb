/*
 * Moves a widget under the game screen's world layer, or leaves it untouched and returns false
 * when screen or layer is missing.
 */
#include "Scripts/VFX/WorldLayer.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::VFX {

using namespace Engine;

bool TryPlaceOnWorldLayer(const Component& widget, const UISystem::Screens::ScreenManager& screenManager) {
    const auto screen = screenManager.GetScreen<UI::Screens::GameScreen>();
    if (!screen || !screen->worldComponents) {
        return false;
    }
    widget.GetTransform().SetParent(screen->worldComponents, Keep::LocalPose);
    // Set outright, so that a reused widget does not keep a scale from earlier.
    widget.GetTransform().SetLocalScale(Vector3::One);
    return true;
}

} // namespace Corvane::VFX
