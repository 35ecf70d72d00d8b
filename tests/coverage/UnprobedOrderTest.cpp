// The unprobed nets' order (most pins first, then by name as QString orders names), sorted a byte
// at a time, against a plain sort of the same nets.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <random>

#include "BoardBuilder.h"
#include "coverage/FixtureCoverage.h"

using namespace quillon;
using namespace quillon::test;

namespace {

struct Net {
    QString name;
    size_t pins;
};

std::vector<QString> reportOrder(const std::vector<Net>& nets) {
    Board b;
    for (const Net& n : nets)
        for (size_t p = 0; p < n.pins; ++p) addPin(b, Side::Top, 0, 0, 7, "U1", "1", n.name);
    b.bottom.pins.makePlaceholder();
    b.top.nails.makePlaceholder();
    b.bottom.nails.makePlaceholder();
    const CoverageReport r = fixtureCoverage(b, 1);
    std::vector<QString> order;
    for (const uint32_t i : r.unprobed) order.push_back(r.name(i).toString());
    return order;
}

std::vector<QString> plainOrder(std::vector<Net> nets) {
    std::sort(nets.begin(), nets.end(), [](const Net& a, const Net& b) {
        return a.pins != b.pins ? a.pins > b.pins : a.name < b.name;
    });
    std::vector<QString> order;
    for (const Net& n : nets) order.push_back(n.name);
    return order;
}

}  // namespace

TEST(UnprobedOrder, AsAPlainSortOfPinsAndNames) {
    // Names that share their first twelve code units and more, that differ past ASCII (in the
    // high byte of a code unit), that hold a NUL, and prefixes of one another.
    const std::vector<Net> named{{QStringLiteral("/CPU/DDR_DQ12_LONG"), 1},
                                 {QStringLiteral("/CPU/DDR_DQ12_LONE"), 1},
                                 {QStringLiteral("/CPU/DDR_DQ12"), 1},
                                 {QStringLiteral("/CPU/DDR_DQ1"), 1},
                                 {QString::fromUtf8("\u0100A"), 2},
                                 {QString::fromUtf8("\u00FFA"), 2},
                                 {QString::fromUtf8("\u0101"), 2},
                                 {QStringLiteral("AB"), 3},
                                 {QString(QStringLiteral("AB")).append(QChar(0)), 3},
                                 {QStringLiteral("ab"), 3},
                                 {QStringLiteral("A"), 3}};
    // And enough of them for every byte of the key to differ somewhere.
    std::vector<Net> nets = named;
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pins(1, 4), length(1, 16), unit(0x20, 0x17F);
    QSet<QString> seen;
    for (const Net& n : nets) seen.insert(n.name);
    while (nets.size() < 3000) {
        QString name;
        for (int k = length(rng); k > 0; --k) name += QChar(char16_t(unit(rng)));
        if (seen.contains(name)) continue;
        seen.insert(name);
        nets.push_back({name, size_t(pins(rng))});
    }
    EXPECT_EQ(reportOrder(nets), plainOrder(nets));
}
