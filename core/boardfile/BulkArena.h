#pragma once
// Memory for one read of a board file: the columns of its tables are carved one after another
// out of one mapping. Where this runs (virtual machines), making a 4 KiB page present costs
// ~1.7 us, and the first write to it some 5 us more: a 32,767-pin board's columns take some 900
// pages, which cost about as much as decoding them.
//
// A large read's arena lies on transparent huge pages, which hold 512 of them for the cost of a
// few. A small read's arena (where a mostly unused huge page would take more than twice the file)
// has 4 KiB pages, made present block by block as they are handed out; when its read is over it
// is kept, pages written, for the next small read (only one is kept, and only up to
// kSpareMaxBytes), so that opening another board does not pay for them again.
//
// While a Scope is open, BulkAllocator on that thread takes blocks of kMinBytes and more from
// its arena; a full arena (or none) leaves them to the usual way. A block given back is only
// counted: the arena's memory goes back in one piece (or is kept) when the scope has ended and
// its last block is given back, whichever thread does it.
#include <cstddef>

namespace quillon {

class BulkArena {
public:
    static constexpr size_t kMinBytes = 4096;
    static constexpr size_t kSpareMaxBytes = size_t(32) << 20;

    enum class Pages { Huge, Small };

    class Scope {
    public:
        explicit Scope(size_t capacity, Pages pages = Pages::Huge);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        BulkArena* arena_;
        BulkArena* previous_;
    };

    // A block of at least bytes from the arena of this thread's open scope, 64-byte aligned;
    // null when there is none, the block is small or the arena is full.
    static void* allocate(size_t bytes);
    // Gives back p if it came from an arena; false, doing nothing, if it did not.
    static bool release(void* p);
    // Whether p lies in an arena's memory, and how many arenas are still mapped (for tests).
    static bool owns(const void* p);
    static size_t live();
    // The bytes of the small arena kept for the next read (0 when none), and its release.
    static size_t spareBytes();
    static void dropSpare();

private:
    BulkArena(char* base, size_t mapped, char* first, size_t capacity, Pages pages);
    ~BulkArena();
    static BulkArena* holding(const void* p);  // under the registry's lock
    void endIfDone();                          // under the registry's lock

    char* base_;     // the mapping
    size_t mapped_;  // its length
    char* next_;     // where the next block starts
    char* end_;
    size_t blocks_ = 0;  // blocks handed out and not given back
    bool open_ = true;
    Pages pages_;
    char* present_;  // small pages: those below are present and written
};

}  // namespace quillon
