/*
 * Tests the shape builders by volume, which reveals holes, faces turned inwards and wrong sizes at
 * once.
 */
#include "Tools/Art/Kit/Shapes.h"

namespace Art {
namespace {

using namespace Shapes;

/// Negative for a solid that is inside out; for one with a hole it depends on the apex.
float Volume(const Mesh& mesh, Vector3 apex) {
    float volume = 0.0f;
    for (const Triangle& face : mesh.triangles) {
        // Each triangle forms a tetrahedron with the apex. AreaNormal is twice the area long,
        // hence 6 instead of 3.
        volume += Vector3::Dot(face.Center() - apex, face.AreaNormal()) / 6.0f;
    }
    return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    const Color paint = Color::White;
    const std::vector<Vector2> notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const float square = std::sqrt(0.5f); // The radius of a four-sided ring one unit across.
    // Volumes worked out by hand: the notched outline is 3 * 2 less a 1 * 1 notch, or 5, times a
    // depth of 2. The spar is 5 long with a unit section. The stretched cylinder is a unit block
    // made 2 * 1 * 3, its negative factor also testing that mirrored faces are turned back.
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", Box({1, 2, 3}, paint), 6},
        {"gable", Block({2, 3}, {0, 3}, 1, paint), 3},
        {"pyramid", Cone(square, 0, 3, 4, paint), 1},
        {"octahedron", Sphere(1, 4, paint), 4.0f / 3},
        {"torus", Torus(2, 1, 4, 4, paint), 16},
        {"concave extrusion", Extrusion(notched, 2, paint), 10},
        {"the same, drawn backwards", Extrusion({notched.rbegin(), notched.rend()}, 2, paint), 10},
        {"plate", Plate(notched, 2, paint), 10},
        {"upright beam", Beam({0, 4, 0}, {0, 0, 0}, 1, 2, paint), 8},
        {"slanting spar", Spar({1, 0, 0}, {1, 3, 4}, square, square, 4, paint), 5},
        {"mirrored", Box({1, 1, 1}, paint).Rotated(10, 20, 30).Moved(2, 0, 0).Mirrored(), 2},
        {"smoothed and stretched", Cylinder(square, 1, 4, paint).Smoothed(100).Scaled({2, -1, 3}), 6},
    };
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(mesh, Vector3::Zero), volume, 1e-3f);
        // In a closed solid the apex cancels out, so a second one must give the same volume.
        EXPECT_NEAR(Volume(mesh, {7, -5, 3}), volume, 1e-3f);
        for (const Triangle& face : mesh.triangles) {
            EXPECT_GT(Vector3::Dot(face.corners[0].normal, face.AreaNormal()), 0.0f);
        }
    }
}

TEST(Shapes, ClippingCutsTrianglesAtThePlane) {
    const Vector3 cut{0, 0, 0.5f};
    const Mesh kept = Box({2, 2, 2}, Color::White).Clipped(cut, Vector3::Forward);
    EXPECT_NEAR(kept.GetBounds().max.z, cut.z, 1e-5f);
    // Of the height of 2, 1.5 remains, times 4. The apex lies in the cutting plane, so faces there
    // add nothing.
    EXPECT_NEAR(Volume(kept, cut), 6.0f, 1e-4f);
}

} // namespace
} // namespace Art
