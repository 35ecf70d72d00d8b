#pragma once
// Usage maps: the rows that list the pages a table owns.
#include <array>
#include <cstdint>
#include <vector>

#include "JetBytes.h"
#include "JetPages.h"

namespace quillon::jet::detail {

using MapRow = std::array<uint8_t, kMapRowSize>;

// A map listing pages (ascending). Inline when they fit one 512-page window; else a reference
// map whose bitmap pages are added to file. Throws std::runtime_error when the pages lie beyond
// what a reference map can reach.
MapRow usageMap(PageFile& file, const std::vector<uint32_t>& pages);

// The database's map of free pages: the pages past the end of a file that fits one inline
// window, and an empty reference map for a larger file.
MapRow freePagesMap(uint32_t pageCount);

}  // namespace quillon::jet::detail
