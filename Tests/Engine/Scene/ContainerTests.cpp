/*
 * Checks how project and scene containers make, inject and end what is bound to them. The first
 * two tests run the engine while services and probes write a word per step to one journal; Take
 * returns and empties it, so an expected string covers just the stretch since the last Take. The
 * other two compare resolved pointers and exception messages.
 */
#include "Tests/Engine/Scene/Probe.h"

namespace Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ContainerTest = ProbeTest;

template <char Letter>
struct Service final : IInitializable, IDisposable {
    explicit Service(Journal& journal) : journal(journal) { Note("make"); }
    ~Service() override { Note("free"); }
    void Initialize() override { Note("init"); }
    void Dispose() override { Note("dispose"); }
    void Note(const char* step) { journal.Write(fmt::format("{}.{}", Letter, step)); }

    Journal& journal;
};

TEST_F(ContainerTest, SceneEndsBeforeProjectAndNothingIsFreedBeforeTheLastHook) {
    runtime->InstallProject([this](Container& project) {
        project.BindInstance(journal);
        project.Bind<Service<'P'>>();
        project.BindTemplate(ProbeTemplate("Wind")).NonLazy();
    });
    EXPECT_EQ(journal.Take(), "P.make Wind.inject Wind.awake Wind.enable P.init");
    LoadScene([this](Container& scene) {
        scene.Bind<Service<'S'>>();
        AddProbe("Ship");
    });
    // Wind.start was still due after the install, so it comes here, ahead of Ship.start.
    EXPECT_EQ(journal.Take(), "S.make Ship.inject S.init Ship.awake Ship.enable Wind.start Ship.start");
    runtime.reset();
    // Both disposals come before either free, so a hook that runs late in the shutdown can still
    // use S or P.
    EXPECT_EQ(journal.Take(), "Ship.disable Ship.destroy S.dispose Wind.disable Wind.destroy P.dispose S.free P.free");
}

TEST_F(ContainerTest, WhatIsMadeWhileASceneLoadsIsInjectedOnce) {
    struct Filler final : IInitializable {
        std::function<void()> fill;
        void Initialize() override { fill(); }
    } filler;
    runtime->InstallProject([this](Container& project) { project.BindTemplate(ProbeTemplate("Lazy")); });
    LoadScene([&](Container& scene) {
        // Without NonLazy the template is instantiated by this first Resolve, in the middle of the
        // load.
        scene.Resolve<Probe>();
        Transform& hud = GameObject::Create("Hud").GetTransform();
        // Slot appears under a scene object during initialization; a further injection pass over
        // the scene would show as a second Slot.inject.
        filler.fill = [&] { ProbeTemplate("Slot").Instantiate(hud); };
        scene.BindInstance(filler);
    });
    EXPECT_EQ(journal.Take(),
              "Lazy.inject Lazy.awake Lazy.enable Slot.inject Slot.awake Slot.enable Lazy.start Slot.start");
    runtime.reset();
}

struct IGun {
    virtual ~IGun() = default;
};
struct Cannon final : IGun {};
// IGun is the second base, so its address may differ from the Mortar's own, and a list of IGun has
// to hold converted pointers.
struct Mortar final : Object, IGun {};
struct Agent {};
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST_F(ContainerTest, DeducesListsOptionalsAndTransients) {
    struct Deck {
        std::vector<IGun*> guns;
        Hen* hen = nullptr;
        std::unique_ptr<Agent> agent;

        // The parameter type decides what is passed: a vector takes every binding of IGun, a plain
        // pointer is null when nothing is bound, and a unique_ptr owns a new transient.
        void Construct(std::vector<IGun*> allGuns, Hen* anyHen, std::unique_ptr<Agent> ownAgent) {
            *this = {std::move(allGuns), anyHen, std::move(ownAgent)};
        }
    } first, second;
    Container project;
    Container scene(&project);
    project.Bind<Cannon>().As<IGun>();
    project.BindTransient<Agent>();
    scene.Bind<Mortar>().As<IGun>();
    scene.Inject(first);
    scene.Inject(second);
    // The scene's own binding comes before its parent's.
    EXPECT_THAT(second.guns, testing::ElementsAre(&scene.Resolve<Mortar>(), &project.Resolve<const Cannon>()));
    EXPECT_EQ(second.hen, nullptr);
    EXPECT_NE(first.agent, second.agent);
}

TEST_F(ContainerTest, SaysWhyItCannotResolve) {
    Container& container = SceneManager::SceneContainer();
    container.Bind<Hen>();
    container.Bind<Egg>();
    container.Bind<Cannon>().As<IGun>();
    container.Bind<Mortar>().As<IGun>();
    container.BindTemplate(ProbeTemplate("Gone"));
    // Resolve makes the probe and the frame then ends it, which leaves a binding whose object is
    // gone.
    container.Resolve<Probe>().GetGameObject().Destroy();
    RunFrames();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { container.Resolve<Agent>(); }, "Agent: it is not bound"},
        {[&] { container.Resolve<Hen>(); }, "Hen: it depends on itself"},
        {[&] { container.Resolve<IGun>(); }, "IGun: several"},
        {[&] { container.Resolve<Probe>(); }, "Probe: it has been destroyed"},
    };
    for (const auto& [resolve, message] : cases) {
        EXPECT_THAT(resolve, ThrowsMessage<std::logic_error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Tests
