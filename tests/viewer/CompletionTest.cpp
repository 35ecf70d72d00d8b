// Completion in the find boxes: the names of the board that begin with what is typed, case
// aside, at most fifty, in natural order; the index made once per load.
#include <gtest/gtest.h>

#include "TestBoards.h"
#include "ViewerFixture.h"

using namespace quillon;
using namespace quillon::test;

namespace {

const QString kSample = QStringLiteral(QUILLON_BIN_DIR "/../examples/sample.qln");

QStringList first(const QStringList& names, qsizetype n) {
    return names.mid(0, n);
}

}  // namespace

TEST(Completion, APrefixTypedInLowerCaseSuggestsTheNamesOfEachKind) {
    ViewerFixture f;
    f.viewer.LoadBoard(kSample);
    // Parts: natural order, U2 before U10.
    const QStringList parts = f.viewer.suggestions(NameKind::Part, QStringLiteral(" u"));
    EXPECT_EQ(first(parts, 3),
              (QStringList{QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3")}));
    EXPECT_TRUE(parts.contains(QStringLiteral("U10")));
    EXPECT_GT(parts.indexOf(QStringLiteral("U10")), parts.indexOf(QStringLiteral("U9")));
    for (const QString& p : parts) EXPECT_TRUE(p.startsWith(u'U')) << p.toStdString();
    EXPECT_EQ(f.viewer.suggestions(NameKind::Net, QStringLiteral("gn")),
              QStringList{QStringLiteral("GND")});
    // Pins as the pin search takes them, part and pin number.
    const QStringList pins = f.viewer.suggestions(NameKind::Pin, QStringLiteral("u1.1"));
    EXPECT_EQ(first(pins, 4), (QStringList{QStringLiteral("U1.1"), QStringLiteral("U1.10"),
                                           QStringLiteral("U1.11"), QStringLiteral("U1.12")}));
    for (const QString& p : pins)
        EXPECT_TRUE(p.startsWith(QStringLiteral("U1.1"))) << p.toStdString();
    const QStringList nails = f.viewer.suggestions(NameKind::Nail, QStringLiteral("n10"));
    EXPECT_EQ(first(nails, 3),
              (QStringList{QStringLiteral("N10"), QStringLiteral("N100"), QStringLiteral("N101")}));
    // At most fifty; nothing for an empty text or a name no record has.
    EXPECT_EQ(f.viewer.suggestions(NameKind::Pin, QStringLiteral("U")).size(), kMaxSuggestions);
    EXPECT_EQ(f.viewer.suggestions(NameKind::Nail, QStringLiteral("n")).size(), kMaxSuggestions);
    EXPECT_TRUE(f.viewer.suggestions(NameKind::Part, QStringLiteral("  ")).isEmpty());
    EXPECT_TRUE(f.viewer.suggestions(NameKind::Net, QStringLiteral("zz")).isEmpty());
}

TEST(Completion, NamesAreOfTheBoardShownEachOnceAsStored) {
    BoardSpec spec = exampleBoard();
    // A part stored in lower case, a net in two cases, a part's pin on both faces (Layer 0).
    spec.pins.push_back({7, 2, 3, 1, "3", "gnd", "u12", "(T)"});
    spec.pins.push_back({7, 3, 4, 1, "4", "GND", "u12", "(T)"});
    ViewerFixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("a.qln"), spec));
    EXPECT_EQ(f.viewer.suggestions(NameKind::Pin, QStringLiteral("U12")),
              (QStringList{QStringLiteral("u12.3"), QStringLiteral("u12.4")}));
    EXPECT_EQ(f.viewer.suggestions(NameKind::Net, QStringLiteral("g")),
              (QStringList{QStringLiteral("GND"), QStringLiteral("gnd")}));
    EXPECT_EQ(f.viewer.suggestions(NameKind::Pin, QStringLiteral("j1")),
              QStringList{QStringLiteral("J1.1")});
    EXPECT_EQ(f.viewer.suggestions(NameKind::Part, QStringLiteral("r")),
              QStringList{QStringLiteral("R1")});

    // Another board: its names, not the first one's.
    f.viewer.LoadBoard(kSample);
    EXPECT_TRUE(f.viewer.suggestions(NameKind::Pin, QStringLiteral("u12.3"))
                    .contains(QStringLiteral("U12.3")));
    EXPECT_TRUE(
        f.viewer.suggestions(NameKind::Net, QStringLiteral("gnd")).contains(QStringLiteral("GND")));
    EXPECT_FALSE(
        f.viewer.suggestions(NameKind::Net, QStringLiteral("g")).contains(QStringLiteral("gnd")));
}
