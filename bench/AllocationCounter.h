#pragma once

// Counts heap allocations made by this process, so a benchmark can report
// how many one iteration makes.

#include <cstdint>

namespace kelvaro::bench {

uint64_t AllocationCount();

}  // namespace kelvaro::bench
