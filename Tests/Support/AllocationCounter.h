#pragma once

#include <cstddef>

namespace Tests {

/// Counts the calls of operator new that this thread makes from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    size_t Count() const;

private:
    size_t _atStart;
};

} // namespace Tests
