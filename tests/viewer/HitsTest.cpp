// The hits list of the searches, the picks and the nail detail on the sample board; a hit
// selected brought into view with the marks left alone; the notice of a search that finds
// nothing; the list as tab-separated text and as CSV.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestBoards.h"
#include "ViewerFixture.h"
#include "coverage/FixtureCoverage.h"
#include "hits/HitTable.h"
#include "viewer/CoverageEntries.h"

using namespace quillon;
using namespace quillon::test;

namespace {

const QString kSample = QStringLiteral(QUILLON_BIN_DIR "/../examples/sample.qln");
constexpr float kW = 9000, kH = 6000;

struct Sample : ViewerFixture {
    Sample() : ViewerFixture(kW, kH) { viewer.LoadBoard(kSample); }
    const HitList& hits() const { return viewer.hits(); }
    QString cell(size_t row, HitColumn column) const {
        return hitCell(board(), hits().hits.at(row), column);
    }
    // Every cell of a column, in list order.
    QStringList column(HitColumn c) const {
        QStringList out;
        for (size_t i = 0; i < hits().hits.size(); ++i) out << cell(i, c);
        return out;
    }
    size_t listed(Side side, RecordKind kind) const {
        return viewer.model().marks.list(side, kind).read().size();
    }
    void findPart(const QString& typed) {
        window.answers = {typed};
        viewer.FindPart();
    }
    void findNet(const QString& typed) {
        window.answers = {typed};
        viewer.FindNet();
    }
    void findPin(const QStringList& boxes) {
        window.findAnswers = {boxes};
        viewer.FindPin();
    }
    void findNail(const QStringList& boxes) {
        window.findAnswers = {boxes};
        viewer.FindNail();
    }
};

// What a test compares to tell that nothing moved: the view and the marks.
struct Seen {
    int32_t zoomScale;
    double centerX, centerY;
    bool showingTop;
    QStringList marks;
    bool operator==(const Seen&) const = default;
};

Seen seen(const BoardModel& m) {
    Seen s{m.view.zoomScale, m.view.centerX, m.view.centerY, m.view.showingTop, {}};
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            s.marks << m.marks.list(side, kind).text();
    return s;
}

}  // namespace

TEST(Hits, FindNetListsEveryPinThenEveryNailOfTheNet) {
    Sample f;
    f.findNet(QStringLiteral("gnd"));
    const size_t pins =
        f.listed(Side::Top, RecordKind::Pin) + f.listed(Side::Bottom, RecordKind::Pin);
    const size_t nails =
        f.listed(Side::Top, RecordKind::Nail) + f.listed(Side::Bottom, RecordKind::Nail);
    ASSERT_GT(pins, 0u);
    ASSERT_GT(nails, 0u);
    EXPECT_EQ(f.hits().title, QStringLiteral("%1 pins, %2 nails on GND").arg(pins).arg(nails));
    ASSERT_EQ(f.hits().hits.size(), pins + nails);
    EXPECT_EQ(f.column(HitColumn::Net).filter(QStringLiteral("GND")).size(),
              qsizetype(pins + nails));
    // Pins of both faces, top first, then the nails; a pin named as the nail detail names it.
    EXPECT_EQ(f.cell(0, HitColumn::Kind), QStringLiteral("pin"));
    EXPECT_EQ(f.cell(0, HitColumn::Name), QStringLiteral("U1.A7"));
    EXPECT_EQ(f.cell(0, HitColumn::Part), QStringLiteral("U1"));
    EXPECT_EQ(f.cell(0, HitColumn::Pin), QStringLiteral("7"));
    EXPECT_EQ(f.cell(0, HitColumn::Face), QStringLiteral("top"));
    EXPECT_EQ(f.cell(pins - 1, HitColumn::Face), QStringLiteral("bottom"));
    const size_t lastNail = pins + nails - 1;
    EXPECT_EQ(f.cell(lastNail, HitColumn::Kind), QStringLiteral("nail"));
    EXPECT_FALSE(f.cell(lastNail, HitColumn::Type).isEmpty());
    EXPECT_FALSE(f.cell(lastNail, HitColumn::Grid).isEmpty());
    EXPECT_TRUE(f.cell(lastNail, HitColumn::Part).isEmpty());
    EXPECT_TRUE(f.window.notice.isEmpty());
}

TEST(Hits, FindPartListsThePartAndItsPinsOrThePinsNamed) {
    Sample f;
    f.findPart(QStringLiteral("u2"));
    EXPECT_EQ(f.hits().title, QStringLiteral("1 part, 256 pins of U2"));
    EXPECT_EQ(f.cell(0, HitColumn::Kind), QStringLiteral("part"));
    EXPECT_EQ(f.cell(0, HitColumn::Name), QStringLiteral("U2"));
    const QStringList parts = f.column(HitColumn::Part).mid(1);
    EXPECT_EQ(parts.count(QStringLiteral("U2")), 256);

    // With pin numbers, the pins asked for.
    f.findPart(QStringLiteral("U1.1.3"));
    EXPECT_EQ(f.hits().title, QStringLiteral("1 part, 2 pins of U1"));
    EXPECT_EQ(f.column(HitColumn::Name), (QStringList{QStringLiteral("U1"), QStringLiteral("U1.A1"),
                                                      QStringLiteral("U1.A3")}));
}

TEST(Hits, FindPinAndFindNailListTheirHits) {
    Sample f;
    f.findPin({QStringLiteral("u6.3"), QStringLiteral("U1.2"), QString()});
    EXPECT_EQ(f.hits().title, QStringLiteral("2 pins"));
    // Top face first, whatever box named it.
    EXPECT_EQ(f.column(HitColumn::Face),
              (QStringList{QStringLiteral("top"), QStringLiteral("bottom")}));
    EXPECT_EQ(f.cell(0, HitColumn::Name), QStringLiteral("U1.A2"));
    EXPECT_EQ(f.cell(1, HitColumn::Part), QStringLiteral("U6"));
    EXPECT_EQ(f.cell(1, HitColumn::Pin), QStringLiteral("3"));

    // A nail met again in a later pass is listed once.
    f.findNail({QStringLiteral("n2"), QStringLiteral("NX"), QStringLiteral("$")});
    EXPECT_EQ(f.viewer.model().marks.list(Side::Top, RecordKind::Nail).read().size(), 2u);
    EXPECT_EQ(f.hits().title, QStringLiteral("1 nail"));
    EXPECT_EQ(f.column(HitColumn::Name), QStringList{QStringLiteral("N2")});
    EXPECT_EQ(f.cell(0, HitColumn::Type), QStringLiteral("P50"));
    EXPECT_EQ(f.cell(0, HitColumn::Grid), QStringLiteral("L5"));
    EXPECT_EQ(f.cell(0, HitColumn::Net), QStringLiteral("NET0413"));
}

TEST(Hits, APickAndTheNailDetailListWhatTheyShow) {
    Sample f;
    const Point pin = f.board().top.pins.place(0);
    f.viewer.MouseDown(kLeftButton, float(pin.x), float(pin.y));
    f.viewer.MouseUp(kLeftButton, float(pin.x), float(pin.y));
    EXPECT_EQ(f.hits().title, QStringLiteral("1 pin clicked"));
    EXPECT_EQ(f.column(HitColumn::Name), QStringList{QStringLiteral("U1.A1")});

    // A click on empty board hits nothing: the list stays.
    f.viewer.MouseDown(kLeftButton, 1, 1);
    f.viewer.MouseUp(kLeftButton, 1, 1);
    EXPECT_EQ(f.hits().title, QStringLiteral("1 pin clicked"));

    // The nail detail: the same lines as its window, in its order.
    f.viewer.setRightMouseEnabled(true);
    const Point nail = f.board().top.nails.place(0);
    f.viewer.MouseDown(kRightButton, float(nail.x), float(nail.y));
    f.viewer.MouseUp(kRightButton, float(nail.x), float(nail.y));
    ASSERT_TRUE(f.window.nailDetail.has_value());
    EXPECT_EQ(f.column(HitColumn::Name), f.window.nailDetail->lines);
    EXPECT_TRUE(f.hits().title.endsWith(QStringLiteral(" on NET0413")))
        << f.hits().title.toStdString();
}

TEST(Hits, SelectingAHitCentresItAndLeavesTheMarksAlone) {
    Sample f;
    f.findNet(QStringLiteral("GND"));
    const Seen before = seen(f.viewer.model());
    const QStringList names = f.column(HitColumn::Name);
    const PaletteIndex color = f.board().top.pins.color(6);  // U1.A7, marked by the search
    // A bottom-face pin: turned, zoomed as a search zooms, centred, read out.
    size_t row = 0;
    while (f.cell(row, HitColumn::Face) != QStringLiteral("bottom")) ++row;
    f.viewer.selectHit(row);
    const FoundRecord hit = f.hits().hits[row];
    const BoardModel& m = f.viewer.model();
    EXPECT_FALSE(m.view.showingTop);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    EXPECT_EQ(m.view.zoomScale, m.settings.findZoomScale);
    const Point at = f.board().bottom.pins.place(size_t(hit.index));
    EXPECT_NEAR(at.x, kW / 2, 1e-2);
    EXPECT_NEAR(at.y, kH / 2, 1e-2);
    EXPECT_EQ(f.window.status, hitReadOut(f.board(), hit));
    EXPECT_TRUE(f.window.status.startsWith(QStringLiteral("Part:")));
    EXPECT_EQ(seen(m).marks, before.marks);
    EXPECT_EQ(f.board().top.pins.color(6), color);
    EXPECT_EQ(f.column(HitColumn::Name), names);

    // A nail on the top face turns back; a row past the list does nothing.
    f.viewer.selectHit(f.hits().hits.size() - 1);
    const Seen atNail = seen(m);
    f.viewer.selectHit(f.hits().hits.size());
    EXPECT_EQ(seen(m), atNail);
    EXPECT_TRUE(f.window.status.startsWith(QStringLiteral("Nail:")));
}

TEST(Hits, ASearchThatFindsNothingSaysSoInTheNoticePanel) {
    Sample f;
    f.findPart(QStringLiteral("U2"));
    const struct {
        const char* notice;
        std::function<void(Sample&)> search;
    } cases[] = {
        {"No part U1500", [](Sample& s) { s.findPart(QStringLiteral(" u1500 ")); }},
        {"No part U1500", [](Sample& s) { s.findPart(QStringLiteral("u1500.1.2")); }},
        {"No net GND2", [](Sample& s) { s.findNet(QStringLiteral("gnd2")); }},
        {"No pin U1.999",
         [](Sample& s) {
             s.findPin({QStringLiteral("u1.999"), {}, {}});
         }},
        {"No pin U1.999, X.1 or Y",
         [](Sample& s) {
             s.findPin({QStringLiteral("U1.999"), QStringLiteral("x.1"), QStringLiteral("y")});
         }},
        {"No nail NX or NY",
         [](Sample& s) {
             s.findNail({QStringLiteral("nx"), QStringLiteral("$"), QStringLiteral("NY")});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        f.findPart(QStringLiteral("U2"));  // a hit: its marks, its read-out, its view
        f.window.status = QStringLiteral("read-out");
        const Seen before = seen(f.viewer.model());
        c.search(f);
        EXPECT_EQ(f.window.notice, QString::fromLatin1(c.notice));
        EXPECT_EQ(f.hits().title, QString::fromLatin1(c.notice));
        EXPECT_TRUE(f.hits().hits.empty());
        // Panel 1 as written: the net search writes its net, the others keep the read-out.
        const bool net = QByteArray(c.notice).startsWith("No net");
        EXPECT_EQ(f.window.status, net ? QStringLiteral("Net:GND2") : QStringLiteral("read-out"));
        // The earlier marks cleared, as written; the view moved only by the net search's fit.
        const Seen after = seen(f.viewer.model());
        EXPECT_EQ(after.marks, QStringList(6, QString()));
        if (!net) {
            EXPECT_EQ(after.zoomScale, before.zoomScale);
            EXPECT_EQ(after.centerX, before.centerX);
        }
    }
    // A search that finds something takes the notice away; one that asks nothing leaves it.
    f.findNet(QStringLiteral("gnd2"));
    f.findPart(QString());
    EXPECT_EQ(f.window.notice, QStringLiteral("No net GND2"));
    f.findNet(QStringLiteral("GND"));
    EXPECT_TRUE(f.window.notice.isEmpty());
    // The close box names nothing: nothing to say.
    f.window.findAnswers = {std::nullopt};
    f.viewer.FindNail();
    EXPECT_TRUE(f.window.notice.isEmpty());
}

TEST(Hits, ACoverageEntryListsWhatItsSearchFinds) {
    Sample f;
    const CoverageReport report = fixtureCoverage(f.board(), f.viewer.model().view.unitScale);
    ASSERT_GT(coverageEntries(report, CoverageList::UnprobedNets), 0u);
    goToCoverageEntry(f.viewer, report, CoverageList::UnprobedNets, 0);
    const HitList chosen = f.hits();
    ASSERT_FALSE(chosen.hits.empty());
    // The same list as Find Net of that net typed, row for row.
    const QString net = f.cell(0, HitColumn::Net);
    f.findNet(net);
    EXPECT_EQ(f.hits(), chosen);
    EXPECT_EQ(chosen.title, countLine(chosen.hits, QStringLiteral(" on ") + net));
}

TEST(Hits, ALoadTakesTheListOfTheBoardBefore) {
    Sample f;
    f.findNet(QStringLiteral("GND"));
    ASSERT_FALSE(f.hits().hits.empty());
    const int shows = f.window.hitsShows;
    f.viewer.LoadBoard(kSample);
    EXPECT_TRUE(f.hits().hits.empty());
    EXPECT_TRUE(f.hits().title.isEmpty());
    EXPECT_EQ(f.window.hitsShows, shows + 1);
}

TEST(Hits, CopiedAsTabsAndExportedAsCsv) {
    BoardSpec spec = exampleBoard();
    spec.pins.push_back({7, 2, 3, 1, "A\t1", "N,\"2\"", "U1", "(T)"});
    ViewerFixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), spec));
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();
    const HitList& list = f.viewer.hits();
    ASSERT_EQ(list.hits.size(), 4u);  // U1 and its three pins
    EXPECT_EQ(hitsAsTsv(f.board(), list, {3, 0}),
              QStringLiteral("U1.A 1\tpin\tU1\t3\t\t\tN,\"2\"\ttop\n"
                             "U1\tpart\t\t\t\t\t\ttop\n"));
    const QString csv = f.dir.filePath(QStringLiteral("hits.csv"));
    ASSERT_TRUE(f.viewer.exportHits(csv));
    EXPECT_EQ(f.window.notice, QStringLiteral("Saved as ") + csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Name,Kind,Part,Pin,Type,Grid,Net,Face\r\n"
                                         "U1,part,,,,,,top\r\n"
                                         "U1.1,pin,U1,1,,,GND,top\r\n"
                                         "U1.2,pin,U1,2,,,VCC,top\r\n"
                                         "U1.A\t1,pin,U1,3,,,\"N,\"\"2\"\"\",top\r\n"));
    // A file that cannot be written is a message, and what was there stays.
    EXPECT_FALSE(f.viewer.exportHits(f.dir.filePath(QStringLiteral("no/such/folder/hits.csv"))));
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_TRUE(
        f.window.messages[0].text.startsWith(QStringLiteral("The hits could not be saved to ")));
}
