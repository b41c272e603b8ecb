/*
 * Keeps a blinking, translated label over its target, turned the way the main camera is, and
 * returns it to the pool once the target is gone.
 */
#include "Scripts/VFX/PoolableBoardingText.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/WorldText.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/VFX/Blink.h"

namespace Corvane::VFX {

using namespace Engine;

void PoolableBoardingText::SetTarget(Ref<Transform> target) {
    _target = target;
    label->SetText(_localization->GetTranslationText(textKey));
    GetGameObject().SetActive(true);
    // A label that gets a new target while it is out would otherwise have two tweens writing its
    // alpha.
    _blinkTween.Kill();
    _blinkTween = Blink(this, [this](float alpha) { label->color.a = alpha; });
    Update();
}

void PoolableBoardingText::ReturnToPool() {
    _target = nullptr;
    pool->ReturnToPool(*this, type);
}

void PoolableBoardingText::OnDespawn() {
    // The blink loops without end and writes to this label, so nothing else would stop it after
    // the return.
    _blinkTween.Kill();
    PoolableObject::OnDespawn();
}

void PoolableBoardingText::Update() {
    if (!_target) {
        ReturnToPool();
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    GetTransform().SetPositionAndRotation(_target->Position() + offset,
                                          camera ? camera->GetTransform().Rotation() : Quaternion::Identity);
}

} // namespace Corvane::VFX
