/*
 * Builds the cells, copies and read-outs of hits, looking each record up in the board when asked,
 * since a hit carries only a face, a kind and an index. hitCell is the one source of cell text:
 * both the tab-separated copy and the CSV go through line(), which differs between them only in
 * the field function and the separator. An index is checked against its array before any record is
 * read.
 */
#include "hits/HitTable.h"

#include <QStringList>

#include "interaction/Pick.h"
#include "model/CsvField.h"

namespace quillon {
namespace {

QString pinCell(const Board& board, const PinInfo& p, HitColumn column) {
    switch (column) {
        case HitColumn::Name:
            return board.text(p.part) + QLatin1Char('.') + board.text(p.name);
        case HitColumn::Part:
            return board.text(p.part);
        case HitColumn::Pin:
            return QString::number(p.pin);
        case HitColumn::Net:
            return board.text(p.net);
        // Type and Grid do not apply to a pin; hitCell answers Kind and Face before it calls here.
        default:
            return {};
    }
}

QString nailCell(const Board& board, const NailInfo& n, HitColumn column) {
    switch (column) {
        case HitColumn::Name:
            return board.text(n.nail);
        case HitColumn::Type:
            return board.text(n.type);
        case HitColumn::Grid:
            return board.text(n.grid);
        case HitColumn::Net:
            return board.text(n.netName);
        default:
            return {};
    }
}

// Works on its own copy of the cell. Each character is replaced singly, so a CR LF pair becomes
// two spaces.
QString tsvField(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return text;
}

template <class Field>
QString line(const Board& board, const FoundRecord& hit, Field field, QChar separator) {
    // Each cell passes through field before the join, so the separators added here are never
    // altered by it.
    QStringList cells;
    for (int c = 0; c < kHitColumnCount; ++c)
        cells << field(hitCell(board, hit, static_cast<HitColumn>(c)));
    return cells.join(separator);
}

// A hit whose index lies outside its array names nothing: its cells are empty.
bool valid(const Board& board, const FoundRecord& hit) {
    const Face& face = board.face(hit.side);
    const size_t size = hit.kind == RecordKind::Pin    ? face.pins.size()
                        : hit.kind == RecordKind::Nail ? face.nails.size()
                                                       : face.parts.size();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return hit.index >= 0 && size_t(hit.index) < size;
}

}  // namespace

QString hitColumnTitle(HitColumn column) {
    // Indexed by the enum's value, so a new column needs its title at the same position here and a
    // higher kHitColumnCount.
    static const char* const kTitles[] = {"Name", "Kind", "Part", "Pin",
                                          "Type", "Grid", "Net",  "Face"};
    return QLatin1String(kTitles[static_cast<int>(column)]);
}

QString hitCell(const Board& board, const FoundRecord& hit, HitColumn column) {
    // Comes before Kind and Face too, so a hit that names no record has a wholly blank row.
    if (!valid(board, hit)) return {};
    static const char* const kKinds[] = {"pin", "part", "nail"};  // in RecordKind's order
    if (column == HitColumn::Kind) return QLatin1String(kKinds[static_cast<int>(hit.kind)]);
    if (column == HitColumn::Face)
        return hit.side == Side::Top ? QStringLiteral("top") : QStringLiteral("bottom");
    const Face& face = board.face(hit.side);
    const auto i = size_t(hit.index);
    switch (hit.kind) {
        case RecordKind::Pin:
            return pinCell(board, face.pins.info(i), column);
        case RecordKind::Nail:
            return nailCell(board, face.nails.info(i), column);
        case RecordKind::Part:
            // A part fills only Name, Kind and Face; its Part column stays empty.
            return column == HitColumn::Name ? board.text(face.parts.info(i).name) : QString();
    }
    return {};
}

QString hitReadOut(const Board& board, const FoundRecord& hit) {
    if (!valid(board, hit)) return {};
    const Face& face = board.face(hit.side);
    const auto i = size_t(hit.index);
    switch (hit.kind) {
        case RecordKind::Pin:
            return pinReadOut(board, face.pins, i);
        case RecordKind::Nail:
            return nailReadOut(board, face.nails, i);
        case RecordKind::Part:
            return partReadOut(board, face.parts, i);
    }
    return {};
}

QString hitsAsTsv(const Board& board, const HitList& list, const std::vector<size_t>& rows) {
    QString out;
    for (const size_t row : rows) {
        // Rows past the end are passed over: with three hits, rows 2 and 7 give one line.
        if (row >= list.hits.size()) continue;
        out += line(board, list.hits[row], tsvField, u'\t') + u'\n';
    }
    return out;
}

QByteArray hitsAsCsv(const Board& board, const HitList& list) {
    QStringList titles;
    for (int c = 0; c < kHitColumnCount; ++c) titles << hitColumnTitle(static_cast<HitColumn>(c));
    QString out = titles.join(u',') + QStringLiteral("\r\n");
    // Hits without a record still get their line, so the file has one line per hit below the
    // titles.
    for (const FoundRecord& hit : list.hits)
        out += line(board, hit, csvField, u',') + QStringLiteral("\r\n");
    return out.toUtf8();
}

}  // namespace quillon
