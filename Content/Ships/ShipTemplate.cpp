/*
 * Builds one kind of ship as a single hull object with two switched-off children, one for battle
 * at sea and one for show in port. The hull holds what both share: the rigid body, collider,
 * joint, flag and upgrades. Each child holds its own copies of the meshes and gun mounts, so
 * changing the look of one leaves the other alone. The hull's parts must exist first, because the
 * battle variant copies its references to them from the selector.
 */
#include "Content/Ships/ShipTemplate.h"

#include "Content/Effects/WaterEffects.h"
#include "Content/Sea/Seascape.h"
#include "Content/Ships/ShipFires.h"
#include "Content/Ships/ShipWreck.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Port/ShipPortVisualHolder.h"
#include "Scripts/Ship/Components/Flag.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Ship/ShipDestructable.h"
#include "Scripts/Ship/Upgrades/UpgradesController.h"
#include "Scripts/Utils/CollisionRelay.h"
#include "Scripts/VFX/ShakeSource.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Attachments;
using namespace Corvane::Ship;
using namespace Corvane::Ship::Components;

namespace {

// The hull's share of the ship. Its roll is heavy and softly sprung, so that it heels in a turn and reels from a blow.
constexpr float HullMassShare = 0.25f;
// The ship lies along Z, so the last figure is the one that resists rolling: 25 times as much as
// pitch or yaw.
constexpr Vector3 HullInertia{4.0f, 4.0f, 100.0f};
constexpr float RollSpring = 70.0f; ///< For each unit of the root's mass, as is the damper.
constexpr float RollDamper = 35.0f;
constexpr float MaxRoll = 20.0f;
constexpr float ColliderHeight = 1.5f; ///< Of its axis, which is near the height that gunners aim at.

/// The materials that all ships share.
struct ShipMaterials {
    MaterialPtr furledSails = Material::Create("Sail");
    MaterialPtr ownedSails = Material::Create("Sail");
    MaterialPtr unsoldSails = Material::Create("Sail");
    MaterialPtr unsoldHull = Material::Create("Hull");
    MaterialPtr playerFlag = Material::Create("Flag");

    // The three sail materials start from the same "Sail" and differ only by what is set here, as
    // the unsold hull does from the shared "Hull".
    ShipMaterials() {
        furledSails->SetFloat("_UpSail", 1.0f);
        ownedSails->SetColor(Material::ColorId, Color::Hex(0xFFFBF0));
        unsoldSails->SetFloat("_ForSale", 1.0f);
        unsoldHull->SetFloat("_ForSale", 1.0f);
        playerFlag->SetTexture(Material::MainTextureId, Sprite("Factions/Player").GetTexture());
    }
};

// The renderer is looked up on the node's own object, not below it. AddLooks uses the results for
// the sails and yards at once, so those nodes must carry a mesh themselves.
Ref<MeshRenderer> AddPart(GameObject& parent, const ModelNode& model, std::string_view node) {
    return model.Require(node).Instantiate(parent).GetComponent<MeshRenderer>();
}

Transform& AddMarker(GameObject& parent, Vector3 position) {
    Transform& marker = parent.CreateChild("Marker").GetTransform();
    marker.SetLocalPosition(position);
    return marker;
}

// Both variants call this with the same model, so a spot has the same place, name and deck at sea
// and in port.
ShipSideAttachments& AddMounts(GameObject& parent, const ModelNode& model, ShipSideType type) {
    auto& side = parent.CreateChild(ToString(type)).AddComponent<ShipSideAttachments>();
    side.type = type;
    // Spots are numbered from 0 and the first missing number ends the side. With spots 0, 1 and 3
    // in the model, only 0 and 1 are used.
    for (int index = 0; const ModelNode* const spot = model.Find(AttachmentSpot::MakeID(type, index)); ++index) {
        // The deck is not part of the spot's ID: a spot is on the lower deck if a node of its name
        // lies under "LowerDeck". Any model with spots therefore needs that node.
        const bool isBelow = model.Require("LowerDeck").Find(spot->name) != nullptr;
        side.spots.push_back(
            {spot->position, spot->rotation.EulerAngles(), spot->name, isBelow ? DeckType::Lower : DeckType::Upper});
    }
    return side;
}

void AddHullBody(ShipSelector& ship, const ShipPlan& plan) {
    GameObject& object = ship.GetGameObject();
    ship.rigidbody = object.AddComponent<Rigidbody>();
    // The body gets only its share, while the joint below is scaled by the whole mass. For a plan
    // of mass 100, the body weighs 25, the spring is 7000 and the damper 3500.
    ship.rigidbody->mass = plan.mass * HullMassShare;
    ship.rigidbody->inertiaPerMass = HullInertia;
    // Left at zero because the joint's damper is what calms the roll.
    ship.rigidbody->angularDamping = 0.0f;
    ship.rigidbody->useGravity = false;
    ship.rigidbody->interpolate = true;

    ship.collider = object.AddComponent<CapsuleCollider>();
    ship.collider->direction = CapsuleCollider::Direction::Z;
    ship.collider->center = Vector3::Up * ColliderHeight;
    ship.collider->radius = plan.halfBeam;
    ship.collider->height = plan.length;
    ship.collider->friction = 0.1f; // A ship that grazes a shore slides along it.

    ship.joint = object.AddComponent<HingeJoint>();
    ship.joint->useSpring = true;
    ship.joint->spring = plan.mass * RollSpring;
    ship.joint->damper = plan.mass * RollDamper;
    ship.joint->useLimits = true;
    ship.joint->limits = {-MaxRoll, MaxRoll};
}

// The flag hangs on the hull rather than in a variant, so it stays whichever one is switched on.
// It starts out with the player's colours.
Flag& AddFlag(GameObject& hull, const ModelNode& model) {
    auto& flag = model.Require("Flag").Instantiate(hull).AddComponent<Flag>();
    flag.mesh = flag.GetComponentInChildren<MeshRenderer>();
    flag.mesh->SetMaterial(PerRun<ShipMaterials>().playerFlag);
    flag.GetTransform().SetForward(Vector3::Back);
    return flag;
}

/// Returns the object of all that goes down with the ship.
GameObject& AddLooks(ShipController& ship, const ModelNode& model, const ShipPlan& plan) {
    GameObject& object = ship.GetGameObject();
    GameObject& intact = object.CreateChild("Intact");
    BuildWake(intact.CreateChild("Wake"), plan.length, plan.halfBeam);

    // The two visualizers sit on the variant's own object, outside "Intact", so they are not part
    // of what goes down with the ship.
    ship.sailsController = object.AddComponent<SailsVisualizer>();
    ship.sailsController->sails = {AddPart(intact, model, "Sails")};
    ship.sailsController->sails.front()->SetMaterial(PerRun<ShipMaterials>().furledSails);
    // Kept in a variable because the one mesh serves twice: it is drawn in with the sails and
    // shows damage with the hull. The sails themselves are not among the damaged renderers.
    const Ref<MeshRenderer> yards = AddPart(intact, model, "Yards");
    ship.sailsController->drawnIn = {ship.sailsController->sails.front()->GetTransform(), yards->GetTransform()};

    ship.fireController = object.AddComponent<ShipDamageVisualizer>();
    ship.fireController->shipRenderers = {AddPart(intact, model, "Hull"), yards};
    ship.fireController->fireEffects = AddShipFires(intact, model, plan);
    return intact;
}

// The sides get a parent of their own, apart from the looks, so that the destructable can handle
// the two separately.
GameObject& AddSides(ShipController& ship, const ModelNode& model) {
    GameObject& sides = ship.GetGameObject().CreateChild("Sides");
    for (const ShipSideType type : EnumValues<ShipSideType>) {
        // The mounts and the ShipSide share one object, and both must carry the same type, which
        // is also the key in ship.sides.
        ShipSideAttachments& mounts = AddMounts(sides, model, type);
        auto& side = mounts.GetGameObject().AddComponent<ShipSide>();
        side.type = type;
        side.attachments = mounts;
        ship.sides[type] = side;
    }
    return sides;
}

// Reads the selector's body, collider, joint, flag and upgrades, so BuildShip must have filled
// them in before this call.
ShipController& AddGameplayVariant(const ShipSelector& selector, const ModelNode& model, const ShipPlan& plan) {
    GameObject& hull = selector.GetGameObject();
    GameObject& object = hull.CreateChild("Gameplay");
    // Switched off before its components are added. Nothing here switches it on again, so whoever
    // takes the ship must choose a variant.
    object.SetActive(false);

    auto& ship = object.AddComponent<ShipController>();
    ship.body = selector.rigidbody;
    ship.collider = selector.collider;
    ship.hingeJoint = selector.joint;
    ship.flag = selector.flag;
    ship.upgradesController = selector.upgradesController;
    // These go on the hull, beside the body and collider they work with, and not on the variant.
    // They are therefore present in port too.
    ship.hurtbox = hull.AddComponent<Hurtbox>();
    hull.AddComponent<VFX::ShakeSource>();
    ship.ram = hull.AddComponent<Ram>();
    ship.collisionRelay = hull.AddComponent<CollisionRelay>();

    auto& destructable = object.AddComponent<ShipDestructable>();
    destructable.shipColliders = {selector.collider};
    // Must come before damageVisualizer is set below, since AddLooks is what creates
    // ship.fireController.
    destructable.destructableGO = AddLooks(ship, model, plan);
    destructable.boardSides = AddSides(ship, model);
    destructable.flag = selector.flag->GetGameObject();
    destructable.damageVisualizer = ship.fireController;
    // Fills in the destructable's destroyedGO and floaters, and leaves the wreck switched off.
    AddShipWreck(destructable, model, plan);
    return ship;
}

void AddShowcaseBuoyancy(GameObject& object, const ShipPlan& plan) {
    // The floats must carry the hull's share, not the whole mass. For a plan of mass 100 that is
    // 25, or a floatingPower of 25 * 9.81 / (4 * 0.5), about 123. They stand 2 units out along
    // each axis, whatever the ship's size.
    auto& buoyancy = AddBuoyancy(object, plan.mass * HullMassShare, 2.0f);
    buoyancy.enableWaves = true;
    buoyancy.waveAmplitude = 0.2f;
    buoyancy.waveFrequency = 0.9f;
    buoyancy.waveOffset = 0.0f;
    buoyancy.waterAngularDamping = 50.0f; // It rocks by the two multipliers alone: torque would slowly turn it.
    buoyancy.rollMult = 9.0f;
    buoyancy.longitudinalRollMult = 4.0f;
}

AttachmentsController& AddPortVariant(GameObject& hull, const ModelNode& model, const ShipPlan& plan) {
    GameObject& object = hull.CreateChild("Port");
    object.SetActive(false);
    AddShowcaseBuoyancy(object, plan);
    AddWaterline(object.CreateChild("Waterline"), {2.0f * plan.halfBeam, plan.length});
    BuildMooringStir(object, plan.length, plan.halfBeam);

    const ShipMaterials& materials = PerRun<ShipMaterials>();
    auto& looks = object.AddComponent<ShipPortVisualHolder>();
    // Each set of parts holds the material for an owned ship first, then the one for a ship still
    // for sale. Hull and yards change together; the sails have a pair of their own.
    looks.parts = {{AddPart(object, model, "Hull"), AddPart(object, model, "Yards")},
                   Material::Shared("Hull"),
                   materials.unsoldHull};
    looks.sails = {{AddPart(object, model, "Sails")}, materials.ownedSails, materials.unsoldSails};
    const Bounds outline = model.GetBounds();
    // The lower corner is raised to the object's origin, where the floats hold the waterline, so
    // the keel does not count. A minimum of (-3, -2, -10) becomes (-3, 0, -10).
    looks.bounds = {AddMarker(object, outline.min.WithY(0.0f)), AddMarker(object, outline.max)};

    auto& mounts = object.AddComponent<AttachmentsController>();
    // A pointer to the run's one catalogue, which the ship does not own.
    mounts.weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    for (const ShipSideType type : EnumValues<ShipSideType>) {
        mounts.attachments[type] = AddMounts(object, model, type);
    }
    return mounts;
}

// The order matters: body, flag and upgrades come before the gameplay variant, which copies them
// from the selector.
ShipSelector& BuildShip(GameObject& object, const ShipPlan& plan) {
    const ModelNode& model = Model::Load(plan.model);
    object.SetLayer(Layers::Ship);
    auto& ship = object.AddComponent<ShipSelector>();
    AddHullBody(ship, plan);
    ship.flag = AddFlag(object, model);
    ship.upgradesController = object.AddComponent<Upgrades::UpgradesController>();
    ship.gameplayVariant = AddGameplayVariant(ship, model, plan);
    ship.portVariant = AddPortVariant(object, model, plan);
    return ship;
}

} // namespace

Template<ShipSelector> ShipTemplate(const ShipPlan& plan) {
    // The plan is captured by value, because the function may run long after the caller's
    // reference has gone.
    return {plan.model, [plan](GameObject& object) -> ShipSelector& { return BuildShip(object, plan); }};
}

} // namespace Content
