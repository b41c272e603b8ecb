/*
 * Turns placed structures into spots a ship can call at: a trigger sphere with a matching ring and
 * a sign, carrying a market, a berth or both. MakeZone prepares the object first, and the
 * structure's script then goes on that same object, so the two are switched on and off together.
 * Joints, landing points and spawn points come from named nodes of the model. AddHarbours drives
 * this from the map's JSON, the home jetty first and then the separate markets.
 */
#include "Content/Structures/Harbours.h"

#include "Content/Kit/Theme.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Sea/SeaLook.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Structures/ZoneSign.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using Structures::BlackMarket;
using Structures::Jetty;

namespace {

constexpr float JettyRadius = 17.0f;
constexpr float SignOffset = 3.0f;
constexpr float MarketRadius = 15.0f;

// The answer is a reference that callers use with no null check, so a model has to contain every
// node asked for here.
Transform& Marker(const GameObject& structure, std::string_view name) {
    return structure.GetTransform().Require(name);
}

// The offset is in the zone's own space, so the sign goes round with the structure's yaw even
// though its picture does not turn.
void AddSign(GameObject& zone, std::string_view icon, float offset) {
    auto& sign = zone.CreateChild("Sign").AddComponent<SpriteRenderer>();
    sign.GetTransform().SetLocalPosition({0.0f, 0.3f, offset});
    sign.GetTransform().SetRotation(Quaternion::Identity); // Upright on the screen, whichever way the shore runs.
    sign.sprite = Sprite(icon);
    sign.size = Vector2::One * 9.0f;
    sign.color = Color::White.WithAlpha(0.8f);
    sign.facing = SpriteRenderer::Facing::Flat;
    zone.AddComponent<Corvane::Structures::ZoneSign>().sign = sign;
}

} // namespace

void AddRing(GameObject& zone, float radius, Color color) {
    // The plane is as wide as the ring's diameter: a radius of 17 gives a square of 34, whose
    // edges touch the trigger sphere of the same radius.
    auto& ring = zone.CreateChild("Ring").AddComponent<MeshRenderer>(Mesh::CreatePlane(Vector2::One * (2.0f * radius)),
                                                                     std::vector{Material::Shared("Zone")});
    // The material is shared between zones, so the colour goes into this renderer's overrides. Set
    // on the material, it would recolour the other rings too.
    ring.overrides.SetColor("_Color", color);
}

GameObject& AddZone(GameObject& structure, float radius, Color color, std::string_view sign) {
    GameObject& zone = Marker(structure, "Zone").GetGameObject();
    MakeZone(zone, radius, color, sign, SignOffset);
    return zone;
}

// Ring and collider take the same radius, which keeps the drawn edge where the trigger starts.
// Change them together.
void MakeZone(GameObject& zone, float radius, Color color, std::string_view sign, float signOffset) {
    AddRing(zone, radius, color);
    AddSign(zone, sign, signOffset);
    zone.SetLayer(Layers::Trigger);
    auto& trigger = zone.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = radius;
}

// The zone and the structure are separate arguments because the market may sit on another object
// than the model: a forge passes its smelter, while the coins' target is still looked up in the
// model.
BlackMarket& AddMarket(GameObject& zone, const GameObject& structure) {
    auto& market = zone.AddComponent<BlackMarket>();
    market.marketIcon = Sprite("Markers/BlackMarket");
    market.lootTargetPos = Marker(structure, "LootTarget");
    return market;
}

Jetty& AddBerth(GameObject& zone, const GameObject& structure) {
    auto& jetty = zone.AddComponent<Jetty>();
    jetty.anchorIcon = Sprite("Markers/Jetty");
    jetty.leftJoint = Marker(structure, "LeftJoint").GetGameObject().AddComponent<SpringJoint>();
    jetty.rightJoint = Marker(structure, "RightJoint").GetGameObject().AddComponent<SpringJoint>();
    jetty.spawnPoint = Marker(structure, "SpawnPoint");
    jetty.coastlinePoint = Marker(structure, "CoastlinePoint");
    jetty.dockingMoveDuration = 2.0f;
    jetty.durationAfterDocking = 0.2f;
    // A berth is for arriving ships unless told otherwise; AddHarbours turns this on for the home
    // jetty.
    jetty.dockOnStart = false;
    return jetty;
}

Jetty& AddJetty(GameObject& pier) {
    GameObject& zone = AddZone(pier, JettyRadius, Kit::Palette::Cream, "Markers/Jetty");
    Jetty& jetty = AddBerth(zone, pier);
    jetty.blackMarket = AddMarket(zone, pier);
    // Berth and market share one zone object, so deactivating the jetty's object closes its market
    // as well.
    jetty.blackMarket->isJetty = true;
    return jetty;
}

void AddHarbours(const SeaMap& map) {
    const JsonReader home = map.json["jetty"];
    // The town is placed from the same entry as the jetty, so moving the entry moves both. Its
    // model depends on the look: a look named "X" needs a model "XTown".
    map.Place(home, map.Look().name + "Town");
    Jetty& jetty = AddJetty(map.Place(home, "Jetty"));
    jetty.dockOnStart = true;
    home.Read("markerVisibilityRadius", jetty.markerVisibilityRadius);

    for (const JsonReader& entry : map.json.OptionalItems("markets")) {
        GameObject& stall = map.Place(entry, "BlackMarket");
        // The stall is passed twice: once to find its "Zone" node, once to find its "LootTarget".
        AddMarket(AddZone(stall, MarketRadius, Kit::Palette::Gold, "Markers/BlackMarket"), stall);
    }
}

} // namespace Content
