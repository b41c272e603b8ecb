/*
 * Checks how normals are averaged for an outline mesh: corners at the same position get one common
 * normal, while the indices and the source mesh stay unchanged.
 */
#include "Scripts/DevTools/IconBaker.h"

#include <gtest/gtest.h>

namespace Tests {

using namespace Engine;

namespace {

TEST(IconBakerTest, CornersAtOnePlaceShareTheirNormalAndOpposedOnesCancel) {
    const Vector3 shared{1.0f, 0.0f, 0.0f};
    const Vector3 opposed{0.0f, 2.0f, 0.0f};
    // Three pairs of corners: one pair with normals at a right angle, one with opposite normals,
    // and one lying 1e-4 apart. The pairs are split between the two triangles, so sharing has to
    // go by position and not by index.
    const MeshPtr source = Mesh::Create(
        {
            {.position = shared, .normal = Vector3::Up},
            {.position = shared, .normal = Vector3::Right},
            {.position = opposed, .normal = Vector3::Forward},
            {.position = opposed, .normal = Vector3::Back},
            {.position = Vector3::Zero, .normal = Vector3::Left},
            {.position = Vector3::Zero + Vector3{0.0f, 0.0f, 1e-4f}, .normal = Vector3::Down},
        },
        {0, 2, 4, 1, 3, 5});

    const MeshPtr outline = IconBaker::CreateMeshWithAveragedNormals(*source);

    const std::vector<MeshVertex>& corners = outline->Vertices();
    ASSERT_EQ(corners.size(), 6u);
    const Vector3 between = (Vector3::Up + Vector3::Right).Normalized();
    for (const int corner : {0, 1}) {
        EXPECT_NEAR(Vector3::Distance(corners[corner].normal, between), 0.0f, 1e-6f) << corner;
    }
    // Forward and Back add up to nothing, and normalizing that sum must give zero, not a division
    // by zero.
    EXPECT_EQ(corners[2].normal, Vector3::Zero);
    EXPECT_EQ(corners[3].normal, Vector3::Zero);
    EXPECT_EQ(corners[4].normal, Vector3::Left) << "a corner merely near another keeps its own";
    EXPECT_EQ(corners[5].normal, Vector3::Down);
    EXPECT_EQ(outline->Indices(), source->Indices());
    EXPECT_EQ(source->Vertices()[0].normal, Vector3::Up) << "the source mesh is left as it was";
}

} // namespace

} // namespace Tests
