/*
 * Lets one slider work in shares or in percent, and shows or hides it by the alpha of its group.
 * The last wanted visibility is remembered, so that Refresh can apply it again when the control
 * setting changes.
 */
#include "Scripts/UI/SpeedSliderController.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Game/GameSettings.h"

namespace Corvane::UI {

using namespace Engine;

namespace {
constexpr float LeastPercent = 30.0f;
constexpr float FadeSeconds = 0.2f;
} // namespace

void SpeedSliderController::Awake() {
    // The same least throttle on either scale: 30 of 100, or 0.3 of 1.
    slider->minValue = IsInPercent() ? LeastPercent : LeastPercent / 100.0f;
    slider->SetValue(slider->Value());
}

void SpeedSliderController::Start() {
    _gameSettings->OnAlternativeControlChanged.Add(this, &SpeedSliderController::Refresh);
    Refresh();
}

bool SpeedSliderController::IsInPercent() const {
    return slider->maxValue > 1.0f;
}

float SpeedSliderController::Value() const {
    // On a slider up to 100, 45 gives 0.45.
    return IsInPercent() ? slider->Value() / 100.0f : slider->Value();
}

void SpeedSliderController::Refresh() {
    GetGameObject().SetActive(_gameSettings->isAlternativeControlEnabled);
    JumpTo(_isHidden);
}

void SpeedSliderController::FadeTo(bool isHidden) {
    _isHidden = isHidden;
    // A fade still running would go on changing the alpha against the new one.
    Tweens::Kill(group);
    Tweens::Fade(group, isHidden ? 0.0f : 1.0f, FadeSeconds).SetEase(Ease::Linear);
}

void SpeedSliderController::JumpTo(bool isHidden) {
    _isHidden = isHidden;
    Tweens::Kill(group);
    group->SetAlpha(isHidden ? 0.0f : 1.0f);
}

} // namespace Corvane::UI
