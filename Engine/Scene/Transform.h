#pragma once

#include "Engine/Core/Matrix4.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/TransformWatcher.h"

#include <string_view>
#include <vector>

namespace Engine {

/// What stays the same when a transform gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Where an object is, and its place in the tree. Scale is applied along each object's own axes: nothing shears.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return _local.position; }
    Quaternion LocalRotation() const { return _local.rotation; }
    Vector3 LocalEulerAngles() const { return _local.rotation.EulerAngles(); }
    Vector3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3 WorldScale() const { return World().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 point) { SetForward(point - Position()); }

    /// Turns about its own axes, by Euler angles.
    void Rotate(Vector3 angles) { SetLocalRotation((_local.rotation * Quaternion::Euler(angles)).Normalized()); }

    /// Between its own space and the world's. Points are scaled and directions are not; an axis of scale 0 gives 0.
    Vector3 TransformPoint(Vector3 point) const { return Position() + Rotation() * (WorldScale() * point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Matrix4 LocalToWorld() const { return Matrix4::TRS(Position(), Rotation(), WorldScale()); }

    /// Changes whenever the world pose or scale may have.
    uint32_t WorldVersion() const {
        World();
        return _worldVersion;
    }

    /// Empty at the top level.
    Ref<Transform> Parent() const { return _parent; }
    Transform& Root() { return _parent != nullptr ? _parent->Root() : *this; }

    /// Becomes the parent's last child. An empty parent means the top level.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

    /// Whether it is the other, or anywhere below it.
    bool IsChildOf(const Transform& other) const {
        return this == &other || (_parent != nullptr && _parent->IsChildOf(other));
    }

    int ChildCount() const { return static_cast<int>(_children.size()); }

    /// Room for this many more children than it has, so that taking them on in play allocates nothing.
    void ReserveChildren(int more) { _children.reserve(_children.size() + static_cast<size_t>(std::max(more, 0))); }
    Transform& Child(int index) const { return *_children.at(index); }

    /// The live list: walk it only with code that adds, moves and wakes nothing. Otherwise count with Child.
    const std::vector<Transform*>& Children() const { return _children; }

    /// The first object of this name anywhere below, depth first, active or not.
    Ref<Transform> Find(std::string_view name) const;

    /// The same, but a missing one throws. For the nodes of a model.
    Transform& Require(std::string_view name) const;

    /// A watcher is told of changes until it is removed, which it must be before either goes.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// Moves it without calling HandleLocalPositionSet.
    void StoreLocalPosition(Vector3 position);

private:
    friend class GameObject;
    friend class Hierarchy;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
    };

    /// For transforms whose position follows from something else, as a rectangle's does from its anchors.
    virtual void HandleLocalPositionSet() {}
    virtual void HandleParentChanged(Keep) {}
    virtual void HandleChildrenRearranged() {}
    virtual void PrepareChild(GameObject&) {}

    const Pose& World() const {
        if (_isWorldStale) {
            RefreshWorld();
        }
        return _world;
    }

    void RefreshWorld() const;
    void InvalidateWorld();
    void TellWatchers();
    std::vector<Transform*>& Siblings() const;
    void TakePlaceOf(const Transform& other);

    Pose _local;
    mutable Pose _world;
    mutable uint32_t _worldVersion = 0;
    mutable bool _isWorldStale = true; ///< If so, then everything below is stale too.
    /// If not, every child is stale, and a move need not visit them: most of a ship's parts are not looked at between
    /// two of its moves.
    mutable bool _mayHaveFreshChild = false;
    Transform* _parent = nullptr;
    TransformWatcher* _watchers = nullptr;
    std::vector<Transform*> _children;
};

} // namespace Engine
