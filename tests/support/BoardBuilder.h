/*
 * The adders store each string in the board's texts, keep what texts.add returns in the info
 * record, and append place, colour and info together to one face's list. The readers go the other
 * way: they take index i on a face and resolve those references through the same board, so a view
 * holds plain strings.
 */
#pragma once
// Records built by hand for a test, as a load would make them: a place, a colour and texts.
#include "model/Board.h"

namespace quillon::test {

// With the defaults, addPin(b, side, 2, 4, c) appends pin 0 on layer 1, named "3" of part "U1",
// with a null net string.
inline void addPin(Board& b, Side side, double x, double y, PaletteIndex color,
                   const QString& part = QStringLiteral("U1"),
                   const QString& name = QStringLiteral("3"), const QString& net = QString(),
                   int16_t pin = 0, int16_t layer = 1) {
    PinInfo info;
    info.pin = pin;
    info.layer = layer;
    info.name = b.texts.add(name);
    info.part = b.texts.add(part);
    info.net = b.texts.add(net);
    b.face(side).pins.append({x, y}, color, info);
}

inline void addPart(Board& b, Side side, double x1, double y1, double x2, double y2,
                    PaletteIndex color, const QString& name) {
    b.face(side).parts.append({x1, y1, x2, y2}, color, PartInfo{b.texts.add(name)});
}

// The texts come in the order nail, net, type, grid, but NailView lists nail, type, grid, netName;
// all are QString, so a swapped pair still compiles.
inline void addNail(Board& b, Side side, double x, double y, PaletteIndex color,
                    const QString& nail = QString(), const QString& net = QString(),
                    const QString& type = QString(), const QString& grid = QString()) {
    NailInfo info;
    info.nail = b.texts.add(nail);
    info.netName = b.texts.add(net);
    info.type = b.texts.add(type);
    info.grid = b.texts.add(grid);
    b.face(side).nails.append({x, y}, color, info);
}

// A record read back whole, for tests that check what a load or an operation left.
struct PinView {
    double x, y;
    int16_t pin, layer;
    QString name, part, net;
    PaletteIndex color;
};
struct PartView {
    double x1, y1, x2, y2;
    QString name;
    PaletteIndex color;
};
struct NailView {
    double x, y;
    QString nail, type, grid, netName;
    PaletteIndex color;
};

// i must be a valid index among this side's pins. The braces fill PinView by position, so the list
// must follow its field order.
inline PinView pinAt(const Board& b, Side side, size_t i) {
    const PinRecords& p = b.face(side).pins;
    const PinInfo& n = p.info(i);
    return {p.place(i).x,   p.place(i).y,   n.pin,         n.layer,
            b.text(n.name), b.text(n.part), b.text(n.net), p.color(i)};
}
inline PartView partAt(const Board& b, Side side, size_t i) {
    const PartRecords& p = b.face(side).parts;
    const Box& box = p.place(i);
    return {box.x1, box.y1, box.x2, box.y2, b.text(p.info(i).name), p.color(i)};
}
inline NailView nailAt(const Board& b, Side side, size_t i) {
    const NailRecords& p = b.face(side).nails;
    const NailInfo& n = p.info(i);
    return {p.place(i).x,   p.place(i).y,      b.text(n.nail), b.text(n.type),
            b.text(n.grid), b.text(n.netName), p.color(i)};
}

}  // namespace quillon::test
