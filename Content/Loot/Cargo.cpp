/*
 * Puts together the two sides of gathering loot: the ship's hold with a wide trigger around it,
 * and the floating pickups. PickupTemplate only describes a pickup; its function, when run on an
 * object, adds the pickup component, then its body and its look. Trigger and pickups sit on layers
 * of their own, Collector and Pickup.
 */
#include "Content/Loot/Cargo.h"

#include "Content/Loot/LootCatalogue.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/PickupObjects/PhysicalPickupObject.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Pickups;

namespace {

constexpr float GatheringRadius = 11.0f;
constexpr float PickupRadius = 1.3f;
constexpr float FloatingPower = 20.0f;
constexpr float Gravity = 9.81f;

// Makes the pickup float without turning: a rigidbody with frozen rotation, a sphere to touch, and
// buoyancy at a single point. Body and collider are also handed to the pickup, so that component
// must be on the object first.
void AddBody(PhysicalPickupObject& pickup) {
    GameObject& object = pickup.GetGameObject();
    auto& body = object.AddComponent<Rigidbody>();
    body.constraints = RigidbodyConstraints::FreezeRotation;
    body.interpolate = true;
    body.linearDamping = 1.0f;
    pickup.body = body;

    auto& collider = object.AddComponent<SphereCollider>();
    collider.radius = PickupRadius;
    pickup.collider = collider;

    // As deep as it must lie to carry the weight, so that the origin rests on the waterline.
    Transform& floater = object.CreateChild("Floater").GetTransform();
    // Weight over power: a mass of 1 puts the floater 9.81 / 20, about 0.49, below the origin. The
    // depth is not worked out again here, so a change to the mass belongs above this line.
    floater.SetLocalPosition(Vector3::Down * (body.mass * Gravity / FloatingPower));
    auto& buoyancy = object.AddComponent<Components::BuoyancyComponent>();
    buoyancy.floaters = {floater};
    buoyancy.floatingPower = FloatingPower;
    buoyancy.waterLinearDamping = 2.0f;
    buoyancy.enableWaves = true;
    buoyancy.waveAmplitude = 0.22f;
    buoyancy.waveFrequency = 2.0f;
}

void AddLook(GameObject& object, PickupType type) {
    GameObject& model = object.CreateChild("Model");
    Model::Load(fmt::format("Pickup_{}", type)).AddTo(model);
    model.GetTransform().SetLocalScale(Vector3::One * 1.3f);
    // Types differ by 10 degrees for each step of their value: a type of value 2 is turned by 165.
    model.GetTransform().SetLocalEulerAngles({0.0f, 145.0f + 10.0f * static_cast<float>(type), 0.0f});
    if (type != PickupType::Gem) { // Which is taken even by a full hold.
        for (const Ref<MeshRenderer> renderer : model.GetComponentsInChildren<MeshRenderer>()) {
            renderer->SetMaterial(Material::Shared("Loot"));
        }
    }

    auto& halo = object.CreateChild("Halo").AddComponent<SpriteRenderer>();
    halo.GetTransform().SetLocalPosition(Vector3::Up * 0.35f);
    halo.sprite = Sprite("Kit/Glow");
    halo.facing = SpriteRenderer::Facing::Flat;
    halo.size = Vector2::One * 8.5f;
    halo.color = Color::Hex(type == PickupType::Gem ? 0xFFA8E8 : 0xFFF0A8, 0.7f);
}

} // namespace

Holding::Hold& AddHold(GameObject& ship) {
    // A child, so that the trigger can have its own layer while the ship keeps its.
    GameObject& collector = ship.CreateChild("Collector");
    collector.SetLayer(Layers::Collector);
    auto& trigger = collector.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = GatheringRadius;

    auto& hold = ship.AddComponent<Holding::Hold>();
    hold.resourceConfig = &PerRun<LootCatalogue>().holdConfig;
    return hold;
}

// The type is captured by value but the pool by reference, so the pool must outlive the template.
Template<PickupObject> PickupTemplate(PickupType type, PoolingSystem::PickupsPool& pool) {
    return {ToString(type), [type, &pool](GameObject& object) -> PickupObject& {
                object.SetLayer(Layers::Pickup);
                auto& pickup = object.AddComponent<PhysicalPickupObject>();
                pickup.type = type;
                pickup.pool = &pool;
                AddBody(pickup);
                AddLook(object, type);
                return pickup;
            }};
}

} // namespace Content
