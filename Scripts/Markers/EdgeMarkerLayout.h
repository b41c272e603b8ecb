#pragma once

#include "Engine/Core/Rect.h"

#include <vector>

namespace Corvane::Markers {

/// Moves markers that stand on the edge of a frame along that edge until none covers another or any of the rectangles
/// that must stay clear, keeping each as near to where it stood as it can. All in one space, y up.
class EdgeMarkerLayout {
public:
    struct Item {
        Engine::Vector2 position; ///< On the frame's edge.
        Engine::Rect footprint;   ///< What it covers, about its position.
    };

    EdgeMarkerLayout(Engine::Rect frame, float gap) : _frame(frame), _gap(gap) {}

    /// The free place on the edge nearest to the item's, where it covers none of what is taken; the item then takes
    /// it. Place the items that should keep their places most firmly first. One that finds no free place anywhere on
    /// the edge stays where it was.
    Engine::Vector2 Place(const Item& item, std::vector<Engine::Rect>& taken) const;

    /// The way round the frame, anticlockwise from its lower left corner, and back.
    float Perimeter() const { return 2.0f * (_frame.width + _frame.height); }
    float ToEdge(Engine::Vector2 point) const;
    Engine::Vector2 FromEdge(float along) const;

private:
    Engine::Rect _frame;
    float _gap;
};

} // namespace Corvane::Markers
