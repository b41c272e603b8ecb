/*
 * Checks that islands look and behave alike: their colliders are compared with the drawn mesh and
 * with the chart of shores, structures with the ground and water around them, and the rendered sea
 * with the land in it. Most tests load one island at a time into a scene and probe it with rays.
 * The last one renders the scene and compares pixels instead.
 */
#include "Content/Sea/Seascape.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/SeaSurface.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace Content {
namespace {

// Radius of the sphere that has to be clear at a berth, so 8 units of open water from side to
// side.
constexpr float WidestHalfBeam = 4.0f;

class SeascapeTest : public Tests::EngineTest {
protected:
    // The scene is loaded anew on each call, so an island is never probed with the last one still
    // beside it.
    Ref<GameObject> LoadLand(const std::string& model, Vector2 position = {}, float yaw = 0.0f) {
        Ref<GameObject> land;
        LoadScene([&](Container&) { land = &PlaceLand(GameObject::Create("Land"), model, position, yaw); });
        return land;
    }

    // The ray falls from a height of 50 to -20, so it finds a collider below sea level too.
    static bool IsSolid(Vector3 point) { return Physics::Raycast(point.WithY(50), Vector3::Down, 70).has_value(); }
};

TEST_F(SeascapeTest, EveryIslandIsSolidWhereItShowsAndNowhereElse) {
    for (const JsonReader& entry : JsonReader::Load("Data/Art/Islands.json")["islands"].Items()) {
        const auto name = entry.Get<std::string>("name");
        SCOPED_TRACE(name);
        // Off the origin and turned by 70 degrees, the island passes only if its mesh, collider
        // and chart all follow the same transform.
        const Transform& island = LoadLand(name, {40, -25}, 70)->GetTransform();
        const std::vector<MeshVertex>& vertices = Model::Load(name).mesh->Vertices();
        const ShoreMap map = SeaSurface::ChartShores();
        int holes = 0;
        // One vertex in 41 is enough of a sample: 4,100 vertices cost 100 rays.
        for (size_t index = 0; index < vertices.size(); index += 41) {
            const Vector3 point = island.TransformPoint(vertices[index].position);
            // Only low ground that the chart also places inland is tested. Vertices outside these
            // limits never count as holes, whatever a ray would find there.
            const bool isInland = point.y > 0.5f && point.y < 2.0f && map.At(point.XZ()).r < 120;
            holes += isInland && !IsSolid(point) ? 1 : 0;
        }
        EXPECT_EQ(holes, 0);

        // Coming in from the open sea, a hull touches land only inside the surf.
        for (float bearing = 0.0f; bearing < 360.0f; bearing += 10.0f) {
            const Vector3 seaward = Vector3::FromYaw(bearing);
            // Each ray runs from 200 units out towards the island's centre. A bearing on which it
            // meets nothing is passed over without a check.
            if (const auto hit = Physics::Raycast(island.Position() + seaward * 200.0f, -seaward, 200.0f)) {
                EXPECT_GT(map.At(hit->point.XZ()).r, 90) << "from " << bearing;
            }
        }
    }
}

TEST_F(SeascapeTest, ShotFliesOnOverTheSandAndIsStoppedOnlyByLandAsHighAsItFlies) {
    // As low as any gun's muzzle stands, and how near a shore's drawn land that high must be to where it stops a ball.
    constexpr float MuzzleHeight = 2.2f;
    constexpr float Reach = 5.0f;
    constexpr float Sag = 0.5f;
    for (const JsonReader& entry : JsonReader::Load("Data/Art/Islands.json")["islands"].Items()) {
        const auto name = entry.Get<std::string>("name");
        SCOPED_TRACE(name);
        const Transform& island = LoadLand(name, {40, -25}, 70)->GetTransform();
        std::vector<Vector3> high;
        for (const MeshVertex& vertex : Model::Load(name).mesh->Vertices()) {
            // The sag lowers the bar to 1.7, so land slightly below the muzzle still explains a
            // stopped ball.
            if (const Vector3 point = island.TransformPoint(vertex.position); point.y >= MuzzleHeight - Sag) {
                high.push_back(point);
            }
        }
        int stoppedInTheAir = 0;
        for (float bearing = 0.0f; bearing < 360.0f; bearing += 10.0f) {
            const Vector3 seaward = Vector3::FromYaw(bearing);
            const Vector3 from = (island.Position() + seaward * 200.0f).WithY(MuzzleHeight);
            // A ball that meets nothing has flown over the island, which is allowed on any
            // bearing.
            if (const auto hit = Physics::Raycast(from, -seaward, 200.0f)) {
                // Distance is measured on the level only, because height was already settled when
                // the vertices were gathered.
                const bool isUnderLand = std::ranges::any_of(
                    high, [&](Vector3 point) { return (point - hit->point).Horizontal().Magnitude() < Reach; });
                stoppedInTheAir += isUnderLand ? 0 : 1;
            }
        }
        EXPECT_EQ(stoppedInTheAir, 0) << "of 36 bearings, a ball stopped where no land stands as high";
    }
}

TEST_F(SeascapeTest, StructuresStandAshoreAndLeaveTheirBerthsOpen) {
    struct Case {
        std::string island;
        int site;
        std::string structure;
    };
    const Case cases[] = {
        {"Home", 0, "Jetty"}, {"Outpost", 0, "BlackMarket"}, {"Haven", 0, "Forge"}, {"Haven", 1, "Tavern"}};
    for (const SeaLook& look : PerRun<SeaCatalogue>().looks) {
        for (const auto& [island, site, structure] : cases) {
            SCOPED_TRACE(fmt::format("{}{} {}", look.name, island, structure));
            // A fresh island for each case keeps Haven's forge from standing in the way when its
            // tavern is tested.
            const Transform& placed =
                PlaceOnSite(*LoadLand(look.name + island, {-30, 60}, 200), site, structure).GetTransform();
            std::array<Ref<Collider>, 1> obstacle;
            // Room for one collider is enough, since a single one already fails the check.
            EXPECT_EQ(Physics::OverlapSphere(placed.Require("Zone").Position(), WidestHalfBeam, obstacle), 0);
            // A site's local Z axis points out to sea, so a point 12 units behind the structure
            // has to be on land.
            EXPECT_TRUE(IsSolid(placed.TransformPoint({0, 0, -12})));
        }
    }
}

TEST_F(SeascapeTest, TheDrawnSeaFollowsTheLandThatIsThere) {
    // Declared before the renderer, so it is destroyed after it.
    const HiddenContext context;
    Renderer renderer;
    for (const SeaLook& look : PerRun<SeaCatalogue>().looks) {
        SCOPED_TRACE(look.name);
        Ref<GameObject> island;
        LoadScene([&](Container&) {
            AddSea(look);
            AddSunlight(look);
            island = &PlaceLand(GameObject::Create("Land"), look.name + "Outpost", {500, -300});
            auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
            const Vector3 offshore = island->GetTransform().Require("Site_0").TransformPoint({0, 0, 9});
            // From a height of 40 and pitched by 90 degrees, the camera looks straight down, which
            // puts the water 9 units off the site in the middle of the picture.
            camera.GetTransform().SetPositionAndRotation(offshore.WithY(40), Quaternion::Euler(90, 0, 0));
        });
        // Takes a new picture on each call, so the same pixel can be read with the island and
        // without it.
        const auto centerGreen = [&] {
            const Picture picture = renderer.Capture();
            return picture.At(picture.Size().x / 2, picture.Size().y / 2).g;
        };
        const int shallows = centerGreen();
        island->SetActive(false);
        // The shallows have to vanish with the land: a green of 150 beside the island must drop to
        // 129 or less once it is gone.
        EXPECT_GT(shallows, centerGreen() + 20);
    }
}

} // namespace
} // namespace Content
