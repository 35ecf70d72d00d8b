/*
 * Builds a whole database in memory and returns its bytes or saves them to a path. buildDatabase
 * has to work in a set order, because parts refer to each other by page number: catalog pages are
 * reserved first, tables are written next, and only then can the catalog rows name them. Map rows
 * and definitions follow, and the free-page map comes last, when the file has stopped growing.
 */
#include "jet/JetWriter.h"

#include <QSaveFile>
#include <cstring>
#include <stdexcept>

#include "JetCatalog.h"
#include "JetHeader.h"
#include "JetPages.h"
#include "JetRow.h"
#include "JetTableDef.h"
#include "JetUsageMap.h"

namespace quillon::jet {

namespace {

using namespace detail;

constexpr int kMaxNameLength = 64;  // Jet's limit for table and column names

// Covers what specFor, which sees one table at a time, does not: name lengths and clashes between
// tables. Empty names and repeated columns are left to specFor. Lengths count UTF-16 units.
void checkNames(const std::vector<Table>& tables) {
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const QString& name = tables[i].name;
        if (name.size() > kMaxNameLength)
            throw std::runtime_error(
                QStringLiteral("table name \"%1\" is longer than %2 characters")
                    .arg(name)
                    .arg(kMaxNameLength)
                    .toStdString());
        if (name.compare(QLatin1String("MSysObjects"), Qt::CaseInsensitive) == 0)
            throw std::runtime_error("the table name MSysObjects is reserved for the catalog");
        for (std::size_t j = 0; j < i; ++j)
            if (tables[j].name.compare(name, Qt::CaseInsensitive) == 0)
                throw std::runtime_error(
                    QStringLiteral("table \"%1\" appears twice").arg(name).toStdString());
        for (const Column& c : tables[i].columns)
            if (c.name.size() > kMaxNameLength)
                throw std::runtime_error(
                    QStringLiteral("table \"%1\": column name \"%2\" is longer than %3 characters")
                        .arg(name, c.name)
                        .arg(kMaxNameLength)
                        .toStdString());
    }
}

// Holds what is known of a table until its definition can be written. usage and free are the map
// rows themselves; their addresses exist only once they are added to the map page.
struct Placed {
    TableSpec spec;
    std::vector<uint32_t> definitionPages;
    std::vector<uint32_t> dataPages;
    uint32_t rowCount = 0;
    MapRow usage{};
    MapRow free{};
};

std::vector<uint32_t> addPages(PageFile& file, uint32_t count) {
    std::vector<uint32_t> pages;
    for (uint32_t i = 0; i < count; ++i) pages.push_back(file.addPage());
    return pages;
}

// A long-value page whose one row points back to itself: a memo chain that never ends (hostile
// files for tests).
uint32_t loopingLongValue(PageFile& file) {
    constexpr int kData = 2000;
    constexpr int kRow = 4 + kData;  // the next row's address, then the data
    const uint32_t n = file.addPage();
    uint8_t* p = file.page(n);
    // The single row sits at the very end of the page, and its offset is stored right after the
    // page header.
    const int start = kPageSize - kRow;
    p[0] = 0x01;
    p[1] = 0x01;
    // Free space is the page less its header, the 2-byte row offset and the row.
    put16(p + 2, static_cast<unsigned>(kPageSize - kDataPageHeader - 2 - kRow));
    std::memcpy(p + 4, "LVAL", 4);
    put16(p + 12, 1);
    put16(p + kDataPageHeader, static_cast<unsigned>(start));
    // The low byte is the row number, here 0, so page 9 gives 0x900. Stored as the row's own next
    // address, it closes the loop. Gathering the stated 0x00FFFFFF bytes at 2000 a step would take
    // 8389 steps.
    const uint32_t address = n << 8;
    put32(p + start, address);
    std::memset(p + start + 4, 'A', kData);
    return address;
}

// Only the last data page is listed as having free space. A table without rows gets two empty
// maps.
void finishMaps(PageFile& file, Placed& placed) {
    placed.usage = usageMap(file, placed.dataPages);
    std::vector<uint32_t> last;
    if (!placed.dataPages.empty()) last.push_back(placed.dataPages.back());
    placed.free = usageMap(file, last);
}

std::vector<uint8_t> buildDatabase(const std::vector<Table>& tables) {
    checkNames(tables);
    std::vector<TableSpec> specs;
    std::size_t totalRows = 0;
    // Lays out every table before the first page is added, so an invalid table stops the work
    // early.
    for (const Table& t : tables) {
        specs.push_back(specFor(t));
        totalRows += t.rows.size();
    }

    PageFile file;
    file.reserve(8 + totalRows / 40);
    // Added before anything else to take the first pages: Jet readers look for the header on page
    // 0 and the catalog's definition on page 2.
    const uint32_t headerPage = file.addPage();
    const uint32_t mapPage = file.addPage();
    const uint32_t catalogDefPage = file.addPage();

    // The catalog's rows name the tables' definition pages, which come after the catalog's data
    // pages; their sizes do not depend on those numbers, so the pages are counted first.
    std::vector<QString> names;
    for (const Table& t : tables) names.push_back(t.name);
    // The catalog is given a single definition page, so its definition must fit in one.
    Placed catalog{catalogSpec(), {catalogDefPage}, {}, 0, {}, {}};
    const RowEncoder catalogEncoder(catalog.spec);
    std::vector<uint8_t> row;
    {
        const auto rows = catalogRows(names, std::vector<uint32_t>(names.size(), 0));
        std::vector<std::size_t> sizes;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            catalogEncoder.encode(rows[i], i, row);
            sizes.push_back(row.size());
        }
        // This count has to match how DataPagePacker later splits the same rows, since packed
        // pages are copied by index into the ones reserved here.
        catalog.dataPages = addPages(file, pagesForRows(sizes));
        catalog.rowCount = static_cast<uint32_t>(rows.size());
    }

    std::vector<Placed> placed;
    std::vector<uint32_t> definitionPages;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // Moves the spec out, so specs[t] must not be used after this.
        Placed p{std::move(specs[t]), {}, {}, 0, {}, {}};
        // Empty links are enough to learn the size, which does not depend on them.
        const auto defSize = tableDefinition(p.spec, {}).size();
        p.definitionPages = addPages(file, tableDefinitionPages(defSize));
        // Must run before any row is encoded, because encode treats a loopAddress of 0 as an
        // ordinary memo. Indexes match since specFor keeps the column order.
        for (std::size_t c = 0; c < p.spec.columns.size(); ++c)
            if (tables[t].columns[c].loopingLongValues)
                p.spec.columns[c].loopAddress = loopingLongValue(file);
        // Keeps a reference to p.spec, so p may be moved into placed only after its last row is
        // encoded.
        const RowEncoder encoder(p.spec);
        DataPagePacker packer(file, p.definitionPages.front());
        const auto& rows = tables[t].rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            encoder.encode(rows[r], r, row);
            packer.add(row.data(), row.size());
        }
        p.dataPages = packer.pages();
        p.rowCount = static_cast<uint32_t>(rows.size());
        finishMaps(file, p);
        definitionPages.push_back(p.definitionPages.front());
        placed.push_back(std::move(p));
    }

    // Now the catalog's rows, into the pages kept for them.
    {
        // The packer gets its own file because the catalog's pages in the real one are already
        // reserved. The packed pages are then copied over them, first to first.
        PageFile scratch;
        DataPagePacker packer(scratch, catalogDefPage);
        const auto rows = catalogRows(names, definitionPages);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            catalogEncoder.encode(rows[i], i, row);
            packer.add(row.data(), row.size());
        }
        for (std::size_t i = 0; i < packer.pages().size(); ++i)
            std::memcpy(file.page(catalog.dataPages[i]), scratch.page(packer.pages()[i]),
                        kPageSize);
        finishMaps(file, catalog);
    }

    // Map rows: the database's free-page map (filled in last, once the size is known), an empty
    // map, then each table's two maps.
    DataPagePacker maps(file, 0, mapPage);
    const MapRow empty{};
    // Has to be the first row added: the final copy below writes to the last kMapRowSize bytes of
    // this page, where its first row lies.
    const uint32_t freePagesAddress = maps.add(empty.data(), empty.size());
    const uint32_t emptyAddress = maps.add(empty.data(), empty.size());
    // Builds the definition again with the real links. Its length equals the one measured earlier,
    // so it fills the pages reserved for it.
    const auto writeDefinition = [&](const Placed& p) {
        TableDefLinks links;
        links.rowCount = p.rowCount;
        links.usageMap = maps.add(p.usage.data(), p.usage.size());
        links.freeMap = maps.add(p.free.data(), p.free.size());
        links.emptyMap = emptyAddress;
        placeTableDefinition(file, p.definitionPages, tableDefinition(p.spec, links));
    };
    writeDefinition(catalog);
    for (const Placed& p : placed) writeDefinition(p);

    // Taken after all maps and definitions are written. A page added later would be listed as free
    // although it is in use.
    const MapRow freePages = freePagesMap(file.pageCount());
    // Shifting out the low byte, the row number, leaves the page number.
    uint8_t* mp = file.page(freePagesAddress >> 8);
    std::memcpy(mp + kPageSize - kMapRowSize, freePages.data(), freePages.size());
    writeHeaderPage(file.page(headerPage));
    return file.bytes();
}

}  // namespace

std::vector<uint8_t> databaseBytes(const std::vector<Table>& tables) {
    return buildDatabase(tables);
}

void writeDatabase(const QString& path, const std::vector<Table>& tables) {
    std::vector<uint8_t> bytes;
    try {
        bytes = buildDatabase(tables);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2")
                                     .arg(path, QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    writeDatabaseBytes(path, bytes);
}

void writeDatabaseBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves an existing file as it was.
    QSaveFile out(path);
    // The steps run in this order and stop at the first failure; a short write counts as one, so
    // an incomplete file is not committed.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !out.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, out.errorString()).toStdString());
}

}  // namespace quillon::jet
