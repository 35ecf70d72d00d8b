#pragma once
// The file being written, as a run of 4096-byte pages, and the packing of rows into data pages.
#include <cstdint>
#include <vector>

#include "JetBytes.h"

namespace quillon::jet::detail {

class PageFile {
public:
    uint32_t addPage() {
        bytes_.resize(bytes_.size() + kPageSize, 0);
        return pageCount() - 1;
    }
    uint32_t pageCount() const { return static_cast<uint32_t>(bytes_.size() / kPageSize); }
    uint8_t* page(uint32_t n) { return bytes_.data() + std::size_t{n} * kPageSize; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    void reserve(std::size_t pages) { bytes_.reserve(pages * kPageSize); }

private:
    std::vector<uint8_t> bytes_;
};

// Packs rows, in order, into data pages of one owner, adding a page whenever the current one is
// full. Rows are laid from the end of the page down; the header is kept up to date as rows go in.
class DataPagePacker {
public:
    // firstPage, when given, is an existing empty page to fill before adding new ones.
    DataPagePacker(PageFile& file, uint32_t ownerPage, uint32_t firstPage = 0)
        : file_(file), owner_(ownerPage), firstPage_(firstPage) {}

    // Returns (page << 8) | row, the address of the stored row.
    uint32_t add(const uint8_t* row, std::size_t size);

    const std::vector<uint32_t>& pages() const { return pages_; }

private:
    void startPage();

    PageFile& file_;
    uint32_t owner_;
    uint32_t firstPage_;
    std::vector<uint32_t> pages_;
    int rows_ = 0;
    int freeSpace_ = 0;
    int rowEnd_ = 0;  // where the next row ends
};

// How many data pages rows of these sizes take.
uint32_t pagesForRows(const std::vector<std::size_t>& sizes);

}  // namespace quillon::jet::detail
