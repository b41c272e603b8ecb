/*
 * Assembles one fort building from the named nodes of its model. The site object carries the ruin,
 * which stays, and has two children beside it: the part that can be shot down, with its unit,
 * intact mesh, body, fires and guns, and the debris, which starts switched off.
 * BuildingDestructable ties the intact pieces to the debris. The models must keep to the node
 * names used here, such as Intact, Debris, Fire_0 and Collider_0.
 */
#include "Content/Forts/FortPart.h"

#include "Content/Effects/BattleEffects.h"
#include "Content/Effects/EffectCatalogue.h"
#include "Content/Forts/BuildingCatalogue.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Sea/Shoreline.h"
#include "Content/Ships/ShipFires.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/ConvexCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Buildings/BuildingDestructable.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Buildings/Debris.h"
#include "Scripts/Units/Buildings/DebrisPiece.h"
#include "Scripts/Units/Buildings/GateDamageVisualizer.h"
#include "Scripts/Units/Buildings/GateImpactDeformation.h"
#include "Scripts/Units/Enemies/Components/BuildingFireComponent.h"
#include "Scripts/VFX/ShakeSource.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Units::Buildings;
using Corvane::Units::Enemies::Components::BuildingFireComponent;

namespace {

// The shape of the standing building. The model's other colliders belong to the ruin.
constexpr std::string_view BodyCollider = "Collider_0";
constexpr float GunScale = 1.5f;
constexpr float FlameSize = 2.4f;
constexpr float BlastHeight = 2.5f;
/// The fallen body takes its flames down with it, and then sinks unseen; this keeps it from gathering speed for ever.
constexpr float FallDamping = 1.5f;

void AddRuin(GameObject& site, const ModelNode& model) {
    site.AddComponent<MeshRenderer>(model.mesh, model.materials);
    site.AddComponent<Shoreline>().mesh = model.mesh;
    for (const ModelNode& node : model.children) {
        // The body's collider is left out because AddBody puts it on the part. Here it would stay
        // behind and keep the ruin as solid as the whole building.
        if (node.IsCollider() && node.name != BodyCollider) {
            // Each node becomes a convex shape of its own, so a gap in the ruin stays open only if
            // the model has separate colliders around it.
            site.CreateChild(node.name).AddComponent<ConvexCollider>().points = node.mesh->Points();
        }
    }
}

void AddPiece(Debris& debris, const ModelNode& node) {
    GameObject& object = node.Instantiate(debris.GetGameObject());
    // The box takes its size from the node's bounds, so a piece collides as a plain block whatever
    // its mesh looks like.
    object.AddComponent<BoxCollider>().size = node.GetBounds().Size();
    auto& piece = object.AddComponent<DebrisPiece>();
    piece.pieceRigidbody = object.AddComponent<Rigidbody>();
    piece.pieceRigidbody->interpolate = true;
    // This is the renderer that came with the node, so a debris node has to have a mesh.
    piece.pieceRenderer = object.GetComponent<MeshRenderer>();
    piece.vfxPool = &PerRun<EffectCatalogue>().vfxPool;
    debris.pieces.emplace_back(piece);
    // The bodies are listed again in the order of the pieces, so the same index means the same
    // piece in both lists.
    debris.rigidbodies.push_back(piece.pieceRigidbody);
}

Debris& AddDebris(GameObject& site, const ModelNode& model) {
    GameObject& object = site.CreateChild("Debris");
    object.SetLayer(Layers::Debris);
    // Switched off before anything is added, so that the pieces, the blast and its shake wait
    // until the debris is activated.
    object.SetActive(false);
    auto& debris = object.AddComponent<Debris>();
    debris.minLaunchForce = 11.0f;
    debris.maxLaunchForce = 21.0f;
    debris.upwardBias = 1.3f;
    for (const ModelNode& node : model.Require("Debris").children) {
        AddPiece(debris, node);
    }

    // A ship's blast lies along its z, and a wall along its x.
    GameObject& blast = object.CreateChild("Blast");
    blast.GetTransform().SetLocalPosition(Vector3::Up * BlastHeight);
    blast.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // The blast takes its length from the intact mesh's extent along x: a wall 12 units wide gets
    // a blast of 12, and the quarter turn above lays it along the wall.
    BuildShipBlast(blast, model.Require("Intact").GetBounds().Size().x);
    blast.AddComponent<VFX::ShakeSource>().shakesOnEnable = true;
    return debris;
}

void AddFires(GameObject& object, const ModelNode& model, MeshRenderer& intact) {
    auto& visualizer = object.AddComponent<GateDamageVisualizer>();
    visualizer.gateRenderers = {intact};
    for (const ModelNode& node : model.children) {
        if (node.name.starts_with("Fire_")) {
            visualizer.fireEffects.emplace_back(AddFlames(object, node, FlameSize));
        }
    }
    // The smoke rises from the first fire only and is added last, so a model with three fire nodes
    // ends up with four effects. Fire_0 is required even if the model has other fires.
    visualizer.fireEffects.emplace_back(AddFireSmoke(object, model.Require("Fire_0"), FlameSize));
}

/// The doors lean away from a blow, about their sill.
void AddFlinch(GameObject& doors) {
    auto& flinch = doors.AddComponent<GateImpactDeformation>();
    flinch.rotationAxis = Vector3::Right;
    flinch.rotationDirectionMultiplier = -1.0f;
    flinch.damageDeformationMultiplier = 5.0f;
    flinch.damageRotationMultiplier = 8.0f;
}

BuildingFireComponent& AddTurret(GameObject& object, const ModelNode& model, const BuildingKind& kind) {
    GameObject& turret = object.CreateChild("Turret");
    auto& guns = turret.AddComponent<BuildingFireComponent>();
    guns.weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    guns.weaponsScaleMultiplier = GunScale;
    // The sector stores the angle to one side, and the limit is the whole angle, hence the
    // doubling: 45 becomes 90. The curve is the same at every distance, so reading it at the
    // minimum is enough.
    guns.aimAngleLimit = 2.0f * kind.part.attackSector.Evaluate(kind.part.attackSector.minDistance);
    guns.spots = turret.AddComponent<Attachments::ShipSideAttachments>();
    // Each child of the Turret node is one gun spot, so guns are moved or added in the model and
    // not here.
    for (const ModelNode& spot : model.children) {
        guns.spots->spots.push_back({spot.position, spot.rotation.EulerAngles(), spot.name});
    }
    return guns;
}

BuildingUnitEntity& AddUnit(GameObject& object) {
    auto& unit = object.AddComponent<BuildingUnitEntity>();
    // Parts have no marker by default. AddGroup gives one to the core afterwards.
    unit.markerType = Markers::MarkerType::None;
    unit.healthComponent = object.AddComponent<Components::Health::HealthComponentWithBar>();
    unit.healthComponent->healthBarPrefab = PerRun<HudCatalogue>().buildingHealthBar;
    unit.statusEffectsController = object.AddComponent<StatusEffects::StatusEffectsController>();
    unit.statusEffectsController->unitEntity = unit;
    object.AddComponent<Hurtbox>();
    return unit;
}

void AddBody(GameObject& object, const ModelNode& model, MeshRenderer& intact, Debris& debris) {
    auto& body = object.AddComponent<Rigidbody>();
    // While it is kinematic, neither gravity nor a hit can move the standing building. The damping
    // matters only once that is switched off.
    body.SetKinematic(true);
    body.linearDamping = FallDamping;
    auto& collider = object.AddComponent<ConvexCollider>();
    collider.points = model.Require(BodyCollider).mesh->Points();

    auto& destructable = object.AddComponent<BuildingDestructable>();
    // These lists hold the one renderer, body, collider and debris of this part. Anything else
    // that makes up the intact building has to be added to them too.
    destructable.intactRenderers = {intact};
    destructable.intactRigidbodies = {body};
    destructable.intactColliders = {collider};
    destructable.debrisList = {debris};
}

} // namespace

BuildingPart& AddFortPart(GameObject& fort, const BuildingKind& kind, std::string_view biome, Vector2 position,
                          float yaw) {
    // The name is the biome followed by the shape, so a biome "North" and a shape "FortGate" load
    // "NorthFortGate". Each biome needs a model for every shape that its forts use.
    const ModelNode& model = Model::Load(fmt::format("{}{}", biome, kind.shape));
    GameObject& site = fort.CreateChild(kind.shape);
    // Position and yaw are relative to the fort, so turning the fort turns its whole plan.
    site.GetTransform().SetLocalPosition(Vector3::FromXZ(position));
    site.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    AddRuin(site, model);

    GameObject& object = site.CreateChild(kind.building.name);
    auto& part = object.AddComponent<BuildingPart>();
    part.unitEntity = AddUnit(object);
    // Both models are pointers into the catalogue's entry and not copies, so all parts of a kind
    // share them.
    part.model = &kind.part;
    part.buildingModel = &kind.building;
    part.weaponsLevel = kind.weaponsLevel;
    part.vfxPool = &PerRun<EffectCatalogue>().vfxPool;

    MeshRenderer& intact = *model.Require("Intact").Instantiate(object).GetComponent<MeshRenderer>();
    // Replaces the model's own materials on every shape, not only on gates. The ruin and the
    // debris keep theirs.
    intact.materials = {Material::Shared("Gate")};
    // The debris hangs from the site and not from the part, so it does not go down with the
    // falling body.
    AddBody(object, model, intact, AddDebris(site, model));
    AddFires(object, model, intact);
    // The shape carries no biome, so this holds for the gates of all biomes.
    if (kind.shape == "FortGate") {
        AddFlinch(intact.GetGameObject());
    }
    // Only a kind with guns needs a Turret node in its model.
    if (!kind.part.defaultWeapons.empty()) {
        part.fireComponent = AddTurret(object, model.Require("Turret"), kind);
    }
    return part;
}

} // namespace Content
