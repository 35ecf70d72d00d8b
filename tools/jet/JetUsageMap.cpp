/*
 * Encodes sets of page numbers as bitmaps, either inside the map row or on separate bitmap pages
 * that the row points to. usageMap may therefore add pages to the file, so freePagesMap needs a
 * page count taken after the last such call.
 */
#include "JetUsageMap.h"

#include <stdexcept>

namespace quillon::jet::detail {

namespace {

void setBit(uint8_t* bitmap, uint32_t bit) {
    bitmap[bit / 8] = static_cast<uint8_t>(bitmap[bit / 8] | (1u << (bit % 8)));
}

// Bit 0 stands for page start: with start 600, page 603 sets bit 3. Every page must lie within
// kPagesPerInlineMap of start, or the bit falls outside the row.
MapRow inlineMap(uint32_t start, const std::vector<uint32_t>& pages) {
    MapRow row{};
    row[0] = 0x00;
    put32(row.data() + 1, start);
    for (uint32_t p : pages) setBit(row.data() + 5, p - start);
    return row;
}

}  // namespace

MapRow usageMap(PageFile& file, const std::vector<uint32_t>& pages) {
    if (pages.empty()) return inlineMap(0, pages);
    const uint32_t first = pages.front();
    const uint32_t last = pages.back();
    if (last < kPagesPerInlineMap) return inlineMap(0, pages);
    if (last - first < kPagesPerInlineMap) return inlineMap(first, pages);

    MapRow row{};
    row[0] = 0x01;
    std::array<uint32_t, kReferenceMapPointers> bitmapPages{};
    for (uint32_t p : pages) {
        const uint32_t k = p / kPagesPerMapPage;
        if (k >= kReferenceMapPointers)
            throw std::runtime_error(
                "the database would exceed the largest size a usage map covers");
        // Zero means this stretch has no bitmap page yet; one is added only when a listed page
        // needs it.
        if (bitmapPages[k] == 0) {
            bitmapPages[k] = file.addPage();
            uint8_t* bp = file.page(bitmapPages[k]);
            bp[0] = 0x05;
            bp[1] = 0x01;
            put32(row.data() + 1 + 4 * k, bitmapPages[k]);
        }
        setBit(file.page(bitmapPages[k]) + 4, p % kPagesPerMapPage);
    }
    return row;
}

MapRow freePagesMap(uint32_t pageCount) {
    MapRow row{};
    if (pageCount > kPagesPerInlineMap) {
        row[0] = 0x01;  // no free page listed
        return row;
    }
    // A count equal to the window leaves no bit set.
    for (uint32_t p = pageCount; p < kPagesPerInlineMap; ++p) setBit(row.data() + 5, p);
    return row;
}

}  // namespace quillon::jet::detail
