#pragma once
// The order of the unprobed nets: most pins first, then by name as QString orders names (by
// UTF-16 code unit).
#include <cstdint>
#include <vector>

#include "coverage/BoardNets.h"

namespace quillon {

// Sorts `nets`, indices into `tallies`, into that order. A board of 200,000 pins has tens of
// thousands of them: they are sorted by their pins and first twelve code units, a byte at a time
// (a radix sort, passing over the bytes that are the same in every key, such as the high bytes
// of ASCII), and only names that share all of those are read and compared whole. (Two halves
// sorted on two threads, then merged, took longer.)
void sortMostPinsFirst(const Board& board, const BulkVector<NetTally>& tallies,
                       std::vector<uint32_t>& nets);

}  // namespace quillon
