#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Scene/LayerMask.h"

#include <cstddef>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Content {

/// Water beside the land too narrow for a ship to turn round in: a creek, the slot between a beach and a jetty, the
/// gap between a rock and the shore. A ship that sails into one bow first can neither turn there nor back out, since
/// ships sail only ahead, so the shore would hold it for good. The notches are charted at the waterline from the still
/// colliders under an object, whichever models they came from, a cell at a time.
class ShoreNotches {
public:
    static constexpr float CellSize = 1.0f;
    /// Water that reaches less than this beyond where a ship can turn is a bend of the shore, not a notch.
    static constexpr float LeastDepth = 1.5f;

    struct Notch {
        Engine::Vector2 deepest; ///< The point of it farthest from where a ship can turn.
        Engine::Vector2 mouth;   ///< Where the nearest ship that can still turn round lies.
        float width = 0.0f;      ///< Of the widest water inside it.
        float depth = 0.0f;      ///< How far its deepest point lies beyond the water where a ship can turn.
        size_t cells = 0;
    };

    using Outline = std::vector<Engine::Vector2>;

    /// The width of water that a ship needs to turn round in: more than its length, since it turns about a point
    /// abaft its bow and keeps some way on while its rudder bites.
    static constexpr float TurningRoom = 1.25f;

    /// Where the still colliders of the given layers under `land` stand in the water, in the world's plane.
    static std::vector<Outline> Footprints(const Engine::GameObject& land, Engine::LayerMask solid);

    /// Charts the land of these footprints for ships up to `shipLength` long.
    ShoreNotches(const std::vector<Outline>& footprints, float shipLength);

    /// Deepest first.
    const std::vector<Notch>& Found() const { return _notches; }

    /// Whether the ship can turn round at this point, clear of all the land charted.
    bool CanTurnAt(Engine::Vector2 point) const;

    /// Convex outlines that together cover every notch, reaching only a little way over the water around it.
    std::vector<Outline> Fill() const;

private:
    struct Cells {
        size_t column0, row0, column1, row1; ///< Half open.
    };

    size_t Index(size_t column, size_t row) const { return row * _columns + column; }
    Engine::Vector2 Corner(size_t column, size_t row) const;
    Engine::Vector2 Centre(size_t index) const;
    void Chart(const std::vector<Outline>& footprints, float turningRadius);
    void FindNotches(float turningRadius);
    /// Whether a cell lies within the overreach of a cell of any notch.
    bool IsNearNotch(size_t column, size_t row) const;
    void Cover(std::vector<Outline>& pieces, int notch, Cells area) const;

    Engine::Vector2 _origin;
    size_t _columns = 0;
    size_t _rows = 0;
    std::vector<bool> _isLand;
    std::vector<bool> _canTurn;
    std::vector<int> _notchOf; ///< Which of the notches each cell lies in, or -1.
    std::vector<Cells> _extents;
    std::vector<Notch> _notches;
};

/// Closes the notches of a sea's land for the longest ship of all, with prisms of the shoal layer that hulls meet and
/// nothing else does, and that nobody sees, under a child "Notches" of `land`. Each land is charted once a run.
void CloseShoreNotches(Engine::GameObject& land);

} // namespace Content
