#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeKey.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {
namespace Detail {

[[noreturn]] void ThrowEmptyRef(TypeKey type, bool wasDestroyed);
[[noreturn]] void ThrowNotAnObject(TypeKey type);

/// The identity of an Object, or of the Object behind an interface.
template <class T>
ObjectId IdentityOf(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object&>(target).Identity();
    } else {
        static_assert(std::is_polymorphic_v<T> && !std::is_final_v<T>, "Derive this class from Engine::Object.");
        const auto* object = dynamic_cast<const Object*>(&target);
        if (object == nullptr) {
            ThrowNotAnObject(TypeKeyOf<T>);
        }
        return object->Identity();
    }
}

} // namespace Detail

/// A weak handle to an Object, or to an interface that one implements. It reads as empty once its target is
/// destroyed, and using an empty one throws. T may be only declared wherever a Ref is just held or passed.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _identity(target != nullptr ? Detail::IdentityOf(*target) : ObjectId()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : _target(&target), _identity(Detail::IdentityOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _identity(other.Identity()) {}

    /// For a caller that already knows whose interface it holds.
    Ref(T* target, ObjectId identity) : _target(target), _identity(target != nullptr ? identity : ObjectId()) {}

    /// Null when empty. For passing on at once, never for keeping.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }

    explicit operator bool() const { return _identity.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_identity.IsAlive()) {
            Detail::ThrowEmptyRef(TypeKeyOf<T>, _identity.IsSet());
        }
        return _target;
    }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _identity};
    }

    ObjectId Identity() const { return _identity; }

    /// Two Refs are equal when they were given the same object, even after its end; so they can be map keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _identity == other.Identity();
    }

    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !_identity.IsAlive(); }

private:
    T* _target = nullptr;
    ObjectId _identity;
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace Engine

/// For look-ups only: the order of a hash map is not repeatable, so never walk one.
template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Identity().Bits(); }
};
