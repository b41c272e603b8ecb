#include "Engine/Physics/Detail/BulletMemory.h"

#include "Engine/Scene/PerRun.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace Engine::Detail {

namespace {

constexpr size_t PageBytes = 16 * 1024;
constexpr size_t ExpectedPages = 256;
/// A size class that runs dry takes as many pages again as it has, up to this many at once: a scene's colliders
/// then leave about as many blocks spare, for what opens in play.
constexpr size_t MostPagesAtOnce = 8;

} // namespace

BulletMemory::BulletMemory() {
    _pages.reserve(ExpectedPages);
    btAlignedAllocSetCustom(&Allocate, &Free);
}

BulletMemory::~BulletMemory() {
    btAlignedAllocSetCustom(nullptr, nullptr);
    for (void* page : _pages) {
        operator delete(page);
    }
}

void* BulletMemory::Allocate(size_t size) {
    const size_t sizeClass = std::bit_width(size);
    BulletMemory& memory = PerRun<BulletMemory>();
    Header*& free = memory._freeBlocks[sizeClass];
    if (free == nullptr) {
        // A large block gets a page of its own.
        constexpr size_t align = alignof(Header);
        const size_t blockBytes = (sizeof(Header) + (size_t{1} << sizeClass) + align - 1) / align * align;
        size_t& pagesOfClass = memory._pagesByClass[sizeClass];
        const size_t pages = std::clamp<size_t>(pagesOfClass, 1, MostPagesAtOnce);
        pagesOfClass += pages;
        const size_t count = std::max<size_t>(PageBytes / blockBytes, 1) * pages;
        auto* const page = static_cast<std::byte*>(::operator new(blockBytes* count));
        memory._pages.push_back(page);
        for (size_t index = count; index-- > 0;) {
            free = new (page + index * blockBytes) Header{free, sizeClass};
        }
    }
    return std::exchange(free, free->nextFree) + 1;
}

void BulletMemory::Free(void* memory) {
    Header* const block = static_cast<Header*>(memory) - 1;
    block->nextFree = std::exchange(PerRun<BulletMemory>()._freeBlocks[block->sizeClass], block);
}

} // namespace Engine::Detail
