// Columns decoded while an arena is open come from it, and its memory goes back (or, for a small
// read, waits for the next) only when the read is over and the last of them is gone, in whatever
// order and on whatever thread they go.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>

#include "boardfile/BulkAllocator.h"
#include "boardfile/BulkArena.h"

namespace quillon {
namespace {

TEST(BulkArena, BlocksOfAReadComeFromItsArenaAndOutliveTheRead) {
    const size_t before = BulkArena::live();
    auto small = std::make_unique<BulkVector<char>>();
    auto first = std::make_unique<BulkVector<double>>();
    auto second = std::make_unique<BulkVector<char16_t>>();
    {
        const BulkArena::Scope read(size_t(8) << 20);
        EXPECT_EQ(BulkArena::live(), before + 1);
        small->resize(100);
        first->resize(100'000);
        second->assign(50'000, u'x');
        EXPECT_FALSE(BulkArena::owns(small->data()));  // small blocks come the usual way
        EXPECT_TRUE(BulkArena::owns(first->data()));
        EXPECT_TRUE(BulkArena::owns(second->data()));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(second->data()) % 64, 0u);
    }
    // The read is over: its columns are whole, and the arena stays while one of them lives.
    BulkVector<double> later(100'000);
    EXPECT_FALSE(BulkArena::owns(later.data()));
    EXPECT_EQ((*second)[49'999], u'x');
    (*first)[99'999] = 1.5;
    first.reset();
    EXPECT_EQ(BulkArena::live(), before + 1);
    second.reset();
    EXPECT_EQ(BulkArena::live(), before);
}

TEST(BulkArena, AFullArenaLeavesBlocksToTheUsualWay) {
    const size_t before = BulkArena::live();
    BulkVector<double> big;
    {
        const BulkArena::Scope read(size_t(2) << 20);  // one huge page
        BulkVector<double> fits(100'000);              // 800 kB
        big.resize(400'000);                           // 3.2 MB: beyond what is left
        big[399'999] = 2.5;
        EXPECT_TRUE(BulkArena::owns(fits.data()));
        EXPECT_FALSE(BulkArena::owns(big.data()));
        // Growing past the arena moves a column out of it, whole.
        fits[5] = 7;
        fits.resize(300'000);
        EXPECT_FALSE(BulkArena::owns(fits.data()));
        EXPECT_EQ(fits[5], 7);
    }
    EXPECT_EQ(big[399'999], 2.5);
    EXPECT_EQ(BulkArena::live(), before);
    { const BulkArena::Scope emptyRead(size_t(1) << 20); }
    EXPECT_EQ(BulkArena::live(), before);
}

TEST(BulkArena, TheLastBlockMayGoOnAnotherThread) {
    const size_t before = BulkArena::live();
    auto column = std::make_unique<BulkVector<uint32_t>>();
    {
        const BulkArena::Scope read(size_t(4) << 20);
        column->assign(100'000, 3u);
    }
    std::thread([c = std::move(column)]() mutable { c.reset(); }).join();
    EXPECT_EQ(BulkArena::live(), before);
}

TEST(BulkArena, ASmallReadKeepsItsWrittenPagesForTheNext) {
    using Pages = BulkArena::Pages;
    BulkArena::dropSpare();
    const double* firstBlock = nullptr;
    {
        auto column = std::make_unique<BulkVector<double>>();
        {
            const BulkArena::Scope read(size_t(1) << 20, Pages::Small);
            column->assign(50'000, 1.0);  // 400 kB
            firstBlock = column->data();
            EXPECT_TRUE(BulkArena::owns(firstBlock));
        }
        EXPECT_EQ(BulkArena::spareBytes(), 0u);  // still in use
    }
    // Over: kept, with the pages its blocks took.
    const size_t kept = BulkArena::spareBytes();
    EXPECT_GE(kept, 400'000u);
    EXPECT_LE(kept, size_t(1) << 20);
    EXPECT_FALSE(BulkArena::owns(firstBlock));  // no read's memory while kept

    {  // The next small read that fits takes it: the same memory, already written.
        const BulkArena::Scope read(size_t(512) << 10, Pages::Small);
        EXPECT_EQ(BulkArena::spareBytes(), 0u);
        BulkVector<double> column(50'000);
        EXPECT_EQ(column.data(), firstBlock);
    }
    EXPECT_EQ(BulkArena::spareBytes(), kept);

    {  // A larger one maps its own; the kept one gives way to it when it ends.
        const BulkArena::Scope read(size_t(4) << 20, Pages::Small);
        BulkVector<double> column(300'000);
        EXPECT_NE(column.data(), firstBlock);
        EXPECT_EQ(BulkArena::spareBytes(), kept);
    }
    EXPECT_GE(BulkArena::spareBytes(), 2'400'000u);

    {  // Large reads' arenas (huge pages) are never kept.
        BulkArena::dropSpare();
        const BulkArena::Scope read(size_t(4) << 20, Pages::Huge);
        BulkVector<double> column(300'000);
    }
    EXPECT_EQ(BulkArena::spareBytes(), 0u);
    EXPECT_EQ(BulkArena::live(), 0u);
}

}  // namespace
}  // namespace quillon
