// The columns' allocator: blocks from the heap, from a populated mapping and on huge pages, and
// values carried across as a column grows from one kind to the next.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/BulkAllocator.h"

namespace quillon {
namespace {

TEST(BulkAllocator, ColumnsKeepTheirValuesAsTheyGrowAcrossBlockKinds) {
    BulkVector<uint32_t> column;
    // Up to 16 MiB: heap blocks, then mappings below and above 1 MiB.
    for (uint32_t i = 0; i < (uint32_t(4) << 20); ++i) column.push_back(i * 2654435761u);
    for (uint32_t i = 0; i < column.size(); i += 4093) ASSERT_EQ(column[i], i * 2654435761u) << i;
    // Grown by resize: the new elements are zero, as for any vector.
    column.resize(column.size() + 1000);
    EXPECT_EQ(column.back(), 0u);
    column.clear();
    column.shrink_to_fit();
    EXPECT_EQ(column.capacity(), 0u);
    BulkVector<char16_t> small(10, u'x');
    EXPECT_EQ(small[9], u'x');
}

}  // namespace
}  // namespace quillon
