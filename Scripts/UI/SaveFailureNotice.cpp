/*
 * Shows a notice when saving begins to fail, and counts _remaining down to fade it in and out. The
 * end of the failures does not cut it short.
 */
#include "Scripts/UI/SaveFailureNotice.h"

#include "Engine/Core/Math.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Saves/Core/SaveEvents.h"

namespace Corvane::UI {

using namespace Engine;

void SaveFailureNotice::Awake() {
    notice->SetBlocksRaycasts(false);
    notice->GetGameObject().SetActive(false);
    Saves::SaveEvents::OnStoreFailing().Add(this, &SaveFailureNotice::OnStoreFailing);
}

void SaveFailureNotice::OnDestroy() {
    Saves::SaveEvents::OnStoreFailing().RemoveAll(this);
}

void SaveFailureNotice::OnStoreFailing(bool isFailing) {
    if (isFailing) {
        _remaining = ShownSeconds;
        notice->SetAlpha(0.0f);
        notice->GetGameObject().SetActive(true);
    }
}

void SaveFailureNotice::Update() {
    if (!IsShowing()) {
        return;
    }
    // Stopping at exactly 0 makes the second IsShowing check fail, which hides the object.
    _remaining = std::max(_remaining - Time::UnscaledDeltaTime(), 0.0f);
    const float elapsed = ShownSeconds - _remaining;
    // The nearer end sets the alpha: 0.15 s after the start or before the end, 0.15 / 0.3 gives
    // 0.5.
    notice->SetAlpha(Math::Clamp01(std::min(elapsed, _remaining) / FadeSeconds));
    if (!IsShowing()) {
        notice->GetGameObject().SetActive(false);
    }
}

} // namespace Corvane::UI
