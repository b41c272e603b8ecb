/*
 * Keeps a counter's icon and figure in step with a resource model. The model's OnAdd event reaches
 * Add, which bounces the icon, and the end of the bounce calls SetCounter, which reads the current
 * value and counts the text towards it. Since the value is read from the model each time,
 * overlapping changes still end at the latest figure. A derived class must have its model and type
 * set before Awake, which uses both.
 */
#include "Scripts/UI/Counters/ResourceCounter.h"

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Corvane::UI::Counters {

using namespace Engine;

namespace {
constexpr float BounceScale = 1.3f;
constexpr float BounceSeconds = 0.07f;
} // namespace

template <class Resource>
void ResourceCounter<Resource>::Awake() {
    Counter::Awake();
    image->SetSprite(Model().GetResourceIcon(ResourceType()));
    if (Model().Initialized()) {
        SetCounter();
    } else {
        Model().OnInitialized.Add(this, &ResourceCounter::HandleModelInitialized);
    }
    // Add is virtual, so an override in a derived counter is what gets called.
    Model().OnAdd.Add(this, &ResourceCounter::Add);
}

template <class Resource>
void ResourceCounter<Resource>::OnDestroy() {
    Model().OnAdd.RemoveAll(this);
}

template <class Resource>
void ResourceCounter<Resource>::HandleModelInitialized() {
    Model().OnInitialized.RemoveAll(this);
    SetCounter();
}

template <class Resource>
void ResourceCounter<Resource>::Add(Resource type) {
    if (type != ResourceType()) {
        return;
    }
    if (hideAfterDelay) {
        Show(/*immediately=*/false);
        _delayedHideTween.Kill();
        _delayedHideTween =
            Tweens::DelayedCall(this, hideDelay, {this, [this] { Hide(/*immediately=*/false); }}).SetUnscaled();
    }
    // A change during a bounce updates the figure straight away instead of starting a second
    // bounce.
    if (Tweens::IsTweening(IconRect())) {
        SetCounter();
        return;
    }
    effect->Play();
    TransformExtensions::Bounce(IconRect(), Vector3::One, Vector3::One * BounceScale, BounceSeconds, /*loops=*/0,
                                {this, &ResourceCounter::SetCounter});
}

template <class Resource>
void ResourceCounter<Resource>::SetCounter() {
    const int target = Model().GetValue(ResourceType());
    _countTween.Kill();
    // The first value is written without counting. A later count starts from the figure last
    // written: a run from 100 to 150 stopped at 120 goes on from 120.
    if (_displayedValue && countDuration > 0.0f && IsActiveAndEnabled()) {
        _countTween = Tweens::Between(this, *_displayedValue, target, countDuration, [this](int value) {
                          Write(value);
                      }).SetUnscaled();
    } else {
        Write(target);
    }
}

template <class Resource>
void ResourceCounter<Resource>::Write(int value) {
    _displayedValue = value;
    counterText->SetText(FormatValue(value));
}

// The member bodies are in a source file, not the header, so a new resource type needs its own
// line here to link.
template class ResourceCounter<Economy::CurrencyType>;
template class ResourceCounter<Economy::WeaponBlueprintType>;

} // namespace Corvane::UI::Counters
