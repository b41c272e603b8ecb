/*
 * Hands out services through untyped pointers. A request finds an entry by type, here or in the
 * nearest ancestor that has one, obtains the binding's instance, made at first need, and converts
 * the pointer to the requested type. Initialize and Dispose take the interface converter out of a
 * binding before calling through it, so repeating either does not repeat the call.
 */
#include "Engine/Scene/Container.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void FailToResolve(TypeKey type, std::string_view reason) {
    throw std::logic_error(fmt::format("Cannot resolve {}: {}", type->fullName, reason));
}

} // namespace

Container::Container(Container* parent) : _parent(parent) {
    // Makes a request for a Container answer with this one rather than the parent's.
    BindInstance(*this);
}

Container::~Container() {
    // Latest first. If A's constructor asks for B, B is finished and stored before A, so A is
    // destroyed while B still exists.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

void Container::InjectGameObject(GameObject& object) {
    for (size_t index = 0; index < object.ComponentCount(); ++index) {
        object.ComponentAt(index).InjectFrom(*this);
    }
    const Transform& transform = object.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        InjectGameObject(transform.Child(index).GetGameObject());
    }
}

void Container::Build() {
    for (Detail::Binding& binding : _bindings) {
        if (binding.isNonLazy || binding.asInitializable != nullptr || binding.asDisposable != nullptr) {
            InstanceOf(binding);
        }
    }
    // Emptying the member first means that an injection which queues another does not change the
    // list being walked.
    for (const auto& inject : std::exchange(_queuedInjections, {})) {
        inject();
    }
}

void Container::Initialize() {
    for (Detail::Binding& binding : _bindings) {
        if (const auto asInitializable = std::exchange(binding.asInitializable, nullptr)) {
            asInitializable(InstanceOf(binding))->Initialize();
        }
    }
}

void Container::Dispose() {
    for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding) {
        const auto asDisposable = std::exchange(binding->asDisposable, nullptr);
        // Without the check for an instance, InstanceOf would make the object now, only to dispose
        // of it.
        if (asDisposable == nullptr || binding->instance == nullptr) {
            continue;
        }
        // A failure is logged and the loop goes on, so the remaining services still get their
        // Dispose.
        try {
            asDisposable(InstanceOf(*binding))->Dispose();
        } catch (...) {
            Log::Exception(fmt::format("{}::Dispose", binding->type->ShortName()));
        }
    }
}

Detail::Binding& Container::AddBinding(TypeKey type) {
    // A deque does not move its elements when it grows at the end, so entries and BindingOptions
    // can keep pointers to the binding.
    Detail::Binding& binding = _bindings.emplace_back();
    binding.type = type;
    AddEntry(type, {&binding, [](void* object) { return object; }});
    return binding;
}

void Container::AddEntry(TypeKey type, Entry entry) {
    _entries[type].push_back(entry);
}

// The nearest container that knows the type decides. One binding here hides two in the parent,
// while two here fail even if the parent has just one.
const Container::Entry* Container::FindEntry(TypeKey type) const {
    const auto found = _entries.find(type);
    if (found == _entries.end()) {
        return _parent != nullptr ? _parent->FindEntry(type) : nullptr;
    }
    if (found->second.size() > 1) {
        FailToResolve(type, "several things are bound as it");
    }
    return &found->second.front();
}

void* Container::InstanceOf(Detail::Binding& binding) {
    if (binding.instance == nullptr) {
        if (!binding.make) {
            FailToResolve(binding.type, "it is transient, so ask for a std::unique_ptr");
        }
        // If A needs B and B needs A, the second request for A finds the flag set and throws
        // instead of recursing without end.
        if (std::exchange(binding.isBeingMade, true)) {
            FailToResolve(binding.type, "it depends on itself");
        }
        try {
            binding.make(binding);
        } catch (...) {
            // Cleared so that a later request tries again rather than reporting a false cycle.
            binding.isBeingMade = false;
            throw;
        }
    }
    if (binding.identity.IsSet() && !binding.identity.IsAlive()) {
        FailToResolve(binding.type, "it has been destroyed");
    }
    return binding.instance;
}

void* Container::ResolveErased(TypeKey type) {
    void* const object = TryResolveErased(type);
    if (object == nullptr) {
        FailToResolve(type, "it is not bound");
    }
    return object;
}

// Null means only that nothing is bound. An ambiguous type, a failed construction or a destroyed
// instance still throws.
void* Container::TryResolveErased(TypeKey type) {
    const Entry* const entry = FindEntry(type);
    return entry != nullptr ? entry->convert(InstanceOf(*entry->binding)) : nullptr;
}

std::vector<void*> Container::ResolveAllErased(TypeKey type) {
    std::vector<void*> all;
    for (Container* container = this; container != nullptr; container = container->_parent) {
        if (const auto found = container->_entries.find(type); found != container->_entries.end()) {
            for (const Entry& entry : found->second) {
                all.push_back(entry.convert(InstanceOf(*entry.binding)));
            }
        }
    }
    return all;
}

void* Container::CreateErased(TypeKey type) {
    const Entry* const entry = FindEntry(type);
    if (entry == nullptr || !entry->binding->makeTransient) {
        FailToResolve(type, "it is not bound as transient");
    }
    return entry->binding->makeTransient();
}

void Container::Adopt(Component& component) {
    GameObject& root = component.GetTransform().Root().GetGameObject();
    if (_parent == nullptr) {
        root.MakePersistent();
    }
    // Injection comes before waking, so Construct has run on the whole hierarchy by the time any
    // Awake does.
    InjectGameObject(root);
    PerRun<Hierarchy>().Wake(root);
}

} // namespace Engine
