#include "boardfile/BoardLoader.h"

#include <cmath>

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardPath.h"
#include "model/Rounding.h"
#include "model/ViewTransform.h"

namespace quillon {
namespace {

struct Extent {
    bool valid = false;  // false when any of the four values is null (an empty table)
    double xMax = 0, xMin = 0, yMax = 0, yMin = 0;
};

// The extent row of an aggregate query. Its values are null over an empty table: for the outline
// that fails the load (reading a null fails), for the pins it only makes every comparison false.
Extent readExtent(const QueryResult& r, bool nullsFail) {
    Extent e;
    if (r.rowCount() == 0) return e;
    const int fXmax = r.field(u"Xmax"), fXmin = r.field(u"Xmin");
    const int fYmax = r.field(u"Ymax"), fYmin = r.field(u"Ymin");
    if (!nullsFail &&
        (r.isNull(0, fXmax) || r.isNull(0, fXmin) || r.isNull(0, fYmax) || r.isNull(0, fYmin)))
        return e;
    e.valid = true;
    e.xMax = r.toDouble(0, fXmax);
    e.xMin = r.toDouble(0, fXmin);
    e.yMax = r.toDouble(0, fYmax);
    e.yMin = r.toDouble(0, fYmin);
    return e;
}

[[noreturn]] void fail(const QString& path, const QString& what) {
    throw BoardError(QStringLiteral("The board file \"%1\" cannot be shown: %2")
                         .arg(shownBoardPath(path), what));
}

// The columns of a pin result, when each holds the kind its record field takes as it is: numbers
// for the place, the pin and the layer, texts for the names. A board has hundreds of thousands of
// pins, and reading each of their cells through its conversion made a fresh-process load of
// 200,000 pins 13 % longer.
class PlainPinColumns {
public:
    PlainPinColumns(const QueryResult& r, int fX, int fY, int fPin, int fLayer, int fName, int fNet,
                    int fPart)
        : x_(r.column(fX)),
          y_(r.column(fY)),
          pin_(r.column(fPin)),
          layer_(r.column(fLayer)),
          name_(r.column(fName)),
          net_(r.column(fNet)),
          part_(r.column(fPart)),
          plain_(x_.isNumber() && y_.isNumber() && pin_.isNumber() && layer_.isNumber() &&
                 name_.isText() && net_.isText() && part_.isText()) {}

    // Reads table row t, when each of its cells holds a value that the conversions would take
    // as it is, and says whether it did; the texts are added only then. Any other row is read
    // through the conversions, which say what is wrong with it.
    bool read(size_t t, double s, TextPool& texts, Point& at, PinInfo& info) const {
        if (!plain_ || !x_.has(t) || !y_.has(t) || !pin_.has(t) || !layer_.has(t) ||
            !name_.has(t) || !net_.has(t) || !part_.has(t))
            return false;
        at = Point{x_.numbers[t] * s, y_.numbers[t] * -s};
        const auto pin = roundToInt16(pin_.numbers[t]);
        const auto layer = roundToInt16(layer_.numbers[t]);
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !pin || !layer) return false;
        info.pin = *pin;
        info.layer = *layer;
        info.name = texts.add(name_.text(qsizetype(t)));
        info.net = texts.add(net_.text(qsizetype(t)));
        info.part = texts.add(part_.text(qsizetype(t)));
        return true;
    }

private:
    const TableColumn &x_, &y_, &pin_, &layer_, &name_, &net_, &part_;
    bool plain_;
};

// The records of one query. An empty result gives one blank record and its notice; its fields
// are looked up only when there are rows to read.
void readPins(const QueryResult& r, double s, PaletteIndex color, TextPool& texts,
              PinRecords& pins) {
    const int fX = r.field(u"X"), fY = r.field(u"Y"), fPin = r.field(u"Pin");
    const int fLayer = r.field(u"Layer"), fName = r.field(u"Name"), fNet = r.field(u"Net");
    const int fPart = r.field(u"Part");
    const PlainPinColumns plain(r, fX, fY, fPin, fLayer, fName, fNet, fPart);
    pins.reserve(static_cast<size_t>(r.rowCount()));
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        Point at;
        PinInfo info;
        if (plain.read(static_cast<size_t>(r.tableRow(i)), s, texts, at, info)) {
            pins.append(at, color, info);
            continue;
        }
        at = Point{r.toScaled(i, fX, s), r.toScaled(i, fY, -s)};
        info.pin = r.toInt16(i, fPin);
        info.layer = r.toInt16(i, fLayer);
        info.name = r.toText(i, fName, texts);
        info.net = r.toText(i, fNet, texts);
        info.part = r.toText(i, fPart, texts);
        pins.append(at, color, info);
    }
}

void readParts(const QueryResult& r, double s, double margin, PaletteIndex color, TextPool& texts,
               PartRecords& parts) {
    const int fX1 = r.field(u"X1"), fX2 = r.field(u"X2"), fY1 = r.field(u"Y1");
    const int fY2 = r.field(u"Y2"), fName = r.field(u"name");
    parts.reserve(static_cast<size_t>(r.rowCount()));
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        Box box;
        box.x1 = r.toScaled(i, fX1, s) - margin;
        box.x2 = r.toScaled(i, fX2, s) + margin;
        box.y1 = r.toScaled(i, fY1, s) - margin;
        box.y2 = r.toScaled(i, fY2, s) + margin;
        parts.append(box, color, PartInfo{r.toText(i, fName, texts)});
    }
}

void readNails(const QueryResult& r, double s, PaletteIndex color, TextPool& texts,
               NailRecords& nails) {
    const int fX = r.field(u"X"), fY = r.field(u"Y"), fGrid = r.field(u"Grid");
    const int fNail = r.field(u"Nail"), fNet = r.field(u"NetName"), fType = r.field(u"Type");
    nails.reserve(static_cast<size_t>(r.rowCount()));
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        const Point at{r.toScaled(i, fX, s), r.toScaled(i, fY, -s)};
        NailInfo info;
        info.grid = r.toText(i, fGrid, texts);
        info.nail = r.toText(i, fNail, texts);
        info.netName = r.toText(i, fNet, texts);
        info.type = r.toText(i, fType, texts);
        nails.append(at, color, info);
    }
}

template <class Set, class Read>
void readRecords(const QueryResult& r, Set& set, const QString& notice, QStringList& notices,
                 Read read) {
    if (r.rowCount() == 0) {
        notices.append(notice);
        set.makePlaceholder();
        return;
    }
    read(r, set);
}

}  // namespace

QString missingFileMessage(const QString& path) {
    return QStringLiteral("Can't find the file ") + shownBoardPath(path);
}

LoadedBoard loadBoardFile(const QString& path, float W, float H, const Settings& settings) {
    if (!boardFileExists(path)) throw BoardError(missingFileMessage(path));
    return loadBoardFile(BoardDatabase(path), W, H, settings);
}

LoadedBoard loadBoardFile(const BoardDatabase& db, float W, float H, const Settings& settings) {
    const QString& path = db.path();
    const QString noOutline = QStringLiteral("No fond the out line");

    LoadedBoard loaded;
    Board& board = loaded.board;
    ViewState& view = loaded.view;

    // Extent: the outline's, widened per axis by the pins' where they reach further.
    const QueryResult outlineExtent = db.run(BoardQuery::OutlineExtent);
    if (outlineExtent.rowCount() > 0) {
        // Null over a table without rows, or when no row holds a usable value on that axis
        // (none, or not a number).
        const bool noX = outlineExtent.isNull(0, outlineExtent.field(u"Xmax"));
        const bool noY = outlineExtent.isNull(0, outlineExtent.field(u"Ymax"));
        if (db.tables().layout.rows == 0)
            fail(path, QStringLiteral("it has no outline (its table \"layout\" has no rows)"));
        if (noX || noY)
            fail(path, QStringLiteral("it has no outline (no row of its table \"layout\" holds a "
                                      "usable %1 value)")
                           .arg(noX && noY ? QStringLiteral("x or y")
                                : noX      ? QStringLiteral("x")
                                           : QStringLiteral("y")));
    }
    const Extent outline = readExtent(outlineExtent, true);
    if (!outline.valid) throw BoardError(noOutline);
    view.boardWidth = outline.xMax - outline.xMin;
    view.boardHeight = outline.yMax - outline.yMin;
    view.centerX = (outline.xMin + outline.xMax) / 2;
    view.centerY = (outline.yMin + outline.yMax) / 2;
    const Extent pins = readExtent(db.run(BoardQuery::PinExtent), false);
    if (pins.valid && view.boardWidth < pins.xMax - pins.xMin) {
        view.boardWidth = pins.xMax - pins.xMin;
        view.centerX = (pins.xMin + pins.xMax) / 2;
    }
    if (pins.valid && view.boardHeight < pins.yMax - pins.yMin) {
        view.boardHeight = pins.yMax - pins.yMin;
        view.centerY = (pins.yMin + pins.yMax) / 2;
    }

    // Fit: the smaller of the two ratios, rounded; the board then fills 90 % of it.
    if (view.boardWidth == 0 || view.boardHeight == 0)
        fail(path,
             QStringLiteral("the board has no %1: all its outline points and pins lie on "
                            "one line")
                 .arg(view.boardWidth == 0 ? QStringLiteral("width") : QStringLiteral("height")));
    view.extentWidth = view.boardWidth;
    view.extentHeight = view.boardHeight;
    const double rx = W / view.boardWidth;
    const double ry = H / view.boardHeight;
    const auto fit = roundToInt32(ry > rx ? W / view.boardWidth : H / view.boardHeight);
    if (!fit || *fit == 0)
        fail(path, QStringLiteral("the board is too large or too small to fit the picture"));
    view.boardWidth = W / double(*fit);
    view.boardHeight = H / double(*fit);
    const auto scale = roundToInt32(*fit * 0.9);
    if (!scale || *scale == 0)
        fail(path, QStringLiteral("the board is too large to fit the picture"));
    view.zoomScale = *scale;
    view.unitScale = *scale;
    view.centerX *= view.zoomScale;
    view.centerY *= view.zoomScale;
    view.showingTop = true;
    const double s = view.zoomScale;

    // Outline points, in stored order.
    {
        const QueryResult r = db.run(BoardQuery::Outline);
        if (r.rowCount() == 0) throw BoardError(noOutline);
        const int fX = r.field(u"x"), fY = r.field(u"y"), fR = r.field(u"r");
        const int fGroup = r.fieldCount() > 3 ? r.field(u"Group") : -1;
        board.outline.resize(static_cast<size_t>(r.rowCount()));
        for (qsizetype i = 0; i < r.rowCount(); ++i) {
            OutlinePoint& p = board.outline[static_cast<size_t>(i)];
            p.x = r.toScaled(i, fX, s);
            p.y = r.toScaled(i, fY, -s);
            p.r = r.textToDouble(i, fR);
            if (fGroup >= 0) p.group = r.leadingInt16(i, fGroup);
        }
    }

    TextPool& texts = board.texts;
    QStringList& notices = loaded.notices;
    const auto pinsOf = [&](const QueryResult& r, PinRecords& set) {
        readPins(r, s, settings.baseColor, texts, set);
    };
    readRecords(db.run(BoardQuery::TopPins), board.top.pins, QStringLiteral("No fond the Top pin"),
                notices, pinsOf);
    readRecords(db.run(BoardQuery::BottomPins), board.bottom.pins,
                QStringLiteral("No fond the  Bottom Pin  "), notices, pinsOf);

    const double margin = double(settings.partMargin) * s / settings.pinSize;
    const auto partsOf = [&](const QueryResult& r, PartRecords& set) {
        readParts(r, s, margin, settings.partBaseColor, texts, set);
    };
    readRecords(db.run(BoardQuery::TopParts), board.top.parts,
                QStringLiteral("No fond the Top Part "), notices, partsOf);
    readRecords(db.run(BoardQuery::BottomParts), board.bottom.parts,
                QStringLiteral("No fond the Bottom Part!"), notices, partsOf);

    const auto nailsOf = [&](const QueryResult& r, NailRecords& set) {
        readNails(r, s, settings.baseColor, texts, set);
    };
    readRecords(db.run(BoardQuery::BottomNails), board.bottom.nails,
                QStringLiteral("No fond the Bottom nail"), notices, nailsOf);
    readRecords(db.run(BoardQuery::TopNails), board.top.nails,
                QStringLiteral("No fond the Top Nail"), notices, nailsOf);

    // Centre: the middle of the board's extent goes to the middle of the picture.
    panCoordinates(board, view, centringPanX(view, W), centringPanY(view, H));
    return loaded;
}

}  // namespace quillon
