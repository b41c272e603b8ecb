/*
 * Pins down when hooks run, when destruction takes effect, how scene loads queue, and that steady
 * work takes no memory. Most tests set up probes, advance the engine by frames or seconds, and
 * compare the journal or a counter with an exact expectation. Take empties the journal, so a bare
 * call to it drops the words of the set-up before the part under test.
 */
#include "Tests/Engine/Scene/Probe.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {
namespace {

using namespace Engine;
using LifeCycle = ProbeTest;

TEST_F(LifeCycle, ASceneLoadAndAFrameKeepTheirOrder) {
    AddProbe("Old");
    RunFrames();
    journal.Take();
    SceneManager::OnSceneLoaded().Add(this, [this] { journal.Write("loaded"); });
    for (const FramePhase phase : {FramePhase::Input, FramePhase::Physics, FramePhase::Tweens, FramePhase::Draw}) {
        // Each phase writes its name when its event is raised, so "Ship.fixed Physics" shows that
        // the hooks of a phase run before its subscribers.
        Runtime::On(phase).Add(this, [this, phase] { journal.Write(ToString(phase)); });
    }
    LoadScene([this](Container&) {
        Probe& ship = AddProbe("Ship");
        ship.notesUpdates = true;
        AddProbe("Hidden", ship.GetTransform()).GetGameObject().SetActive(false);
        AddProbe("Off").SetEnabled(false);
    });
    // Hidden is injected but never woken, as its object is inactive; Off wakes without being
    // enabled or started, as only the component is disabled. At shutdown just those that woke get
    // a destroy hook, so Hidden stays silent there too.
    EXPECT_EQ(journal.Take(), "Old.disable Old.destroy Ship.inject Hidden.inject Off.inject Ship.awake Ship.enable "
                              "Off.awake loaded Ship.start Input Ship.fixed Physics Ship.update Tweens Ship.late Draw");
    runtime.reset();
    EXPECT_EQ(journal.Take(), "Ship.disable Ship.destroy Off.destroy");
}

TEST_F(LifeCycle, AnObjectMayDeactivateItselfWhileWakingAndStartsOnlyOnce) {
    GameObject& dialog = Instantiate("Dialog", [this](GameObject& object) -> Probe& {
                             Probe& probe = object.AddComponent<Probe>(journal);
                             // Set inside the builder so that it is in place before the object
                             // wakes. Deactivating here holds back both enable and start.
                             probe.on["awake"] = [&object] { object.SetActive(false); };
                             return probe;
                         }).GetGameObject();
    RunFrames();
    EXPECT_EQ(journal.Take(), "Dialog.inject Dialog.awake");
    // Start is still owed after the first wake, so it shows in the first round and not in the
    // second.
    for (const char* expected : {"Dialog.enable Dialog.start Dialog.disable", "Dialog.enable Dialog.disable"}) {
        dialog.SetActive(true);
        RunFrames();
        dialog.SetActive(false);
        EXPECT_EQ(journal.Take(), expected);
    }
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndDestroyHooksStillSeeEachOther) {
    const Ref<Probe> ship = AddProbe("Ship");
    const Ref<Probe> hull = AddProbe("Hull", ship->GetTransform());
    const Ref<Probe> loot = AddProbe("Loot");
    RunFrames();
    // Ship's own destroy hook has already run by now, yet its object must still answer. Loot,
    // doomed from inside this hook, goes in the same frame.
    hull->on["destroy"] = [&] {
        journal.Write("sees " + ship->GetGameObject().Name());
        loot->GetGameObject().Destroy();
    };
    // Hull is already doomed through its parent and Ship is named twice; the repeats must not add
    // a second round of hooks.
    for (const Ref<Probe>& doomed : {ship, hull, ship}) {
        doomed->GetGameObject().Destroy();
    }
    journal.Take();
    EXPECT_TRUE(ship);
    RunFrames();
    EXPECT_EQ(journal.Take(),
              "Ship.disable Hull.disable Ship.destroy Hull.destroy sees Ship Loot.disable Loot.destroy");
    // A new object may take over the freed storage, and the old references must not come to life
    // with it.
    AddProbe("Reuses their slots");
    EXPECT_FALSE(ship || hull || loot);
    EXPECT_THROW(hull->GetTransform(), std::logic_error);
}

TEST_F(LifeCycle, AnEndingObjectThatMovesIntoAPersistentPoolStillGoesWithItsScene) {
    GameObject& pool = GameObject::Create("Pool");
    pool.MakePersistent();
    const Ref<Probe> ball = AddProbe("Ball");
    // The move happens when the ball is already ending, so the persistent parent can't save it,
    // nor may the pool keep it as a child.
    ball->on["destroy"] = [&] { ball->GetTransform().SetParent(pool.GetTransform()); };
    LoadScene([](Container&) {});
    EXPECT_FALSE(ball);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 0);
}

TEST_F(LifeCycle, AnExceptionInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    Probe& mast = AddProbe("Mast", GameObject::Create("Ship").GetTransform());
    Probe& other = AddProbe("Other");
    for (const char* hook : {"start", "update", "disable", "destroy"}) {
        mast.on[hook] = [] { throw std::runtime_error("snapped"); };
    }
    int updates = 0;
    other.on["update"] = [&] { ++updates; };
    // Takes effect at the end of the first frame, so Mast still gets start and update there, then
    // disable and destroy: four errors, and none from the second frame.
    mast.DestroyComponent();
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors("Probe on 'Ship/Mast': snapped"), 4u);
    EXPECT_EQ(updates, 2);
}

TEST_F(LifeCycle, AHeldLoadStopsShortAndASecondOneFollowsIt) {
    for (const char* name : {"Port", "Sea"}) {
        SceneManager::Register(name, [this, name](Container&) { journal.Write(name); });
    }
    const auto port = SceneManager::Load("Port");
    port->allowSceneActivation = false;
    // Sea is not held itself, but it waits behind Port, so neither installer has run after five
    // frames.
    const auto sea = SceneManager::Load("Sea");
    RunFrames(5);
    EXPECT_EQ(port->Progress(), 0.9f);
    EXPECT_EQ(journal.Take(), "");
    port->allowSceneActivation = true;
    ASSERT_TRUE(RunUntil([&] { return port->IsDone() && sea->IsDone(); }));
    EXPECT_EQ(journal.Take(), "Port Sea");
    EXPECT_EQ(SceneManager::Load("Moon"), nullptr);
    EXPECT_EQ(log.TakeErrors("Moon"), 1u);
}

TEST_F(LifeCycle, PhysicsFollowsTheTimeScaleWhileFramesGoOn) {
    Probe& probe = AddProbe("Ship");
    int steps = 0;
    probe.on["fixed"] = [&] { ++steps; };
    // Physics steps count scaled time: 50 a second at scale 1 means one per 0.02 s, so scale 0.5
    // gives 25. RunSeconds still returns at scale 0, so it does not wait on scaled time.
    for (const auto& [scale, expected] : {std::pair(1.0f, 50), {0.0f, 0}, {0.5f, 25}}) {
        Time::SetTimeScale(scale);
        RunSeconds(1.0);
        EXPECT_EQ(std::exchange(steps, 0), expected);
    }
}

// Each Update starts a routine that adds one blink 0.1 s later, so several overlap at any moment.
// The object needs a first child to switch, and the parent lookup has to begin at the object
// itself, since Lamp has no parent.
class Blinker final : public Component {
public:
    Event<int> OnBlinked;
    int blinks = 0;

private:
    void Awake() override {
        OnBlinked.Add(this, [this](int count) { blinks += count; });
    }
    void Update() override { StartRoutine(Blink()); }

    Routine Blink() {
        GetTransform().Child(0).GetGameObject().SetActive(blinks % 2 == 0);
        co_await Seconds(0.1);
        GetComponentInParent<Blinker>()->OnBlinked.Raise(1);
    }
};

TEST_F(LifeCycle, ASteadyFrameDoesNotAllocate) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "Routine frames are not recycled under the address sanitizer";
    }
    GameObject& lamp = GameObject::Create("Lamp");
    lamp.CreateChild("Beam");
    const Blinker& blinker = lamp.AddComponent<Blinker>();
    // The warm-up lets storage grow to its working size and the first routines finish. From then
    // on one routine ends for each that starts, which gives 60 blinks in the measured second at
    // one per frame.
    RunSeconds(1.0);
    const int before = blinker.blinks;
    const Allocations::Counter allocations;
    RunSeconds(1.0);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(blinker.blinks - before, 60);
}

TEST_F(LifeCycle, ALookUpIntoAKeptListFindsWhatAPlainOneDoesWithoutTakingMemoryOnceWarm) {
    GameObject& ship = GameObject::Create("Ship");
    ship.CreateChild("Hull").CreateChild("Deck");
    ship.CreateChild("Wreck").SetActive(false);
    std::vector<Ref<Transform>> kept;
    // The list goes from 4 entries to 3 and back to 4, so a call must replace the old content and
    // not append to it. Ship, Hull, Deck and Wreck make four; Skip leaves out Wreck.
    for (const Inactive inactive : {Inactive::Include, Inactive::Skip, Inactive::Include}) {
        const std::vector<Ref<Transform>> plain = ship.GetComponentsInChildren<Transform>(inactive);
        ship.GetComponentsInChildren<Transform>(kept, inactive);
        EXPECT_EQ(kept, plain);
        EXPECT_EQ(kept.size(), inactive == Inactive::Include ? 4u : 3u);
    }
    const Allocations::Counter allocations;
    ship.GetComponentsInChildren<Transform>(kept, Inactive::Include);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(LifeCycle, ALookUpWithATestFindsTheFirstOfTheWholeListThatPassesIt) {
    GameObject& ship = GameObject::Create("Ship");
    GameObject& wreck = ship.CreateChild("Wreck");
    wreck.CreateChild("Deck");
    // The Deck inside is not switched off itself, but Skip must pass over it because its parent is
    // inactive, and so find Hull's Deck.
    wreck.SetActive(false);
    ship.CreateChild("Hull").CreateChild("Deck");
    ship.CreateChild("Mast");
    struct Case {
        std::string_view name;
        Inactive inactive;
        std::string_view parent; ///< Of the one found; empty for none.
    };
    for (const Case& wanted : {Case{"Deck", Inactive::Include, "Wreck"}, Case{"Deck", Inactive::Skip, "Hull"},
                               Case{"Wreck", Inactive::Skip, ""}, Case{"Keel", Inactive::Include, ""}}) {
        SCOPED_TRACE(wanted.parent);
        const auto test = [&](const Transform& part) { return part.GetGameObject().Name() == wanted.name; };
        const std::vector<Ref<Transform>> all = ship.GetComponentsInChildren<Transform>(wanted.inactive);
        // The expected answer is worked out the slow way, from the full list, so both lookups must
        // agree on order as well as on the test.
        const auto first = std::ranges::find_if(all, [&](const Ref<Transform>& part) { return test(*part); });
        const Ref<Transform> found = ship.GetComponentInChildren<Transform>(test, wanted.inactive);
        EXPECT_EQ(found, first != all.end() ? *first : Ref<Transform>());
        EXPECT_EQ(found ? found->Parent()->GetGameObject().Name() : "", wanted.parent);
        const Allocations::Counter allocations;
        // Repeated under the counter because the list built above allocates, while this search may
        // not.
        ship.GetComponentInChildren<Transform>(test, wanted.inactive);
        EXPECT_EQ(allocations.Count(), 0u);
    }
}

} // namespace
} // namespace Tests
