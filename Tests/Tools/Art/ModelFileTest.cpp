/*
 * Writes models with the art tool's GltfWriter, reads them back with the engine's reader and
 * compares the two. Files go to a temporary folder that disappears with each test. The comparison
 * relies on triangles and corners keeping their order, while positions may differ by the rounding
 * of the stored format. Other tests look at the coarser levels of drawn meshes and at the error
 * for a damaged file.
 */
#include "Engine/Core/DataError.h"
#include "Engine/Render/GltfReader.h"
#include "Engine/Render/Mesh.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Art/Kit/GltfWriter.h"
#include "Tools/Art/Kit/Node.h"
#include "Tools/Art/Kit/Shapes.h"

#include <fstream>

namespace Art {
namespace {

using Engine::Color32;
using Engine::MeshVertex;
using Engine::ModelNode;

/// What the file is to bring back of a model, and how near: positions are whole fractions of their mesh's range.
void ExpectSameCorners(const Mesh& written, const Engine::Mesh& read, float positionStep) {
    // The loop below indexes by the written triangles, so a different count has to end the
    // comparison here.
    ASSERT_EQ(read.Indices().size(), written.triangles.size() * 3);
    for (size_t face = 0; face < written.triangles.size(); ++face) {
        for (size_t corner = 0; corner < 3; ++corner) {
            SCOPED_TRACE(fmt::format("triangle {}, corner {}", face, corner));
            const Vertex& source = written.triangles[face].corners[corner];
            // Vertices may be shared between triangles, so a corner is found through the index
            // list: corner 1 of triangle 2 is index 2 * 3 + 1 = 7.
            const MeshVertex& copy = read.Vertices().at(read.Indices()[face * 3 + corner]);
            EXPECT_LE(Vector3::Distance(copy.position, source.position), positionStep);
            // The source normal may have any length and is normalised first. A dot product of
            // 0.999 allows about 2.6 degrees.
            EXPECT_GT(Vector3::Dot(copy.normal, source.normal.Normalized()), 0.999f);
            EXPECT_EQ(copy.color, Color32::From(source.color));
            EXPECT_NEAR(copy.uv.x, source.uv.x, 1e-3f);
            EXPECT_NEAR(copy.uv.y, source.uv.y, 1e-3f);
        }
    }
}

// The ship and cannon models are compared with the game's copies elsewhere; this adds what they lack.
using ModelFile = Tests::EngineTest;

TEST_F(ModelFile, BringsBackFlatTranslucentAndTiledPartsWithinTheirStep) {
    const Tests::TempFolder folder;
    const Vector3 hullSize{40, 6, 120};
    const Mesh hull = Shapes::Box(hullSize, Color::Hex(0x8B5A2B)).Moved(3, 2, -7);
    Mesh sail;
    sail.AddTriangle({0, 10, 0}, {0, 30, 2}, {0, 10, 12}, Color(1, 1, 1, 0.5f));
    sail = sail.WithMaterial(Material::Sail).Edited([](Vertex& corner) {
        // This puts the coordinates outside 0 to 1: z from 0 to 12 gives u from -3 to -2, and y
        // from 10 to 30 gives v from 2.33 to 3. A format that clamps or wraps them would fail.
        corner.uv = {corner.position.z / 12.0f - 3.0f, corner.position.y / 30.0f + 2.0f};
    });
    Mesh deck; // Flat: its range has no height.
    deck.AddQuad({-5, 1, -5}, {-5, 1, 5}, {5, 1, 5}, {5, 1, -5}, Color::Hex(0xC8A165));

    Node model{"Boat", hull + sail};
    model.Add("Deck", deck, {0, 2.5f, 1}).isGround = true;
    WriteGltf(model, folder / "Boat.glb.gz");

    const ModelNode read = Engine::ReadGltf(folder / "Boat.glb.gz");
    ASSERT_EQ(read.children.size(), 1);
    EXPECT_FALSE(read.isGround);
    EXPECT_TRUE(read.children[0].isGround);
    ASSERT_TRUE(read.mesh && read.children[0].mesh);
    EXPECT_EQ(read.mesh->Parts().size(), 2) << "one part for each material";
    // The longest side of the range is the hull's 120, so the limit is 2 * 120 / 65535, about
    // 0.0037.
    ExpectSameCorners(hull + sail, *read.mesh, 2 * hullSize.z / UINT16_MAX);
    // The deck's corners all lie at the ends of its range, where rounding costs next to nothing,
    // so a tighter limit holds.
    ExpectSameCorners(deck, *read.children[0].mesh, 1e-4f);
}

TEST_F(ModelFile, ADrawnMeshCarriesCoarserLevelsWithItsOwnPartsAndColliderMeshesNone) {
    const Tests::TempFolder folder;
    Mesh sail;
    sail.AddTriangle({0, 10, 0}, {0, 30, 2}, {0, 10, 12}, Color::White);
    const Mesh hull = Shapes::Sphere(4.0f, 40, Color::Hex(0x8B5A2B)).WithMaterial(Material::Hull);
    Node model{"Buoy", hull + sail.WithMaterial(Material::Sail)};
    // The collider has the same hull as the drawn mesh, so its lack of levels is not for want of
    // triangles to remove.
    model.Add("Collider", hull);
    WriteGltf(model, folder / "Buoy.glb.gz");

    const ModelNode read = Engine::ReadGltf(folder / "Buoy.glb.gz");
    const std::vector<Engine::Mesh::Level>& levels = read.mesh->Levels();
    ASSERT_GE(levels.size(), 2);
    size_t previous = read.mesh->Indices().size();
    float previousError = 0.0f;
    // From level to level the hull must shrink and the error grow. The sail is a single triangle,
    // which cannot be reduced without vanishing, so it must keep its 3 indices and its place as
    // the second part.
    for (const Engine::Mesh::Level& level : levels) {
        ASSERT_EQ(level.mesh->Parts().size(), 2);
        EXPECT_EQ(level.mesh->Parts()[1].indexCount, 3) << "the sail, whole and in its place";
        EXPECT_LT(level.mesh->Parts()[0].indexCount, previous);
        previous = level.mesh->Parts()[0].indexCount;
        EXPECT_GT(level.error, previousError);
        previousError = level.error;
    }
    EXPECT_TRUE(read.children.at(0).mesh->Levels().empty());
}

TEST_F(ModelFile, ACutShortFileIsADataErrorThatNamesIt) {
    const Tests::TempFolder folder;
    WriteGltf(Node{"Crate", Shapes::Box({1, 1, 1}, Color::White)}, folder / "Crate.glb.gz");
    std::string bytes;
    {
        std::ifstream file(folder / "Crate.glb.gz", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    // The temporary stream closes at the end of this statement, so the half file is completely on
    // disk before it is read.
    std::ofstream(folder / "Cut.glb.gz", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_THAT([&] { Engine::ReadGltf(folder / "Cut.glb.gz"); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Cut.glb.gz")));
}

} // namespace
} // namespace Art
