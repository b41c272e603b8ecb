#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

enum class LayoutAxis { Row, Column };

/// Lines its children up from left to right, or from top to bottom.
class LinearLayout final : public LayoutGroup {
public:
    LayoutAxis axis = LayoutAxis::Column;
    float spacing = 0.0f;

    /// Makes every child as wide as the column, or as high as the row.
    bool stretchAcross = false;

    Vector2 ContentSize() const override;

private:
    struct Totals {
        float fixedLength = 0.0f; ///< With the spacing.
        float grow = 0.0f;
        float thickness = 0.0f;
    };

    void Apply() override;
    Totals Sum() const;

    /// Turns (x, y) into (along, across), and back.
    Vector2 Orient(Vector2 vector) const { return axis == LayoutAxis::Row ? vector : Vector2{vector.y, vector.x}; }
};

} // namespace Engine
