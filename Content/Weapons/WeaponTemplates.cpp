/*
 * Makes the templates from which the pools build guns and projectiles. Each pairs a name with a
 * function that fills an empty object of that name, and the name also picks the model to load, so
 * renaming one means renaming the other. The functions run later than the calls that make them,
 * and they hold the projectile pool by reference, so that pool must outlive the templates and what
 * they build.
 */
#include "Content/Weapons/WeaponTemplates.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Scripts/EnvironmentVisual/DetailLevelSwitcher.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Weapon/GrapeshotCannon.h"
#include "Scripts/Weapon/Mortar.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Weapon;
using Corvane::Weapon::Data::CannonType;
using Projectiles::CannonBall;

namespace {

/// Of the projectile's scale. Balls are drawn larger than they strike, so that they clear their own bulwarks.
constexpr float BallDrawnSize = 0.9f;
constexpr float BallRadius = 0.2f;
/// Our ships turn so lightly that a ball of full weight on the bow would spin one right round.
constexpr float BallMassScale = 0.06f;

// A family without a case of its own gets the plain Cannon, and so would a new one until it is
// added here.
Cannon& AddCannonOfFamily(GameObject& object, CannonType family) {
    switch (family) {
    case CannonType::Mortar:
        return object.AddComponent<Mortar>();
    case CannonType::Grapeshot:
        return object.AddComponent<GrapeshotCannon>();
    default:
        return object.AddComponent<Cannon>();
    }
}

/// Gives a part its finer mesh, which takes the plain one's place in port.
void AddDetailedMesh(GameObject& part, const ModelNode& detailedModel) {
    // The plain part and its "Detail" child each get a switcher, and this flag tells them apart.
    // The finer renderer starts disabled, so the two are not drawn over each other at first. The
    // detailed model must have a node with the part's name.
    part.AddComponent<Corvane::DetailLevelSwitcher>().isDetailMesh = false;
    const ModelNode& node = detailedModel.Require(part.Name());
    GameObject& detail = part.CreateChild("Detail");
    detail.AddComponent<MeshRenderer>(node.mesh, node.materials).SetEnabled(false);
    detail.AddComponent<Corvane::DetailLevelSwitcher>();
}

Cannon& BuildCannon(GameObject& object, CannonType family) {
    GameObject& swivel = object.CreateChild("Swivel");
    Model::Load("Cannon_" + object.Name()).AddTo(swivel);
    const ModelNode& detailed = Model::Load(fmt::format("Cannon_{}_Detailed", object.Name()));
    for (const auto* part : {"Carriage", "Barrel"}) {
        AddDetailedMesh(object.GetTransform().Require(part).GetGameObject(), detailed);
    }
    // This follows the detailed meshes so that their renderers exist by now and lose their shadows
    // too.
    for (const auto& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        renderer->castsShadows = false;
    }
    const Transform& root = object.GetTransform();
    Cannon& cannon = AddCannonOfFamily(object, family);
    cannon.rotateContainer = root.Require("Pivot");
    cannon.buildingRotateContainer = swivel.GetTransform(); // On a tower the carriage turns too.
    cannon.body = root.Require("Barrel");
    cannon.carriages = {root.Require("Carriage").GetGameObject()};
    // The count of muzzles found so far is the number of the next one. Numbering must start at 0
    // without gaps: with Muzzle_0, Muzzle_1 and Muzzle_3, the gun fires from two points.
    while (const auto muzzle = root.Find(fmt::format("Muzzle_{}", cannon.firePoints.size()))) {
        cannon.firePoints.push_back(muzzle);
    }
    return cannon;
}

CannonBall& BuildProjectile(GameObject& object) {
    // The scale goes on the drawn model alone. The collider sits on the object itself, so
    // BallDrawnSize can change without changing what the ball hits.
    Model::Load(object.Name()).Instantiate(object).GetTransform().SetLocalScale(Vector3::One * BallDrawnSize);
    // The layer is set once the model is in place, so that its parts receive it as well.
    object.SetLayerRecursively(Corvane::Layers::Projectile);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = BallRadius;
    auto& ball = object.AddComponent<CannonBall>();
    ball.collider = sphere;
    ball.massScale = BallMassScale;
    ball.rigidbody = object.AddComponent<Rigidbody>();
    ball.rigidbody->isSwept = true;
    ball.rigidbody->interpolate = true;
    return ball;
}

} // namespace

// The family is copied out of the weapon and the name is a string of its own, so the template does
// not depend on the model staying alive.
Template<Cannon> CannonTemplate(const Data::CannonModel& weapon, PoolingSystem::ProjectilesPool& projectiles) {
    return {std::string(weapon.GetWeaponType().Name()),
            [family = weapon.Type(), &projectiles](GameObject& object) -> Cannon& {
                Cannon& cannon = BuildCannon(object, family);
                cannon.projectilesPool = &projectiles;
                return cannon;
            }};
}

Template<CannonBall> ProjectileTemplate(Data::ProjectileType type, PoolingSystem::ProjectilesPool& projectiles) {
    return {"Projectile_" + ToString(type), [type, &projectiles](GameObject& object) -> CannonBall& {
                CannonBall& ball = BuildProjectile(object);
                ball.type = type;
                // The ball gets the same pool that its template was made for, as each cannon does
                // above.
                ball.projectilesPool = &projectiles;
                return ball;
            }};
}

} // namespace Content
