#include "Engine/Physics/Detail/BulletMemory.h"

#include "Engine/Scene/PerRun.h"

#include <LinearMath/btAlignedAllocator.h>

#include <bit>
#include <new>
#include <utility>

namespace Engine::Detail {

namespace {

constexpr size_t PageBytes = 16 * 1024;
constexpr size_t ExpectedPages = 256;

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
        const size_t count = std::max<size_t>(PageBytes / blockBytes, 1);
        const size_t pageBytes = blockBytes * count;
        auto* const page = static_cast<std::byte*>(::operator new(pageBytes));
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
