#pragma once

#include "Engine/Core/TypeKey.h"

namespace Engine {
namespace Detail {

struct PerRunSlot {
    void* instance = nullptr;
    bool isBeingMade = false;
};

template <class T>
inline PerRunSlot PerRunSlotOf;

void FillPerRunSlot(PerRunSlot& slot, TypeKey type, void* (*make)(), void (*destroy)(void*));
void BeginPerRunState();
void EndPerRunState();

} // namespace Detail

/// The one T of the current Runtime: made at the first call, and destroyed after every scene and service, latest
/// first. Whatever would be a mutable static lives here, so that a second run in the same process starts clean.
template <class T>
T& PerRun() {
    Detail::PerRunSlot& slot = Detail::PerRunSlotOf<T>;
    if (slot.instance == nullptr) [[unlikely]] {
        Detail::FillPerRunSlot(
            slot, TypeKeyOf<T>, []() -> void* { return new T(); },
            [](void* instance) { delete static_cast<T*>(instance); });
    }
    return *static_cast<T*>(slot.instance);
}

} // namespace Engine
