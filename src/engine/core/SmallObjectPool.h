#pragma once

#include <cstddef>

namespace Engine {

/// Memory for small objects of one size, kept side by side in large blocks: objects made one after another are read
/// one after another, so that a loop over many costs as much per object as a loop over a few. Freed memory waits for
/// the next object of its size and is never given back. For the engine's one thread only.
class SmallObjectPool {
public:
    static constexpr std::size_t Largest = 512;

    /// Anything larger than `Largest` comes from, and goes back to, the global heap.
    static void* Allocate(std::size_t size);
    /// `size` must be the one that the memory was allocated with.
    static void Free(void* memory, std::size_t size);

    /// How many allocations it has served from its own blocks rather than from the heap, for the benchmarks' count.
    static std::size_t PooledAllocations() { return _pooledAllocations; }

private:
    static inline std::size_t _pooledAllocations = 0;
};

}  // namespace Engine
