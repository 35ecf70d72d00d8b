// File > Print through the viewer: the size prompt, the page of the face shown, and what the user
// is told of the print. (The parts' colours on the page: print/PrintedBoardTest.cpp.)
#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <cmath>

#include "PagePixels.h"
#include "TestBoards.h"
#include "print/PrintPage.h"
#include "print/PrintedBoard.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

using namespace quillon;
using namespace quillon::test;

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kDarkGrey = 0x808080;

struct Fixture {
    RecordingWindow window;
    Viewer viewer{window};
    QTemporaryDir dir;
    QString path;
    explicit Fixture(const BoardSpec& board = exampleBoard()) {
        viewer.picture().setOuterSize(900, 600);
        viewer.navigator().setOuterSize(150, 100);
        path = writeBoard(dir, QStringLiteral("example.qln"), board);
        viewer.LoadBoard(path);
    }
    const Board& board() const { return *viewer.model().board; }
    void print(const QString& answer) {
        window.answers = {answer};
        viewer.printCommand();
    }
};

// The middle of a box's top edge on the fake window's page (10 twips a pixel), at size s.
QPoint topEdge(const Box& p, float s) {
    return QPoint(int(std::lround((p.x1 + p.x2) / 2 * s / 10)),
                  int(std::lround(std::min(p.y1, p.y2) * s / 10)));
}

}  // namespace

TEST(PrintCommand, ACancelledOrWrongSizePrintsNothing) {
    const struct {
        const char* reply;
        bool message;
    } cases[] = {{"", false}, {"abc", true}, {"0", true}, {"-1", true}, {"1e39", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Fixture f;
        f.window.status.clear();
        f.print(QString::fromLatin1(c.reply));
        EXPECT_EQ(f.window.pagesPrinted, 0);
        EXPECT_TRUE(f.window.status.isEmpty());
        if (!c.message) {
            EXPECT_TRUE(f.window.messages.empty());
            continue;
        }
        ASSERT_EQ(f.window.messages.size(), 1u);
        EXPECT_TRUE(f.window.messages[0].text.contains(
            QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.reply))))
            << f.window.messages[0].text.toStdString();
        EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
    }
}

TEST(PrintCommand, TheDefaultSizePrintsTheOutlineAndThePartsAtTwiceTheirPlace) {
    Fixture f;
    f.print(QStringLiteral("2"));
    ASSERT_EQ(f.window.pagesPrinted, 1);
    EXPECT_EQ(f.window.printedBoardFile, f.path);
    // The outline's bottom side runs at y 502.5 from x 45 to 855: at twice that on paper.
    EXPECT_TRUE(colorNear(f.window.page, 90, 100, kRed));
    EXPECT_TRUE(colorNear(f.window.page, 171, 60, kRed));
    for (const Box& p : f.board().top.parts.places()) {
        const QPoint at = topEdge(p, 2);
        EXPECT_TRUE(colorNear(f.window.page, at.x(), at.y(), kDarkGrey)) << at.x() << "," << at.y();
    }
    EXPECT_EQ(f.window.notice, QStringLiteral("Sent to the printer Fake"));
    EXPECT_TRUE(f.window.messages.empty());
}

TEST(PrintCommand, SizeOnePrintsAtTheScreenSize) {
    // C1 has two pins: its box is wide enough to show on the page at size 1 (a one-pin part's
    // box is under a pixel of it).
    BoardSpec spec = exampleBoard();
    spec.pins.push_back({6, 1, 1, 1, "1", "GND", "C1", "(T)"});
    spec.pins.push_back({7, 1, 2, 1, "2", "VCC", "C1", "(T)"});
    Fixture f(spec);
    f.print(QStringLiteral(" 1 "));
    ASSERT_EQ(f.window.pagesPrinted, 1);
    EXPECT_TRUE(colorNear(f.window.page, 45, 50, kRed));
    const PartRecords& parts = f.board().top.parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        const QString name = f.board().text(parts.info(i).name);
        if (name != QStringLiteral("U1") && name != QStringLiteral("C1")) continue;
        const QPoint at = topEdge(parts.place(i), 1);
        EXPECT_TRUE(colorNear(f.window.page, at.x(), at.y(), kDarkGrey)) << name.toStdString();
    }
}

TEST(PrintCommand, AfterATurnTheBottomPartsArePrintedWithTheOutline) {
    Fixture f;
    f.viewer.turnCommand();
    f.print(QStringLiteral("1"));
    ASSERT_EQ(f.window.pagesPrinted, 1);
    const PartRecords& bottom = f.board().bottom.parts;
    for (size_t i = 0; i < bottom.size(); ++i) {
        if (f.board().text(bottom.info(i).name) != QStringLiteral("R1")) continue;
        const QPoint at = topEdge(bottom.place(i), 1);
        EXPECT_TRUE(colorNear(f.window.page, at.x(), at.y(), kDarkGrey));
    }
    // U1 stands on the top face only: not printed.
    const PartRecords& top = f.board().top.parts;
    for (size_t i = 0; i < top.size(); ++i) {
        if (f.board().text(top.info(i).name) != QStringLiteral("U1")) continue;
        const QPoint at = topEdge(top.place(i), 1);
        EXPECT_EQ(inkIn(f.window.page, QRect(at.x() - 1, at.y() - 1, 3, 3)), 0);
    }
    // The outline, mirrored with the board: its bottom side at y 502.5.
    EXPECT_TRUE(colorNear(f.window.page, 45, 50, kRed));
}

// In the notice panel, or a message: panel 1 keeps the last read-out.
TEST(PrintCommand, TellsWhatBecameOfThePage) {
    using R = PrintOutcome::Result;
    const struct {
        PrintOutcome outcome;
        const char* notice;
        const char* message;
    } cases[] = {
        {{R::Sent, QStringLiteral("Office")}, "Sent to the printer Office", nullptr},
        {{R::SavedAsPdf, QStringLiteral("/tmp/example.pdf")}, "Saved as /tmp/example.pdf", nullptr},
        {{R::NotPrinted, QString()}, "", nullptr},
        {{R::Failed, QStringLiteral("The page could not be printed on Office: paper jam.")},
         "",
         "The page could not be printed on Office: paper jam."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        Fixture f;
        const Point pin = f.board().top.pins.place(1);                // U1 pin 2
        f.viewer.MouseDown(kLeftButton, float(pin.x), float(pin.y));  // a click on the pin
        f.viewer.MouseUp(kLeftButton, float(pin.x), float(pin.y));
        const QString readOut = f.window.status;
        ASSERT_EQ(readOut, QStringLiteral("Part:U1  Pin:2  Net:VCC"));
        f.window.printOutcome = c.outcome;
        f.print(QStringLiteral("2"));
        EXPECT_EQ(f.window.notice, QString::fromLatin1(c.notice));
        EXPECT_EQ(f.window.status, readOut);
        if (c.message) {
            ASSERT_EQ(f.window.messages.size(), 1u);
            EXPECT_EQ(f.window.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
        } else {
            EXPECT_TRUE(f.window.messages.empty());
        }
    }
}

// Replies that are no size to print at, each named in plain words, with the reply quoted at a
// sensible length: nothing is printed.
TEST(PrintCommand, RefusedSizesSayWhy) {
    const QString digits(10000, QLatin1Char('9'));
    const QString letters(10000, QLatin1Char('x'));
    const struct {
        QString reply;
        const char* says;
    } cases[] = {
        {QStringLiteral("abc"), "\"abc\" is not a size"},
        {QStringLiteral("nan"), "\"nan\" is not a size"},
        {QStringLiteral("0"), "\"0\" is not a size"},
        {QStringLiteral("-inf"), "\"-inf\" is not a size"},
        {letters, "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\" is not a size"},
        {QStringLiteral("1e300"), "the size \"1e300\" is too large"},
        {QStringLiteral("1e39"), "the size \"1e39\" is too large"},
        {QStringLiteral("inf"), "the size \"inf\" is too large"},
        {digits, "the size \"99999999999999999999999999999\u2026\" is too large"},
        {QStringLiteral("1e-50"), "the size \"1e-50\" is too small"},
        // Single precision holds them, but the lines would lie beyond what a printer is handed.
        {QStringLiteral("3.4e38"), "at the size \"3.4e38\" the board's lines would reach "},
        {QStringLiteral("99999999"), "at the size \"99999999\" the board's lines would reach "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.left(40).toStdString());
        Fixture f;
        f.print(c.reply);
        EXPECT_EQ(f.window.pagesPrinted, 0);
        EXPECT_TRUE(f.window.notice.isEmpty());
        ASSERT_EQ(f.window.messages.size(), 1u);
        const QString& text = f.window.messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nothing was printed: ")));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_LT(text.size(), 300);
        EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
    }
}

// The largest size printed is the one whose farthest line stays within the reach a printer is
// handed; a size past it is refused, naming both distances in inches.
TEST(PrintCommand, ASizeIsPrintedUpToTheReachOfAPage) {
    Fixture probe;
    const double reachAtOne = printedReach(printedBoardOf(probe.viewer.model()), 1);
    ASSERT_GT(reachAtOne, 0);
    const float largest = std::nextafter(float(kMaxPrintedTwips / reachAtOne), 0.0f);
    {
        Fixture f;
        f.print(QString::number(double(largest), 'g', 9));
        EXPECT_EQ(f.window.pagesPrinted, 1);
        EXPECT_TRUE(f.window.messages.empty());
    }
    {
        Fixture f;
        const float beyond = std::nextafter(float(kMaxPrintedTwips / reachAtOne) * 1.001f, 1e9f);
        f.print(QString::number(double(beyond), 'g', 9));
        EXPECT_EQ(f.window.pagesPrinted, 0);
        ASSERT_EQ(f.window.messages.size(), 1u);
        const QString inchesAtBeyond =
            QLocale().toString(qlonglong(std::llround(double(beyond) * reachAtOne / 1440)));
        EXPECT_TRUE(f.window.messages[0].text.contains(
            QStringLiteral("would reach %1 inches from the corner of the page, and a page can be "
                           "drawn only to %2 inches")
                .arg(inchesAtBeyond, QLocale().toString(200000))))
            << f.window.messages[0].text.toStdString();
    }
}
