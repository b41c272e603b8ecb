#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Engine::Detail {

/// Bullet's allocator for the length of a run. Bullet asks for small blocks whenever a collider appears or two come
/// near each other; this hands the freed ones out again, so that a battle in full swing never touches the heap. New
/// small blocks come in runs of pages that double, so that the first colliders of a thing that opens in play, such as
/// a whirlpool, find them ready.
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
    std::array<size_t, 64> _pagesByClass{};
    std::vector<void*> _pages; ///< Each holds blocks of one size class.
};

} // namespace Engine::Detail
