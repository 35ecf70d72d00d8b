#pragma once
// An allocator for the large columns of a board table. Blocks of 1 MiB and more get their own
// mapping with transparent huge pages asked for: filling a column of a 200,000-row table then
// takes a few page faults instead of thousands, which matters where faults are costly (virtual
// machines). Smaller blocks come from the ordinary heap.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace quillon {

template <typename T>
struct BulkAllocator {
    using value_type = T;
    static constexpr size_t kBulkBytes = size_t(1) << 20;
    static constexpr size_t kHugePage = size_t(2) << 20;

    BulkAllocator() = default;
    template <typename U>
    BulkAllocator(const BulkAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kBulkBytes) return std::allocator<T>().allocate(n);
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
        const size_t bytes = n * sizeof(T);
        if (bytes < kBulkBytes) return std::allocator<T>().deallocate(p, n);
        munmap(p, roundUp(bytes));
    }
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
