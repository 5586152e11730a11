#include "engine/core/SmallObjectPool.h"

#include <array>
#include <new>

namespace Engine {

namespace {

// With AddressSanitizer each object keeps its own allocation, so that a use after freeing is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
constexpr bool Pooled = !__has_feature(address_sanitizer);
#else
constexpr bool Pooled = true;
#endif

constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t BlockBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* Next;
};

std::array<FreeSlot*, SmallObjectPool::Largest / Granule> freeSlots{};

std::size_t SizeClass(std::size_t size) {
    return (size - 1) / Granule;
}

/// Lays a new block out as free slots, the lowest address first.
void AddBlock(FreeSlot*& free, std::size_t slotBytes) {
    auto* block = static_cast<std::byte*>(::operator new(BlockBytes));
    for (std::size_t slot = BlockBytes / slotBytes; slot-- > 0;) {
        free = new (block + slot * slotBytes) FreeSlot{free};
    }
}

}  // namespace

void* SmallObjectPool::Allocate(std::size_t size) {
    if (!Pooled || size == 0 || size > Largest) return ::operator new(size);
    const std::size_t sizeClass = SizeClass(size);
    FreeSlot*& free = freeSlots[sizeClass];
    if (!free) AddBlock(free, (sizeClass + 1) * Granule);
    FreeSlot* slot = free;
    free = slot->Next;
    ++_pooledAllocations;
    return slot;
}

void SmallObjectPool::Free(void* memory, std::size_t size) {
    if (!memory) return;
    if (!Pooled || size == 0 || size > Largest) return ::operator delete(memory);
    FreeSlot*& free = freeSlots[SizeClass(size)];
    free = new (memory) FreeSlot{free};
}

}  // namespace Engine
