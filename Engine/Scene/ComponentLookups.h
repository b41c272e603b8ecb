#pragma once

#include "Engine/Core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class GameObject;

/// Whether a look-up also finds components whose object is not active in the hierarchy.
enum class Inactive { Skip, Include };

namespace Detail {

/// Tests components against one class or interface, and remembers the answer for each class of component.
class ComponentQuery {
public:
    enum class Scope { Self, Parents, Children, Everywhere };
    /// Whether a match, as the wanted type, is the one looked for; the test is the caller's own, passed as context.
    using Accept = bool (*)(const void* test, void* match);

    constexpr explicit ComponentQuery(void* (*cast)(Component&)) : _cast(cast) {}

    /// The component as the wanted type, or null.
    void* Match(Component& component);

    /// Depth first from the origin. Answers the first match; or, given a list, appends all and answers null. With a
    /// test, only matches that pass it count, and a search for the first stops at it.
    Component* Search(const GameObject* origin, Scope scope, Inactive inactive, std::vector<Component*>* all,
                      Accept accept = nullptr, const void* test = nullptr);

private:
    Component* SearchOwn(const GameObject& object, std::vector<Component*>* all, Accept accept, const void* test);

    void* (*_cast)(Component&);
    std::vector<int32_t> _offsets;
};

template <class T>
void* CastComponent(Component& component) {
    return dynamic_cast<std::remove_const_t<T>*>(&component);
}

template <class T>
inline ComponentQuery QueryFor{&CastComponent<T>};

ObjectId IdentityOfComponent(const Component& component);

template <class T>
Ref<T> AsMatch(Component* component) {
    return component != nullptr
               ? Ref<T>(static_cast<T*>(QueryFor<T>.Match(*component)), IdentityOfComponent(*component))
               : Ref<T>();
}

template <class T>
Ref<T> FindFirst(const GameObject* origin, ComponentQuery::Scope scope, Inactive inactive) {
    return AsMatch<T>(QueryFor<T>.Search(origin, scope, inactive, nullptr));
}

template <class T, class Test>
Ref<T> FindFirst(const GameObject* origin, ComponentQuery::Scope scope, Inactive inactive, const Test& test) {
    const ComponentQuery::Accept accept = [](const void* context, void* match) {
        return static_cast<bool>((*static_cast<const Test*>(context))(*static_cast<T*>(match)));
    };
    return AsMatch<T>(QueryFor<T>.Search(origin, scope, inactive, nullptr, accept, &test));
}

/// Into a list of the caller's, which takes no memory once it has room for the answer.
template <class T>
void FindAll(const GameObject* origin, ComponentQuery::Scope scope, Inactive inactive, std::vector<Ref<T>>& found) {
    // Searching calls nothing of the game's, so one list of this thread's serves every search in turn.
    thread_local std::vector<Component*> components;
    components.clear();
    QueryFor<T>.Search(origin, scope, inactive, &components);
    found.clear();
    found.reserve(components.size());
    for (Component* component : components) {
        found.push_back(AsMatch<T>(component));
    }
}

template <class T>
std::vector<Ref<T>> FindAll(const GameObject* origin, ComponentQuery::Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    FindAll(origin, scope, inactive, found);
    return found;
}

} // namespace Detail

/// The look-ups that objects and components both offer. T is a class or an interface; the answer is empty when there
/// is none. Each begins with the object's own components, and searches those even when it is inactive.
template <class Self>
class ComponentLookups {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return Detail::FindFirst<T>(Origin(), Scope::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Detail::FindAll<T>(Origin(), Scope::Self, Inactive::Include);
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return Detail::FindFirst<T>(Origin(), Scope::Parents, inactive);
    }

    /// Skipping leaves out the branches that are switched off, so it also works below an inactive object.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindFirst<T>(Origin(), Scope::Children, inactive);
    }

    /// The first for which the test holds: what the first of the whole list that passes would be, without the list.
    template <class T, class Test>
    Ref<T> GetComponentInChildren(const Test& test, Inactive inactive = Inactive::Skip) const {
        return Detail::FindFirst<T>(Origin(), Scope::Children, inactive, test);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindAll<T>(Origin(), Scope::Children, inactive);
    }

    /// The same into a list that the caller keeps, for a look-up in play that must take no memory.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) const {
        Detail::FindAll<T>(Origin(), Scope::Children, inactive, found);
    }

private:
    using Scope = Detail::ComponentQuery::Scope;

    const GameObject* Origin() const { return &static_cast<const Self*>(this)->GetGameObject(); }
};

/// Searches the scene, and then the persistent objects.
template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    return Detail::FindFirst<T>(nullptr, Detail::ComponentQuery::Scope::Everywhere, inactive);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    return Detail::FindAll<T>(nullptr, Detail::ComponentQuery::Scope::Everywhere, inactive);
}

} // namespace Engine
