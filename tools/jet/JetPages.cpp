/*
 * Fills pages from both ends: row bytes grow down from the end while their two-byte start offsets
 * grow up after the header, until a row no longer fits and a new page is opened. The page count is
 * worked out with the same fit rule but without writing, so the two must stay in step.
 */
#include "JetPages.h"

#include <cstring>

namespace quillon::jet::detail {

namespace {
constexpr int kEmptyPageFree = kPageSize - kDataPageHeader;

// The extra 2 is the row's pointer. An empty page has 4096 - 14 = 4082 bytes free, so it takes a
// row of up to 4080.
bool fits(int rows, int freeSpace, std::size_t size) {
    return rows < kMaxRowsPerPage && static_cast<std::size_t>(freeSpace) >= size + 2;
}
}  // namespace

void DataPagePacker::startPage() {
    const uint32_t n = pages_.empty() && firstPage_ != 0 ? firstPage_ : file_.addPage();
    // Fetched after addPage, which may move the buffer.
    uint8_t* p = file_.page(n);
    p[0] = 0x01;
    p[1] = 0x01;
    put32(p + 4, owner_);
    pages_.push_back(n);
    rows_ = 0;
    freeSpace_ = kEmptyPageFree;
    rowEnd_ = kPageSize;
    put16(p + 2, static_cast<unsigned>(freeSpace_));
}

uint32_t DataPagePacker::add(const uint8_t* row, std::size_t size) {
    if (pages_.empty() || !fits(rows_, freeSpace_, size)) startPage();
    const uint32_t n = pages_.back();
    uint8_t* p = file_.page(n);
    const int start = rowEnd_ - static_cast<int>(size);
    std::memcpy(p + start, row, size);
    put16(p + kDataPageHeader + 2 * rows_, static_cast<unsigned>(start));
    rowEnd_ = start;
    freeSpace_ -= static_cast<int>(size) + 2;
    // Row 3 of page 5 gives 0x503; the row number stays below 255 and so fits the low byte.
    const uint32_t address = (n << 8) | static_cast<uint32_t>(rows_);
    ++rows_;
    put16(p + 2, static_cast<unsigned>(freeSpace_));
    put16(p + 12, static_cast<unsigned>(rows_));
    return address;
}

uint32_t pagesForRows(const std::vector<std::size_t>& sizes) {
    uint32_t pages = 0;
    // Starting as if a page were full makes the first row count one; no rows give 0.
    int rows = kMaxRowsPerPage;
    int freeSpace = 0;
    for (std::size_t size : sizes) {
        if (!fits(rows, freeSpace, size)) {
            ++pages;
            rows = 0;
            freeSpace = kEmptyPageFree;
        }
        ++rows;
        freeSpace -= static_cast<int>(size) + 2;
    }
    return pages;
}

}  // namespace quillon::jet::detail
