/*
 * Hands out blocks of at least kMinBytes by moving a pointer through one large mapping. A Scope
 * maps an arena and makes it the current one of its thread; allocate carves from that arena, while
 * release finds a block's arena by address, so a block may come back from another thread or after
 * its scope has ended. Space given back is not reused: blocks are just counted, and the mapping
 * goes once the scope is closed and the count is zero.
 */
#include "board/BulkArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace quillon {
namespace {

constexpr size_t kHugePage = size_t(2) << 20;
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

}  // namespace

BulkArena::BulkArena(char* base, size_t mapped, char* first, size_t capacity)
    : base_(base), mapped_(mapped), next_(first), end_(first + capacity) {}

BulkArena::~BulkArena() {
    munmap(base_, mapped_);
}

BulkArena::Scope::Scope(size_t capacity) : arena_(nullptr), previous_(current) {
    // Room to start on a huge-page boundary; whole huge pages, so none is shared with others.
    const size_t length = (std::max(capacity, kHugePage) + kHugePage - 1) & ~(kHugePage - 1);
    void* p = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return;  // blocks then come the usual way
    auto* base = static_cast<char*>(p);
    const auto start = reinterpret_cast<uintptr_t>(base);
    // Rounds up to the next 2 MiB boundary: a start 1 MiB past one moves on by 1 MiB. The extra
    // huge page in the mapping leaves room for this.
    char* first = base + (((start + kHugePage - 1) & ~(kHugePage - 1)) - start);
    madvise(first, length, MADV_HUGEPAGE);
    arena_ = new BulkArena(base, length + kHugePage, first, length);
    const std::lock_guard lock(registryLock());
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
    // Keeps next_ on a 64-byte boundary: 100 bytes take 128. A size that wraps in the rounding
    // comes out smaller than bytes and gets nullptr.
    const size_t need = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (need < bytes || size_t(a->end_ - a->next_) < need) return nullptr;
    const std::lock_guard lock(registryLock());
    void* p = a->next_;
    a->next_ += need;
    ++a->blocks_;
    return p;
}

// Walks the registry, so the caller must hold registryLock().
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

// Needs registryLock() held. It may delete this, so callers must not touch the arena afterwards.
void BulkArena::endIfDone() {
    if (open_ || blocks_ > 0) return;
    auto& arenas = registry();
    arenas.erase(std::find(arenas.begin(), arenas.end(), this));
    delete this;
}

}  // namespace quillon
