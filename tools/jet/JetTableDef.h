#pragma once
// Table definition (TDEF) pages.
#include <cstdint>
#include <vector>

#include "JetPages.h"
#include "JetRow.h"

namespace quillon::jet::detail {

struct TableDefLinks {
    uint32_t rowCount = 0;
    uint32_t usageMap = 0;  // (page << 8) | row of the owned-pages map
    uint32_t freeMap = 0;   // ... of the pages-with-free-space map
    uint32_t emptyMap = 0;  // ... of an empty map, named by memo and OLE columns
};

// The definition as one byte stream, its 8-byte page header included. Its length does not depend
// on the links.
std::vector<uint8_t> tableDefinition(const TableSpec& spec, const TableDefLinks& links);

// Pages the definition takes: the first page, then continuation pages with an 8-byte header.
uint32_t tableDefinitionPages(std::size_t size);

// Writes the definition across pages (as many as tableDefinitionPages gives), chaining them.
void placeTableDefinition(PageFile& file, const std::vector<uint32_t>& pages,
                          const std::vector<uint8_t>& bytes);

}  // namespace quillon::jet::detail
