#pragma once

#include <cstdint>

namespace Engine {

/// Names an Object without keeping it alive. Ref is its typed form, and the one to use.
class ObjectId {
public:
    constexpr ObjectId() = default;

    bool IsAlive() const { return _generation != 0 && s_generations[_slot] == _generation; }

    /// Whether it was ever given an object.
    constexpr bool IsSet() const { return _generation != 0; }

    constexpr uint64_t Bits() const { return uint64_t{_generation} << 32 | _slot; }
    constexpr bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    static inline const uint32_t* s_generations = nullptr; ///< By slot; a slot's generation grows when its object ends.

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// The base of everything that can be held by a Ref, listen to an event, or have routines and tasks as methods:
/// scene objects and components, and also any plain service or state that needs one of these. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Retire(); }

    ObjectId Identity() const { return _identity; }

protected:
    /// From here on every Ref to this object is empty, and none of its listeners or routines is called.
    void Retire();

private:
    ObjectId _identity;
};

} // namespace Engine
