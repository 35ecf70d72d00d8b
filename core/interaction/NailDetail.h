#pragma once
// What the nail detail window shows for the nail marked on the face shown: the nail, its net, and
// every pin and nail of the board on that net, from both faces.
#include <QString>
#include <QStringList>
#include <optional>

#include "model/BoardModel.h"

namespace quillon {

struct NailDetail {
    QString nail;       // labNail: "Nail:" and the nail's name
    QString net;        // labNet: "Net:" and the net name
    QStringList lines;  // lstDetail, in this order: top pins, bottom pins, top nails, bottom nails
    bool operator==(const NailDetail&) const = default;
};

// The detail of the nail that the face shown's nail list begins with, or none when that list is
// empty. A record is on the net when its net text equals the nail's exactly, case included; a
// pin of both faces (Layer 0) stands in both pin groups, so it is listed twice. A pin's line is
// its part, "." and its name; a nail's is its name. The blank record of an empty result is no
// record of the board and is not listed.
std::optional<NailDetail> nailDetailOf(const BoardModel& model);

}  // namespace quillon
