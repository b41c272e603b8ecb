/*
 * Builds the opening of a sea gate as clips that set a pose from their progress. AddTo puts one
 * animator on the gate for its two doors and one on each of the two keys, all by way of
 * AddOpening. No clip waits for another, so the caller triggers keys and doors in the order it
 * wants.
 */
#include "Content/Sea/SeaGateMotion.h"

#include "Engine/Render/Animator.h"
#include "Engine/Scene/Transform.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float KeySeconds = 1.2f;
constexpr float KeyTurn = 270.0f;
constexpr float KeyTravel = 2.4f; // Into the lock.
constexpr float DoorSeconds = 3.0f;
constexpr float DoorSwing = 85.0f;

Animator& AddOpening(GameObject& object, float seconds, std::function<void(float)> pose) {
    auto& animator = object.AddComponent<Animator>();
    animator.clips.push_back({"open", seconds, std::move(pose)});
    animator.AddTrigger("Open", "open");
    return animator;
}

Animator& AnimateKey(Ref<Transform> key) {
    constexpr float PushShare = 0.3f;
    // The push takes the first 0.3 of the 1.2 seconds, which is 0.36 s, and the turn the other
    // 0.84 s. The rest position is read once, here, so that each pose is an offset from it and
    // frames do not add up.
    return AddOpening(key->GetGameObject(), KeySeconds, [key, rest = key->LocalPosition()](float progress) {
        key->SetLocalPosition(rest + Vector3::Back * Math::SmoothStep(0.0f, KeyTravel, progress / PushShare));
        key->SetLocalEulerAngles({0, 0, Math::SmoothStep(0.0f, KeyTurn, Math::InverseLerp(PushShare, 1.0f, progress))});
    });
}

Animator& AnimateDoors(GameObject& gate) {
    const Ref<Transform> left = &gate.GetTransform().Require("DoorLeft");
    const Ref<Transform> right = &gate.GetTransform().Require("DoorRight");
    const Ref<Transform> bar = &gate.GetTransform().Require("ColliderDoors");
    return AddOpening(gate, DoorSeconds, [left, right, bar](float progress) {
        const float swing = Math::SmoothStep(0.0f, DoorSwing, progress);
        left->SetLocalEulerAngles({0, swing, 0});
        right->SetLocalEulerAngles({0, -swing, 0});
        bar->GetGameObject().SetActive(false);
    });
}

} // namespace

SeaGateMotion SeaGateMotion::AddTo(GameObject& gate) {
    const Transform& root = gate.GetTransform();
    return {&AnimateDoors(gate), {&AnimateKey(&root.Require("Key_0")), &AnimateKey(&root.Require("Key_1"))}};
}

} // namespace Content
