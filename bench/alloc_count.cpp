// Counts every heap allocation of the process. Linked into a benchmark it
// counts in place; built as a shared library and preloaded into the real
// program (LD_PRELOAD) it also publishes the counts in a small file named by
// MWPATH_ALLOC_COUNTER, which the pty harness maps and reads while the
// program runs. The allocations themselves go to glibc's own allocator.
#include "alloc_count.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef MWPATH_ALLOC_SHARED
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

mwbench::alloc_counts early{};
// Where the counts live: here, or in the shared file once it is mapped.
mwbench::alloc_counts* counts = &early;

void count_alloc(std::size_t n) {
  __atomic_fetch_add(&counts->mallocs, 1, __ATOMIC_RELAXED);
  __atomic_fetch_add(&counts->bytes, n, __ATOMIC_RELAXED);
}

void count_free(void* p) {
  if (p != nullptr) __atomic_fetch_add(&counts->frees, 1, __ATOMIC_RELAXED);
}

#ifdef MWPATH_ALLOC_SHARED
// Runs before main; open and mmap do not allocate.
[[gnu::constructor]] void map_counter_file() {
  const char* name = std::getenv("MWPATH_ALLOC_COUNTER");
  if (name == nullptr || *name == '\0') return;
  int fd = ::open(name, O_RDWR | O_CREAT, 0600);
  if (fd < 0) return;
  if (::ftruncate(fd, sizeof(mwbench::alloc_counts)) != 0) {
    ::close(fd);
    return;
  }
  void* p =
      ::mmap(nullptr, sizeof(mwbench::alloc_counts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (p == MAP_FAILED) return;
  auto* shared = static_cast<mwbench::alloc_counts*>(p);
  *shared = early;
  counts = shared;
}
#endif

}  // namespace

namespace mwbench {

alloc_counts alloc_now() {
  alloc_counts c;
  __atomic_load(&counts->mallocs, &c.mallocs, __ATOMIC_RELAXED);
  __atomic_load(&counts->news, &c.news, __ATOMIC_RELAXED);
  __atomic_load(&counts->frees, &c.frees, __ATOMIC_RELAXED);
  __atomic_load(&counts->bytes, &c.bytes, __ATOMIC_RELAXED);
  return c;
}

}  // namespace mwbench

extern "C" {

void* malloc(std::size_t n) {
  count_alloc(n);
  return __libc_malloc(n);
}

void* calloc(std::size_t k, std::size_t n) {
  count_alloc(k * n);
  return __libc_calloc(k, n);
}

void* realloc(void* p, std::size_t n) {
  count_alloc(n);
  return __libc_realloc(p, n);
}

void* memalign(std::size_t align, std::size_t n) {
  count_alloc(n);
  return __libc_memalign(align, n);
}

void* aligned_alloc(std::size_t align, std::size_t n) {
  return memalign(align, n);
}

int posix_memalign(void** out, std::size_t align, std::size_t n) {
  void* p = memalign(align, n);
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}

void free(void* p) {
  count_free(p);
  __libc_free(p);
}

}  // extern "C"

// operator new is counted on its own too, so a C++ allocation can be told
// from one inside the C library or curses.
namespace {

void* counted_new(std::size_t n) {
  __atomic_fetch_add(&counts->news, 1, __ATOMIC_RELAXED);
  if (n == 0) n = 1;
  void* p = malloc(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* counted_new_aligned(std::size_t n, std::align_val_t a) {
  __atomic_fetch_add(&counts->news, 1, __ATOMIC_RELAXED);
  void* p = memalign(static_cast<std::size_t>(a), n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) {
  return counted_new(n);
}
void* operator new[](std::size_t n) {
  return counted_new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted_new(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted_new(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) {
  return counted_new_aligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return counted_new_aligned(n, a);
}
void operator delete(void* p) noexcept {
  free(p);
}
void operator delete[](void* p) noexcept {
  free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  free(p);
}
