/*
 * Keeps the local pose as the source and derives the world pose from it on demand. Setters write
 * the local pose and mark the world pose stale down the tree; the next read recomputes it,
 * refreshing stale ancestors first. Tree order lives in sibling lists, owned by the parent or, at
 * the top level, by the hierarchy.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/Hierarchy.h"
#include "Engine/Scene/PerRun.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Works per axis, so a zero scale affects that axis alone: (6, 4, 2) by (2, 0, 1) with whereZero
// (1, 1, 1) gives (3, 1, 2).
Vector3 Divide(Vector3 vector, Vector3 scale, Vector3 whereZero) {
    return {scale.x != 0.0f ? vector.x / scale.x : whereZero.x, scale.y != 0.0f ? vector.y / scale.y : whereZero.y,
            scale.z != 0.0f ? vector.z / scale.z : whereZero.z};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    HandleLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(_local.position, position) != position) {
        InvalidateWorld();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_local.rotation, rotation) != rotation) {
        InvalidateWorld();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_local.scale, scale) != scale) {
        InvalidateWorld();
    }
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent != nullptr ? (_parent->Rotation().Inverse() * rotation).Normalized() : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Divide(InverseTransformDirection(point - Position()), WorldScale(), Vector3::Zero);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    GameObject& object = GetGameObject();
    // A cycle would make walks up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        throw std::logic_error(fmt::format("'{}' cannot become a child of itself", object.Path()));
    }

    // A copy, because World returns a reference to a cache that later reads refill.
    const Pose world = World();
    const bool wasScaledAway = _parent != nullptr && _parent->WorldScale() == Vector3::Zero;
    const Residence residence = object.GetResidence();
    // Siblings picks its list by _parent and, at the top level, by _residence, so the removal must
    // come before either changes.
    std::erase(Siblings(), this);
    object._residence = residence;
    if (_parent != nullptr) {
        _parent->HandleChildrenRearranged();
    }
    _parent = parent.Get();
    Siblings().push_back(this);
    InvalidateWorld();

    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(world.position, world.rotation);
        // A parent of scale 0, old or new, says nothing about the child's own size.
        if (!wasScaledAway) {
            // World scale 6 under a parent of scale 2 becomes local 3; an axis on which the parent
            // has 0 keeps its local scale.
            SetLocalScale(parent ? Divide(world.scale, parent->WorldScale(), _local.scale) : world.scale);
        }
    }
    HandleParentChanged(keep);
    PerRun<Hierarchy>().RefreshActivation(object);
}

Ref<Transform> Transform::Find(std::string_view name) const {
    for (Transform* child : _children) {
        if (const Ref<Transform> found = child->GetGameObject().Name() == name ? child : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

Transform& Transform::Require(std::string_view name) const {
    const Ref<Transform> found = Find(name);
    if (!found) {
        throw std::runtime_error(fmt::format("'{}' has nothing named '{}' below it", GetGameObject().Path(), name));
    }
    return *found;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: in [A, B, C], moving A to 1 gives [B, A, C].
    // Clamping lets any large index mean last.
    siblings.insert(siblings.begin() + Math::Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent != nullptr) {
        _parent->HandleChildrenRearranged();
    }
}

void Transform::RefreshWorld() const {
    if (_parent == nullptr) {
        _world = _local;
    } else {
        const Pose& above = _parent->World();
        _world = {above.position + above.rotation * (above.scale * _local.position), above.rotation * _local.rotation,
                  above.scale * _local.scale};
        // Without this, the parent's next invalidation would skip this child and leave its cached
        // pose outdated.
        _parent->_mayHaveFreshChild = true;
    }
    _isWorldStale = false;
    ++_worldVersion;
}

void Transform::InvalidateWorld() {
    if (std::exchange(_isWorldStale, true)) {
        return;
    }
    // Comes after the stale mark, so a watcher that reads the pose here gets the new one and
    // clears the mark, ready to be told again.
    TellWatchers();
    // Cleared before the walk, because a child whose watcher reads its pose sets it again through
    // RefreshWorld.
    if (std::exchange(_mayHaveFreshChild, false)) {
        for (Transform* child : _children) {
            child->InvalidateWorld();
        }
    }
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher._nextWatcher = std::exchange(_watchers, &watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walks the pointers that lead to each watcher, so the first needs no special case; an unknown
    // watcher changes nothing.
    for (TransformWatcher** link = &_watchers; *link != nullptr; link = &(*link)->_nextWatcher) {
        if (*link == &watcher) {
            *link = std::exchange(watcher._nextWatcher, nullptr);
            return;
        }
    }
}

void Transform::TellWatchers() {
    for (TransformWatcher* watcher = _watchers; watcher != nullptr; watcher = watcher->_nextWatcher) {
        watcher->HandleTransformChanged();
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : PerRun<Hierarchy>().Roots(GetGameObject()._residence);
}

void Transform::TakePlaceOf(const Transform& other) {
    // Siblings needs the parent to find the list holding the other, whose slot is then overwritten
    // in place to keep the order.
    _parent = other._parent;
    _local = other._local;
    *std::ranges::find(Siblings(), &other) = this;
    HandleParentChanged(Keep::LocalPose);
}

} // namespace Engine
