#pragma once

#include "Engine/Scene/Container.h"
#include "Platform/LocalServices.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {

/// The engine with the real local services. A device is a data folder; all of them share one cloud.
class PlatformTest : public EngineTest {
protected:
    /// Quits the run before, if any, and starts one on this device.
    void Launch(const std::string& device = "phone", const std::string& account = "Anne") {
        Quit();
        services.emplace(Platform::LocalOptions{
            .dataFolder = folder / device, .cloudFolder = folder / "cloud", .account = account, .version = version});
        Restart();
        runtime->InstallProject([this](Engine::Container& project) {
            services->InstallBindings(project);
            Install(project);
        });
    }

    void Quit() {
        runtime.reset();
        services.reset();
    }

    virtual void Install(Engine::Container& /*project*/) {}

    template <class T>
    static T& Get() {
        return Engine::SceneManager::ProjectContainer().Resolve<T>();
    }

    /// Runs frames until the task has ended, and answers its result or throws its fault.
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 120));
        return task.Result();
    }

    void Set(Platform::Service service, Platform::Condition condition) {
        services->Conditions().Set(service, condition);
    }

    TempFolder folder;
    std::string version;
    std::optional<Platform::LocalServices> services;
};

} // namespace Tests
