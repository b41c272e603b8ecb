/*
 * Builds the whirlpool that is pooled for the whole run and the zones on the map that open it. The
 * catalogue registers a single template, filled from its data file. AddWhirlpools then turns each
 * map entry into a zone that points to this shared pool, adds up how many whirlpools the zones
 * could hold open together, and sizes the pool to match.
 */
#include "Content/Whirlpools/Whirlpools.h"

#include "Content/Maps/SeaMap.h"
#include "Content/Sea/Seascape.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Whirlpool/Whirlpool.h"
#include "Scripts/Game/Whirlpool/WhirlpoolZone.h"

#include <algorithm>

namespace Content {

using namespace Engine;
using namespace Corvane::Game::Whirlpool;
namespace Layers = Corvane::Layers;

namespace {

constexpr int PooledWhirlpools = 4; ///< At the least; a sea whose zones can keep more open at once makes as many.

// Three radii shape it, and all are required: one to catch ships, one to be avoided and one to be
// drawn. The four values taken with Read may be left out and then keep the component's defaults.
Whirlpool& BuildWhirlpool(GameObject& object, const JsonReader& data) {
    object.SetLayer(Layers::Trigger);
    auto& whirlpool = object.AddComponent<Whirlpool>();
    data.Read("defaultLifetime", whirlpool.defaultLifetime);
    data.Read("activationLifetime", whirlpool.activationLifetime);
    data.Read("damagePerSecond", whirlpool.damagePerSecond);
    data.Read("flowSpeedMultiplier", whirlpool.flowSpeedMultiplier);
    whirlpool.centerRigidbody = object.AddComponent<Rigidbody>();
    whirlpool.centerRigidbody->SetKinematic(true);

    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = data.Get<float>("catchRadius");
    whirlpool.triggerCollider = trigger;

    // An object has one layer, so the shape to be avoided needs a child of its own beside the
    // trigger. Unlike the catching sphere, it is not marked as a trigger.
    GameObject& hazard = object.CreateChild("Hazard");
    hazard.SetLayer(Layers::Hazard);
    auto& avoided = hazard.AddComponent<SphereCollider>();
    avoided.radius = data.Get<float>("avoidRadius");
    whirlpool.gridColliders = {avoided};

    GameObject& swirl = object.CreateChild("Swirl");
    swirl.SetLayer(Layers::Default);
    AddSwirl(swirl, data.Get<float>("drawnRadius"));
    return whirlpool;
}

} // namespace

WhirlpoolCatalogue::WhirlpoolCatalogue() {
    const JsonReader data = JsonReader::Load("Data/Whirlpool.json");
    pool.name = "WhirlpoolPool";
    // The reader is copied into the function, since the local one is gone by the time the pool
    // builds a whirlpool. AddWhirlpools relies on this being the first entry.
    pool.pools.emplace_back(
        Template<PoolingSystem::PoolableObject>(
            "Whirlpool", [data](GameObject& object) -> auto& { return BuildWhirlpool(object, data); }),
        PooledWhirlpools);
}

void AddWhirlpools(const SeaMap& map) {
    // Made with the sea, so that no opening in play has to build one.
    int mostOpen = 0;
    for (const JsonReader& entry : map.json.OptionalItems("whirlpools")) {
        GameObject& object = GameObject::Create(entry.Get<std::string>("name"));
        auto& zone = object.AddComponent<WhirlpoolZone>();
        zone.whirlpoolPool = &PerRun<WhirlpoolCatalogue>().pool;
        entry.Read("maxActive", zone.maxActiveWhirlpools);
        entry.Read("interval", zone.spawnInterval);
        entry.Read("pointCooldown", zone.pointCooldownDuration);
        for (const Vector2 position : entry.Get<std::vector<Vector2>>("points")) {
            Transform& point = object.CreateChild("Point").GetTransform();
            point.SetPosition(Vector3::FromXZ(position));
            zone.spawnPoints.emplace_back(point);
        }
        // A zone counts for no more whirlpools than it has points. One with a maximum of 3 and two
        // points adds 2.
        mostOpen += std::min(zone.maxActiveWhirlpools, static_cast<int>(zone.spawnPoints.size()));
    }
    // The size is set, not added to, so it reflects the latest map alone. Zones that add up to 3
    // still give 4, and zones that add up to 6 give 6.
    PerRun<WhirlpoolCatalogue>().pool.pools.front().poolSize = std::max(PooledWhirlpools, mostOpen);
}

} // namespace Content
