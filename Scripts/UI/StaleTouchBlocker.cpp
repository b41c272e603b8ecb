/*
 * Turns off the group's raycasts when a touch is already down at Awake, and turns them on again
 * once none is.
 */
#include "Scripts/UI/StaleTouchBlocker.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasGroup.h"

namespace Corvane::UI {

using namespace Engine;

void StaleTouchBlocker::Awake() {
    if (Input::IsAnyTouchDown()) {
        _blocked = GetComponent<CanvasGroup>();
        _blocked->SetBlocksRaycasts(false);
    }
}

void StaleTouchBlocker::Update() {
    if (_blocked && !Input::IsAnyTouchDown()) {
        // Clears the reference as well, so this happens only once.
        std::exchange(_blocked, nullptr)->SetBlocksRaycasts(true);
    }
}

} // namespace Corvane::UI
