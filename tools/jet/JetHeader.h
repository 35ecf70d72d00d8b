#pragma once
#include <cstdint>

namespace quillon::jet::detail {

// The fixed creation date of every written database (days since 1899-12-30), so that the same
// tables always give the same bytes.
constexpr double kCreationDate = 45292.0;  // 2024-01-01

// Fills page 0: the Jet 4 database header, no password, no page encryption.
void writeHeaderPage(uint8_t* page);

}  // namespace quillon::jet::detail
