#include "Content/Sea/ShoreNotches.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/GameTest.h"

#include <iostream>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using Content::ShoreNotches;

namespace {

constexpr const char* Seas[] = {"Map_1", "Map_2", "Map_3"};

class Shore : public GameTest {
protected:
    void SetUp() override {
        options.skipTutorial = true;
        Play("until scene Port");
    }

    /// With the longest ship of all, and the wind blowing north.
    void PutToSea(const std::string& scene) {
        const auto& ships = Resolve<Corvane::Game::GameSettings>().availableShips;
        Resolve<Saves::ShipsSave>().Add(Saves::ShipsSave::CreateNewShip(*ships.back()));
        Game().Load(scene);
        for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
            if (!object->Parent() && object->GetGameObject().Name() == "Enemies") {
                object->GetGameObject().SetActive(false);
            }
        }
        for (const Ref<Structures::RewardCamps::RewardCamp>& camp :
             FindAllInScene<Structures::RewardCamps::RewardCamp>()) {
            camp->GetGameObject().SetActive(false);
        }
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
        Game().Wait(3.0);
    }

    static GameObject& Land() {
        for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
            if (!object->Parent() && object->GetGameObject().Name() == "Land") {
                return object->GetGameObject();
            }
        }
        throw std::runtime_error("No land in the scene");
    }

    /// Without the colliders that close the notches, or with them.
    static ShoreNotches Survey(bool isClosed) {
        using namespace Corvane::Layers;
        return {ShoreNotches::Footprints(Land(), isClosed ? LayerMask{Obstacle, Shoal} : LayerMask{Obstacle}),
                PerRun<Content::ShipCatalogue>().longestHull};
    }

    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }
    Vector3 Position() { return Player().GetTransform().Position(); }
    float Heading() { return Player().GetTransform().Forward().Yaw(); }
};

TEST_F(Shore, EverySeaClosesEachNotchThatWouldHoldTheLongestShipAndShowsNothingOfIt) {
    for (const char* const sea : Seas) {
        SCOPED_TRACE(sea);
        Game().Load(sea);
        Game().Step();
        const auto t0 = std::chrono::steady_clock::now();
        const ShoreNotches open = Survey(false);
        std::cout << "took " << std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() << "\n";
        std::cout << sea << ": " << open.Found().size() << " notches narrower than "
                  << PerRun<Content::ShipCatalogue>().longestHull << " m\n";
        for (const ShoreNotches::Notch& notch : open.Found()) {
            std::cout << fmt::format("  at {:.0f}, {:.0f}: {:.1f} m deep, {:.1f} m wide, {} m2\n", notch.deepest.x,
                                     notch.deepest.y, notch.depth, notch.width, notch.cells);
        }
        EXPECT_FALSE(open.Found().empty()) << "Every sea has creeks and corners";
        const ShoreNotches closed = Survey(true);
        for (const ShoreNotches::Notch& notch : closed.Found()) {
            ADD_FAILURE() << "Still open at " << notch.deepest.x << ", " << notch.deepest.y << ": " << notch.depth
                          << " m deep";
        }
        const Ref<Transform> fill = Land().GetTransform().Find("Notches");
        ASSERT_TRUE(fill);
        EXPECT_TRUE(fill->GetGameObject().GetComponentsInChildren<MeshRenderer>().empty());
    }
}

} // namespace

} // namespace Tests
