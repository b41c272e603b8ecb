/*
 * Replaces the global operators new and delete with malloc and free, and adds one to a tally of
 * the calling thread at each allocation. A Counter notes the tally when it is built and subtracts
 * that later; as the tally is never reset, counters can overlap.
 */
#include "Tools/Allocations/Counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_allocations = 0;

void* Allocate(size_t size) noexcept {
    ++t_allocations;
    // malloc may return null for zero bytes, which operator new would take for a failure and
    // throw.
    return std::malloc(size > 0 ? size : 1);
}

} // namespace

namespace Allocations {

Counter::Counter() : _atStart(t_allocations) {}

// Call this on the thread that built the counter, since it reads the calling thread's tally.
size_t Counter::Count() const {
    return t_allocations - _atStart;
}

} // namespace Allocations

// Every form that can free another's memory is replaced, or the address sanitizer would see mismatched pairs.
void* operator new(size_t size) {
    void* const memory = Allocate(size);
    return memory != nullptr ? memory : throw std::bad_alloc();
}

void* operator new[](size_t size) {
    // Forwarding counts the array once, in the single form.
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
