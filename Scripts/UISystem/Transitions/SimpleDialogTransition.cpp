/*
 * Fades the background alongside the panel's scaling. The base routine sets the flag, waits and
 * calls back, so the fade shares its duration but does not decide when the transition ends.
 */
#include "Scripts/UISystem/Transitions/SimpleDialogTransition.h"

#include "Engine/UI/Image.h"
#include "Scripts/Extensions/TweenExtensions.h"

namespace UISystem::Transitions {

using namespace Engine;

// The background must exist and have its shown alpha here, as shows fade up to that value and
// hides start from it.
SimpleDialogTransition::SimpleDialogTransition(Ref<RectTransform> dialogRectTransform, Ref<Image> background,
                                               float duration)
    : ScaleTransition(dialogRectTransform, duration), _background(background), _backgroundAlpha(background->Alpha()) {}

Routine SimpleDialogTransition::Show(Callback<> onEnd) {
    Tweens::Kill(_background); // The last hide's fade may be a frame from switching it off.
    TweenExtensions::TweenAlpha(*_background, 0.0f, _backgroundAlpha, fadeDuration, Ease::OutSine);
    co_await ScaleTransition::Show(onEnd);
}

Routine SimpleDialogTransition::Hide(Callback<> onEnd) {
    // Started before the base routine is awaited; after it, the fade would begin only once the
    // panel had gone.
    TweenExtensions::TweenAlpha(*_background, _backgroundAlpha, 0.0f, fadeDuration, Ease::InSine,
                                /*turnOffInEnd=*/true);
    co_await ScaleTransition::Hide(onEnd);
}

} // namespace UISystem::Transitions
