#pragma once
// The hits panel: a dock of the main window listing what the last search, pick or nail detail
// found, under its count line. Hidden until the user first shows it (View > Hits, F4); where the
// user left it, shown or not, is kept for the next start. Selecting a hit (a click, the arrow
// keys, Enter) brings it into view as the searches bring theirs, and reads it out; Ctrl+C copies
// the selected rows as tab-separated text, "Export…" writes the list as CSV.
#include <QDockWidget>
#include <QTableView>

#include "viewer/Viewer.h"

class QKeyEvent;
class QLabel;
class QMainWindow;
class QPushButton;

namespace quillon {

class HitsModel;

// The list itself: rows selected whole, a copy of them on Ctrl+C. It looks nothing up by the
// letters typed: those are the main window's keys.
class HitsView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    void keyboardSearch(const QString&) override {}

signals:
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class HitsDock : public QDockWidget {
    Q_OBJECT
public:
    HitsDock(QMainWindow& window, Viewer& viewer);

    // The viewer's list changed: shown afresh, from its first row, nothing selected.
    void listChanged();

    QLabel* countLine() const { return count_; }
    HitsView* list() const { return view_; }
    QPushButton* exportButton() const { return export_; }
    // The selected rows, in list order, as tab-separated text on the clipboard.
    void copySelection();
    // "Export…": the save dialog, then the list written as CSV.
    void exportList();

    // Whether a key pressed on target belongs to the list rather than to the main window's key
    // table: Up and Down move through the list, Ctrl+C copies and Ctrl+A selects every row
    // (without Ctrl, C and A are the table's, as everywhere).
    static bool takesKey(const QObject* target, const QKeyEvent& key);

    // Where the user left the panel, shown or not, at the last start, and kept for the next
    // one (QSettings of the organisation and application "Quillon"). Nothing is kept for a panel
    // never shown.
    void restorePlace();
    void savePlace() const;

private:
    // The current row brought into view once it is selected, and once only.
    void followCurrent();
    void tracePlace() const;

    QMainWindow& window_;
    Viewer& viewer_;
    HitsModel* model_ = nullptr;
    HitsView* view_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* export_ = nullptr;
    bool placed_ = false;  // shown, or restored, once: its place is the user's
    int shown_ = -1;       // the row last brought into view
};

}  // namespace quillon
