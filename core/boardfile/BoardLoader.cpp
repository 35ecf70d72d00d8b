#include "boardfile/BoardLoader.h"

#include <QFileInfo>

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "model/Rounding.h"
#include "boardfile/TextCache.h"
#include "model/ViewTransform.h"

namespace quillon {
namespace {

// A board file stays readable whatever its name or attributes; only what is not a regular file
// counts as missing.
bool isExistingFile(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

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
    throw BoardError(QStringLiteral("The board file \"%1\" cannot be shown: %2").arg(path, what));
}

std::vector<PinRecord> readPins(const QueryResult& r, double s, PaletteIndex color,
                                TextCache& texts) {
    std::vector<PinRecord> pins(static_cast<size_t>(r.rowCount()));
    const int fX = r.field(u"X"), fY = r.field(u"Y"), fPin = r.field(u"Pin");
    const int fLayer = r.field(u"Layer"), fName = r.field(u"Name"), fNet = r.field(u"Net");
    const int fPart = r.field(u"Part");
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        PinRecord& p = pins[static_cast<size_t>(i)];
        p.x = r.toDouble(i, fX) * s;
        p.y = -r.toDouble(i, fY) * s;
        p.pin = r.toInt16(i, fPin);
        p.layer = r.toInt16(i, fLayer);
        p.name = r.toText(i, fName, texts);
        p.net = r.toText(i, fNet, texts);
        p.part = r.toText(i, fPart, texts);
        p.color = color;
    }
    return pins;
}

std::vector<PartRecord> readParts(const QueryResult& r, double s, double margin,
                                  PaletteIndex color) {
    std::vector<PartRecord> parts(static_cast<size_t>(r.rowCount()));
    const int fX1 = r.field(u"X1"), fX2 = r.field(u"X2"), fY1 = r.field(u"Y1");
    const int fY2 = r.field(u"Y2"), fName = r.field(u"name");
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        PartRecord& p = parts[static_cast<size_t>(i)];
        p.x1 = r.toDouble(i, fX1) * s - margin;
        p.x2 = r.toDouble(i, fX2) * s + margin;
        p.y1 = r.toDouble(i, fY1) * s - margin;
        p.y2 = r.toDouble(i, fY2) * s + margin;
        p.name = r.toText(i, fName);
        p.color = color;
    }
    return parts;
}

std::vector<NailRecord> readNails(const QueryResult& r, double s, PaletteIndex color,
                                  TextCache& texts) {
    std::vector<NailRecord> nails(static_cast<size_t>(r.rowCount()));
    const int fX = r.field(u"X"), fY = r.field(u"Y"), fGrid = r.field(u"Grid");
    const int fNail = r.field(u"Nail"), fNet = r.field(u"NetName"), fType = r.field(u"Type");
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        NailRecord& n = nails[static_cast<size_t>(i)];
        n.x = r.toDouble(i, fX) * s;
        n.y = -r.toDouble(i, fY) * s;
        n.grid = r.toText(i, fGrid, texts);
        n.nail = r.toText(i, fNail, texts);
        n.netName = r.toText(i, fNet, texts);
        n.type = r.toText(i, fType, texts);
        n.color = color;
    }
    return nails;
}

// An empty result gives one blank record and its notice.
template <typename T>
void blankIfEmpty(std::vector<T>& records, const QString& text, const LoaderNotice& notice) {
    if (!records.empty()) return;
    notice(text);
    records.resize(1);
}

}  // namespace

QString noOutlineNotice() {
    return QStringLiteral("No fond the out line");
}

QString missingFileMessage(const QString& path) {
    return QStringLiteral("Can't find the file ") + path;
}

LoaderSettings loaderSettingsOf(const BoardModel& model) {
    return {model.pinSize, model.partMargin, model.baseColor, model.partBaseColor};
}

LoadedBoard loadBoardFile(const QString& path, float W, float H, const LoaderSettings& settings,
                          const LoaderNotice& notice) {
    if (!isExistingFile(path)) throw BoardError(missingFileMessage(path));

    const BoardDatabase db(path);
    LoadedBoard b;

    // Extent: the outline's, widened per axis by the pins' where they reach further.
    const QueryResult outlineExtent = db.run(BoardQuery::OutlineExtent);
    if (outlineExtent.rowCount() > 0 && outlineExtent.isNull(0, outlineExtent.field(u"Xmax")))
        fail(path, QStringLiteral("it has no outline (its table \"layout\" has no rows)"));
    const Extent outline = readExtent(outlineExtent, true);
    if (!outline.valid) {
        notice(noOutlineNotice());
        throw NoOutline(noOutlineNotice());
    }
    b.boardWidth = outline.xMax - outline.xMin;
    b.boardHeight = outline.yMax - outline.yMin;
    b.centerX = (outline.xMin + outline.xMax) / 2;
    b.centerY = (outline.yMin + outline.yMax) / 2;
    const Extent pins = readExtent(db.run(BoardQuery::PinExtent), false);
    if (pins.valid && b.boardWidth < pins.xMax - pins.xMin) {
        b.boardWidth = pins.xMax - pins.xMin;
        b.centerX = (pins.xMin + pins.xMax) / 2;
    }
    if (pins.valid && b.boardHeight < pins.yMax - pins.yMin) {
        b.boardHeight = pins.yMax - pins.yMin;
        b.centerY = (pins.yMin + pins.yMax) / 2;
    }

    // Fit: the smaller of the two ratios, rounded; the board then fills 90 % of it.
    if (b.boardWidth == 0 || b.boardHeight == 0)
        fail(path,
             QStringLiteral("the board has no %1: all its outline points and pins lie on "
                            "one line")
                 .arg(b.boardWidth == 0 ? QStringLiteral("width") : QStringLiteral("height")));
    const double rx = W / b.boardWidth;
    const double ry = H / b.boardHeight;
    const auto fit = roundToInt32(ry > rx ? W / b.boardWidth : H / b.boardHeight);
    if (!fit || *fit == 0)
        fail(path, QStringLiteral("the board is too large or too small to fit the picture"));
    b.boardWidth = W / double(*fit);
    b.boardHeight = H / double(*fit);
    const auto scale = roundToInt32(*fit * 0.9);
    if (!scale || *scale == 0)
        fail(path, QStringLiteral("the board is too large to fit the picture"));
    b.zoomScale = *scale;
    b.centerX *= b.zoomScale;
    b.centerY *= b.zoomScale;
    const double s = b.zoomScale;

    // Outline points, in stored order.
    {
        const QueryResult r = db.run(BoardQuery::Outline);
        if (r.rowCount() == 0) {
            notice(noOutlineNotice());
            throw NoOutline(noOutlineNotice());
        }
        const int fX = r.field(u"x"), fY = r.field(u"y"), fR = r.field(u"r");
        const int fGroup = r.fieldCount() > 3 ? r.field(u"Group") : -1;
        auto& outlinePoints = b.arrays.outline;
        outlinePoints.resize(static_cast<size_t>(r.rowCount()));
        for (qsizetype i = 0; i < r.rowCount(); ++i) {
            OutlinePoint& p = outlinePoints[static_cast<size_t>(i)];
            p.x = r.toDouble(i, fX) * s;
            p.y = -r.toDouble(i, fY) * s;
            p.r = r.textToDouble(i, fR);
            if (fGroup >= 0) p.group = r.leadingInt16(i, fGroup);
        }
    }

    TextCache texts;  // the same names and nets come back again and again
    b.arrays.topPins = readPins(db.run(BoardQuery::TopPins), s, settings.baseColor, texts);
    blankIfEmpty(b.arrays.topPins, QStringLiteral("No fond the Top pin"), notice);
    b.arrays.bottomPins = readPins(db.run(BoardQuery::BottomPins), s, settings.baseColor, texts);
    blankIfEmpty(b.arrays.bottomPins, QStringLiteral("No fond the  Bottom Pin  "), notice);

    const double margin = double(settings.partMargin) * s / settings.pinSize;
    b.arrays.topParts = readParts(db.run(BoardQuery::TopParts), s, margin, settings.partBaseColor);
    blankIfEmpty(b.arrays.topParts, QStringLiteral("No fond the Top Part "), notice);
    b.arrays.bottomParts =
        readParts(db.run(BoardQuery::BottomParts), s, margin, settings.partBaseColor);
    blankIfEmpty(b.arrays.bottomParts, QStringLiteral("No fond the Bottom Part!"), notice);

    b.arrays.bottomNails = readNails(db.run(BoardQuery::BottomNails), s, settings.baseColor, texts);
    blankIfEmpty(b.arrays.bottomNails, QStringLiteral("No fond the Bottom nail"), notice);
    b.arrays.topNails = readNails(db.run(BoardQuery::TopNails), s, settings.baseColor, texts);
    blankIfEmpty(b.arrays.topNails, QStringLiteral("No fond the Top Nail"), notice);

    // Centre: the middle of the board's extent goes to the middle of the picture.
    BoardModel centred;
    centred.arrays = std::move(b.arrays);
    centred.centerX = b.centerX;
    centred.centerY = b.centerY;
    PanCoordinates(centred, CentringPanX(centred, W), CentringPanY(centred, H));
    b.arrays = std::move(*centred.arrays);
    b.centerX = centred.centerX;
    b.centerY = centred.centerY;
    return b;
}

}  // namespace quillon
