// qlntool load: the model the viewer's loader makes of a board file for a picture of W x H twips,
// as JSON (every field and record but the pictures, and the notices shown while loading).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

#include "Commands.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"

namespace quillon::qlntool {
namespace {

QJsonObject pinJson(const Board& b, const PinRecords& pins, size_t i) {
    const Point& at = pins.place(i);
    const PinInfo& p = pins.info(i);
    return {{QStringLiteral("x"), at.x},
            {QStringLiteral("y"), at.y},
            {QStringLiteral("pin"), p.pin},
            {QStringLiteral("name"), b.text(p.name)},
            {QStringLiteral("part"), b.text(p.part)},
            {QStringLiteral("layer"), p.layer},
            {QStringLiteral("net"), b.text(p.net)},
            {QStringLiteral("color"), pins.color(i)}};
}

QJsonObject partJson(const Board& b, const PartRecords& parts, size_t i) {
    const Box& box = parts.place(i);
    return {{QStringLiteral("x1"), box.x1},
            {QStringLiteral("y1"), box.y1},
            {QStringLiteral("x2"), box.x2},
            {QStringLiteral("y2"), box.y2},
            {QStringLiteral("name"), b.text(parts.info(i).name)},
            {QStringLiteral("color"), parts.color(i)}};
}

QJsonObject nailJson(const Board& b, const NailRecords& nails, size_t i) {
    const Point& at = nails.place(i);
    const NailInfo& n = nails.info(i);
    return {{QStringLiteral("x"), at.x},
            {QStringLiteral("y"), at.y},
            {QStringLiteral("nail"), b.text(n.nail)},
            {QStringLiteral("type"), b.text(n.type)},
            {QStringLiteral("grid"), b.text(n.grid)},
            {QStringLiteral("netName"), b.text(n.netName)},
            {QStringLiteral("color"), nails.color(i)}};
}

template <typename Set, typename F>
QJsonArray arrayJson(const Board& b, const Set& set, F toJson) {
    QJsonArray out;
    for (size_t i = 0; i < set.size(); ++i) out.append(toJson(b, set, i));
    return out;
}

void print(const QJsonObject& o) {
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
}

}  // namespace

int runLoad(const QStringList& args) {
    // qlntool load --picture W,H FILE
    if (args.size() != 3 || args[0] != QStringLiteral("--picture")) return usageError("load");
    const QStringList wh = args[1].split(QLatin1Char(','));
    bool okW = false, okH = false;
    const float W = wh.size() == 2 ? wh[0].toFloat(&okW) : 0;
    const float H = wh.size() == 2 ? wh[1].toFloat(&okH) : 0;
    if (!okW || !okH || W <= 0 || H <= 0) return usageError("load");

    const Settings defaults;
    QJsonObject out{{QStringLiteral("picture"),
                     QJsonObject{{QStringLiteral("width"), W}, {QStringLiteral("height"), H}}}};
    try {
        const LoadedBoard loaded = loadBoardFile(args[2], W, H, defaults);
        const Board& b = loaded.board;
        const ViewState& v = loaded.view;
        out.insert(QStringLiteral("messages"), QJsonArray::fromStringList(loaded.notices));
        out.insert(QStringLiteral("zoomScale"), v.zoomScale);
        out.insert(QStringLiteral("centerX"), v.centerX);
        out.insert(QStringLiteral("centerY"), v.centerY);
        out.insert(QStringLiteral("boardWidth"), v.boardWidth);
        out.insert(QStringLiteral("boardHeight"), v.boardHeight);
        out.insert(QStringLiteral("showingTop"), v.showingTop);
        QJsonArray outline;
        for (const OutlinePoint& p : b.outline)
            outline.append(QJsonObject{{QStringLiteral("x"), p.x},
                                       {QStringLiteral("y"), p.y},
                                       {QStringLiteral("r"), p.r},
                                       {QStringLiteral("group"), p.group}});
        out.insert(QStringLiteral("outline"), outline);
        out.insert(QStringLiteral("topPins"), arrayJson(b, b.top.pins, pinJson));
        out.insert(QStringLiteral("bottomPins"), arrayJson(b, b.bottom.pins, pinJson));
        out.insert(QStringLiteral("topParts"), arrayJson(b, b.top.parts, partJson));
        out.insert(QStringLiteral("bottomParts"), arrayJson(b, b.bottom.parts, partJson));
        out.insert(QStringLiteral("topNails"), arrayJson(b, b.top.nails, nailJson));
        out.insert(QStringLiteral("bottomNails"), arrayJson(b, b.bottom.nails, nailJson));
        print(out);
        return 0;
    } catch (const BoardError& e) {
        out.insert(QStringLiteral("messages"), QJsonArray{e.message()});
        out.insert(QStringLiteral("error"), e.message());
    }
    print(out);
    return 1;
}

}  // namespace quillon::qlntool
