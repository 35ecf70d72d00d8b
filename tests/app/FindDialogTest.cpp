// frmFind and the key table, driven through real key events on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "FindDialog.h"
#include "KeyPreview.h"
#include "MainWindow.h"
#include "Modal.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"
#include "search/FindPrompts.h"

using quillon::FindDialog;
using quillon::MainWindow;
using quillon::test::whenModal;
using Boxes = std::array<QString, 3>;

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch 4680 twips make 4680 / 1440 * 96 = 312 pixels. The
// widget is passed on to the conversion, so expected values have to be worked out for the widget
// under test.
int px(const QWidget* w, double twips) {
    return quillon::twipsToPixels(w, twips);
}

// Each of the four numbers is converted by itself; the width is not the difference of two
// converted edges, which could round to another pixel.
QRect twipsRect(const QWidget* w, double left, double top, double width, double height) {
    return {px(w, left), px(w, top), px(w, width), px(w, height)};
}

// A shown main window with the example board loaded.
struct LoadedWindow {
    // Declared before w, so it is destroyed after it: the window is gone before the folder with
    // the board file is removed.
    QTemporaryDir dir;
    MainWindow w{QString{}};
    LoadedWindow() {
        const QString path = dir.filePath(QStringLiteral("b.qln"));
        quillon::jet::writeDatabase(path,
                                    quillon::test::boardTables(quillon::test::exampleBoard()));
        w.show();
        // Active, not merely exposed: the tests send keys and ask which widget has the focus, and
        // that needs the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.openChosenFile(path);  // read on a thread of its own, shown once read
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
        // The end of loading alone would not tell success from failure, so the model is asked as
        // well.
        EXPECT_TRUE(w.viewer().model().loaded());
    }
    const quillon::Marks& marks() { return w.viewer().model().marks; }
};

}  // namespace

TEST(FindDialog, ControlsStandAtTheirPlacesInTwips) {
    // Neither window is shown here: the sizes, places and texts have to be right as soon as the
    // dialog is constructed.
    MainWindow owner(QString{});
    FindDialog d(&owner, QStringLiteral("Find Pin"), QStringLiteral("Please Input e.g. :U1.1"), {});
    EXPECT_EQ(d.objectName(), QStringLiteral("frmFind"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Find Pin"));
    EXPECT_EQ(d.size(), QSize(px(&d, 4680), px(&d, 3195)));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const auto* eg = d.findChild<QLabel*>(QStringLiteral("lblEg"));
    EXPECT_EQ(eg->text(), QStringLiteral("Please Input e.g. :U1.1"));
    EXPECT_FALSE(eg->wordWrap());
    EXPECT_EQ(eg->geometry(), twipsRect(&d, 120, 120, 3975, 255));
    const char* labels[] = {"1's", "2's", "3's"};
    for (int i = 0; i < 3; ++i) {
        // The three rows stand 480 twips apart, at 600, 1080 and 1560.
        const double top = 600 + 480 * i;
        // Object names count from 1 while box() counts from 0, hence i + 1.
        const auto* label = d.findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        EXPECT_EQ(label->text(), QString::fromLatin1(labels[i]));
        EXPECT_EQ(label->geometry(), twipsRect(&d, 120, top, 975, 255));
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(d.box(i)->objectName(), QStringLiteral("Text%1").arg(i + 1));
        EXPECT_EQ(d.box(i)->geometry(), twipsRect(&d, 1200, top, 3255, 285));
        EXPECT_TRUE(d.box(i)->text().isEmpty());
    }
    EXPECT_EQ(d.okButton()->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(d.okButton()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(d.okButton()->geometry(), twipsRect(&d, 1680, 2640, 1335, 375));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(FindDialog, EnterWalksTheBoxesOnToOkAndTheCaretGoesToTheEnd) {
    MainWindow owner(QString{});
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    // The three strings are the starting texts of the boxes; what is typed later has to come
    // behind them.
    FindDialog d(&owner, QStringLiteral("Find Nail"), QString(),
                 {QStringLiteral("$"), QStringLiteral("$"), QStringLiteral("$")});
    QWidget* seen[4] = {};
    int caret[3] = {-1, -1, -1};
    bool selected = true;
    // Runs while exec() below is waiting, so it must be armed first. It only records what it sees;
    // the checks follow once the dialog has closed.
    auto shown = whenModal<FindDialog>([&](FindDialog* dialog) {
        for (int i = 0; i < 3; ++i) {
            // The focused widget is asked for, not box(i), so the record shows where Enter really
            // moved the focus.
            seen[i] = QApplication::focusWidget();
            caret[i] = dialog->box(i)->cursorPosition();
            // Gathers over all three boxes: one box with selected text is enough to make it true.
            // A selection would matter, since typing would then replace the "$".
            selected = selected && dialog->box(i)->hasSelectedText();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("N%1").arg(i + 1));
            // In a box, Enter moves to the next one instead of accepting the dialog; after the
            // third box it reaches the OK button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        seen[3] = QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK has the focus
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(seen[0], d.box(0));
    EXPECT_EQ(seen[1], d.box(1));
    EXPECT_EQ(seen[2], d.box(2));
    EXPECT_EQ(seen[3], d.okButton());
    EXPECT_EQ(caret[0], 1);  // behind the "$", nothing selected
    EXPECT_EQ(caret[1], 1);
    EXPECT_FALSE(selected);
    // "$" with "N1" typed at the end gives "$N1". A caret at the start would have given "N1$".
    EXPECT_EQ(d.texts(),
              (Boxes{QStringLiteral("$N1"), QStringLiteral("$N2"), QStringLiteral("$N3")}));
}

TEST(FindDialog, EscIsOkAndTheCloseBoxLosesWhatWasTyped) {
    LoadedWindow lw;
    MainWindow& w = lw.w;
    // Esc in a box: OK, with what was typed.
    auto shown = whenModal<FindDialog>([](FindDialog* d) {
        // Typed in lower case, yet it finds U1: the search does not depend on the case of the
        // letters.
        QTest::keyClicks(d->box(0), QStringLiteral("u1.2"));
        // A plain QDialog rejects on Esc. Here the key has to accept, or the search below would
        // not run.
        QTest::keyClick(d->box(0), Qt::Key_Escape);
    });
    w.action(QStringLiteral("mnuFindPin"))->trigger();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(w.statusText(), QStringLiteral("Part:U1  Number:2 Name:2 Net:VCC"));
    // Pin number 2 is the record at index 1, as the indexes count from 0.
    EXPECT_EQ(lw.marks().list(quillon::Side::Top, quillon::RecordKind::Pin).text(),
              QStringLiteral(" 1"));

    // The close box: a new dialog, empty, and what was typed is lost; the marks are cleared.
    QString firstBox = QStringLiteral("unset");
    // The same variable takes the flag of a new handler, so the check after the trigger speaks of
    // this second dialog only.
    shown = whenModal<FindDialog>([&](FindDialog* d) {
        firstBox = d->box(0)->text();
        QTest::keyClicks(d->box(0), QStringLiteral("U1.1"));
        d->close();
    });
    w.action(QStringLiteral("mnuFindPin"))->trigger();
    EXPECT_TRUE(*shown);
    // The "u1.2" of the first round is not carried over into the new dialog.
    EXPECT_EQ(firstBox, QString());
    EXPECT_TRUE(lw.marks().list(quillon::Side::Top, quillon::RecordKind::Pin).isEmpty());
    // The read-out still shows the first search: closing the dialog clears the marks but leaves
    // the status text.
    EXPECT_EQ(w.statusText(), QStringLiteral("Part:U1  Number:2 Name:2 Net:VCC"));
    EXPECT_TRUE(w.findChildren<FindDialog*>().isEmpty());  // each dialog is gone once read
}

TEST(FindDialog, AltOChoosesOk) {
    MainWindow owner(QString{});
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    FindDialog d(&owner, QStringLiteral("Find Pin"), QString(), {});
    auto shown = whenModal<FindDialog>([](FindDialog* dialog) {
        QTest::keyClicks(dialog->box(1), QStringLiteral("U1"));
        // Sent to the box, not to the button: the "&O" mnemonic has to work while a text box has
        // the focus. The texts checked below also show that no "o" was typed into it.
        QTest::keyClick(dialog->box(1), Qt::Key_O, Qt::AltModifier);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(d.texts(), (Boxes{QString(), QStringLiteral("U1"), QString()}));
}

TEST(FindDialog, OpensCentredOnTheMainWindow) {
    LoadedWindow lw;
    QPoint centre;
    auto shown = whenModal<FindDialog>([&](FindDialog* d) {
        // Taken while the dialog is open, because the dialog no longer exists after the trigger
        // returns.
        centre = d->frameGeometry().center();
        d->okButton()->click();
    });
    lw.w.action(QStringLiteral("mnuFindNail"))->trigger();
    ASSERT_TRUE(*shown);
    const QPoint owner = lw.w.frameGeometry().center();
    // manhattanLength adds the horizontal and vertical distances, so 4 pixels in total are allowed
    // for rounding and window frames.
    EXPECT_LE((centre - owner).manhattanLength(), 4);
}

TEST(FindMenus, TheFourEntriesRunTheirSearches) {
    LoadedWindow lw;
    MainWindow& w = lw.w;
    QString title, label;
    auto shown = whenModal<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        label = d->labelText();
        QTest::keyClicks(d->findChild<QLineEdit*>(), QStringLiteral("r1"));
        QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    w.action(QStringLiteral("mnuFindComponet"))->trigger();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(title, QStringLiteral("Find Componet(Part)"));
    EXPECT_TRUE(label.contains(u'\n'));
    // R1 is on the bottom face, so finding it also turned the board.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("Bottom"));
    EXPECT_EQ(w.viewer().model().view.zoomScale, 4000);

    shown = whenModal<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        // Sets the text and accepts directly, without key events; the search before this one
        // covers the typed way.
        d->setTextValue(QStringLiteral("gnd"));
        d->accept();
    });
    w.action(QStringLiteral("mnuFindNet"))->trigger();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(title, QStringLiteral("Find Net"));
    EXPECT_EQ(w.statusText(), QStringLiteral("Net:GND"));

    shown = whenModal<FindDialog>([&](FindDialog* d) {
        title = d->windowTitle();
        // setText replaces whatever text the box started with, so exactly "N2" is searched for.
        d->box(0)->setText(QStringLiteral("N2"));
        d->okButton()->click();
    });
    w.action(QStringLiteral("mnuFindNail"))->trigger();
    EXPECT_TRUE(*shown);
    EXPECT_EQ(title, QStringLiteral("Find Nail"));
    EXPECT_EQ(w.statusText(), QStringLiteral("Nail:N2 Net:GND Type:P75  Grid:B2"));
}

TEST(KeyPreview, NoKeyActsBeforeALoad) {
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // No dialog handler is armed, so a key that did open a modal dialog would leave the test
    // waiting here.
    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_Left, Qt::Key_Space, Qt::Key_Equal,
                              Qt::Key_Escape, Qt::Key_R, Qt::Key_Z})
        QTest::keyClick(&w, key);
    EXPECT_TRUE(w.navigatorWidget()->isHidden());
    EXPECT_FALSE(w.viewer().model().loaded());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("No image"));
}

// The key acts first, and then the focused control sees it too: Space on a focused check box
// turns the board and ticks the box.
TEST(KeyPreview, KeysActWhicheverControlHasTheFocusAndThenTheControlSeesThem) {
    LoadedWindow lw;
    MainWindow& w = lw.w;
    auto* names = w.findChild<QCheckBox*>(QStringLiteral("chkShowPartName"));
    names->setFocus();
    // Without the focus, the Space below would say nothing about the check box, so the test stops
    // here.
    ASSERT_TRUE(names->hasFocus());
    // One click of the key does two things: the key table turns the board, and the check box,
    // which Qt toggles on Space, is ticked.
    QTest::keyClick(names, Qt::Key_Space);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("Bottom"));
    EXPECT_TRUE(names->isChecked());
    EXPECT_TRUE(w.viewer().showPartNames());

    auto* right = w.findChild<QCheckBox*>(QStringLiteral("chkEnableRightMouse"));
    right->setFocus();
    QTest::keyClick(right, Qt::Key_Space);
    // The second Space turns the board back, so the label goes from Bottom to TOP again.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("TOP"));
    EXPECT_TRUE(right->isChecked());
    EXPECT_TRUE(w.viewer().rightMouseEnabled());

    // The scale after loading is the base for the steps below: "=" doubles it, "-" halves it, and
    // the shifted "=" doubles it again.
    const int32_t fit = w.viewer().model().view.zoomScale;
    QTest::keyClick(w.boardPicture(), Qt::Key_Equal);
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit * 2);
    QTest::keyClick(w.boardPicture(), Qt::Key_Plus, Qt::KeypadModifier);  // does nothing
    QTest::keyClick(w.boardPicture(), Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit * 2);
    QTest::keyClick(w.boardPicture(), Qt::Key_Minus);
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit);
    QTest::keyClick(w.boardPicture(), Qt::Key_Plus, Qt::ShiftModifier);  // the "=" key shifted
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit * 2);

    // One key, one step: the key travels up from the focused control but acts once.
    const double x = w.viewer().model().board->outline[0].x;
    QTest::keyClick(w.boardPicture(), Qt::Key_Left);
    // Left adds a tenth of the picture's width to x. Had the key acted again on its way up through
    // the parents, the shift would be two tenths.
    EXPECT_DOUBLE_EQ(w.viewer().model().board->outline[0].x,
                     x + w.viewer().picture().Width() / 10.0f);

    ASSERT_TRUE(w.navigatorWidget()->isVisible());
    QTest::keyClick(w.boardPicture(), Qt::Key_F3);
    EXPECT_TRUE(w.navigatorWidget()->isHidden());
    QTest::keyClick(w.boardPicture(), Qt::Key_F3);
    EXPECT_TRUE(w.navigatorWidget()->isVisible());
}

TEST(KeyPreview, AHeldKeyActsAtEveryRepeat) {
    LoadedWindow lw;
    MainWindow& w = lw.w;
    w.boardPicture()->setFocus();
    const double x = w.viewer().model().board->outline[0].x;
    // The first press is not a repeat; the two after it are what a held key sends.
    for (const bool repeat : {false, true, true}) {
        // Built by hand because QTest::keyClick sends a release after each press and has no way to
        // set the repeat flag.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(w.boardPicture(), &press);
    }
    // Three events, three steps of a tenth of the width. The tolerance is for rounding, which may
    // add up over the separate moves.
    EXPECT_NEAR(w.viewer().model().board->outline[0].x,
                x + 3 * double(w.viewer().picture().Width() / 10.0f), 1e-6);
}

TEST(KeyPreview, ShiftAndLowerCaseLettersStartTheNailSearch) {
    LoadedWindow lw;
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::NoModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        QString title;
        // Armed afresh in each round, since each round opens a dialog of its own and needs its own
        // flag.
        auto shown = whenModal<FindDialog>([&](FindDialog* d) {
            title = d->windowTitle();
            // Esc counts as OK in this dialog, so this closes it with an empty search.
            QTest::keyClick(d->box(0), Qt::Key_Escape);
        });
        QTest::keyClick(lw.w.boardPicture(), Qt::Key_A, modifiers);
        EXPECT_TRUE(*shown);
        EXPECT_EQ(title, QStringLiteral("Find Nail"));
    }
}

// Shift, Ctrl and Alt are not looked at: a letter with any of them held is the letter's command.
TEST(KeyPreview, ModifiersLeaveAKeyItsCommand) {
    using quillon::Key;
    using quillon::KeyPreview;
    // Checks the mapping from event to key alone, without a window. Insert maps to nothing even
    // with Ctrl held, so the key table does not claim Ctrl+Insert, which the copy tested further
    // down relies on. The last row shows that the keypad plus has a value of its own, apart from
    // the main "+" key.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Key> is;
    } cases[] = {
        {Qt::Key_C, Qt::NoModifier, Key::C},
        {Qt::Key_C, Qt::ShiftModifier, Key::C},
        {Qt::Key_C, Qt::ControlModifier, Key::C},
        {Qt::Key_C, Qt::AltModifier, Key::C},
        {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, Key::R},
        {Qt::Key_Left, Qt::ControlModifier, Key::Left},
        {Qt::Key_F3, Qt::AltModifier, Key::F3},
        {Qt::Key_Insert, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Plus, Qt::KeypadModifier, Key::KeypadPlus},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        // The key and modifier values are printed on a failure, as the loop alone would not tell
        // which case it was.
        EXPECT_EQ(KeyPreview::keyOf(event), c.is) << c.key << " " << c.modifiers.toInt();
    }
}

// Ctrl+Insert and Copy in panel 1's context menu copy the read-out; Ctrl+C stays Find Part.
TEST(KeyPreview, CtrlInsertCopiesTheStatusReadOut) {
    LoadedWindow lw;
    MainWindow& w = lw.w;
    // The clipboard outlives a single window, so a known text is put there first; finding it
    // unchanged proves that nothing was copied.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(w.boardPicture(), Qt::Key_Insert, Qt::ControlModifier);  // no read-out yet
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The pin's place is already in picture coordinates, so it can be passed on as the mouse
    // position.
    const quillon::Point pin = w.viewer().model().board->top.pins.place(1);  // U1 pin 2
    // Goes straight to the viewer, not through widget mouse events. A click needs both the press
    // and the release.
    w.viewer().MouseDown(quillon::kLeftButton, float(pin.x), float(pin.y));  // a click on the pin
    w.viewer().MouseUp(quillon::kLeftButton, float(pin.x), float(pin.y));
    // A click words its read-out differently from a search: "Pin:2" here, "Number:2 Name:2" after
    // Find Pin.
    ASSERT_EQ(w.statusText(), QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    QTest::keyClick(w.boardPicture(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.statusText());

    // Reset, so that the text found after the menu entry cannot be left over from the key before
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* panel = w.findChild<QLabel*>(QStringLiteral("stbBarPanel1"));
    ASSERT_EQ(panel->contextMenuPolicy(), Qt::ActionsContextMenu);
    // The call to front() below needs the list not to be empty, hence an ASSERT.
    ASSERT_EQ(panel->actions().size(), 1);
    panel->actions().front()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w.statusText());

    QString title;
    auto shown = whenModal<QInputDialog>([&](QInputDialog* d) {
        title = d->windowTitle();
        // Only the title matters here, so the dialog is dismissed without a search.
        d->reject();
    });
    QTest::keyClick(w.boardPicture(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(*shown);
    EXPECT_EQ(title, quillon::kFindPartTitle);
}

TEST(KeyPreview, EscTakesEveryHighlightAway) {
    LoadedWindow lw;
    auto shown = whenModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("GND"));
        d->accept();
    });
    // N alone starts the net search, so this test needs no menu action.
    QTest::keyClick(lw.w.boardPicture(), Qt::Key_N);
    ASSERT_TRUE(*shown);
    // Makes sure there is something to clear; without marks the checks after Esc would pass
    // whatever the key did.
    ASSERT_FALSE(lw.marks().list(quillon::Side::Top, quillon::RecordKind::Pin).isEmpty());
    QTest::keyClick(lw.w.boardPicture(), Qt::Key_Escape);
    // Two faces with three kinds of record make six lists, and all of them have to be empty, not
    // just the one the search was seen to fill.
    for (const quillon::Side side : {quillon::Side::Top, quillon::Side::Bottom})
        for (const auto kind :
             {quillon::RecordKind::Pin, quillon::RecordKind::Part, quillon::RecordKind::Nail})
            EXPECT_TRUE(lw.marks().list(side, kind).isEmpty());
}
