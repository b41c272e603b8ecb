/*
 * Checks the ship and cannon models at three stages: the JSON description, the nodes the tool
 * builds from it, and the model the game loads. Built ships need gun mounts that are well placed
 * and numbered without gaps, and must stay within a triangle limit. Loaded models are compared
 * with freshly built ones, so a change to a builder fails here until the stored models are made
 * again.
 */
#include "Tools/Art/Ships/Ships.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Render/Model.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Art/Ships/Cannons.h"
#include "Tools/Art/Ships/ShipDesign.h"

namespace Art {
namespace {

const Node& Child(const Node& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.children, name, &Node::name);
    if (child == parent.children.end()) {
        // An exception is used because a reference must be returned: there is no child to go on
        // with.
        throw std::runtime_error(fmt::format("{} has no {}", parent.name, name));
    }
    return *child;
}

bool HasFloorAt(const Mesh& mesh, Vector3 point) {
    return std::ranges::any_of(mesh.triangles, [point](const Triangle& face) {
        const auto isLeftOf = [&](int edge) {
            const Vector3 from = face.corners[edge].position;
            // Seen from above, the sign of the cross product's y tells on which side of an edge
            // the point lies. The small tolerance keeps a point on the seam of two triangles from
            // falling between them.
            return Vector3::Cross(face.corners[(edge + 1) % 3].position - from, point - from).y < -1e-4f;
        };
        const Vector3 normal = face.AreaNormal().Normalized();
        // A floor may slope by up to about 25 degrees and lie 0.08 from the point, measured along
        // its normal.
        return normal.y > 0.9f && std::abs(Vector3::Dot(point - face.Center(), normal)) < 0.08f && !isLeftOf(0) &&
               !isLeftOf(1) && !isLeftOf(2);
    });
}

void ExpectUsableMounts(const Node& ship) {
    const std::map<std::string, Vector3> outboard{
        {"Left", Vector3::Left}, {"Right", Vector3::Right}, {"Front", Vector3::Forward}, {"Back", Vector3::Back}};
    std::map<std::string, Vector3> places;
    for (const Node* deck : {&Child(ship, "UpperDeck"), &Child(ship, "LowerDeck")}) {
        for (const Node& spot : deck->children) {
            SCOPED_TRACE(spot.name);
            // The part of the name before the underscore gives the side, so Left_spot_0 must point
            // left. An unknown side makes at() throw.
            const Vector3 direction = outboard.at(spot.name.substr(0, spot.name.find('_')));
            EXPECT_LT(Vector3::Angle(spot.rotation * Vector3::Forward, direction), 0.1f);
            EXPECT_GT(Vector3::Dot(spot.position, direction), 0.0f);
            EXPECT_GE(spot.position.y + BarrelHeight, 2.0f) << "too low to hit what it aims at";
            // Only mounts on the upper deck need a floor in the hull's mesh beneath them.
            EXPECT_TRUE(deck->name == "LowerDeck" || HasFloorAt(Child(ship, "Hull").mesh, spot.position));
            // Places from both decks collect in one map, so each mount is compared with all before
            // it, and a name used on both decks fails at the emplace.
            for (const auto& [other, place] : places) {
                EXPECT_GT(Vector3::Distance(place, spot.position), 1.2f) << "crowds " << other;
            }
            EXPECT_TRUE(places.emplace(spot.name, spot.position).second);
        }
    }
    for (const auto& [side, direction] : outboard) {
        int count = 0;
        // Counting stops at the first missing number. With Left_spot_0 and Left_spot_2, only the
        // first is erased and the other stays in the map for the last check to find.
        while (places.erase(fmt::format("{}_spot_{}", side, count)) > 0) {
            ++count;
        }
        EXPECT_GT(count, 0) << side;
    }
    EXPECT_THAT(places, testing::IsEmpty()) << "a gap in the numbering";
}

TEST(ShipModels, EveryKindHasUsableMountsAndFitsTheBattleBudget) {
    const std::vector<Node> ships = BuildShips();
    EXPECT_EQ(ships.size(), 44u);
    for (const Node& ship : ships) {
        SCOPED_TRACE(ship.name);
        ExpectUsableMounts(ship);
        EXPECT_LE(Child(ship, "Hull").mesh.triangles.size() + Child(ship, "Yards").mesh.triangles.size() +
                      Child(ship, "Sails").mesh.triangles.size(),
                  4500u);
    }
}

void ExpectSame(const Node& built, const Engine::ModelNode& loaded) {
    SCOPED_TRACE(built.name);
    EXPECT_EQ(loaded.position, built.position);
    EXPECT_LT(Quaternion::Angle(loaded.rotation, built.rotation), 0.1f);
    for (const Node& child : built.children) {
        // Children are matched by name, so their order in the file does not matter.
        ExpectSame(child, loaded.Require(child.name));
    }
    if (built.mesh.IsEmpty()) {
        return;
    }
    // A failed assertion leaves only this call; the comparison of the parent's other children goes
    // on.
    ASSERT_EQ(loaded.mesh->Indices().size(), built.mesh.triangles.size() * 3);
    // Positions are stored as whole fractions of the mesh's range, in 16 bits.
    const float positionStep = built.mesh.GetBounds().Size().Magnitude() / UINT16_MAX;
    for (size_t index = 0; index < loaded.mesh->Indices().size(); ++index) {
        // The built mesh has three corners of its own for each triangle: index 7 is triangle 2,
        // corner 1.
        const Vertex& expected = built.mesh.triangles[index / 3].corners[index % 3];
        const Engine::MeshVertex& actual = loaded.mesh->Vertices()[loaded.mesh->Indices()[index]];
        ASSERT_LE(Vector3::Distance(actual.position, expected.position), positionStep);
        ASSERT_NEAR(actual.uv.x, expected.uv.x, 1e-3f);
        ASSERT_NEAR(actual.uv.y, expected.uv.y, 1e-3f);
        ASSERT_EQ(actual.color, Engine::Color32::From(expected.color));
        ASSERT_LT(Vector3::Angle(actual.normal, expected.normal), 1.0f);
    }
}

using ModelFiles = Tests::EngineTest;

TEST_F(ModelFiles, TheGameLoadsWhatTheToolBuiltUnmirroredAndRightSideOut) {
    // One ship and one cannon stand for the rest, which keeps the corner by corner comparison
    // short.
    for (const Node& model : {BuildShips().front(), BuildCannons().back()}) {
        ExpectSame(model, Engine::Model::Load(model.name));
    }
}

TEST(ShipModels, AFaultyDescriptionIsRefusedByField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("masts": [])", "masts"},
        {R"("masts": [{"z": 0, "height": 8, "squareSails": 1}])", "span"},
        {R"("masts": [{"z": 0, "height": 8}], "lowerGuns": [1])", "lowerGuns"},
        {R"("masts": [{"z": 0, "height": 8}], "decks": [{"from": -9, "to": 0, "rise": 1}])", "decks[0]"},
    };
    for (const auto& [members, field] : cases) {
        // Doubled braces are literal ones for fmt, and the single pair takes the members. Those
        // are inserted as they are, so their own braces need no doubling.
        const std::string text = fmt::format(
            R"({{"length": 8, "halfBeam": 2, "freeboard": 1, "bowFullness": 2, "sternWidth": 1, "bowsprit": 1, {}}})",
            members);
        const Engine::JsonReader json(Engine::Json::Parse(text, "Ships.json"), "Ships.json");
        // A fault inside a list is reported with its index, as in decks[0].
        EXPECT_THAT([&] { ShipDesign::Read("Raft", json); },
                    testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr(field)));
    }
}

} // namespace
} // namespace Art
