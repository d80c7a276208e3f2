#pragma once
// The bytes the heap holds in live allocations: under AddressSanitizer its allocator's count
// (what it keeps of freed memory in quarantine is not counted, as the resident size would
// count it), else malloc's.

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_HEAP_BYTES_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_HEAP_BYTES_ASAN 1
#endif

#ifdef ZV_HEAP_BYTES_ASAN
// The sanitizer's allocator count (gcc ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

inline std::size_t HeapBytesInUse()
{
#ifdef ZV_HEAP_BYTES_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
