#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// What lines and trails share: a band through points. Its u runs from 0 at the first point to 1 at the last, its v
/// across it, and aExtra.x is the distance along it in world units.
class Ribbon : public Drawable {
public:
    enum class Facing { Camera, Up };

    float width = 1.0f;                             ///< In world units, whatever the object's scale.
    Curve widthAlongLength = Curve::Constant(1.0f); ///< A factor, by u.
    Color color = Color::White;
    Gradient colorAlongLength; ///< Times the colour.
    Sprite sprite;
    Facing facing = Facing::Camera;

protected:
    using Drawable::Drawable;

    struct Knot {
        Vector3 position;
        float u = 0.0f;
    };

    /// An empty list to fill for SubmitKnots, whose memory all ribbons share.
    static std::vector<Knot>& BeginKnots();
    void SubmitKnots(DrawList& list, std::span<const Knot> knots, bool isClosed) const;
};

} // namespace Engine
