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

QJsonObject pinJson(const PinRecord& p) {
    return {{QStringLiteral("x"), p.x},       {QStringLiteral("y"), p.y},
            {QStringLiteral("pin"), p.pin},   {QStringLiteral("name"), p.name},
            {QStringLiteral("part"), p.part}, {QStringLiteral("layer"), p.layer},
            {QStringLiteral("net"), p.net},   {QStringLiteral("color"), p.color}};
}

QJsonObject partJson(const PartRecord& p) {
    return {{QStringLiteral("x1"), p.x1},     {QStringLiteral("y1"), p.y1},
            {QStringLiteral("x2"), p.x2},     {QStringLiteral("y2"), p.y2},
            {QStringLiteral("name"), p.name}, {QStringLiteral("color"), p.color}};
}

QJsonObject nailJson(const NailRecord& n) {
    return {{QStringLiteral("x"), n.x},        {QStringLiteral("y"), n.y},
            {QStringLiteral("nail"), n.nail},  {QStringLiteral("type"), n.type},
            {QStringLiteral("grid"), n.grid},  {QStringLiteral("netName"), n.netName},
            {QStringLiteral("color"), n.color}};
}

template <typename T, typename F>
QJsonArray arrayJson(const std::vector<T>& records, F toJson) {
    QJsonArray out;
    for (const T& r : records) out.append(toJson(r));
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

    const BoardModel defaults;
    QJsonArray notices;
    QJsonObject out{{QStringLiteral("picture"),
                     QJsonObject{{QStringLiteral("width"), W}, {QStringLiteral("height"), H}}}};
    try {
        const LoadedBoard b = loadBoardFile(args[2], W, H, loaderSettingsOf(defaults),
                                            [&](const QString& text) { notices.append(text); });
        out.insert(QStringLiteral("messages"), notices);
        out.insert(QStringLiteral("zoomScale"), b.zoomScale);
        out.insert(QStringLiteral("centerX"), b.centerX);
        out.insert(QStringLiteral("centerY"), b.centerY);
        out.insert(QStringLiteral("boardWidth"), b.boardWidth);
        out.insert(QStringLiteral("boardHeight"), b.boardHeight);
        out.insert(QStringLiteral("showingTop"), true);
        out.insert(QStringLiteral("outline"),
                   arrayJson(b.arrays.outline, [](const OutlinePoint& p) {
                       return QJsonObject{{QStringLiteral("x"), p.x},
                                          {QStringLiteral("y"), p.y},
                                          {QStringLiteral("r"), p.r},
                                          {QStringLiteral("group"), p.group}};
                   }));
        out.insert(QStringLiteral("topPins"), arrayJson(b.arrays.topPins, pinJson));
        out.insert(QStringLiteral("bottomPins"), arrayJson(b.arrays.bottomPins, pinJson));
        out.insert(QStringLiteral("topParts"), arrayJson(b.arrays.topParts, partJson));
        out.insert(QStringLiteral("bottomParts"), arrayJson(b.arrays.bottomParts, partJson));
        out.insert(QStringLiteral("topNails"), arrayJson(b.arrays.topNails, nailJson));
        out.insert(QStringLiteral("bottomNails"), arrayJson(b.arrays.bottomNails, nailJson));
        print(out);
        return 0;
    } catch (const NoOutline&) {
        out.insert(QStringLiteral("messages"), notices);
        out.insert(QStringLiteral("error"), QStringLiteral("no outline"));
    } catch (const BoardError& e) {
        notices.append(e.message());
        out.insert(QStringLiteral("messages"), notices);
        out.insert(QStringLiteral("error"), e.message());
    }
    print(out);
    return 1;
}

}  // namespace quillon::qlntool
