#pragma once

#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Under a sanitizer the allocator is the sanitizer's own, and what malloc reports says nothing about
// the program; the sanitizer's leak check covers those builds instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TERVO_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define TERVO_TEST_SANITIZED 1
#endif
#endif

namespace tervo::test {

// Whether heapInUse() measures anything in this build.
constexpr bool heapMeasurable()
{
#if defined(TERVO_TEST_SANITIZED) || !defined(__GLIBC__) || __GLIBC__ < 2 ||                                 \
    (__GLIBC__ == 2 && __GLIBC_MINOR__ < 33)
    return false;
#else
    return true;
#endif
}

// The bytes the program holds on the heap now, the large blocks malloc maps separately included (a
// window's backing store is one of those). 0 where heapMeasurable() is false.
inline std::size_t heapInUse()
{
#if defined(TERVO_TEST_SANITIZED) || !defined(__GLIBC__) || __GLIBC__ < 2 ||                                 \
    (__GLIBC__ == 2 && __GLIBC_MINOR__ < 33)
    return 0;
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace tervo::test
