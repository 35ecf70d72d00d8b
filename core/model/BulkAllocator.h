#pragma once
// The allocator of a load's large arrays: the columns of a board table and the places and infos
// of a board's records. Where this runs (virtual machines), making memory present a 4 KiB page
// at a time is slow: a 200,000-pin board's columns, touched page by page, took thousands of page
// faults, and a load in a fresh process took a fifth longer than with this allocator. Blocks of
// 1 MiB and more get a mapping of their own on transparent huge pages, rounded up to whole huge
// pages (so at most twice their size: 512 pages for the cost of a few), blocks of 64 KiB and
// more a mapping made present in one call; smaller ones come from the heap. Every block goes
// back when its array goes; nothing is kept for the next load.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace quillon {

template <typename T>
struct BulkAllocator {
    using value_type = T;
    static constexpr size_t kBulkBytes = size_t(64) << 10;
    static constexpr size_t kHugeBytes = size_t(1) << 20;
    static constexpr size_t kHugePage = size_t(2) << 20;

    BulkAllocator() = default;
    template <typename U>
    BulkAllocator(const BulkAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kBulkBytes) return std::allocator<T>().allocate(n);
        if (bytes < kHugeBytes) {
            void* p = mmap(nullptr, mappedBytes(bytes), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p == MAP_FAILED) throw std::bad_alloc();
            return static_cast<T*>(p);
        }
        // Mapped with room to start on a huge-page boundary; the slack is given back.
        const size_t size = mappedBytes(bytes);
        const size_t length = size + kHugePage;
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto start = reinterpret_cast<uintptr_t>(p);
        const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) munmap(p, aligned - start);
        const uintptr_t end = aligned + size;
        if (start + length > end) munmap(reinterpret_cast<void*>(end), start + length - end);
        madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
        return reinterpret_cast<T*>(aligned);
    }
    void deallocate(T* p, size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < kBulkBytes) return std::allocator<T>().deallocate(p, n);
        munmap(p, mappedBytes(bytes));
    }
    template <typename U>
    bool operator==(const BulkAllocator<U>&) const {
        return true;
    }

private:
    // What a block of that many bytes maps: whole huge pages, or whole 4 KiB pages.
    static size_t mappedBytes(size_t bytes) {
        const size_t page = bytes < kHugeBytes ? size_t(4096) : kHugePage;
        return (bytes + page - 1) & ~(page - 1);
    }
};

template <typename T>
using BulkVector = std::vector<T, BulkAllocator<T>>;

}  // namespace quillon
