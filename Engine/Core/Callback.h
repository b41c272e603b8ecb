#pragma once

#include "Engine/Core/Ref.h"

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Engine {
namespace Detail {

/// What every Callback stores, whatever its arguments. Copying one never allocates.
struct ErasedCallback {
    using Storage = std::array<std::byte, 48>;

    ObjectId owner;
    void (*invoke)() = nullptr;
    alignas(void*) Storage storage{};   ///< The function itself, when it is small plain data.
    std::shared_ptr<const void> shared; ///< Otherwise it lives here.
};

template <class Class, class Method>
struct BoundMethod {
    Class* object;
    Method Class::*method;

    template <class... Args>
        requires std::invocable<Method Class::*, Class*, Args...>
    void operator()(Args&&... args) const {
        (object->*method)(std::forward<Args>(args)...);
    }
};

} // namespace Detail

/// A function to be called later, tied to the Object it works on: `{this, &Jetty::HandleDocked}` or
/// `{this, [this] { ... }}`. Calling it does nothing when it is unset or its owner is gone, which makes capturing the
/// owner safe; capture any other object as a Ref. The function may take all of the arguments, or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
        requires(!std::is_member_pointer_v<Function>)
    Callback(Owner* owner, Function function) {
        Store(Detail::IdentityOf(*owner), std::move(function));
    }

    template <class Owner, class Class, class Method>
    Callback(Owner* owner, Method Class::*method) {
        Store(Detail::IdentityOf(*owner), Detail::BoundMethod<Class, Method>{owner, method});
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(&*owner, std::move(function)) {}

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _erased.owner.IsAlive(); }

    void operator()(Args... args) const { Call(_erased, args...); }

private:
    template <class...>
    friend class Event;

    using Invoke = void (*)(const Detail::ErasedCallback&, Args&...);

    /// Takes a copy, so the function may replace or destroy the callback it was called through.
    static void Call(Detail::ErasedCallback callback, Args&... args) {
        if (callback.owner.IsAlive()) {
            reinterpret_cast<Invoke>(callback.invoke)(callback, args...);
        }
    }

    template <class Function>
    void Store(ObjectId owner, Function function) {
        constexpr bool fitsInPlace = std::is_trivially_copyable_v<Function> && alignof(Function) <= alignof(void*) &&
                                     sizeof(Function) <= sizeof(Detail::ErasedCallback::Storage);
        if constexpr (fitsInPlace) {
            new (_erased.storage.data()) Function(function);
        } else {
            _erased.shared = std::make_shared<const Function>(std::move(function));
        }
        const Invoke invoke = [](const Detail::ErasedCallback& self, Args&... args) {
            const void* const stored = fitsInPlace ? self.storage.data() : self.shared.get();
            if constexpr (std::is_invocable_v<const Function&, Args&...>) {
                (*static_cast<const Function*>(stored))(args...);
            } else {
                (*static_cast<const Function*>(stored))();
            }
        };
        _erased.owner = owner;
        _erased.invoke = reinterpret_cast<void (*)()>(invoke);
    }

    Detail::ErasedCallback _erased;
};

} // namespace Engine
