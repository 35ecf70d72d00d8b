#pragma once
// The hits of the pointer: what a click picked, and the net the nail detail lists.
#include "hits/HitList.h"
#include "interaction/Pick.h"
#include "model/BoardModel.h"

namespace quillon {

// The records a click toggled (its pin, then its nail) or selected (its part): "1 pin, 1 nail
// clicked". Empty when it hit nothing.
HitList pickHits(const PickResult& picked);

// The records of the nail detail, in the order of its lines ("14 pins, 3 nails on GND"), or an
// empty list when no nail is listed on the face shown.
HitList nailDetailHits(const BoardModel& model);

}  // namespace quillon
