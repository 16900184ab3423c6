// Heap allocation counts of this process, kept by alloc_count.cpp, which
// replaces malloc and its family and the global operator new and delete.
#pragma once

#include <cstdint>

namespace mwbench {

struct alloc_counts {
  std::uint64_t mallocs;  // malloc, calloc, realloc, memalign and the like
  std::uint64_t news;     // global operator new, any form (also counted in mallocs)
  std::uint64_t frees;    // free with a pointer, operator delete
  std::uint64_t bytes;    // bytes asked for in all
};

alloc_counts alloc_now();

}  // namespace mwbench
