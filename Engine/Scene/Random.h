#pragma once

#include "Engine/Core/RandomStream.h"
#include "Engine/Scene/PerRun.h"

/// The run's one source of chance, seeded by the Runtime. See RandomStream for the ranges. What is only for show
/// and may be skipped when nothing is drawn must use a stream of its own.
namespace Engine::Random {

inline RandomStream& Stream() {
    return PerRun<RandomStream>();
}
inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline Vector2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vector3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vector3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}
inline std::string NewGuid() {
    return Stream().NewGuid();
}

/// An index into a list of this size.
inline size_t Index(size_t count) {
    return static_cast<size_t>(Range(0, static_cast<int>(count)));
}

} // namespace Engine::Random
