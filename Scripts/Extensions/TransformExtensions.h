#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Transform.h"

#include <span>

namespace Engine {
class RectTransform;
}

namespace TransformExtensions {

enum class Space { World, Self };

inline float GetSqrDistance(const Engine::Transform& origin, Engine::Vector3 target) {
    return (target - origin.Position()).SqrMagnitude();
}

inline float GetSqrDistance(const Engine::Transform& origin, const Engine::Transform& target) {
    return GetSqrDistance(origin, target.Position());
}

/// A destroyed transform is the same as none.
inline bool IsSameTransform(Engine::Ref<Engine::Transform> origin, Engine::Ref<Engine::Transform> target) {
    return origin.Get() == target.Get();
}

/// A unit vector, or zero when the two coincide.
Engine::Vector3 GetDirectionToPoint(const Engine::Transform& origin, const Engine::Transform& target,
                                    Space space = Space::World);

Engine::Rect GetWorldRect(const Engine::RectTransform& rectTransform);

/// Of equally near ones, the first.
Engine::Ref<Engine::Transform> GetClosestFrom(const Engine::Transform& origin,
                                              std::span<const Engine::Ref<Engine::Transform>> targets);

/// Pops the scale out and back, in unscaled time. With loops it swings that many times and stays where it ends.
void Bounce(Engine::Transform& transform, Engine::Vector3 baseScale, Engine::Vector3 targetScale, float duration = 0.2f,
            int loops = 0, const Engine::Callback<>& onComplete = {});

void ResetBounce(Engine::Transform& transform, Engine::Vector3 baseScale);

} // namespace TransformExtensions
