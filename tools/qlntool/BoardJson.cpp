/*
 * Turns a board and its view into a single JSON object, and prints such objects. boardJson writes
 * the view's fields and the outline itself and hands each side's pins, parts and nails to
 * arrayJson, which calls the matching record function for each index. Those functions join a
 * record's place, info and colour, which the sets hold under the same index, and get its texts
 * through the board, which is why the board is passed along.
 */
#include "BoardJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>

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

// A part has a box, so it is written with two corners where pins and nails have one point.
QJsonObject partJson(const Board& b, const PartRecords& parts, size_t i) {
    const Box& box = parts.place(i);
    return {{QStringLiteral("x1"), box.x1},
            {QStringLiteral("y1"), box.y1},
            {QStringLiteral("x2"), box.x2},
            {QStringLiteral("y2"), box.y2},
            {QStringLiteral("name"), b.text(parts.info(i).name)},
            {QStringLiteral("color"), parts.color(i)}};
}

// The net stands under "netName" here but under "net" in a pin, so a reader joining the two must
// use both keys.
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

// Set needs size(), and toJson must take the board, that same set type and an index. Array order
// is index order, and an empty set gives an empty array, so its key is still present in the
// output.
template <typename Set, typename F>
QJsonArray arrayJson(const Board& b, const Set& set, F toJson) {
    QJsonArray out;
    for (size_t i = 0; i < set.size(); ++i) out.append(toJson(b, set, i));
    return out;
}

}  // namespace

// The load and run commands copy these keys into an object of their own, beside keys such as
// "picture" and "messages". A new key here must differ from theirs, or one value would replace the
// other. QJsonObject keeps its keys sorted, so the order of the inserts does not show in the
// output.
QJsonObject boardJson(const Board& b, const ViewState& v) {
    QJsonObject out;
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
    return out;
}

void printJson(const QJsonObject& object) {
    // toJson gives UTF-8, which is written by its byte count without another conversion.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
}

}  // namespace quillon::qlntool
