/*
 * Fades a canvas group in and out over scene changes and moves an optional progress bar. Show and
 * Hide both go through StartFade, which allows one fade at a time and runs a callback at its end:
 * Show raises OnShown, Hide deactivates the object.
 */
#include "Scripts/Services/Scene/LoadingCurtain.h"

#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Platform/Device/IDeviceInfo.h"

namespace Corvane::Services::Scene {

using namespace Engine;

namespace {

constexpr float BarLagSeconds = 0.2f;

} // namespace

void LoadingCurtain::Awake() {
    canvasGroup->SetAlpha(0.0f);
    Deactivate();
}

void LoadingCurtain::Start() {
    versionText->SetText("v" + _device->AppVersion());
}

void LoadingCurtain::Show() {
    GetGameObject().SetActive(true);
    StartFade(1.0f, {this, [this] { OnShown.Raise(); }});
}

void LoadingCurtain::Hide() {
    StartFade(0.0f, {this, &LoadingCurtain::Deactivate});
}

void LoadingCurtain::ShowProgress(float progress) {
    if (!GetGameObject().IsActiveSelf()) {
        GetGameObject().SetActive(true);
        canvasGroup->SetAlpha(1.0f);
        canvasGroup->SetBlocksRaycasts(true);
    }
    if (!progressBar) {
        return;
    }
    progressBar->GetGameObject().SetActive(true);
    // The new tween starts from the value now displayed, so frequent updates move the bar on
    // without a jump.
    _progressTween.Kill();
    _progressTween = Tweens::Between(progressBar, progressBar->Value(), Math::Clamp01(progress), BarLagSeconds,
                                     [bar = progressBar](float value) { bar->SetValue(value); });
    _progressTween.SetEase(Ease::OutSine).SetUnscaled();
}

void LoadingCurtain::StartFade(float target, const Callback<>& onComplete) {
    // A fade that is cut short never runs its callback, so a Hide during a fade-in means that
    // OnShown is not raised for it.
    _fadeCoroutine.Stop();
    canvasGroup->SetBlocksRaycasts(target > 0.0f);
    if (GetGameObject().IsActiveInHierarchy()) {
        _fadeCoroutine = StartRoutine(FadeTo(target, onComplete));
    } else {
        // No routine is started on an inactive object; completing at once keeps those who wait for
        // OnShown from waiting forever.
        onComplete();
    }
}

Routine LoadingCurtain::FadeTo(float target, Callback<> onComplete) {
    while (!Math::Approximately(canvasGroup->Alpha(), target)) {
        canvasGroup->SetAlpha(Math::MoveTowards(canvasGroup->Alpha(), target, fadeSpeed * Time::UnscaledDeltaTime()));
        co_await NextFrame();
    }
    canvasGroup->SetAlpha(target);
    // Comes last because the callback may deactivate this very object.
    onComplete();
}

void LoadingCurtain::Deactivate() {
    GetGameObject().SetActive(false);
    if (progressBar) {
        progressBar->GetGameObject().SetActive(false);
    }
}

} // namespace Corvane::Services::Scene
