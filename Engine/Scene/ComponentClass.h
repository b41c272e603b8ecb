#pragma once

#include "Engine/Scene/Container.h"

#include <cstdint>

namespace Engine {

/// The hooks that cost something to deliver.
enum class Hook {
    FixedUpdate,
    Update,
    LateUpdate,
    Start,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

namespace Detail {

/// What the engine knows about one class of component.
struct ComponentClass {
    TypeKey type;
    size_t index;
    void (*inject)(Component&, Container&);

    /// A hook that the class does not override reports so the first time it is called, and is never called again.
    uint32_t absentHooks = 0;

    bool Has(Hook hook) const { return (absentHooks >> static_cast<int>(hook) & 1) == 0; }
    void MarkAbsent(Hook hook) { absentHooks |= 1u << static_cast<int>(hook); }

    /// How many classes of component have been made so far.
    static size_t Count() { return s_count; }

    template <class T>
    static ComponentClass& Of() {
        static ComponentClass description{TypeKeyOf<T>, s_count++, InjectorOf<T>()};
        return description;
    }

private:
    template <class T>
    static decltype(inject) InjectorOf() {
        if constexpr (requires { &T::Construct; }) {
            return [](Component& component, Container& container) { container.Inject(static_cast<T&>(component)); };
        } else {
            return nullptr;
        }
    }

    static inline size_t s_count = 0;
};

} // namespace Detail
} // namespace Engine
