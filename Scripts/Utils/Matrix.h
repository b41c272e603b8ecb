#pragma once

#include "Engine/Core/Enum.h"

#include <array>

namespace Utils {

/// A square table whose rows and columns are the values of an enum that counts from 0.
template <class Index, class Cell>
struct Matrix {
    static constexpr size_t Size = Engine::EnumCount<Index>;

    std::array<Cell, Size * Size> data{}; ///< Row by row.

    Cell& operator()(Index row, Index column) { return data[IndexOf(row, column)]; }
    Cell operator()(Index row, Index column) const { return data[IndexOf(row, column)]; }

    static size_t IndexOf(Index row, Index column) {
        return Size * static_cast<size_t>(row) + static_cast<size_t>(column);
    }
};

} // namespace Utils
