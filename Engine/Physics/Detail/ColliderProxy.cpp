/*
 * Carries a collider's state over to Bullet. Changes are only noted as they happen; Sync later
 * settles whether they need a full rebuild, a new offset or nothing. Build makes the shape and
 * adds the object, and Place then moves it without rebuilding. While _shape is set, the object is
 * in Bullet's world. Enter has to come before Sync, and Sync before Place, which uses the
 * broadphase handle that adding creates.
 */
#include "Engine/Physics/Detail/ColliderProxy.h"

#include "Engine/Physics/Detail/Body.h"
#include "Engine/Physics/Detail/Extents.h"
#include "Engine/Physics/Detail/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Engine::Detail {
namespace {

/// Shapes are tested a little before they touch.
constexpr float ContactMargin = 0.05f;

/// How far something may move into a swept collider's path in one step and still be hit.
constexpr float SweepMargin = 0.5f;

} // namespace

ColliderProxy::ColliderProxy(Collider& owner) : _owner(owner) {
    _object.setUserPointer(this);
    // Bullet flags a new object as static. With the flag cleared, it is needBroadphaseCollision
    // that drops static pairs.
    _object.setCollisionFlags(0);
}

void ColliderProxy::Enter() {
    _gameObject = &_owner.GetGameObject();
    _space = &PerRun<PhysicsWorld>().Colliders();
    _serial = _space->NextSerial();
    _gameObject->GetTransform().AddWatcher(*this);
    _space->Add(*this);
}

void ColliderProxy::Leave() {
    Dismantle();
    _gameObject->GetTransform().RemoveWatcher(*this);
    _space->Remove(*this);
    _serial = 0;
}

void ColliderProxy::Reshape() {
    Dismantle();
    // Before the first Enter there is no _space to tell, and the serial is still 0.
    if (_serial != 0) {
        _space->NoteChange(*this);
    }
}

void ColliderProxy::HandleTransformChanged() {
    _space->NoteChange(*this);
}

void ColliderProxy::Dismantle() {
    if (_shape != nullptr) {
        // Bullet's object holds a bare pointer to the shape, so it leaves the world before the
        // shape is freed.
        _space->Bullet().removeCollisionObject(&_object);
        _shape.reset();
    }
}

void ColliderProxy::Sync() {
    const GameObject& object = *_gameObject;
    const Transform& transform = object.GetTransform();
    const uint32_t version = transform.WorldVersion();
    const bool hasMoved = std::exchange(_transformVersion, version) != version;
    const bool areRulesNew = std::exchange(_rulesVersion, _space->RulesVersion()) != _space->RulesVersion();

    // Getting a new parent shows only as a move.
    const bool mayHaveNewOffset = _shape == nullptr || (hasMoved && !IsOnItsBody());
    if (mayHaveNewOffset || areRulesNew || (_body != nullptr && !_rigidbody)) {
        _rigidbody = _owner.AttachedRigidbody();
    }
    Body* const body = Body::Of(_rigidbody);
    // The null test comes first, since an unbuilt collider has no broadphase handle to read a mask
    // from. New rules by themselves rebuild only a collider whose row of the matrix now differs.
    if (_shape == nullptr || body != _body || object.GetLayer() != _layer ||
        (hasMoved && transform.WorldScale() != _scale) ||
        (areRulesNew &&
         _space->MaskOf(_layer).Bits() != uint32_t(_object.getBroadphaseHandle()->m_collisionFilterMask))) {
        _body = body;
        Build();
    } else if (mayHaveNewOffset) {
        // The scale is unchanged here, so the shape stays and Place passes the move on.
        Measure();
    }
    _isStale = false;
}

bool ColliderProxy::MayBeSeenThrough(LayerMask mask) const {
    return _shape == nullptr || mask.Contains(_layer) || _gameObject->GetLayer() != _layer ||
           _rulesVersion != _space->RulesVersion();
}

bool ColliderProxy::IsOnItsBody() const {
    return _body != nullptr && _rigidbody && &_rigidbody->GetGameObject() == &_owner.GetGameObject();
}

void ColliderProxy::Measure() {
    const Transform& transform = _owner.GetTransform();
    if (IsOnItsBody()) {
        // The body's pose already has the rotation: scale (2, 2, 2) and center (0, 1, 0) give (0,
        // 2, 0).
        _offset = {_scale * _owner.center};
    } else {
        _offset = {transform.TransformPoint(_owner.center), transform.Rotation()};
        if (_body != nullptr) {
            const Transform& carrier = _rigidbody->GetTransform();
            _offset = {carrier.InverseTransformDirection(_offset.position - carrier.Position()),
                       carrier.Rotation().Inverse() * _offset.rotation};
        }
    }
    _boundsOnBody = Shifted(_owner.TurnedBounds(_offset.rotation, _scale), _offset.position);
}

void ColliderProxy::Build() {
    Dismantle();
    if (std::exchange(_isTrigger, _owner.isTrigger) != _owner.isTrigger) {
        _serial = _space->NextSerial();
    }
    _layer = _owner.GetGameObject().GetLayer();
    _scale = _owner.GetTransform().WorldScale();
    _shape = _owner.MakeShape(_scale);
    Measure();

    // Bullet works out the first box on adding, so shape and transform are set before.
    _placed = CurrentPose();
    _object.setCollisionShape(_shape.get());
    _object.setFriction(_owner.friction);
    _object.setWorldTransform(ToBullet(_placed));
    _space->Bullet().addCollisionObject(&_object, static_cast<int>(LayerMask{_layer}.Bits()),
                                        static_cast<int>(_space->MaskOf(_layer).Bits()));
}

void ColliderProxy::Place(bool isForStep) {
    const Pose pose = CurrentPose();
    const bool sweeps = isForStep && IsSwept();
    // Cast later takes the recorded pose as the start of the path. A swept collider goes on even
    // when unmoved, as its travel may differ.
    if (std::exchange(_placed, pose) == pose && !sweeps) {
        return;
    }
    _object.setWorldTransform(ToBullet(pose));

    Bounds bounds = Shifted(_owner.TurnedBounds(pose.rotation, _scale), pose.position);
    if (sweeps) {
        // Along one axis, a box from 0 to 1 that travels 3 grows to 0 to 4, and with the margin to
        // -0.5 to 4.5.
        bounds.Encapsulate(Shifted(bounds, _body->Travel()));
    }
    const Vector3 margin = Vector3::One * (sweeps ? SweepMargin : ContactMargin);
    btCollisionWorld& world = _space->Bullet();
    world.getBroadphase()->setAabb(_object.getBroadphaseHandle(), ToBullet(bounds.min - margin),
                                   ToBullet(bounds.max + margin), world.getDispatcher());
}

bool ColliderProxy::IsDynamic() const {
    return _body != nullptr && _body->IsDynamic();
}

bool ColliderProxy::IsSwept() const {
    return IsDynamic() && !_isTrigger && _body->Owner().isSwept;
}

Pose ColliderProxy::CurrentPose() const {
    // Without a body, Measure has left the world pose in the offset.
    return _body != nullptr ? _body->GetPose() * _offset : _offset;
}

} // namespace Engine::Detail
