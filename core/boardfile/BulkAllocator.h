#pragma once
// An allocator for the large columns of a board table. Page faults are costly where this runs
// (virtual machines), and a 200,000-row table touched page by page took thousands of them. While
// a read has a BulkArena open, blocks come from it. Otherwise blocks of 2 MiB and more get their
// own mapping with transparent huge pages asked for, blocks of 64 KiB and more a mapping
// populated in one call, smaller ones come from the heap. Elements are default-initialised (no
// zero fill before they are written).
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "boardfile/BulkArena.h"

namespace quillon {

template <typename T>
struct BulkAllocator {
    using value_type = T;
    static constexpr size_t kBulkBytes = size_t(64) << 10;
    static constexpr size_t kHugePage = size_t(2) << 20;

    BulkAllocator() = default;
    template <typename U>
    BulkAllocator(const BulkAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (void* p = BulkArena::allocate(bytes)) return static_cast<T*>(p);
        if (bytes < kBulkBytes) return std::allocator<T>().allocate(n);
        if (bytes < kHugePage) {
            void* p = mmap(nullptr, roundUp(bytes), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p == MAP_FAILED) throw std::bad_alloc();
            return static_cast<T*>(p);
        }
        // Mapped with room to start on a huge-page boundary; the slack is given back.
        const size_t length = bytes + kHugePage;
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<uintptr_t>(p);
        const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) munmap(p, aligned - start);
        const uintptr_t end = aligned + roundUp(bytes);
        if (start + length > end) munmap(reinterpret_cast<void*>(end), start + length - end);
        madvise(reinterpret_cast<void*>(aligned), roundUp(bytes), MADV_HUGEPAGE);
        return reinterpret_cast<T*>(aligned);
    }
    void deallocate(T* p, size_t n) {
        if (BulkArena::release(p)) return;
        const size_t bytes = n * sizeof(T);
        if (bytes < kBulkBytes) return std::allocator<T>().deallocate(p, n);
        munmap(p, roundUp(bytes));
    }
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    // GCC 12 at -O3 sees through the mmap branch and warns of a write past a one-byte region
    // that cannot happen: allocate() always returns room for n elements.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    template <typename U>
    bool operator==(const BulkAllocator<U>&) const {
        return true;
    }

private:
    static size_t roundUp(size_t bytes) { return (bytes + 4095) & ~size_t(4095); }
};

template <typename T>
using BulkVector = std::vector<T, BulkAllocator<T>>;

}  // namespace quillon
