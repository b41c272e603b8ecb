/*
 * Takes the other collider out of each collision, so listeners get the same argument as from a
 * trigger contact.
 */
#include "Scripts/Utils/CollisionRelay.h"

#include "Engine/Physics/Collision.h"

using namespace Engine;

void CollisionRelay::OnCollisionEnter(const Collision& collision) {
    OnEnter.Raise(collision.collider);
}

void CollisionRelay::OnCollisionStay(const Collision& collision) {
    OnStay.Raise(collision.collider);
}

void CollisionRelay::OnCollisionExit(const Collision& collision) {
    OnExit.Raise(collision.collider);
}
