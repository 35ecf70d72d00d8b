/*
 * Loads small board files, written to a temporary directory for each test, and checks the records,
 * view and notices that come back. Each test changes a copy of the example board or fills a spec
 * of its own, writes it with writeBoard and reads it through load, or through failure where the
 * load must throw. The expected figures follow from one rule: the outline and pins together give
 * the extent, the tighter picture axis gives the fit scale, and 90 % of that, rounded, is the
 * zoom. The temporary directory has to outlive the loads that read from it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "BoardBuilder.h"
#include "TestBoards.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// W and H are the picture's size, which decides the fit scale. With the default 900 x 600, the 10
// x 5 example board fits at 90, and its zoom is 81.
LoadedBoard load(const QString& path, float W = 900, float H = 600) {
    return loadBoardFile(path, W, H, Settings{});
}

// The message a failed load throws, or "" when it loads.
QString failure(const QString& path) {
    // Only a BoardError becomes a message; an exception of another type leaves the helper and
    // fails the test. As a successful load gives an empty string, callers must check that the
    // message is not empty.
    try {
        load(path);
        return QString();
    } catch (const BoardError& e) {
        return e.message();
    }
}

}  // namespace

// The fit scale is the smaller of 900 / 10 = 90 and 600 / 5 = 120, so 90, and 90 % of it is 81.
// The outline's middle (5, 2.5) goes to the picture's middle, and y is turned over, which gives x
// * 81 + 45 (450 - 5 * 81) and -y * 81 + 502.5 (300 + 2.5 * 81).
TEST(BoardLoader, WorkedExampleToTheDigit) {
    QTemporaryDir dir;
    const LoadedBoard l = load(writeBoard(dir, QStringLiteral("example.qln"), exampleBoard()));
    const LoadedBoard& b = l;
    EXPECT_TRUE(l.notices.isEmpty());
    EXPECT_EQ(b.view.zoomScale, 81);
    EXPECT_EQ(b.view.unitScale, 81);
    EXPECT_DOUBLE_EQ(b.view.boardWidth, 10);
    // The board size in the view is the picture divided by the unreduced fit scale of 90, so the
    // slack axis gives 6.67 here and not the outline's own 5.
    EXPECT_DOUBLE_EQ(b.view.boardHeight, 600.0 / 90);
    EXPECT_DOUBLE_EQ(b.view.centerX, 450);
    EXPECT_DOUBLE_EQ(b.view.centerY, 300);
    // The corner (0, 5) lands at (45, 97.5), the corner (10, 0) at (855, 502.5).
    EXPECT_DOUBLE_EQ(b.board.outline[3].x, 45);
    EXPECT_DOUBLE_EQ(b.board.outline[3].y, 97.5);
    EXPECT_DOUBLE_EQ(b.board.outline[1].x, 855);
    EXPECT_DOUBLE_EQ(b.board.outline[1].y, 502.5);
    EXPECT_EQ(b.board.outline[0].group, 1);
    EXPECT_DOUBLE_EQ(b.board.outline[0].r, 1);

    // Pins: layer 1 or 0 on top, 2 or 0 below; part boxes have a margin of 1.1 pin radii.
    ASSERT_EQ(b.board.top.pins.size(), 3u);
    ASSERT_EQ(b.board.bottom.pins.size(), 3u);
    EXPECT_EQ(pinAt(b.board, Side::Top, 2).part, QStringLiteral("J1"));
    EXPECT_EQ(pinAt(b.board, Side::Bottom, 2).part, QStringLiteral("J1"));
    EXPECT_DOUBLE_EQ(pinAt(b.board, Side::Top, 0).x, 2 * 81 + 45);
    EXPECT_DOUBLE_EQ(pinAt(b.board, Side::Top, 0).y, -2 * 81 + 502.5);
    EXPECT_EQ(pinAt(b.board, Side::Top, 1).pin, 2);
    EXPECT_EQ(pinAt(b.board, Side::Top, 1).net, QStringLiteral("VCC"));
    EXPECT_EQ(pinAt(b.board, Side::Top, 0).color, 7);
    // The factor is a single-precision 1.1 widened to double. Written as a double 1.1 it would
    // differ by about 2e-8, more than EXPECT_DOUBLE_EQ lets pass.
    const double margin = double(1.1f) * 81 / 130;
    ASSERT_EQ(b.board.top.parts.size(), 2u);  // J1 and U1, in name order
    EXPECT_EQ(partAt(b.board, Side::Top, 0).name, QStringLiteral("J1"));
    const PartView u1 = partAt(b.board, Side::Top, 1);
    EXPECT_DOUBLE_EQ(u1.x1, 2 * 81 - margin + 45);
    EXPECT_DOUBLE_EQ(u1.x2, 3 * 81 + margin + 45);
    EXPECT_DOUBLE_EQ(u1.y1, -2 * 81 - margin + 502.5);
    EXPECT_DOUBLE_EQ(u1.y2, -2 * 81 + margin + 502.5);
    EXPECT_EQ(u1.color, 8);
    EXPECT_EQ(nailAt(b.board, Side::Top, 0).nail, QStringLiteral("N1"));
    EXPECT_EQ(nailAt(b.board, Side::Top, 0).type, QStringLiteral("P100"));
    EXPECT_EQ(nailAt(b.board, Side::Bottom, 0).grid, QStringLiteral("B2"));
    EXPECT_EQ(nailAt(b.board, Side::Bottom, 0).netName, QStringLiteral("GND"));
}

TEST(BoardLoader, ExtentAndFitRules) {
    struct Case {
        const char* what;
        float W, H;
        BoardSpec spec;
        // Both are the picture's size over the fit scale before the 90 % is taken, so only the
        // limiting axis shows the true extent. The square board gives 1000 / 50 = 20 by 10, though
        // it is 10 wide.
        double boardWidth, boardHeight;
        int32_t zoomScale;
    };
    BoardSpec widePins = exampleBoard();
    // The extent is now 18 by 5, so the fit is min(900 / 18, 600 / 5) = 50 and the zoom 45.
    widePins.pins.push_back({-10, 2, 3, 1, "3", "GND", "U2", "(T)"});  // pins span x -10..8
    BoardSpec square;
    square.layout = {{0, 0, 0, 0}, {10, 10, 0, 0}};
    BoardSpec threeColumns = exampleBoard();
    threeColumns.withGroup = false;
    const Case cases[] = {
        // Pins wider in x: width and centre x from the pins (18 wide), height from the outline.
        {"wider pins", 900, 600, widePins, 900.0 / 50, 600.0 / 50, 45},
        // Equal ratios: the height decides (600 / 5 = 120 = 1200 / 10).
        {"equal ratios", 1200, 600, exampleBoard(), 1200.0 / 120, 600.0 / 120, 108},
        // A picture twice as wide as high and a square board: the height limits.
        {"square board", 1000, 500, square, 1000.0 / 50, 500.0 / 50, 45},
        // A fit scale of 95: the 90 % is rounded on its own, 85.5 to 86.
        {"rounded reduction", 950, 600, exampleBoard(), 950.0 / 95, 600.0 / 95, 86},
        {"three layout columns", 900, 600, threeColumns, 10, 600.0 / 90, 81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const LoadedBoard b = load(writeBoard(dir, QStringLiteral("b.qln"), c.spec), c.W, c.H);
        EXPECT_DOUBLE_EQ(b.view.boardWidth, c.boardWidth);
        EXPECT_DOUBLE_EQ(b.view.boardHeight, c.boardHeight);
        EXPECT_EQ(b.view.zoomScale, c.zoomScale);
        EXPECT_NEAR(b.view.centerX, c.W / 2, 1e-4);  // up to the single-precision pan
        EXPECT_NEAR(b.view.centerY, c.H / 2, 1e-4);
    }
}

TEST(BoardLoader, ThreeLayoutColumnsGiveOneChain) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.withGroup = false;
    const LoadedBoard b = load(writeBoard(dir, QStringLiteral("b.qln"), spec));
    for (const auto& p : b.board.outline) EXPECT_EQ(p.group, 0);
}

// Covers a board with nothing on its bottom face, then one without pins or nails at all. Notices
// are compared as a whole list, so their order and their odd spacing both count.
TEST(BoardLoader, EmptyResultsGiveTheirNoticesInOrderAndOneBlankRecord) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    // The first nail is on top; the second has no side mark, so it must not be counted there or
    // stand in for a missing bottom nail.
    spec.nails = {{2, 2, "A1", "N1", "GND", "P100", "(T)"}, {3, 3, "A2", "N9", "GND", "P100", ""}};
    for (auto& p : spec.pins) {
        p.layer = 1;  // nothing below
        p.tb = "(T)";
    }
    const LoadedBoard l = load(writeBoard(dir, QStringLiteral("b.qln"), spec));
    EXPECT_EQ(l.notices, (QStringList{QStringLiteral("No fond the  Bottom Pin  "),
                                      QStringLiteral("No fond the Bottom Part!"),
                                      QStringLiteral("No fond the Bottom nail")}));
    const Board& a = l.board;
    // An empty result still holds one blank record, so a size of 1 cannot tell it from a single
    // real one; isPlaceholder does.
    ASSERT_EQ(a.bottom.pins.size(), 1u);
    EXPECT_TRUE(a.bottom.pins.isPlaceholder());
    EXPECT_TRUE(pinAt(a, Side::Bottom, 0).part.isEmpty());
    // The blank record keeps colour 0, where a real pin of the example has 7.
    EXPECT_EQ(pinAt(a, Side::Bottom, 0).color, 0);
    EXPECT_EQ(a.bottom.parts.size(), 1u);
    EXPECT_EQ(a.bottom.nails.size(), 1u);
    EXPECT_EQ(a.top.nails.size(), 1u);  // the nail with an empty tb is on neither face
    EXPECT_FALSE(a.top.nails.isPlaceholder());
    // The blank records are centred like every other record.
    EXPECT_DOUBLE_EQ(pinAt(a, Side::Bottom, 0).x, 450 - 5 * 81);

    BoardSpec nothing = exampleBoard();
    nothing.pins.clear();
    nothing.nails.clear();
    // Without pins there are no parts either, so all six notices come. Pins and parts report the
    // top first, nails the bottom first.
    EXPECT_EQ(
        load(writeBoard(dir, QStringLiteral("c.qln"), nothing)).notices,
        (QStringList{
            QStringLiteral("No fond the Top pin"), QStringLiteral("No fond the  Bottom Pin  "),
            QStringLiteral("No fond the Top Part "), QStringLiteral("No fond the Bottom Part!"),
            QStringLiteral("No fond the Bottom nail"), QStringLiteral("No fond the Top Nail")}));
}

// The lone pin gives a box with no width or height of its own, so the margin on each side is all
// there is: 2 * 0.685, about 1.37. The differences are taken after the pan is added, hence a
// tolerance instead of equality.
TEST(BoardLoader, APartOfOnePointGetsABoxOfTwoMargins) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.pins = {{4, 2, 1, 1, "1", "GND", "TP1", "(T)"}};
    const PartView tp =
        partAt(load(writeBoard(dir, QStringLiteral("b.qln"), spec)).board, Side::Top, 0);
    const double margin = double(1.1f) * 81 / 130;
    EXPECT_NEAR(tp.x2 - tp.x1, 2 * margin, 1e-9);
    EXPECT_NEAR(tp.y2 - tp.y1, 2 * margin, 1e-9);
}

TEST(BoardLoader, FailuresNameTheFile) {
    QTemporaryDir dir;
    BoardSpec flat = exampleBoard();
    flat.layout = {{0, 0, 0, 0}, {0, 5, 0, 0}};  // all on one vertical line
    // Pins can widen the extent, so this one lies on the outline's line x = 0; at another x it
    // would supply the missing width.
    flat.pins = {{0, 1, 1, 1, "1", "GND", "U1", "(T)"}};
    BoardSpec emptyOutline = exampleBoard();
    emptyOutline.layout.clear();
    BoardSpec noNails = exampleBoard();
    noNails.withNailTable = false;
    QFile text(dir.filePath(QStringLiteral("text.qln")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    // Closing writes the buffered text out before the loader opens the file.
    text.close();
    struct Case {
        QString path;
        QStringList words;  // what the message must say
    };
    const QString missing = dir.filePath(QStringLiteral("missing.qln"));
    // The boards are written while this array is built, so their files exist before the loop
    // starts. An empty path and a directory both get the same message as a missing file.
    const Case cases[] = {
        {missing, {QStringLiteral("Can't find the file ") + missing}},
        {QString(), {QStringLiteral("Can't find the file ")}},
        {dir.path(), {QStringLiteral("Can't find the file ") + dir.path()}},
        {writeBoard(dir, QStringLiteral("flat.qln"), flat),
         {QStringLiteral("flat.qln"), QStringLiteral("width")}},
        {writeBoard(dir, QStringLiteral("empty.qln"), emptyOutline),
         {QStringLiteral("empty.qln"), QStringLiteral("no outline")}},
        {writeBoard(dir, QStringLiteral("nonails.qln"), noNails),
         {QStringLiteral("nonails.qln"), QStringLiteral("Nail")}},
        {text.fileName(), {QStringLiteral("text.qln")}},
    };
    for (const auto& c : cases) {
        const QString message = failure(c.path);
        SCOPED_TRACE(message.toStdString());
        EXPECT_FALSE(message.isEmpty());
        for (const QString& w : c.words) EXPECT_TRUE(message.contains(w)) << w.toStdString();
    }
    // The loop looks only for parts of a message; this one is compared whole, so nothing may be
    // added to it.
    EXPECT_EQ(failure(missing), QStringLiteral("Can't find the file ") + missing);
}

TEST(BoardLoader, MoreThan32767PinsLoad) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.pins.clear();
    // 40000 pins are more than a signed 16-bit count can hold. They stay inside the 10 x 5
    // outline, with x from 1 to 8.96 and y from 1 to 3.985, and their numbers wrap at 1000 because
    // a pin number itself must fit 16 bits.
    for (int i = 0; i < 40000; ++i)
        spec.pins.push_back(
            {1 + (i % 200) * 0.04, 1 + (i / 200) * 0.015, i % 1000, 1, "1", "GND", "U1", "(T)"});
    const LoadedBoard b = load(writeBoard(dir, QStringLiteral("big.qln"), spec), 15360, 9895);
    EXPECT_EQ(b.board.top.pins.size(), 40000u);
    // The last record is the last pin written, number 999, so the end of the table is reached and
    // the order kept.
    EXPECT_EQ(b.board.top.pins.infos().back().pin, 39999 % 1000);
}
