/*
 * While isEnable is set, each frame puts the hand at the pointer, converted to canvas coordinates,
 * and lowers the finger during a touch.
 */
#include "Scripts/Hand/FollowerHand.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"

namespace Hand {

using namespace Engine;

void FollowerHand::Start() {
    if (!isEnable) {
        Disable();
    }
}

void FollowerHand::Update() {
    if (isEnable) {
        GetRectTransform().SetAnchoredPosition(canvasRect->ScreenToLocal(Input::PointerPosition()));
        ToggleSprite(!Input::IsAnyTouchDown());
    }
}

} // namespace Hand
