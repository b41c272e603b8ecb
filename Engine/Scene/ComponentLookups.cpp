/*
 * Finds components by class or interface while paying for the cast only once per concrete class.
 * Search walks the objects in the requested scope and hands them to SearchOwn, which asks Match
 * about each component. When a list is given, SearchOwn answers null even after a match, and that
 * null keeps the walk going, so one traversal serves both the first match and the full list.
 */
#include "Engine/Scene/ComponentLookups.h"

#include "Engine/Scene/ComponentClass.h"
#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <limits>

namespace Engine::Detail {
namespace {

// Both markers lie at the bottom of the range, far from any real offset. Zero could not serve,
// being the offset of a type that begins where the Component does.
constexpr int32_t NotAsked = std::numeric_limits<int32_t>::min();
constexpr int32_t NoMatch = NotAsked + 1;

} // namespace

ObjectId IdentityOfComponent(const Component& component) {
    return component.Identity();
}

void* ComponentQuery::Match(Component& component) {
    const size_t classIndex = component._class->index;
    if (classIndex >= _offsets.size()) {
        // Room for every class made so far: a look-up that meets a class for the first time in play, long after the
        // class was made, then takes no memory.
        _offsets.resize(std::max(classIndex + 1, ComponentClass::Count()), NotAsked);
    }
    auto* const address = reinterpret_cast<std::byte*>(&component);
    int32_t& offset = _offsets[classIndex];
    if (offset == NotAsked) {
        const auto* const converted = static_cast<std::byte*>(_cast(component));
        // Objects of one concrete class share a layout, so the distance measured on the first
        // holds for the rest. If the wanted type starts 48 bytes in, 48 is stored, and later calls
        // add it without a cast.
        offset = converted != nullptr ? static_cast<int32_t>(converted - address) : NoMatch;
    }
    return offset != NoMatch ? address + offset : nullptr;
}

Component* ComponentQuery::Search(const GameObject* origin, Scope scope, Inactive inactive,
                                  std::vector<Component*>* all, Accept accept, const void* test) {
    const auto searchBranches = [&](const std::vector<Transform*>& branches) -> Component* {
        for (const Transform* branch : branches) {
            const GameObject& object = branch->GetGameObject();
            // The object's own flag is enough, as the walk never enters a branch below one that is
            // switched off.
            if (inactive == Inactive::Skip && !object.IsActiveSelf()) {
                continue;
            }
            if (Component* const found = Search(&object, Scope::Children, inactive, all, accept, test)) {
                return found;
            }
        }
        return nullptr;
    };

    // Handled before anything else because the origin is null in this scope.
    if (scope == Scope::Everywhere) {
        Hierarchy& hierarchy = PerRun<Hierarchy>();
        Component* const found = searchBranches(hierarchy.Roots(Residence::Scene));
        return found != nullptr ? found : searchBranches(hierarchy.Roots(Residence::Persistent));
    }

    Component* found = SearchOwn(*origin, all, accept, test);
    if (found == nullptr && scope == Scope::Children) {
        return searchBranches(origin->GetTransform().Children());
    }
    if (scope == Scope::Parents) {
        // With Inactive::Skip an inactive ancestor is passed over, but the climb goes on above it.
        for (auto above = origin->GetTransform().Parent(); above && found == nullptr; above = above->Parent()) {
            if (inactive == Inactive::Include || above->GetGameObject().IsActiveInHierarchy()) {
                found = SearchOwn(above->GetGameObject(), all, accept, test);
            }
        }
    }
    return found;
}

Component* ComponentQuery::SearchOwn(const GameObject& object, std::vector<Component*>* all, Accept accept,
                                     const void* test) {
    for (size_t index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        void* const match = Match(component);
        if (match == nullptr || (accept != nullptr && !accept(test, match))) {
            continue;
        }
        if (all == nullptr) {
            return &component;
        }
        all->push_back(&component);
    }
    return nullptr;
}

} // namespace Engine::Detail
