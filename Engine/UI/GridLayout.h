#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Gives its children one size, and sets them in rows from the top left. A short last row follows the alignment.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int columns = 0; ///< 0 for as many as fit.

    Vector2 ContentSize() const override;

private:
    void Apply() override;
    int ItemCount() const;
    int ColumnCount() const;
    Vector2 BlockSize(int columnCount, int rowCount) const;
};

} // namespace Engine
