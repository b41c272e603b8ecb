#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

#include <fmt/format.h>

namespace Tests {

/// Runs an action before every physics step.
class EachStep final : public Engine::Component {
public:
    explicit EachStep(std::function<void()> action) : _action(std::move(action)) {}

private:
    void FixedUpdate() override { _action(); }

    std::function<void()> _action;
};

/// Writes down the contacts of its object, as "enter Rock" or "trigger exit Ball".
class ContactLog final : public Engine::Component {
public:
    std::vector<std::string> lines;
    int stays = 0;
    Engine::Vector3 normal;
    std::function<void()> onEnter = [] {};

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        Note("enter", collision.collider);
        normal = collision.normal;
        onEnter();
    }
    void OnTriggerEnter(Engine::Collider& other) override {
        Note("trigger enter", other);
        onEnter();
    }
    void OnCollisionStay(const Engine::Collision&) override { ++stays; }
    void OnTriggerStay(Engine::Collider&) override { ++stays; }
    void OnCollisionExit(const Engine::Collision& collision) override { Note("exit", collision.collider); }
    void OnTriggerExit(Engine::Collider& other) override { Note("trigger exit", other); }

    void Note(std::string_view what, const Engine::Collider& other) {
        lines.push_back(fmt::format("{} {}", what, other.GetGameObject().Name()));
    }
};

/// A brig as the game builds one: a level root that is steered, and a hull hinged to it that rolls.
struct TestShip {
    static constexpr float Mass = 1000.0f;

    explicit TestShip(Engine::Vector3 position = {});

    /// Degrees; positive lifts the right side.
    float Roll() const { return Engine::Math::DeltaAngle(0.0f, hull.Rotation().EulerAngles().z); }
    float HingeGap() const { return Engine::Vector3::Distance(root.Position(), hull.Position()); }

    Engine::Rigidbody& root;
    Engine::Rigidbody& hull;
    Engine::HingeJoint& hinge;
};

class PhysicsTest : public EngineTest {
public:
    static Engine::GameObject& Place(std::string name, Engine::Vector3 position);

    /// Weightless and undamped.
    static Engine::Rigidbody& AddBody(Engine::GameObject& object);
    static Engine::Rigidbody& MakeBall(Engine::Vector3 position, Engine::Vector3 velocity = {});
    static Engine::BoxCollider& MakeBox(std::string name, Engine::Vector3 position, Engine::Vector3 size);

protected:
    /// One frame for each, so that a test can count them.
    void RunSteps(int count);
};

testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance);

} // namespace Tests
