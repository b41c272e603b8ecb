#pragma once

#include <cstddef>

namespace Allocations {

/// Counts the calls of operator new that this thread makes from its construction on.
class Counter {
public:
    Counter();

    size_t Count() const;

private:
    size_t _atStart;
};

} // namespace Allocations
