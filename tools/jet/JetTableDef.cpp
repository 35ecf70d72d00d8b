/*
 * Writes a table's layout as one byte stream and spreads it over chained pages. The stream is a
 * fixed header, one entry a column, the column names, map links for memo and OLE columns, and an
 * end marker. A caller can build it with empty links to learn its size, get the page count from
 * tableDefinitionPages, and build it again with the real links for placeTableDefinition.
 */
#include "JetTableDef.h"

#include <algorithm>
#include <cstring>

#include "JetText.h"

namespace quillon::jet::detail {

namespace {

constexpr int kColumnEntrySize = 25;
constexpr int kColumnsStart = 63;
constexpr uint32_t kTableNumber = 1625;  // constant of Jet 4 definitions and column entries
constexpr int kPageHeader = 8;

}  // namespace

std::vector<uint8_t> tableDefinition(const TableSpec& spec, const TableDefLinks& links) {
    const auto numCols = static_cast<unsigned>(spec.columns.size());
    // Fields not set below stay zero. With two columns the entries end at 63 + 50 = 113, where the
    // names begin.
    std::vector<uint8_t> b(kColumnsStart + kColumnEntrySize * numCols, 0);
    b[0] = 0x02;
    b[1] = 0x01;
    put32(&b[12], kTableNumber);
    put32(&b[16], links.rowCount);
    b[24] = 0x01;
    b[40] = spec.system ? 0x53 : 0x4E;
    put16(&b[41], numCols);
    put16(&b[43], static_cast<unsigned>(spec.varCount));
    put16(&b[45], numCols);
    put32(&b[55], links.usageMap);
    put32(&b[59], links.freeMap);

    for (unsigned i = 0; i < numCols; ++i) {
        const ColumnSpec& c = spec.columns[i];
        uint8_t* e = &b[kColumnsStart + kColumnEntrySize * i];
        e[0] = c.type;
        put32(e + 1, kTableNumber);
        put16(e + 5, i);
        // A variable column stores its index here and 0 as its offset below; a fixed column does
        // the reverse. Bit 0 of e[15] tells which one counts.
        put16(e + 7, c.fixed ? 0u : static_cast<unsigned>(c.varIndex));
        put16(e + 9, i);
        put32(e + 11, 0x409);  // sort order, written for every type
        e[15] = static_cast<uint8_t>((c.fixed ? 0x03 : 0x02) | c.extraFlags);
        e[16] = c.type == kText ? 0x01 : 0x00;  // compressed unicode allowed
        put16(e + 21, c.fixed ? static_cast<unsigned>(c.fixedOffset) : 0u);
        put16(e + 23, static_cast<unsigned>(c.length));
    }
    std::vector<uint8_t> name;
    // Names follow in entry order, each after its length in bytes: "Id" stores 4, then four bytes.
    for (const ColumnSpec& c : spec.columns) {
        name.clear();
        appendUtf16(c.name, name);
        const std::size_t at = b.size();
        b.resize(at + 2);
        put16(&b[at], static_cast<unsigned>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
    }
    for (unsigned i = 0; i < numCols; ++i) {
        const uint8_t type = spec.columns[i].type;
        if (type != kMemo && type != kOle) continue;
        const std::size_t at = b.size();
        b.resize(at + 10);
        put16(&b[at], i);
        put32(&b[at + 2], links.emptyMap);
        put32(&b[at + 6], links.emptyMap);
    }
    b.push_back(0xFF);
    b.push_back(0xFF);
    // Set last, when the total, end marker included, is known.
    put32(&b[8], static_cast<uint32_t>(b.size()));
    return b;
}

// The first page takes kPageSize bytes because the stream already contains its header. The rest is
// rounded up, so one byte more than a page needs two pages.
uint32_t tableDefinitionPages(std::size_t size) {
    if (size <= kPageSize) return 1;
    const std::size_t rest = size - kPageSize;
    const std::size_t perPage = kPageSize - kPageHeader;
    return static_cast<uint32_t>(1 + (rest + perPage - 1) / perPage);
}

void placeTableDefinition(PageFile& file, const std::vector<uint32_t>& pages,
                          const std::vector<uint8_t>& bytes) {
    // Counts the stream bytes placed so far; too few pages would leave the tail unwritten.
    std::size_t done = 0;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        uint8_t* p = file.page(pages[k]);
        const std::size_t from = k == 0 ? 0 : kPageHeader;
        const std::size_t n = std::min(bytes.size() - done, kPageSize - from);
        std::memcpy(p + from, bytes.data() + done, n);
        done += n;
        // The header is set after the copy, because on the first page the stream's own first 8
        // bytes, zero from 2 to 7, land on it.
        p[0] = 0x02;
        p[1] = 0x01;
        const std::size_t used = from + n;
        // Free bytes less 8, held at 0 on a nearly full page so the unsigned subtraction cannot
        // wrap.
        put16(p + 2, static_cast<unsigned>(
                         used + kPageHeader <= kPageSize ? kPageSize - used - kPageHeader : 0));
        put32(p + 4, k + 1 < pages.size() ? pages[k + 1] : 0);
    }
}

}  // namespace quillon::jet::detail
