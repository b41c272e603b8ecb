/*
 * Builds the three kinds of reward camp and registers each as a prefab in the pool under its type.
 * BuildCamp makes what they share, a solid raft in the middle of a wider zone with the camp's
 * script on the root object, and the builders pass it their model, icon and colour. The cannon
 * dealer alone needs more: a weapons pool, a place for the cannon and a billboard. Constructing a
 * CampCatalogue is what sets all this up.
 */
#include "Content/Structures/CampCatalogue.h"

#include "Content/Kit/Theme.h"
#include "Content/Structures/Harbours.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Structures/BlueprintExchangeCamp.h"
#include "Scripts/Structures/RewardCamps/CannonDealerCamp.h"
#include "Scripts/Structures/RewardCamps/DamageBoostDealerCamp.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Structures::RewardCamps;
using Structures::BlueprintExchangeCamp;

namespace {

// The zone reaches 19 - 5 = 14 beyond the raft's collider, so it can be entered without touching
// the raft.
constexpr float ZoneRadius = 19.0f;
constexpr float RaftRadius = 5.0f;

template <class Camp>
Camp& BuildCamp(GameObject& object, std::string_view model, std::string_view icon, Color color) {
    GameObject& raft = object.CreateChild("Raft");
    Model::Load(model).AddTo(raft);
    // The layer and the collider go on the raft child, so the root object, which carries the zone
    // and the script, does not become an obstacle itself.
    raft.SetLayer(Layers::Obstacle);
    raft.AddComponent<SphereCollider>().radius = RaftRadius;

    MakeZone(object, ZoneRadius, color, icon, ZoneRadius * 0.65f);
    // The sign is looked up by name after the raft and the zone are made, because BuildCamp
    // creates no such child directly. Keep this below both.
    object.GetTransform().Require("Sign").SetLocalEulerAngles(
        {0.0f, 180.0f, 0.0f}); // Camps are turned to face the camera.
    Camp& camp = object.AddComponent<Camp>();
    camp.marketIcon = Sprite(icon);
    return camp;
}

CannonDealerCamp& BuildCannonDealer(GameObject& object) {
    auto& camp = BuildCamp<CannonDealerCamp>(object, "CannonDealerCamp", "Markers/CannonDealer", Kit::Palette::Gold);
    // A pointer into the run's catalogue and not a copy: the camp does not own the pool, and the
    // catalogue has to outlive it.
    camp.weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    // CannonStand and Billboard are found by name, so renaming them in the model means changing
    // them here too.
    camp.cannonSpawnPoint = object.GetTransform().Require("CannonStand");
    camp.billboardIcon = object.GetTransform().Require("Billboard").GetGameObject().AddComponent<SpriteRenderer>();
    camp.billboardIcon->GetTransform().SetLocalPosition({0.0f, 13.0f, -3.0f}); // Clear of the awning.
    camp.billboardIcon->facing = SpriteRenderer::Facing::Camera;
    camp.billboardIcon->size = Vector2::One * 7.0f;
    return camp;
}

DamageBoostDealerCamp& BuildDamageBoostDealer(GameObject& object) {
    return BuildCamp<DamageBoostDealerCamp>(object, "DamageBoostCamp", "Markers/DamageBoost", Kit::Palette::Gold);
}

BlueprintExchangeCamp& BuildBlueprintExchange(GameObject& object) {
    return BuildCamp<BlueprintExchangeCamp>(object, "BlueprintCamp", "Markers/BlueprintExchange", Kit::Palette::Cream);
}

} // namespace

// Types are matched to builders by hand, so a new RewardCampType needs its own line here.
CampCatalogue::CampCatalogue() {
    pool.pool.SetPrefab(RewardCampType::CannonDealer, Template<CannonDealerCamp>("CannonDealer", BuildCannonDealer));
    pool.pool.SetPrefab(RewardCampType::DamageBoost,
                        Template<DamageBoostDealerCamp>("DamageBoostDealer", BuildDamageBoostDealer));
    pool.pool.SetPrefab(RewardCampType::BlueprintExchange,
                        Template<BlueprintExchangeCamp>("BlueprintExchange", BuildBlueprintExchange));
}

} // namespace Content
