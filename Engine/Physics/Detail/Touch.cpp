/*
 * Remembers that two colliders touched and later tells the game objects on both sides. A touch is
 * built from the colliders' proxies but keeps references to their owners, whose proxies are looked
 * up again when it reports. The first collider's side hears of it before the second's.
 */
#include "Engine/Physics/Detail/Touch.h"

#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Detail/ColliderProxy.h"

namespace Engine::Detail {
namespace {

/// Calls `send` with the collider's object and then, if that is another, with its body's.
template <class Send>
void ForEachReceiver(const Collider& collider, Send send) {
    GameObject& object = collider.GetGameObject();
    const Rigidbody* const body = ColliderProxy::Of(collider).GetRigidbody().Get();
    send(object);
    if (body != nullptr && &body->GetGameObject() != &object) {
        send(body->GetGameObject());
    }
}

void SendTrigger(Hook hook, const Collider& receiver, Collider& other) {
    ForEachReceiver(receiver, [&](GameObject& object) { object.SendTrigger(hook, other); });
}

void SendCollision(Hook hook, Collider& receiver, Collider& other, Vector3 point, Vector3 normal) {
    const Collision collision{other, ColliderProxy::Of(other).GetRigidbody(), receiver, point, normal};
    ForEachReceiver(receiver, [&](GameObject& object) { object.SendCollision(hook, collision); });
}

} // namespace

Touch::Touch(ColliderProxy& first, ColliderProxy& second, Vector3 point, Vector3 normal)
    : key(KeyOf(first, second)),
      first(first.Owner()),
      second(second.Owner()),
      point(point),
      normal(normal),
      isTrigger(first.IsTrigger() || second.IsTrigger()) {}

uint64_t Touch::KeyOf(const ColliderProxy& first, const ColliderProxy& second) {
    // The smaller serial takes the upper half, so serials 7 and 3 give 3 * 2^32 + 7 in either
    // order. It is widened before the shift, which 32 bits could not hold.
    return uint64_t{std::min(first.Serial(), second.Serial())} << 32 | std::max(first.Serial(), second.Serial());
}

void Touch::Report(Hook collisionHook, Hook triggerHook) const {
    // The null checks come first, as the key is computed from the colliders themselves. A changed
    // serial on either side silences the touch.
    if (!first || !second || KeyOf(ColliderProxy::Of(*first), ColliderProxy::Of(*second)) != key) {
        return;
    }

    // Checked only once: a ball that returns to its pool as it hits is still felt by the hull.
    if (isTrigger) {
        SendTrigger(triggerHook, *first, *second);
        SendTrigger(triggerHook, *second, *first);
    } else {
        SendCollision(collisionHook, *first, *second, point, normal);
        // Negated, so that each side gets a normal pointing towards itself.
        SendCollision(collisionHook, *second, *first, point, -normal);
    }
}

} // namespace Engine::Detail
