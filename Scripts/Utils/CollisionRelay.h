/*
 * Turns the engine's contact callbacks into events that other objects can subscribe to. Collisions
 * and triggers share the same three events, so a listener cannot tell which kind occurred.
 */
#pragma once

#include "Engine/Scene/Component.h"

/// Passes on every collision and trigger contact of its object, with the other collider.
class CollisionRelay final : public Engine::Component {
public:
    Engine::Event<Engine::Collider&> OnStay;
    Engine::Event<Engine::Collider&> OnExit;
    Engine::Event<Engine::Collider&> OnEnter;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    // Triggers already deliver the collider itself, so it is forwarded unchanged.
    void OnTriggerEnter(Engine::Collider& other) override { OnEnter.Raise(other); }
    void OnTriggerStay(Engine::Collider& other) override { OnStay.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnExit.Raise(other); }
};
