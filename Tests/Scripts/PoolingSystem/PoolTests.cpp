/*
 * Takes items from pools and returns them, once with pools found by class and twice with pools
 * found by a key. The controllers belong to the fixture and outlive the scenes, while the items
 * belong to a scene; a pool therefore has to be set up before the scene opens and is filled anew
 * for each one. Items are told apart by reference, name and path, which shows whether a take
 * reused one or made another.
 */
#include "Scripts/PoolingSystem/MappedPools/PickupsPool.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;
using namespace PoolingSystem;
using namespace Corvane::Ship::Data;
using Corvane::Pickups::PickupType;

namespace {

class Crate : public PoolableObject {
public:
    // Counts the injections, so a test can see whether an item got its dependencies again when it
    // was reused.
    int injections = 0;

    void Construct(Container&) { ++injections; }
};

class GoldCrate final : public Crate {};

template <class T>
Template<T> TemplateOf(std::string name) {
    return {std::move(name), [](GameObject& object) -> T& { return object.AddComponent<T>(); }};
}

class Pools : public EngineTest {
protected:
    void OpenScene() {
        LoadScene([this](Container&) {
            // The scene's manager gets pointers to the fixture's controllers, so prefabs added to
            // them before this call are the ones it works with.
            GameObject::Create("Pools").AddComponent<PoolManager>().controllers = {&byClass, &byKey, &ships};
        });
    }

    PoolController byClass;
    PickupsPool byKey;
    ShipsPool ships;
};

TEST_F(Pools, AClassPoolGrowsReusesAndInjectsAtEveryTake) {
    byClass.name = "Cargo";
    byClass.pools.emplace_back(TemplateOf<GoldCrate>("Gold"), 1);
    OpenScene();
    EXPECT_FALSE(byClass.GetFromPool<Crate>()) << "only the exact class is found";

    const Ref<GoldCrate> first = byClass.GetFromPool<GoldCrate>();
    // The pool starts with one item, so a second take while the first is out has to create
    // another.
    EXPECT_NE(byClass.GetFromPool<GoldCrate>(), first);
    // The count is read here, not assumed, because only the rise at the next take matters.
    const int injections = first->injections;
    // The item is moved out of its container, as a user might do; the path checked below shows
    // that returning it puts it back.
    first->GetTransform().SetParent(nullptr);
    byClass.ReturnToPool(*first);
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    EXPECT_EQ(first->GetGameObject().Path(), "Cargo_Container/GoldCrate_Pool/Gold 0");

    EXPECT_EQ(byClass.GetFromPool<GoldCrate>(), first);
    EXPECT_TRUE(first->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(first->injections, injections + 1);
}

TEST_F(Pools, AKeyedPoolServesBaseClassesAndSkipsDestroyedItems) {
    byKey.pool.SetPrefab(PickupType::Chest, TemplateOf<GoldCrate>("Chest"));
    OpenScene();
    EXPECT_FALSE(byKey.GetFromPool<Crate>(PickupType::Gem));

    // Unlike a pool found by class, a keyed one may be asked for a base class, since the key
    // already settles which prefab is meant.
    const Ref<Crate> chest = byKey.GetFromPool<Crate>(PickupType::Chest);
    byKey.ReturnToPool(*chest, PickupType::Chest);
    // The item is destroyed while it waits in the pool, and the frames let that take effect. The
    // next take must pass over the dead entry and still deliver.
    chest->GetGameObject().Destroy();
    RunFrames();
    EXPECT_TRUE(byKey.GetFromPool<Crate>(PickupType::Chest));
}

TEST_F(Pools, KeysOfTwoEnumsWithOneNumberStayApart) {
    ships.playerShips.SetPrefab(PlayerShipType::Sloop, TemplateOf<Crate>("Player"));
    ships.ramShips.SetPrefab(RamShipType::Brigantine, TemplateOf<Crate>("Ram"));
    OpenScene();

    const Ref<Crate> ram = ships.GetFromPool<Crate>(RamShipType::Brigantine);
    // Returning the ram leaves a free item behind. A pool keyed by the bare number would hand it
    // out for the player's Sloop on the next line.
    ships.ReturnToPool(*ram, RamShipType::Brigantine);
    EXPECT_EQ(ships.GetFromPool<Crate>(PlayerShipType::Sloop)->GetGameObject().Name(), "Player 0");
    EXPECT_EQ(ships.GetFromPool<Crate>(RamShipType::Brigantine), ram);
    EXPECT_FALSE(ships.GetFromPool<Crate>(PirateShipType::Tartane));
}

TEST_F(Pools, AreEmptyBetweenScenesAndFilledAfreshInTheNext) {
    // Starting at size 0, the pool makes its first item only when one is asked for.
    byClass.pools.emplace_back(TemplateOf<Crate>("Crate"), 0);
    OpenScene();
    const Ref<Crate> old = byClass.GetFromPool<Crate>();
    EXPECT_TRUE(old && byClass.IsReady());

    LoadScene([](Container&) {});
    // Leaving the scene destroys the item, so the old reference reads as empty, and the controller
    // gives nothing until a scene with a manager opens.
    EXPECT_FALSE(old || byClass.IsReady() || byClass.GetFromPool<Crate>());
    OpenScene();
    EXPECT_TRUE(byClass.GetFromPool<Crate>());
}

} // namespace

} // namespace Tests
