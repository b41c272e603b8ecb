/*
 * Places a model for each forge, tavern, mine and camp point that the map lists, and gives it its
 * scripts. The first three get their trigger, ring and sign from AddZone, and their main script
 * goes on that zone. Camp points have no zone: they mark where a camp can appear and keep the
 * water there closed to ships' paths. Mines are the only ones to need a catalogue, which has to
 * know the id in the map.
 */
#include "Content/Structures/Trades.h"

#include "Content/Effects/WeatherEffects.h"
#include "Content/Kit/Theme.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Sea/SeaLook.h"
#include "Content/Structures/Harbours.h"
#include "Content/Structures/MineCatalogue.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Navigation/Items/StaticGridItem.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/Structures/Smithing/MineView.h"
#include "Scripts/Structures/TavernCamp.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Structures;
using namespace Corvane::Structures::Smithing;

namespace {

constexpr float ZoneRadius = 16.0f;
/// Wider than the forge's own zone, so that the steel is coming in by the time its shop stops the game.
constexpr float SmelterRadius = 34.0f;
constexpr float MarkerRadius = 160.0f;
/// Wider than a camp's raft, so that the grid's rays meet this first, and than half a cell's diagonal, so that it holds
/// at least the cell it stands in.
constexpr float BerthRadius = 12.0f;

void AddForge(GameObject& model) {
    GameObject& zone = AddZone(model, ZoneRadius, Kit::Palette::Gold, "Markers/Forge");
    // The smelter is a child of the zone and shares its centre. A ship sailing straight in crosses
    // 34 - 16 = 18 units of the smelter's reach before it gets to the forge's own zone.
    GameObject& smelter = zone.CreateChild("Smelter");
    auto& reach = smelter.AddComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = SmelterRadius;
    BlackMarket& market = AddMarket(smelter, model);
    // Replaces the icon that AddMarket has just set, so it must come after that call.
    market.marketIcon = Sprite("Markers/Forge");
    market.markerVisibilityRadius = MarkerRadius;
    market.isForgeMarket = true;
    market.disableAds = true; // One would cover the shop as it opens.
    market.acceptedResources = {Corvane::Holding::HoldResourceType::Ore};

    auto& forge = zone.AddComponent<Forge>();
    forge.blackMarket = market;
    forge.hammer = model.GetTransform().Require("Hammer");
    forge.smokeParticle = BuildChimneySmoke(model.GetTransform().Require("Smoke").GetGameObject());
}

void AddTavern(GameObject& model) {
    GameObject& zone = AddZone(model, ZoneRadius, Kit::Palette::Green, "Markers/Tavern");
    auto& tavern = zone.AddComponent<TavernCamp>();
    tavern.marketIcon = Sprite("Markers/Tavern");
    tavern.markerVisibilityRadius = MarkerRadius;
    // This is the collider that AddZone put on the zone, so the zone has to be made first.
    tavern.trigger = zone.GetComponent<SphereCollider>();
}

/// The nodes "Name_0", "Name_1"..., made inactive.
std::vector<Ref<GameObject>> HideSeries(const Transform& model, std::string_view name) {
    std::vector<Ref<GameObject>> series;
    // The number of nodes found so far is also the next index, so the search ends at the first
    // gap. With "Box_0", "Box_1" and "Box_3" the answer has two nodes, and "Box_3" stays visible
    // and unlisted. With no "Box_0" the answer is empty.
    while (const Ref<Transform> node = model.Find(fmt::format("{}_{}", name, series.size()))) {
        node->GetGameObject().SetActive(false);
        series.emplace_back(node->GetGameObject());
    }
    return series;
}

// The view goes on the model, while the Mine script goes on its zone. The five single nodes are
// required; the boxes and lumps of ore may be any number, even none.
MineView& AddMineView(GameObject& model) {
    const Transform& nodes = model.GetTransform();
    auto& view = model.AddComponent<MineView>();
    view.destroyedState = nodes.Require("Ruined").GetGameObject();
    view.repairedState = nodes.Require("Repaired").GetGameObject();
    view.cartTransform = nodes.Require("Cart");
    view.oreTarget = nodes.Require("OreTarget");
    view.boxes = HideSeries(nodes, "Box");
    // The view wants transforms here and objects for the boxes, hence the conversion.
    for (const Ref<GameObject>& lump : HideSeries(nodes, "Ore")) {
        view.oreParts.emplace_back(lump->GetTransform());
    }
    return view;
}

void AddMine(GameObject& model, const JsonReader& entry) {
    auto& mine = AddZone(model, ZoneRadius, Kit::Palette::Cream, "Markers/Mine").AddComponent<Mine>();
    mine.guid = entry.Get<std::string>("guid");
    // Points at the catalogue's own config and not at a copy, since quests know a mine by its
    // config.
    mine.mineConfig = &PerRun<MineCatalogue>().Require(entry["mine"]);
    mine.view = AddMineView(model);
    mine.markerIcon = Sprite("Markers/Mine");
    mine.markerVisibilityRadius = MarkerRadius;
}

void AddCampPoint(Vector2 position) {
    GameObject& object = GameObject::Create("CampPoint");
    object.GetTransform().SetPositionAndRotation(Vector3::FromXZ(position),
                                                 Quaternion::Euler(0.0f, 180.0f, 0.0f)); // Facing the camera.
    object.AddComponent<RewardCamps::CampSpawnPoint>().placeholder = Model::Load("CampBerth").Instantiate(object);

    // Camps come and go from the pool, but always to these points: ships plan their paths round the berth for good.
    GameObject& berth = object.CreateChild("Berth");
    // The berth is an object of its own, so that this layer does not apply to the camp point or
    // its model. Its collider, unlike those of the zones, is not made a trigger.
    berth.SetLayer(Corvane::Layers::Hazard);
    auto& room = berth.AddComponent<SphereCollider>();
    room.radius = BerthRadius;
    berth.AddComponent<Corvane::Navigation::Items::StaticGridItem>().colliders = {room};
}

} // namespace

void AddTrades(const SeaMap& map) {
    for (const JsonReader& entry : map.json.OptionalItems("forges")) {
        AddForge(map.Place(entry, "Forge"));
    }
    for (const JsonReader& entry : map.json.OptionalItems("taverns")) {
        AddTavern(map.Place(entry, "Tavern"));
    }
    for (const JsonReader& entry : map.json.OptionalItems("mines")) {
        // As with the towns, the model depends on the look: one named "X" needs a model "XMine".
        // The entry is passed on because it also holds the guid and the mine's id.
        AddMine(map.Place(entry, map.Look().name + "Mine"), entry);
    }
    for (const JsonReader& position : map.json.OptionalItems("campPoints")) {
        AddCampPoint(position.As<Vector2>());
    }
}

} // namespace Content
