/*
 * Replaces the program's global `operator new` and `operator delete` so that each successful
 * allocation adds one to a counter, which is reported together with the pool's own tally.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

#include "engine/core/SmallObjectPool.h"

namespace {

std::size_t count = 0;

void* Counted(void* memory) {
    // `operator new` must not return null, so running out of memory ends the program here.
    if (!memory) std::abort();
    ++count;
    return memory;
}

}  // namespace

std::size_t AllocationCount() {
    return count + Engine::SmallObjectPool::PooledAllocations();
}

void* operator new(std::size_t size) {
    return Counted(std::malloc(size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
