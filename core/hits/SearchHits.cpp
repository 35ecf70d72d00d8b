#include "hits/SearchHits.h"

#include <QStringList>

#include "search/FindText.h"
#include "search/NailNetSearch.h"
#include "search/PinPartSearch.h"

namespace quillon {
namespace {

size_t sizeOf(const Face& face, RecordKind kind) {
    switch (kind) {
        case RecordKind::Pin:
            return face.pins.size();
        case RecordKind::Part:
            return face.parts.size();
        case RecordKind::Nail:
            return face.nails.size();
    }
    return 0;
}

// The records a mark list names, each once, in list order, after those already in hits.
void addListed(const BoardModel& model, Side side, RecordKind kind,
               std::vector<FoundRecord>& hits) {
    const std::vector<int> listed = model.marks.list(side, kind).read();
    if (listed.empty()) return;
    std::vector<bool> seen(sizeOf(model.board->face(side), kind));
    for (const int index : listed) {
        if (index < 0 || size_t(index) >= seen.size() || seen[size_t(index)]) continue;
        seen[size_t(index)] = true;
        hits.push_back({side, kind, index});
    }
}

void addListedOfBothFaces(const BoardModel& model, RecordKind kind,
                          std::vector<FoundRecord>& hits) {
    addListed(model, Side::Top, kind, hits);
    addListed(model, Side::Bottom, kind, hits);
}

// "A", "A or B", "A, B or C".
QString oneOf(const QStringList& names) {
    if (names.size() < 2) return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           names.last();
}

// Something found: the hits and their count line, and no notice.
SearchAnswer found(std::vector<FoundRecord> hits, const QString& tail) {
    QString title = countLine(hits, tail);
    return {{std::move(title), std::move(hits)}, {}};
}

// Nothing found: the notice says what was looked for, and the list's line says the same.
SearchAnswer notFound(const QString& notice) {
    return {{notice, {}}, notice};
}

// "No pin U1.99 or U2.5"; nothing to say when nothing was named (the close box).
QString noneOf(const char* what, const QStringList& named) {
    return named.isEmpty() ? QString() : QLatin1String(what) + u' ' + oneOf(named);
}

// The pins of a face whose part is named exactly as the part found (as MarkPins colours a pin's
// part), in index order.
void addPinsOfPart(const Board& board, Side side, TextId name, std::vector<FoundRecord>& hits) {
    const PinRecords& pins = board.face(side).pins;
    if (pins.isPlaceholder()) return;
    const QString& text = board.text(name);
    const uint32_t hash = board.texts.upperHash(name);  // equal texts, equal fingerprints
    const auto& infos = pins.infos();
    TextId last = ~TextId{0};
    bool ofPart = false;
    for (size_t i = 0; i < infos.size(); ++i) {
        const TextId part = infos[i].part;
        if (part != last) {
            last = part;
            ofPart =
                part == name || (board.texts.upperHash(part) == hash && board.text(part) == text);
        }
        if (ofPart) hits.push_back({side, RecordKind::Pin, int(i)});
    }
}

}  // namespace

std::optional<SearchAnswer> partSearchAnswer(const BoardModel& model, const QString& typed,
                                             const SearchOutcome& outcome) {
    const QString answered = normaliseFindInput(typed);
    if (outcome.show == SearchOutcome::Show::Nothing || answered.isEmpty()) return std::nullopt;
    const QString part = partOfPartAnswer(answered);
    std::vector<FoundRecord> hits;
    if (outcome.show != SearchOutcome::Show::Centre) {
        // No such part: pins named with it may have been found all the same.
        const QString notice = QStringLiteral("No part ") + part;
        addListedOfBothFaces(model, RecordKind::Pin, hits);
        if (hits.empty()) return notFound(notice);
        SearchAnswer a = found(std::move(hits), QStringLiteral(" of ") + part);
        a.notice = notice;
        return a;
    }
    const Board& board = *model.board;
    const FoundRecord& box = outcome.found;
    const TextId name = board.face(box.side).parts.info(size_t(box.index)).name;
    hits.push_back(box);
    if (partAnswerNamesPins(answered))
        addListedOfBothFaces(model, RecordKind::Pin, hits);
    else
        addPinsOfPart(board, box.side, name, hits);
    return found(std::move(hits), QStringLiteral(" of ") + board.text(name));
}

std::optional<SearchAnswer> pinSearchAnswer(const BoardModel& model, const FindBoxes& typed,
                                            const SearchOutcome&) {
    QStringList named;
    for (const QString& box : typed)
        if (const QString pin = normaliseFindInput(box); !pin.isEmpty()) named << pin;
    std::vector<FoundRecord> hits;
    addListedOfBothFaces(model, RecordKind::Pin, hits);
    return hits.empty() ? notFound(noneOf("No pin", named)) : found(std::move(hits), {});
}

std::optional<SearchAnswer> nailSearchAnswer(const BoardModel& model, const FindBoxes& typed,
                                             const SearchOutcome&) {
    QStringList named;
    for (const QString& box : typed) {
        const QString nail = normaliseFindInput(box);
        if (!nail.isEmpty() && nail != kVacantNailBox) named << nail;
    }
    std::vector<FoundRecord> hits;
    addListedOfBothFaces(model, RecordKind::Nail, hits);
    return hits.empty() ? notFound(noneOf("No nail", named)) : found(std::move(hits), {});
}

std::optional<SearchAnswer> netSearchAnswer(const BoardModel& model, const QString& typed,
                                            const SearchOutcome& outcome) {
    const QString net = normaliseFindInput(typed);
    if (outcome.show == SearchOutcome::Show::Nothing || net.isEmpty()) return std::nullopt;
    std::vector<FoundRecord> hits;
    addListedOfBothFaces(model, RecordKind::Pin, hits);
    addListedOfBothFaces(model, RecordKind::Nail, hits);
    if (hits.empty()) return notFound(QStringLiteral("No net ") + net);
    // The net as stored, which may differ in case from what was typed.
    const FoundRecord& first = hits.front();
    const Face& face = model.board->face(first.side);
    const TextId stored = first.kind == RecordKind::Pin
                              ? face.pins.info(size_t(first.index)).net
                              : face.nails.info(size_t(first.index)).netName;
    return found(std::move(hits), QStringLiteral(" on ") + model.board->text(stored));
}

}  // namespace quillon
