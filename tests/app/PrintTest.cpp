// File > Print in the real window where the print system cannot be reached (the test main points
// CUPS at nothing): the message offers a PDF, and the PDF holds the page.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindow.h"
#include "Modal.h"
#include "PagePixels.h"
#include "TestBoards.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The directory is declared before the window, so the window is destroyed first and the board's
// folder outlives it. The constructor uses EXPECT checks because gtest's ASSERT macros return from
// the function, which a constructor does not allow; a failed load is therefore reported but the
// test goes on.
struct Loaded {
    QTemporaryDir dir;
    QString board;
    MainWindow w{QString{}};
    Loaded() {
        board = writeBoard(dir, QStringLiteral("example.qln"), exampleBoard());
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.openChosenFile(board);  // read on a thread of its own, shown once read
        // qWaitFor keeps the event loop running while the other thread reads. The end of loading
        // says nothing of its outcome, so loaded() is checked apart.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
        EXPECT_TRUE(w.viewer().model().loaded());
    }
};

// To be called before the print action is triggered, since the size dialog is modal and is
// answered from inside that call. The text is captured by value because the lambda runs after this
// function has returned; the flag tells the test that the dialog came.
std::shared_ptr<bool> answerSize(const QString& size) {
    return whenModal<QInputDialog>([size](QInputDialog* d) {
        d->setTextValue(size);
        d->accept();
    });
}

}  // namespace

TEST(Print, WithoutAPrinterThePageIsOfferedAsAPdfNamedAfterTheBoard) {
    Loaded f;
    auto sized = answerSize(QStringLiteral("1"));
    QString question, title;
    // These lambdas write to the test's locals by reference, which holds because they run inside
    // trigger() below, while the locals are alive.
    auto asked = whenModal<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        title = box->windowTitle();
        box->button(QMessageBox::Yes)->click();
    });
    QString suggested;
    QStringList filters;
    auto saved = whenModal<QFileDialog>([&](QFileDialog* d) {
        // value(0) gives an empty string when nothing is selected, so a missing suggestion fails
        // the comparison below instead of reading past the list.
        suggested = d->selectedFiles().value(0);
        filters = d->nameFilters();
        // Return in the name field accepts the suggested name unchanged. The field is found by its
        // object name in Qt's own file dialog; a native dialog has no such child.
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    const QString readOut = QStringLiteral("Part:U1  Pin:1  Net:GND");
    f.w.setStatusText(readOut);  // as a pick leaves it
    f.w.action(QStringLiteral("mnuPrint"))->trigger();
    EXPECT_TRUE(*sized);
    EXPECT_TRUE(*asked);
    EXPECT_TRUE(*saved);
    EXPECT_EQ(title, QStringLiteral("Quillon"));
    // In plain words: the system error behind it ("Bad file descriptor") is not quoted.
    EXPECT_TRUE(question.startsWith(
        QStringLiteral("The print system cannot be reached at "
                       "/nonexistent/quillon-tests/cups.sock: it may not be running.\n\n")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("PDF")));
    const QString pdf = f.dir.filePath(QStringLiteral("example.pdf"));
    EXPECT_EQ(QFileInfo(suggested).absoluteFilePath(), QFileInfo(pdf).absoluteFilePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("PDF files (*.pdf)")});
    // Fatal, since the rest of the test reads this file.
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Said in the notice panel: panel 1 keeps the last read-out.
    EXPECT_EQ(f.w.noticeText(), QStringLiteral("Saved as ") + QDir::toNativeSeparators(suggested));
    EXPECT_EQ(f.w.statusText(), readOut);

    // The page at size 1: the board picture's twips from the printable area's corner.
    QPrinter layout(QPrinter::HighResolution);
    layout.setOutputFormat(QPrinter::PdfFormat);
    // At 144 dpi a pixel is 10 twips (1440 / 144). The page image below is made at the same
    // resolution, so this corner can be added to board positions directly.
    const QPoint corner = layout.pageLayout().paintRectPixels(144).topLeft();
    const QImage page = pdfPageImage(pdf, 144);
    ASSERT_FALSE(page.isNull());
    const Board& board = *f.w.viewer().model().board;
    const OutlinePoint& p0 = board.outline[0];
    const OutlinePoint& p1 = board.outline[1];
    // Half the sum is the middle in twips, and a tenth of that is pixels, hence 20: ends at 1000
    // and 3000 twips give 4000 / 20 = 200 pixels.
    const QPoint mid = corner + QPoint(int((p0.x + p1.x) / 20), int((p0.y + p1.y) / 20));
    EXPECT_TRUE(colorNear(page, mid.x(), mid.y(), 0xFF0000, 2));
    // U1, the top face's part of two pins.
    const PartRecords& parts = board.top.parts;
    bool seenU1 = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (board.text(parts.info(i).name) != QStringLiteral("U1")) continue;
        seenU1 = true;
        const Box& box = parts.place(i);
        // The middle of the box's upper edge: x is averaged as above, while y1 is a single value
        // and is only divided by 10.
        const QPoint edge = corner + QPoint(int((box.x1 + box.x2) / 20), int(box.y1 / 10));
        EXPECT_TRUE(colorNear(page, edge.x(), edge.y(), 0x808080, 2));
    }
    // Without this the test would pass with no part checked if U1 were not among the records.
    EXPECT_TRUE(seenU1);
}

TEST(Print, DecliningThePdfPrintsNothing) {
    Loaded f;
    const QString before = f.w.statusText();
    auto sized = answerSize(QStringLiteral("2"));
    auto asked =
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    f.w.action(QStringLiteral("mnuPrint"))->trigger();
    EXPECT_TRUE(*sized);
    EXPECT_TRUE(*asked);
    EXPECT_EQ(f.w.statusText(), before);
    // The board's own folder is searched, as that is where the suggested PDF would go.
    EXPECT_TRUE(QDir(f.dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST(Print, AWrongSizeNamesTheReplyAndAsksNothingMore) {
    Loaded f;
    auto sized = answerSize(QStringLiteral("abc"));
    QString text;
    // Starts as NoIcon, so Critical can only have come from the box.
    QMessageBox::Icon icon{};
    int boxes = 0;
    std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
        ++boxes;
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    };
    auto seen = whenModal<QMessageBox>(answer);
    f.w.action(QStringLiteral("mnuPrint"))->trigger();
    EXPECT_TRUE(*sized);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("\"abc\""))) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Critical);
}
