/*
 * Wraps a button with an optional follower and a visible flag. Construct settles whether there is
 * a follower; without one, SetParams still scales the container but ignores the offset, and
 * UpdateMovement does nothing. Show and Hide act only on a change of the flag.
 */
#include "Scripts/UI/Buttons/AttachedButton.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/PopScale.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void AttachedButton::Construct(UISystem::Screens::ScreenManager& screenManager) {
    if (followTarget && !_follower) {
        _follower.emplace(GetRectTransform(), screenManager);
    }
}

void AttachedButton::Init(Ref<Transform> target) {
    if (_follower) {
        _follower->SetTarget(target, followOffset);
    }
    // Init may be called again for a new target; dropping the old handler keeps a click from
    // firing twice. The lambda reads OnClick at click time, so a callback assigned later still
    // counts.
    button->OnClick.RemoveAll(this);
    button->OnClick.Add(this, [this] { OnClick(); });
}

void AttachedButton::SetParams(Vector3 offset, float scale) {
    if (_follower) {
        followOffset = {offset.x, offset.y};
        _follower->SetOffset(followOffset);
    }
    container->SetLocalScale(Vector3::One * scale);
}

void AttachedButton::UpdateMovement() {
    if (_follower) {
        _follower->UpdateMovement();
    }
}

void AttachedButton::Show(bool immediately, const Callback<>& onComplete) {
    // The flag starts true, so a Show before the first Hide returns here, and onComplete is not
    // called.
    if (std::exchange(_isVisible, true)) {
        return;
    }
    GetGameObject().SetActive(true);
    if (immediately) {
        PopScale::Settle(GetTransform());
    } else {
        PopScale::In(GetTransform(), onComplete);
    }
}

void AttachedButton::Hide(bool immediately) {
    if (!std::exchange(_isVisible, false)) {
        return;
    }
    if (immediately) {
        PopScale::Settle(GetTransform());
        GetGameObject().SetActive(false);
    } else {
        PopScale::Out(GetTransform(), {this, [this] { GetGameObject().SetActive(false); }});
    }
}

} // namespace Corvane::UI::Buttons
