// The hits panel in the window: hidden until shown, the list of the last search, a row selected
// bringing its hit into view, the list's own keys, the copy and the export, and its place kept
// for the next start; the board picture laid out in the room the panel leaves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "HitsDock.h"
#include "MainWindow.h"
#include "Modal.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"
#include "hits/HitTable.h"

using quillon::HitsDock;
using quillon::MainWindow;
using quillon::RecordKind;
using quillon::Side;
using quillon::test::whenModal;

namespace {

void forgetThePanel() {
    QSettings(QStringLiteral("Quillon"), QStringLiteral("Quillon"))
        .remove(QStringLiteral("hitsPanel"));
}

// A shown main window with the example board loaded, and Find Net GND made.
struct NetListed {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> owner;
    MainWindow& w;
    NetListed() : owner((forgetThePanel(), std::make_unique<MainWindow>(QString{}))), w(*owner) {
        const QString path = dir.filePath(QStringLiteral("b.qln"));
        quillon::jet::writeDatabase(path,
                                    quillon::test::boardTables(quillon::test::exampleBoard()));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.openChosenFile(path);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
        auto shown = whenModal<QInputDialog>([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("gnd"));
            d->accept();
        });
        w.action(QStringLiteral("mnuFindNet"))->trigger();
        EXPECT_TRUE(*shown);
    }
    ~NetListed() {
        owner.reset();
        forgetThePanel();
    }
    HitsDock* dock() const { return w.hitsDock(); }
    quillon::HitsView* list() const { return dock()->list(); }
    void showPanel() {
        // The window takes the keys again once the search's dialog is gone.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F4);
        EXPECT_TRUE(QTest::qWaitFor([this] { return dock()->isVisible(); }));
    }
    QPoint rowPoint(int row) const {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    QString marks() const {
        QString all;
        const quillon::Marks& m = w.viewer().model().marks;
        for (const Side side : {Side::Top, Side::Bottom})
            for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
                all += m.list(side, kind).text() + u'|';
        return all;
    }
};

}  // namespace

TEST(HitsPanel, HiddenUntilShownThenListsTheLastSearch) {
    NetListed f;
    // The search did not show it, and the board picture has the written size.
    EXPECT_TRUE(f.dock()->isHidden());
    const float written = f.w.viewer().picture().Height();
    EXPECT_EQ(f.dock()->countLine()->text(), QStringLiteral("2 pins, 2 nails on GND"));

    f.showPanel();
    EXPECT_EQ(f.w.action(QStringLiteral("mnuViewHits"))->isChecked(), true);
    EXPECT_EQ(f.list()->model()->rowCount(), 4);
    EXPECT_EQ(f.list()->model()->index(3, 0).data().toString(), QStringLiteral("N2"));
    EXPECT_EQ(f.list()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_TRUE(f.dock()->exportButton()->isVisible());
    // Docked below the board picture, which is laid out in the room left above it.
    EXPECT_EQ(f.w.dockWidgetArea(f.dock()), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.w.viewer().picture().Height() < written; }));
    EXPECT_LE(f.w.boardPicture()->geometry().bottom(), f.w.centralWidget()->height());

    // Hidden again, the picture has its written size back.
    QTest::keyClick(&f.w, Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.w.viewer().picture().Height() == written; }));
    EXPECT_TRUE(f.dock()->isHidden());
}

TEST(HitsPanel, ARowSelectedIsBroughtIntoViewAndReadOutTheMarksLeftAlone) {
    NetListed f;
    f.showPanel();
    const QString marks = f.marks();
    // A click on the bottom nail N2: turned, zoomed, centred, read out.
    QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, f.rowPoint(3));
    const quillon::BoardModel& m = f.w.viewer().model();
    EXPECT_FALSE(m.view.showingTop);
    EXPECT_EQ(f.w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("Bottom"));
    EXPECT_EQ(m.view.zoomScale, 4000);
    EXPECT_EQ(f.w.statusText(), QStringLiteral("Nail:N2  Type:P75  Grid:B2  Net:GND"));
    EXPECT_EQ(f.marks(), marks);
    const float W = f.w.viewer().picture().Width(), H = f.w.viewer().picture().Height();
    const auto centred = [&](const quillon::FoundRecord& hit) {
        const quillon::Face& face = m.board->face(hit.side);
        const quillon::Point p = hit.kind == RecordKind::Pin ? face.pins.place(size_t(hit.index))
                                                             : face.nails.place(size_t(hit.index));
        return std::abs(p.x - W / 2) < 0.1 && std::abs(p.y - H / 2) < 0.1;
    };
    EXPECT_TRUE(centred(f.w.viewer().hits().hits[3]));

    // Up in the list is the list's: the row above, not the key table's pan.
    QTest::keyClick(f.list(), Qt::Key_Up);
    EXPECT_EQ(f.list()->currentIndex().row(), 2);
    EXPECT_TRUE(centred(f.w.viewer().hits().hits[2]));
    EXPECT_TRUE(f.w.statusText().startsWith(QStringLiteral("Nail:N1")));

    // Enter brings the current row back into view after the board was moved.
    f.w.viewer().PanBy(300, 200);
    QTest::keyClick(f.list(), Qt::Key_Return);
    EXPECT_TRUE(centred(f.w.viewer().hits().hits[2]));
    EXPECT_EQ(f.marks(), marks);
}

TEST(HitsPanel, CtrlCCopiesTheSelectedRowsAndIsFindPartElsewhere) {
    NetListed f;
    f.showPanel();
    f.list()->setFocus();
    QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);  // every row, no search
    EXPECT_EQ(f.list()->selectionModel()->selectedRows().size(), 4);
    QTest::keyClick(f.list(), Qt::Key_C, Qt::ControlModifier);
    const quillon::Viewer& v = f.w.viewer();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              quillon::hitsAsTsv(*v.model().board, v.hits(), {0, 1, 2, 3}));

    // On the board picture, Ctrl+C is the key table's C: Find Part, as written.
    f.w.boardPicture()->setFocus();
    auto asked = whenModal<QInputDialog>([](QInputDialog* d) { d->reject(); });
    QTest::keyClick(f.w.boardPicture(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(*asked);
}

TEST(HitsPanel, ExportWritesTheListAsCsv) {
    NetListed f;
    f.showPanel();
    const QString csv = f.dir.filePath(QStringLiteral("net.csv"));
    auto saved = whenModal<QFileDialog>([&](QFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(csv);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    f.dock()->exportButton()->click();
    EXPECT_TRUE(*saved);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.value(0), QByteArray("Name,Kind,Part,Pin,Type,Grid,Net,Face\r"));
    EXPECT_EQ(lines.value(4), QByteArray("N2,nail,,,P75,B2,GND,bottom\r"));
    EXPECT_EQ(f.w.noticeText(), QStringLiteral("Saved as ") + csv);
}

TEST(HitsPanel, ItsVisibilityAndPlaceAreKeptForTheNextStart) {
    forgetThePanel();
    {
        MainWindow first(QString{});
        EXPECT_TRUE(first.hitsDock()->isHidden());
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        first.action(QStringLiteral("mnuViewHits"))->trigger();
        first.addDockWidget(Qt::LeftDockWidgetArea, first.hitsDock());
    }
    {
        MainWindow second(QString{});
        EXPECT_FALSE(second.hitsDock()->isHidden());
        EXPECT_EQ(second.dockWidgetArea(second.hitsDock()), Qt::LeftDockWidgetArea);
        second.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
        second.action(QStringLiteral("mnuViewHits"))->trigger();
        EXPECT_TRUE(second.hitsDock()->isHidden());
    }
    MainWindow third(QString{});
    EXPECT_TRUE(third.hitsDock()->isHidden());
    forgetThePanel();
}
