/*
 * Declares the curtain as a scene component whose fade and bar movement run independently of each
 * other, one as a routine and the other as a tween. Each has a handle, so that a new request can
 * replace the one in progress.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Services/Scene/ILoadingCurtain.h"

namespace Engine {
class CanvasGroup;
class Slider;
class Text;
} // namespace Engine

namespace Platform {
class IDeviceInfo;
}

namespace Corvane::Services::Scene {

/// The one curtain, which outlives every scene. It starts hidden and moves in unscaled time.
class LoadingCurtain final : public Engine::Component, public ILoadingCurtain {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Slider> progressBar; ///< Optional.
    float fadeSpeed = 4.0f;                  ///< Alpha per second.
    Engine::Ref<Engine::Text> versionText;

    // Must be called before Start, which reads the version from the device.
    void Construct(Platform::IDeviceInfo& device) { _device = &device; }

    void Show() override;
    void Hide() override;
    void ShowProgress(float progress) override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _progressTween.Complete(); }

    // Runs onComplete at once if the object is inactive, otherwise when the target alpha is
    // reached.
    void StartFade(float target, const Engine::Callback<>& onComplete);
    Engine::Routine FadeTo(float target, Engine::Callback<> onComplete);
    void Deactivate();

    Platform::IDeviceInfo* _device = nullptr;
    Engine::RoutineHandle _fadeCoroutine;
    Engine::Tween _progressTween;
};

} // namespace Corvane::Services::Scene
