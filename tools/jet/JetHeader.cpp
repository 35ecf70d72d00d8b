#include "JetHeader.h"

#include <array>
#include <cstring>

#include "JetBytes.h"

namespace quillon::jet::detail {

namespace {

constexpr int kMaskedStart = 0x18;
constexpr int kMaskedLength = 128;

// Header bytes 0x18..0x97 are stored RC4-masked with a fixed key; readers unmask them.
void rc4(uint8_t* data, int length) {
    const std::array<uint8_t, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[n] = static_cast<uint8_t>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
    }
}

}  // namespace

void writeHeaderPage(uint8_t* page) {
    page[1] = 0x01;
    std::memcpy(page + 4, "Standard Jet DB", 16);  // with its NUL
    put32(page + 0x14, 1);                         // Jet 4

    // The masked region, written plain first.
    static const uint8_t kLead[] = {0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00,
                                    0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                    0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    std::memcpy(page + kMaskedStart, kLead, sizeof kLead);
    put16(page + 0x3C, 1252);  // code page
    put32(page + 0x3E, 0);     // database key: a non-zero key would mean encrypted pages
    // The empty password is stored XOR int(creation date) repeated, i.e. as that mask itself.
    for (int i = 0; i < 40; i += 4) put32(page + 0x42 + i, static_cast<uint32_t>(kCreationDate));
    put16(page + 0x6E, 0x409);  // general sort order, version 0
    putF64(page + 0x72, kCreationDate);
    rc4(page + kMaskedStart, kMaskedLength);

    static const uint8_t kTail[] = {0x54, 0x06, 0x00, 0x00, 0x34, 0x2E, 0x30, 0x00};
    std::memcpy(page + 0x98, kTail, sizeof kTail);
}

}  // namespace quillon::jet::detail
