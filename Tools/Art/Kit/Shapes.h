#pragma once

#include "Tools/Art/Kit/Mesh.h"

/// The solids that models are put together from. All are flat-shaded; call Smoothed() for a round look.
namespace Art::Shapes {

/// A row of points: one cross-section of a loft, or a path.
using Points = std::vector<Vector3>;

/// The colour of the quad that begins at this row and column.
using QuadPainter = std::function<Color(int row, int column)>;

/// Centred on the origin.
Mesh Box(Vector3 size, Color color);

/// A box that stands on y = 0, with a top of its own width and depth: a tower, a hipped roof, or, with a top of no
/// width, a gable.
Mesh Block(Vector2 baseSize, Vector2 topSize, float height, Color color);

/// These stand on y = 0 and are closed at both ends.
Mesh Cylinder(float radius, float height, int sides, Color color);
Mesh Cone(float baseRadius, float topRadius, float height, int sides, Color color);

/// Centred on the origin.
Mesh Sphere(float radius, int sides, Color color);

/// Lies flat about the origin.
Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides, Color color);

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. An end is closed by a
/// point of radius 0.
Mesh Lathe(const std::vector<Vector2>& profile, int sides, Color color);
Mesh Lathe(const std::vector<Vector2>& profile, int sides, const QuadPainter& paint);

/// Raises an outline of (x, z) points, concave or not and in either direction, from y = 0.
Mesh Extrusion(std::vector<Vector2> outline, float height, Color color);

/// A board cut to an outline of (z, y) points, centred on x = 0: a rudder, a gable, the cheek of a gun carriage.
Mesh Plate(const std::vector<Vector2>& outline, float thickness, Color color);

/// An open surface over rows of equal length. Seen from outside with the first row lowest, columns run to the left.
Mesh Sheet(const std::vector<Points>& rows, const QuadPainter& paint);

/// A skin over closed rings of equal length, which run clockwise as seen from beyond the last one. It has no caps.
Mesh Loft(std::vector<Points> rings, const QuadPainter& paint);

/// The same in one colour, closed at both ends.
Mesh Loft(const std::vector<Points>& rings, Color color);

/// A level ring about the origin, clockwise from above, with a flat side towards +z.
Points Circle(float radius, int sides, float height = 0.0f);

/// A squared timber between two points; width is measured level.
Mesh Beam(Vector3 from, Vector3 to, float width, float height, Color color);

/// A round, tapering timber between two points.
Mesh Spar(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides, Color color);

/// A closed tube along a path, tapering evenly: a trunk, a horn, a handle.
Mesh Tube(const Points& path, float startRadius, float endRadius, int sides, Color color);

/// A three-sided line with open ends, whose middle hangs down by sag.
Mesh Rope(Vector3 from, Vector3 to, float radius, Color color, float sag = 0.0f);

/// Points along the curve that leaves from towards control and arrives at to.
Points Arc(Vector3 from, Vector3 control, Vector3 to, int segments);

} // namespace Art::Shapes
