#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace quillon::jet::detail {

// Appends the stored form of a text value: the compressed form when it is strictly shorter and
// safe for every reader, else UTF-16LE. Returns false, appending nothing, for the one text no
// form can hold: one starting with U+FEFF that also needs UTF-16.
bool appendText(const QString& text, std::vector<uint8_t>& out);

// Appends UTF-16LE code units (names in table definitions are never compressed).
void appendUtf16(const QString& text, std::vector<uint8_t>& out);

}  // namespace quillon::jet::detail
