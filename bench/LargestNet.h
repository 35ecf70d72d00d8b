#pragma once
// The net with the most members on both faces: the search the benchmarks hold to their goals.
#include <QString>
#include <map>

#include "model/Board.h"

namespace quillon::bench {

inline QString largestNet(const Board& b) {
    std::map<QString, int> members;
    for (const Side side : {Side::Top, Side::Bottom}) {
        for (const PinInfo& p : b.face(side).pins.infos()) ++members[b.text(p.net)];
        for (const NailInfo& n : b.face(side).nails.infos()) ++members[b.text(n.netName)];
    }
    auto best = members.begin();
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it->second > best->second) best = it;
    return best->first;
}

}  // namespace quillon::bench
