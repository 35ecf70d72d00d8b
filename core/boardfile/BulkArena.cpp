/*
 * Hands out blocks by moving a pointer through one mapping, which is unmapped or kept as a whole.
 * A Scope maps an arena or takes the spare, registers it and makes it its thread's current one,
 * from which allocate carves. release finds the arena by address, so another thread can give a
 * block back. An arena ends once its scope is closed and its count of blocks is zero, whichever
 * comes last. One lock guards the registry, the spare and these counts.
 */
#include "boardfile/BulkArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quillon {
namespace {

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kPage = 4096;
constexpr size_t kAlign = 64;

// Every mapped arena, so that a block given back finds its own by address.
std::mutex& registryLock() {
    static std::mutex lock;
    return lock;
}
std::vector<BulkArena*>& registry() {
    static std::vector<BulkArena*> arenas;
    return arenas;
}
thread_local BulkArena* current = nullptr;
BulkArena* spare = nullptr;  // under the registry's lock

}  // namespace

BulkArena::BulkArena(char* base, size_t mapped, char* first, size_t capacity, Pages pages)
    : base_(base),
      mapped_(mapped),
      next_(first),
      end_(first + capacity),
      pages_(pages),
      present_(first) {}

BulkArena::~BulkArena() {
    munmap(base_, mapped_);
}

BulkArena::Scope::Scope(size_t capacity, Pages pages) : arena_(nullptr), previous_(current) {
    const bool huge = pages == Pages::Huge;
    // Huge: room to start on a huge-page boundary, and whole huge pages, so that none is shared
    // with other memory.
    const size_t unit = huge ? kHugePage : kPage;
    // Rounds up to whole units, at least one: small pages turn 10,000 bytes into 12,288, huge
    // pages turn 3 MiB into 4 MiB.
    const size_t length = (std::max(capacity, unit) + unit - 1) & ~(unit - 1);
    const std::lock_guard lock(registryLock());
    // A spare has no blocks left, so only next_ and open_ are reset; present_ stays, which saves
    // the reused pages another madvise.
    if (spare && !huge && size_t(spare->end_ - spare->base_) >= length) {
        arena_ = spare;  // its pages already written
        spare = nullptr;
        arena_->next_ = arena_->base_;
        arena_->open_ = true;
    } else {
        const size_t slack = huge ? kHugePage : 0;
        void* p = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        // On failure current stays as it was, so an enclosing scope's arena goes on serving.
        if (p == MAP_FAILED) return;  // blocks then come the usual way
        auto* base = static_cast<char*>(p);
        char* first = base;
        if (huge) {
            const auto start = reinterpret_cast<uintptr_t>(base);
            // A mapping at 5 MiB gets its first block at 6 MiB; base_ keeps the true start for
            // munmap.
            first = base + (((start + kHugePage - 1) & ~(kHugePage - 1)) - start);
            madvise(first, length, MADV_HUGEPAGE);
        }
        arena_ = new BulkArena(base, length + slack, first, length, pages);
    }
    registry().push_back(arena_);
    current = arena_;
}

BulkArena::Scope::~Scope() {
    current = previous_;
    if (!arena_) return;
    const std::lock_guard lock(registryLock());
    arena_->open_ = false;
    arena_->endIfDone();
}

void* BulkArena::allocate(size_t bytes) {
    BulkArena* a = current;
    if (!a || bytes < kMinBytes) return nullptr;
    const size_t need = (bytes + kAlign - 1) & ~(kAlign - 1);
    // The first test catches a size that wrapped round to a small one when rounded up.
    if (need < bytes || size_t(a->end_ - a->next_) < need) return nullptr;
    const std::lock_guard lock(registryLock());
    char* p = a->next_;
    a->next_ += need;
    ++a->blocks_;
    // A first block of 5,056 bytes makes 8,192 present; a next one that ends at 9,152 adds just
    // the third page.
    if (a->pages_ == Pages::Small && a->next_ > a->present_) {
        // Present in one call: faulting the pages in one by one costs several times as much.
        char* const to = a->base_ + ((size_t(a->next_ - a->base_) + kPage - 1) & ~(kPage - 1));
        madvise(a->present_, size_t(to - a->present_), MADV_POPULATE_WRITE);
        a->present_ = to;
    }
    return p;
}

BulkArena* BulkArena::holding(const void* p) {
    const auto* c = static_cast<const char*>(p);
    for (BulkArena* a : registry())
        if (c >= a->base_ && c < a->base_ + a->mapped_) return a;
    return nullptr;
}

bool BulkArena::release(void* p) {
    const std::lock_guard lock(registryLock());
    BulkArena* a = holding(p);
    if (!a) return false;
    --a->blocks_;
    a->endIfDone();
    return true;
}

bool BulkArena::owns(const void* p) {
    const std::lock_guard lock(registryLock());
    return holding(p) != nullptr;
}

size_t BulkArena::live() {
    const std::lock_guard lock(registryLock());
    return registry().size();
}

size_t BulkArena::spareBytes() {
    const std::lock_guard lock(registryLock());
    return spare ? size_t(spare->present_ - spare->base_) : 0;
}

void BulkArena::dropSpare() {
    const std::lock_guard lock(registryLock());
    delete spare;
    spare = nullptr;
}

void BulkArena::endIfDone() {
    if (open_ || blocks_ > 0) return;
    auto& arenas = registry();
    // The arena leaves the registry even when it is kept, so live() does not count the spare.
    arenas.erase(std::find(arenas.begin(), arenas.end(), this));
    if (pages_ == Pages::Small && mapped_ <= kSpareMaxBytes) {
        delete spare;  // only the latest is kept
        spare = this;
        return;
    }
    delete this;
}

}  // namespace quillon
