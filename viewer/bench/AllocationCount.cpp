/*
 * Replaces malloc, calloc, realloc, and operator new and delete in their plain, array, nothrow and
 * aligned forms. Each replacement adds one to an atomic counter per allocation and hands the work
 * to glibc's own allocator entry points. Between StartAllocationShares and StopAllocationShares,
 * each counted allocation also walks its thread's stack. It finds the first address outside the C
 * and C++ runtimes and charges the allocation to the loaded object whose executable segment holds
 * that address. Start records those segments and zeroes the shares before it turns sharing on.
 */
#include "viewer/bench/AllocationCount.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

extern "C" {
// Calling glibc's own entry points, rather than malloc, keeps the replacements below from calling
// themselves.
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {

std::atomic<long> gAllocations{0};

// RuntimeCode must stay last, because gShares has one slot for each owner before it. An allocation
// whose callers are all runtime code is counted as OtherCode.
enum TOwner { OwnCode, QtCode, OtherCode, RuntimeCode };

struct TCodeRange {
  std::uintptr_t Begin, End;
  TOwner Owner;
};

// The loaded code, read before a share count starts; allocating threads only read it while one runs.
constexpr int MaxRanges = 512;
TCodeRange gRanges[MaxRanges];
int gRangeCount = 0;
std::atomic<bool> gSharing{false};
std::atomic<long> gShares[RuntimeCode];
// Set while a thread walks its stack. backtrace can allocate, and that nested allocation is then
// counted but not shared, instead of starting another walk.
thread_local bool tWalking = false;

TOwner OwnerOf(const char *path)
{
  if (!*path)  // the program itself
    return OwnCode;
  const char *slash = std::strrchr(path, '/');
  const char *name = slash ? slash + 1 : path;
  // A prefix match on the file name, so "libc.so.6" is runtime code and "libQt6Core.so.6" below is
  // Qt's.
  for (const char *runtime : {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so", "ld-linux"})
    if (std::strncmp(name, runtime, std::strlen(runtime)) == 0)
      return RuntimeCode;
  return std::strncmp(name, "libQt6", 6) == 0 ? QtCode : OtherCode;
}

int AddCodeRanges(dl_phdr_info *info, size_t, void *)
{
  // Segments past the 512th are not recorded, and their addresses fall to OtherCode in OwnerAt.
  for (int i = 0; i < info->dlpi_phnum && gRangeCount < MaxRanges; ++i) {
    const ElfW(Phdr) &segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X))
      continue;
    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    gRanges[gRangeCount++] = {begin, begin + segment.p_memsz, OwnerOf(info->dlpi_name)};
  }
  return 0;
}

TOwner OwnerAt(const void *code)
{
  const auto at = reinterpret_cast<std::uintptr_t>(code);
  for (int i = 0; i < gRangeCount; ++i)
    if (at >= gRanges[i].Begin && at < gRanges[i].End)
      return gRanges[i].Owner;
  return OtherCode;
}

// The first caller outside the runtimes, from the code that called the allocation on.
void Share(const void *caller)
{
  if (!gSharing.load(std::memory_order_relaxed) || tWalking)
    return;
  tWalking = true;
  void *frames[48];
  const int depth = backtrace(frames, 48);
  int at = 0;
  // Skips the frames of the allocator and of this function. When the caller's address is not
  // found, at reaches depth and only the caller decides.
  while (at < depth && frames[at] != caller)
    ++at;
  TOwner owner = OwnerAt(caller);
  // If strdup inside libc calls malloc, the caller is runtime code, so the walk moves outward to
  // whoever called strdup.
  for (int i = at + 1; owner == RuntimeCode && i < depth; ++i)
    owner = OwnerAt(frames[i]);
  gShares[owner == RuntimeCode ? OtherCode : owner].fetch_add(1, std::memory_order_relaxed);
  tWalking = false;
}

void Count(const void *caller)
{
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Share(caller);
}

void *New(std::size_t size, const void *caller)
{
  Count(caller);
  // A zero size still takes one byte, so each new returns a distinct non-null block.
  return __libc_malloc(size ? size : 1);
}

void *NewAligned(std::size_t size, std::align_val_t alignment, const void *caller)
{
  Count(caller);
  return __libc_memalign(std::size_t(alignment), size ? size : 1);
}

void *OrThrow(void *p)
{
  if (!p)
    throw std::bad_alloc();
  return p;
}

}  // namespace

long AllocationsSoFar()
{
  return gAllocations.load();
}

void StartAllocationShares()
{
  // Its first call loads the unwinder, allocating.
  void *frame[1];
  // Done before the range scan so that the unwinder's library is among the ranges, and before
  // sharing starts so that its allocations are not walked.
  backtrace(frame, 1);
  gRangeCount = 0;
  dl_iterate_phdr(AddCodeRanges, nullptr);
  for (std::atomic<long> &share : gShares)
    share = 0;
  // Set last, because allocating threads read the ranges and shares as soon as they see it.
  gSharing = true;
}

TAllocationShares StopAllocationShares()
{
  gSharing = false;
  return {gShares[OwnCode].load(), gShares[QtCode].load(), gShares[OtherCode].load()};
}

extern "C" {

void *malloc(size_t size)
{
  Count(__builtin_return_address(0));
  return __libc_malloc(size);
}

void *calloc(size_t count, size_t size)
{
  Count(__builtin_return_address(0));
  return __libc_calloc(count, size);
}

void *realloc(void *p, size_t size)
{
  Count(__builtin_return_address(0));
  return __libc_realloc(p, size);
}

void free(void *p)
{
  __libc_free(p);
}
}

// Each form passes its own return address on, so the share is decided by the code that called new,
// not by New.
void *operator new(std::size_t size)
{
  return OrThrow(New(size, __builtin_return_address(0)));
}
void *operator new[](std::size_t size)
{
  return OrThrow(New(size, __builtin_return_address(0)));
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
  return New(size, __builtin_return_address(0));
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
  return New(size, __builtin_return_address(0));
}
void *operator new(std::size_t size, std::align_val_t alignment)
{
  return OrThrow(NewAligned(size, alignment, __builtin_return_address(0)));
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
  return OrThrow(NewAligned(size, alignment, __builtin_return_address(0)));
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
  return NewAligned(size, alignment, __builtin_return_address(0));
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
  return NewAligned(size, alignment, __builtin_return_address(0));
}
void operator delete(void *p) noexcept
{
  // Every delete form ends in the replacement free above, which gives each block back to glibc
  // however it was taken.
  std::free(p);
}
void operator delete[](void *p) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept
{
  std::free(p);
}
void operator delete(void *p, std::align_val_t, const std::nothrow_t &) noexcept
{
  std::free(p);
}
void operator delete[](void *p, std::align_val_t, const std::nothrow_t &) noexcept
{
  std::free(p);
}
