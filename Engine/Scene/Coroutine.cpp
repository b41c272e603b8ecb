/*
 * Recycles coroutine frames through free lists by size and keeps track of a chain of nested
 * routines. EnterFrom links a routine to its caller and makes it the innermost, ReturnToCaller
 * steps back, and the chain's state sits on the outermost coroutine, where IsOrphaned reads it.
 */
#include "Engine/Scene/Coroutine.h"

#include "Engine/Scene/Component.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Engine::Detail {
namespace {

struct FreeFrame {
    FreeFrame* next;
};

constexpr size_t FrameSizeStep = 128;

/// By size in steps. The address sanitizer must see every frame come and go, so under it nothing is kept.
std::array<FreeFrame*, __has_feature(address_sanitizer) ? 0 : 32> s_freeFrames{};

size_t SizeInSteps(size_t size) {
    // Rounds up: 1 to 128 bytes make one step, and 300 make (300 + 127) / 128 = 3, a block of 384
    // bytes.
    return (size + FrameSizeStep - 1) / FrameSizeStep;
}

std::string ClassNameOf(const Object& object) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    return name != nullptr ? name.get() : typeid(object).name();
}

} // namespace

void* Coroutine::operator new(size_t size) {
    const size_t steps = SizeInSteps(size);
    if (steps < s_freeFrames.size() && s_freeFrames[steps] != nullptr) {
        return std::exchange(s_freeFrames[steps], s_freeFrames[steps]->next);
    }
    return ::operator new(steps* FrameSizeStep);
}

void Coroutine::operator delete(void* frame, size_t size) {
    const size_t steps = SizeInSteps(size);
    if (steps < s_freeFrames.size()) {
        // The link is written into the dead frame itself, so the lists need no memory of their
        // own.
        s_freeFrames[steps] = new (frame) FreeFrame{s_freeFrames[steps]};
    } else {
        ::operator delete(frame);
    }
}

std::coroutine_handle<> Coroutine::EnterFrom(Coroutine& caller) {
    // Must come first: Outermost follows _caller, and without the link it would stop at this
    // coroutine.
    _caller = &caller;
    Outermost()._innermost = this;
    return _frame;
}

std::coroutine_handle<> Coroutine::ReturnToCaller() {
    if (_caller == nullptr) {
        return std::noop_coroutine();
    }
    Outermost()._innermost = _caller;
    return _caller->_frame;
}

std::string Coroutine::DescribeOwner() const {
    if (const Ref<const Component> component = _self ? _self.As<const Component>() : _host) {
        return component->Describe();
    }
    return _self ? ClassNameOf(*_self) : "no object";
}

Coroutine& Coroutine::Outermost() {
    return _caller != nullptr ? _caller->Outermost() : *this;
}

bool Coroutine::IsOrphaned() const {
    for (const Coroutine* link = _innermost; link != nullptr; link = link->_caller) {
        // A set identity with an empty Ref means the object has gone; a coroutine that never had
        // one does not count.
        if (link->_self.Identity().IsSet() && !link->_self) {
            return true;
        }
    }
    return false;
}

} // namespace Engine::Detail
