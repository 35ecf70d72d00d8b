#pragma once
// What the nail detail window shows for the nail marked on the face shown: the nail, its net, and
// every pin and nail of the board on that net, from both faces.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/BoardModel.h"

namespace quillon {

struct NailDetail {
    QString nail;       // labNail: "Nail:" and the nail's name
    QString net;        // labNet: "Net:" and the net name
    QStringList lines;  // lstDetail, in this order: top pins, bottom pins, top nails, bottom nails
    bool operator==(const NailDetail&) const = default;
};

// One record on the net of a nail: its face, its kind (a pin or a nail) and its index there.
struct NetRecord {
    Side side = Side::Top;
    RecordKind kind = RecordKind::Pin;
    size_t index = 0;
};

// The nail that the face shown's nail list begins with, and every record on its net in the
// order the detail lists them: top pins, bottom pins, top nails, bottom nails.
struct NailNet {
    size_t nail = 0;  // on the face shown
    std::vector<NetRecord> records;
};

// The net of the nail that the face shown's nail list begins with, or none when that list is
// empty. A record is on the net when its net text equals the nail's exactly, case included; a
// pin of both faces (Layer 0) stands in both pin groups, so it is listed twice. The blank record
// of an empty result is no record of the board and is not listed.
std::optional<NailNet> nailNetOf(const BoardModel& model);

// The detail of that nail: a pin's line is its part, "." and its name; a nail's is its name.
std::optional<NailDetail> nailDetailOf(const BoardModel& model);

}  // namespace quillon
