/*
 * Drives the running game through its seas and checks when a change of location is announced. The
 * fixture subscribes to the location service before the first load and collects the scene names it
 * is told, so the test can compare that list with what the player did. It ends with the registry's
 * lookup by scene name.
 */
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Location/LocationsRegistry.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Services::Location::ILocationService;
using Services::Location::LocationsRegistry;

namespace {

class Locations : public PortTest, public Object {
protected:
    void SetUp() override {
        PortTest::SetUp();
        Resolve<ILocationService>().OnLocationChanged.Add(
            this, [this](const Saves::LocationConfig& location) { changes.push_back(location.sceneName); });
    }

    const Saves::LocationConfig& Sea(const std::string& scene) {
        return *Resolve<LocationsRegistry>().GetBySceneName(scene);
    }

    std::vector<std::string> changes;
};

TEST_F(Locations, EnteringASeaByAnyRouteIsToldOnceAndThePortChangesNothing) {
    Game().Load("Map_3");
    EXPECT_EQ(Resolve<Saves::LocationSave>().CurrentLocationId(), Sea("Map_3").id);
    Game().Load("Port");
    EXPECT_EQ(Resolve<ILocationService>().CurrentSceneName(), "Map_3");

    // No location has the id -7, so this call must add nothing: the next one brings the list to
    // two entries, not three, and does so while the old scene is still active.
    Resolve<ILocationService>().TravelTo(-7);
    Resolve<ILocationService>().TravelTo(Sea("Map_2").id);
    EXPECT_EQ(changes.size(), 2) << "told before the sea has loaded";
    const double start = Game().GetClock().Elapsed();
    ASSERT_TRUE(Game().RunUntil([] { return SceneManager::ActiveSceneName() == "Map_2"; }, 30.0));
    // The curtain's fade, the whole bar at its own pace, and half a second more.
    EXPECT_GE(Game().GetClock().Elapsed() - start, 2.7);
    Play("until hidden LoadingCurtain");
    EXPECT_EQ(changes, (std::vector<std::string>{"Map_3", "Map_2"}));

    // Saves of older versions name the seas as they were called then.
    auto& registry = Resolve<LocationsRegistry>();
    // Here the old numbers run one behind the new: Location_0 is Map_1 and Location_2 is Map_3. An
    // unknown name gives null, which Sea would dereference.
    EXPECT_EQ(registry.GetBySceneName("Location_0"), &Sea("Map_1"));
    EXPECT_EQ(registry.GetBySceneName("Location_2"), &Sea("Map_3"));
    EXPECT_EQ(registry.GetBySceneName("Location_3"), nullptr);
}

} // namespace
} // namespace Tests
