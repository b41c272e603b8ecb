#pragma once

#include <array>
#include <cstddef>

namespace Engine::Detail {

/// Bullet's allocator for the length of a run. Bullet asks for small blocks whenever a collider appears or two come
/// near each other; this hands the freed ones out again, so that a battle in full swing never touches the heap.
class BulletMemory {
public:
    BulletMemory();
    BulletMemory(const BulletMemory&) = delete;
    ~BulletMemory();

private:
    /// Precedes every block.
    struct alignas(16) Header {
        Header* nextFree;
        size_t sizeClass;
    };

    static void* Allocate(size_t size);
    static void Free(void* memory);

    std::array<Header*, 64> _freeBlocks{}; ///< By size class: a block holds 2 to that power bytes.
};

} // namespace Engine::Detail
