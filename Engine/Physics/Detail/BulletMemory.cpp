#include "Engine/Physics/Detail/BulletMemory.h"

#include "Engine/Scene/PerRun.h"

#include <LinearMath/btAlignedAllocator.h>

#include <bit>
#include <new>
#include <utility>

namespace Engine::Detail {

BulletMemory::BulletMemory() {
    btAlignedAllocSetCustom(&Allocate, &Free);
}

BulletMemory::~BulletMemory() {
    btAlignedAllocSetCustom(nullptr, nullptr);
    for (Header* block : _freeBlocks) {
        while (block != nullptr) {
            operator delete(std::exchange(block, block->nextFree));
        }
    }
}

void* BulletMemory::Allocate(size_t size) {
    const size_t sizeClass = std::bit_width(size);
    Header*& free = PerRun<BulletMemory>()._freeBlocks[sizeClass];
    if (free != nullptr) {
        return std::exchange(free, free->nextFree) + 1;
    }
    return new (operator new(sizeof(Header) + (size_t{1} << sizeClass))) Header{nullptr, sizeClass} + 1;
}

void BulletMemory::Free(void* memory) {
    Header* const block = static_cast<Header*>(memory) - 1;
    block->nextFree = std::exchange(PerRun<BulletMemory>()._freeBlocks[block->sizeClass], block);
}

} // namespace Engine::Detail
