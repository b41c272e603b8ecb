#pragma once

#include "Engine/Core/Ref.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class Container;
class GameObject;

template <class T>
class Template;

/// A bound class with this interface is made when its container is built, and then initialised.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A bound class with this interface is made when its container is built, and disposed when that ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

namespace Detail {

struct Binding {
    TypeKey type = nullptr;
    std::function<void(Binding&)> make;   ///< Fills in the instance, before anything else may ask for it.
    std::function<void*()> makeTransient; ///< The caller owns the result.
    IInitializable* (*asInitializable)(void*) = nullptr;
    IDisposable* (*asDisposable)(void*) = nullptr;
    void* instance = nullptr;
    ObjectId identity;
    bool isNonLazy = false;
    bool isBeingMade = false;

    template <class T>
    void SetInstance(T& object) {
        instance = &object;
        if constexpr (std::is_base_of_v<Object, T>) {
            identity = IdentityOf(object);
        }
    }
};

template <class From, class To>
To* Upcast(void* object) {
    return static_cast<From*>(object);
}

} // namespace Detail

/// Says more about a binding that was just declared.
template <class T>
class BindingOptions {
public:
    BindingOptions(Container& container, Detail::Binding& binding) : _container(&container), _binding(&binding) {}

    /// Also answers requests for these interfaces or bases.
    template <class... Interfaces>
    BindingOptions As() const;

    /// Made when the container is built, rather than at the first request.
    BindingOptions NonLazy() const {
        _binding->isNonLazy = true;
        return *this;
    }

private:
    Container* _container;
    Detail::Binding* _binding;
};

/// Hands out services by type. There is one for the project, and for each scene a child that falls back on it.
/// A service outlives everything that can ask for it, so it is kept by plain pointer; a component is kept by Ref.
///
/// Components and data assets get theirs through a public `Construct`, which may be called again (pools do). A class
/// that declares `Construct` hides its base's, and must call it. A parameter may be `T&` (required), `T*` (optional),
/// `std::vector<T*>` (all bound as T), `std::unique_ptr<T>` (a transient) or `Container&`.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container();

    /// One T. Its constructor's `U&` and `U*` parameters are resolved; those with defaults keep them.
    template <class T>
    BindingOptions<T> Bind() {
        return BindFactory<T>([](Container& container) { return container.MakeWithDependencies<T>(); });
    }

    /// One T, from `std::unique_ptr<T>(Container&)`.
    template <class T, class Factory>
    BindingOptions<T> BindFactory(Factory factory) {
        return Declare<T>([this, factory](Detail::Binding& binding) {
            std::shared_ptr<T> object = factory(*this);
            binding.SetInstance(*object);
            _owned.push_back(std::move(object));
        });
    }

    /// An object that something else owns, found at the first request by `T&(Container&)`.
    template <class T, class Finder>
    BindingOptions<T> BindMethod(Finder finder) {
        return Declare<T>([this, finder](Detail::Binding& binding) { binding.SetInstance<T>(finder(*this)); });
    }

    /// A ready object, which is not injected.
    template <class T>
    BindingOptions<T> BindInstance(T& object) {
        const BindingOptions<T> options = Declare<T>(nullptr);
        _bindings.back().SetInstance(object);
        return options;
    }

    /// One object from a template, injected and woken at once. The project's outlive every scene.
    template <class T>
    BindingOptions<T> BindTemplate(Template<T> source) {
        return Declare<T>([this, source](Detail::Binding& binding) {
            T& component = source.BuildDormant(nullptr);
            binding.SetInstance(component);
            Adopt(component);
        });
    }

    /// A new T, constructed as by Bind, for every `Create` and every `std::unique_ptr<T>` parameter.
    template <class T>
    void BindTransient() {
        Detail::Binding& binding = AddBinding(TypeKeyOf<T>);
        binding.makeTransient = [this] { return MakeWithDependencies<T>().release(); };
    }

    /// Calls the object's `Construct` while the container is built.
    template <class T>
    void QueueForInject(T& object) {
        _queuedInjections.emplace_back([this, &object] { Inject(object); });
    }

    /// Throws when nothing is bound as T.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveErased(TypeKeyOf<T>));
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(TryResolveErased(TypeKeyOf<T>));
    }

    /// In binding order, this container's before its parent's.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* object : ResolveAllErased(TypeKeyOf<T>)) {
            all.push_back(static_cast<T*>(object));
        }
        return all;
    }

    template <class T>
    std::unique_ptr<T> Create() {
        return std::unique_ptr<T>(static_cast<T*>(CreateErased(TypeKeyOf<T>)));
    }

    /// Calls the object's `Construct`.
    template <class T>
    void Inject(T& object) {
        CallWithDependencies(object, &T::Construct);
    }

    /// Injects every component on the object and below it, inactive ones too.
    void InjectGameObject(GameObject& object);

    /// The engine calls these in this order: all that is non-lazy is made and the queue is injected; then everything
    /// is initialised; and at the end disposed, latest first.
    void Build();
    void Initialize();
    void Dispose();

private:
    template <class>
    friend class BindingOptions;

    struct Entry {
        Detail::Binding* binding;
        void* (*convert)(void*);
    };

    /// Turns into whichever service a parameter asks for.
    template <class Excluded>
    struct Dependency {
        Container* container;

        template <class T>
            requires(std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Excluded>)
        operator T&() const {
            return container->Resolve<T>();
        }

        template <class T>
            requires std::is_class_v<T>
        operator T*() const {
            return container->TryResolve<T>();
        }
    };

    /// Adds parameters until a constructor accepts them.
    template <class T, class... Dependencies>
    std::unique_ptr<T> MakeWithDependencies(Dependencies... dependencies) {
        if constexpr (std::is_constructible_v<T, Dependencies...>) {
            return std::unique_ptr<T>(new T{dependencies...}); // Braces resolve them from left to right.
        } else {
            static_assert(
                sizeof...(Dependencies) < 24,
                "The constructor must take references or pointers to services; for anything else use BindFactory.");
            return MakeWithDependencies<T>(dependencies..., Dependency<T>{this});
        }
    }

    template <class T, class Class, class... Parameters>
    void CallWithDependencies(T& object, void (Class::*method)(Parameters...)) {
        (object.*method)(ArgumentFor(std::type_identity<Parameters>())...);
    }

    template <class T>
    T& ArgumentFor(std::type_identity<T&>) {
        return Resolve<T>();
    }

    template <class T>
    T* ArgumentFor(std::type_identity<T*>) {
        return TryResolve<T>();
    }

    template <class T>
    std::vector<T*> ArgumentFor(std::type_identity<std::vector<T*>>) {
        return ResolveAll<T>();
    }

    template <class T>
    std::unique_ptr<T> ArgumentFor(std::type_identity<std::unique_ptr<T>>) {
        return Create<T>();
    }

    template <class T>
    BindingOptions<T> Declare(std::function<void(Detail::Binding&)> make) {
        Detail::Binding& binding = AddBinding(TypeKeyOf<T>);
        binding.make = std::move(make);
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            binding.asInitializable = &Detail::Upcast<T, IInitializable>;
        }
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            binding.asDisposable = &Detail::Upcast<T, IDisposable>;
        }
        return {*this, binding};
    }

    Detail::Binding& AddBinding(TypeKey type);
    void AddEntry(TypeKey type, Entry entry);
    const Entry* FindEntry(TypeKey type) const;
    static void* InstanceOf(Detail::Binding& binding);
    void* ResolveErased(TypeKey type);
    void* TryResolveErased(TypeKey type);
    std::vector<void*> ResolveAllErased(TypeKey type);
    void* CreateErased(TypeKey type);
    void Adopt(Component& component);

    Container* _parent;
    std::deque<Detail::Binding> _bindings;
    std::unordered_map<TypeKey, std::vector<Entry>> _entries;
    std::vector<std::shared_ptr<void>> _owned; ///< In the order they were made.
    std::vector<std::function<void()>> _queuedInjections;
};

template <class T>
template <class... Interfaces>
BindingOptions<T> BindingOptions<T>::As() const {
    (_container->AddEntry(TypeKeyOf<Interfaces>,
                          {_binding, [](void* object) -> void* { return Detail::Upcast<T, Interfaces>(object); }}),
     ...);
    return *this;
}

} // namespace Engine
