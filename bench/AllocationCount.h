#pragma once

#include <cstddef>

/// How often this program has called `operator new` so far, for objects of the engine's pool too.
std::size_t AllocationCount();
