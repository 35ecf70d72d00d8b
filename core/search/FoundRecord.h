#pragma once
// One record found by a search: its face, its kind and its index there.
#include "model/Marks.h"

namespace quillon {

struct FoundRecord {
    Side side = Side::Top;
    RecordKind kind = RecordKind::Pin;
    int index = 0;
    bool operator==(const FoundRecord&) const = default;
};

}  // namespace quillon
