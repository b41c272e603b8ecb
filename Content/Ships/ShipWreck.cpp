#include "Content/Ships/ShipWreck.h"

#include "Content/Effects/BattleEffects.h"
#include "Content/Ships/ShipTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Ship/ShipDestructable.h"
#include "Scripts/VFX/ShakeSource.h"

namespace Content {

using namespace Engine;
using Corvane::Components::BuoyancyComponent;

namespace {

constexpr float Gravity = 9.81f;
constexpr float Draught = 0.5f; ///< Of the float points at rest. A body bobs on them in about 1.4 s.
constexpr float WaterDamping = 3.0f;
constexpr float BlastHeight = 1.5f;

/// How one piece lies in the water, in terms of the ship's half beam.
struct Piece {
    const char* node;
    float gap; ///< Ahead of its place in the ship.
    float depth;
    Vector3 tilt;
    float damping; ///< The lower, the further it glides.
};

// The ship's back is broken: both ends rear up, and the waist rolls over.
constexpr std::array Pieces{Piece{"Wreck_0", -0.5f, 0.8f, {15.0f, 0.0f, 12.0f}, 3.6f},
                            Piece{"Wreck_1", 0.0f, 0.35f, {0.0f, 0.0f, -22.0f}, 3.0f},
                            Piece{"Wreck_2", 0.5f, 0.8f, {-16.0f, 0.0f, 9.0f}, 2.2f}};

BuoyancyComponent& AddPiece(GameObject& wreck, const ModelNode& model, const ShipPlan& plan, const Piece& piece) {
    const ModelNode& node = model.Require(piece.node);
    GameObject& object = wreck.CreateChild(piece.node);
    MeshRenderer& timbers = *node.Instantiate(object).GetComponent<MeshRenderer>();
    timbers.overrides.SetFloat("_Damage", 0.8f);
    timbers.overrides.SetFloat("_Burn", 0.4f);
    timbers.GetTransform().SetLocalPosition(Vector3::Forward * (piece.gap * plan.halfBeam));

    auto& body = object.AddComponent<Rigidbody>();
    body.interpolate = true;
    body.inertiaPerMass = Vector3::One * (plan.length * plan.length * 0.5f);

    // Its weight is put off centre by the size of this box: a small one, and far-flung floats, keep it from capsizing.
    auto& box = object.AddComponent<BoxCollider>();
    box.center = node.GetBounds().Center();
    box.size = Vector3::One * plan.halfBeam;

    auto& buoyancy = AddBuoyancy(object, plan.mass / Pieces.size(), plan.length * 0.6f, piece.depth * plan.halfBeam,
                                 Quaternion::Euler(piece.tilt));
    buoyancy.waterLinearDamping = piece.damping;
    buoyancy.enableWaves = true;
    buoyancy.waveAmplitude = 0.15f;
    buoyancy.waveFrequency = 1.6f;
    buoyancy.waveOffset = 1.3f;
    return buoyancy;
}

} // namespace

BuoyancyComponent& AddBuoyancy(GameObject& object, float mass, float reach, float depth, Quaternion tilt) {
    auto& buoyancy = object.AddComponent<BuoyancyComponent>();
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        Transform& point = object.CreateChild("Float").GetTransform();
        point.SetLocalPosition(tilt.Inverse() * Vector3::FromXZ(corner * reach, depth - Draught));
        buoyancy.floaters.emplace_back(point);
    }
    buoyancy.floatingPower = mass * Gravity / (static_cast<float>(buoyancy.floaters.size()) * Draught);
    buoyancy.waterLinearDamping = WaterDamping;
    buoyancy.waterAngularDamping = WaterDamping;
    return buoyancy;
}

void AddShipWreck(Corvane::Ship::ShipDestructable& ship, const ModelNode& model, const ShipPlan& plan) {
    GameObject& wreck = ship.GetGameObject().CreateChild("Wreck");
    wreck.SetLayer(Corvane::Layers::Wreck);
    wreck.SetActive(false);
    ship.destroyedGO = wreck;
    for (const Piece& piece : Pieces) {
        ship.floaters.emplace_back(AddPiece(wreck, model, plan, piece));
    }
    GameObject& waist = ship.floaters[1]->GetGameObject();
    GameObject& blast = waist.CreateChild("Blast");
    blast.GetTransform().SetLocalPosition(Vector3::Up * BlastHeight);
    BuildShipBlast(blast, plan.length);
    blast.AddComponent<Corvane::VFX::ShakeSource>().shakesOnEnable = true;
}

} // namespace Content
