#pragma once
// The hits as a table: a row a hit, the same cells in the panel, in a copy (tab-separated) and in
// an export (CSV), and the read-out of a hit for panel 1.
#include <QByteArray>
#include <QString>
#include <vector>

#include "hits/HitList.h"
#include "model/Board.h"

namespace quillon {

enum class HitColumn { Name, Kind, Part, Pin, Type, Grid, Net, Face };
inline constexpr int kHitColumnCount = 8;

// "Name", "Kind", "Part", "Pin", "Type", "Grid", "Net", "Face".
QString hitColumnTitle(HitColumn column);

// One cell of a hit's row. A pin is named as the nail detail names it, its part, "." and its
// name ("U1.A7"), with its part, its number and its net; a nail by its name, with its type, grid
// and net; a part by its name. Kind is "pin", "nail" or "part", Face "top" or "bottom"; a cell
// that does not apply is empty.
QString hitCell(const Board& board, const FoundRecord& hit, HitColumn column);

// What panel 1 reads for a hit: the read-out of a click on it.
QString hitReadOut(const Board& board, const FoundRecord& hit);

// The rows named (indices into the list, in the order given) as tab-separated text, a line each;
// a tab or a line break inside a cell becomes a space.
QString hitsAsTsv(const Board& board, const HitList& list, const std::vector<size_t>& rows);

// The whole list as CSV in UTF-8: the column titles, then a line a hit (RFC 4180: a field quoted
// when it holds a comma, a quote, a line break or spaces at either end; lines end in CR LF).
QByteArray hitsAsCsv(const Board& board, const HitList& list);

}  // namespace quillon
