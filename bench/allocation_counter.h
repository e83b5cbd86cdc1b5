#pragma once

#include <cstdint>

namespace Bench {

/// Heap allocations made through `operator new` by the calling thread since it started. Linking this file's
/// program replaces the global `operator new` for the whole process with one that counts.
uint64_t allocationCount();

}  // namespace Bench
