/*
 * Pops markers in and out by tweening their scale, killing the running tween first so that two
 * never pull at one scale.
 */
#include "Scripts/Markers/Marker.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Corvane::Markers {

using namespace Engine;

namespace {
constexpr float PopSeconds = 0.1f;
}

void Marker::Show(const Callback<>& callback) {
    KillTween();
    GetTransform().SetLocalScale(Vector3::Zero);
    Tweens::Scale(GetTransform(), 1.0f, PopSeconds).SetEase(Ease::OutBack).OnComplete(callback);
}

void Marker::Hide() {
    KillTween();
    // Hiding starts from full size, even midway through a pop.
    GetTransform().SetLocalScale(Vector3::One);
    Tweens::Scale(GetTransform(), 0.0f, PopSeconds).SetEase(Ease::InBack);
}

void Marker::KillTween() {
    Tweens::Kill(GetTransform());
}

} // namespace Corvane::Markers
