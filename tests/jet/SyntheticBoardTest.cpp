// Synthetic boards: the same for a seed, of the asked size, and shaped like a real board.
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "jet/Jet.h"

namespace quillon::jet {
namespace {

// The reference points into the caller's vector, so the boards must be kept in a variable: a
// temporary passed here would be gone by the next statement. A missing table throws, which fails
// the test instead of comparing the wrong rows.
const Table& tableNamed(const std::vector<Table>& tables, const char* name) {
    for (const Table& t : tables)
        if (t.name == QLatin1String(name)) return t;
    throw std::runtime_error(name);
}

// std::get throws when the cell holds another type or NULL, so each use also checks the column's
// type. The same holds for text below.
double num(const Value& v) {
    return std::get<double>(v);
}
QString text(const Value& v) {
    return std::get<QString>(v);
}

TEST(SyntheticBoard, SameSeedSameBoardOtherSeedOtherBoard) {
    // The values are pins, parts, nails, seed and whether the layout has a Group column. Only the
    // seed differs between the second and the third board.
    const auto a = syntheticBoard({500, 20, 50, 3, true});
    const auto b = syntheticBoard({500, 20, 50, 3, true});
    const auto c = syntheticBoard({500, 20, 50, 4, true});
    ASSERT_EQ(a.size(), 3u);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].rows, b[i].rows) << i;
    EXPECT_NE(tableNamed(a, "pin").rows, tableNamed(c, "pin").rows);
}

TEST(SyntheticBoard, ShapedLikeABoard) {
    const auto board = syntheticBoard({20000, 400, 1700, 11, true});
    const Table& layout = tableNamed(board, "layout");
    const Table& pin = tableNamed(board, "pin");
    const Table& nail = tableNamed(board, "Nail");
    ASSERT_EQ(layout.columns.size(), 4u);
    EXPECT_EQ(layout.columns[3].name, "Group");
    ASSERT_EQ(pin.rows.size(), 20000u);
    ASSERT_EQ(nail.rows.size(), 1700u);

    // The far corner of the outline is taken from its own points. Starting from 0 is enough,
    // because the pins below are tested against 0 on the near side.
    double maxX = 0, maxY = 0;
    for (const auto& row : layout.rows) {
        maxX = std::max(maxX, num(row[0]));
        maxY = std::max(maxY, num(row[1]));
    }
    EXPECT_EQ(layout.rows.front(), layout.rows.back());  // the outline closes

    // Maps each net to the distinct parts it reaches, so several pins of one part on the same net
    // count once.
    QHash<QString, QSet<QString>> partsOfNet;
    QSet<QString> parts;
    QSet<qint64> layers;
    QSet<QString> pinPlaces;
    for (const auto& row : pin.rows) {
        EXPECT_GT(num(row[0]), 0);
        EXPECT_LT(num(row[0]), maxX);
        EXPECT_GT(num(row[1]), 0);
        EXPECT_LT(num(row[1]), maxY);
        layers.insert(std::get<qint64>(row[3]));
        parts.insert(text(row[6]));
        partsOfNet[text(row[5])].insert(text(row[6]));
        const QString tb = text(row[7]);
        EXPECT_TRUE(tb == "(T)" || tb == "(B)");
        // Place and net are joined into one key. The nails below build theirs with the same
        // format, so equal coordinates give equal text.
        pinPlaces.insert(
            QStringLiteral("%1,%2,%3").arg(num(row[0])).arg(num(row[1])).arg(text(row[5])));
    }
    EXPECT_EQ(parts.size(), 400);
    EXPECT_EQ(layers, (QSet<qint64>{0, 1, 2}));
    EXPECT_GT(partsOfNet[QStringLiteral("GND")].size(), 100);
    // Counts the nets named NET... that reach at least two parts. GND is checked apart, since it
    // has to spread over more than 100 of the 400 parts.
    int signalNetsAcrossParts = 0;
    for (auto it = partsOfNet.cbegin(); it != partsOfNet.cend(); ++it)
        if (it.key().startsWith("NET") && it.value().size() >= 2) ++signalNetsAcrossParts;
    EXPECT_GT(signalNetsAcrossParts, 1000);

    QSet<QString> faces;
    for (const auto& row : nail.rows) {
        faces.insert(text(row[6]));
        // A nail must stand on a pin's place and carry that pin's net. The net is column 4 of a
        // nail but column 5 of a pin.
        EXPECT_TRUE(pinPlaces.contains(
            QStringLiteral("%1,%2,%3").arg(num(row[0])).arg(num(row[1])).arg(text(row[4]))));
        EXPECT_TRUE(text(row[3]).startsWith('N'));
        EXPECT_TRUE(text(row[5]).startsWith('P'));
    }
    EXPECT_EQ(faces, (QSet<QString>{"(T)", "(B)"}));
}

TEST(SyntheticBoard, EdgeSizes) {
    // Without the Group column the layout keeps 3 columns in place of 4, and asking for no nails
    // still gives a Nail table, with no rows.
    const auto noGroup = syntheticBoard({10, 2, 0, 1, false});
    EXPECT_EQ(tableNamed(noGroup, "layout").columns.size(), 3u);
    EXPECT_TRUE(tableNamed(noGroup, "Nail").rows.empty());
    // No pins and no parts is a legal board, and the 5 nails are still made although there is no
    // pin to stand on.
    const auto empty = syntheticBoard({0, 0, 5, 1, true});
    EXPECT_TRUE(tableNamed(empty, "pin").rows.empty());
    EXPECT_EQ(tableNamed(empty, "Nail").rows.size(), 5u);
    // With 10 parts for 3 pins, the pin count wins: no pins are added to give every part one.
    const auto morePartsThanPins = syntheticBoard({3, 10, 0, 1, true});
    EXPECT_EQ(tableNamed(morePartsThanPins, "pin").rows.size(), 3u);
    // Zero parts is refused only when there are pins to place: 10 pins throw here, while 0 pins
    // passed above. A negative count throws as well.
    EXPECT_THROW(syntheticBoard({10, 0, 0, 1, true}), std::runtime_error);
    EXPECT_THROW(syntheticBoard({-1, 1, 0, 1, true}), std::runtime_error);
}

}  // namespace
}  // namespace quillon::jet
