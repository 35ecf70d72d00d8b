/*
 * Shows the viewer's hit list in a dock and passes the user's choices in it back to the viewer.
 * After a new list arrives, listChanged() resets the model, the count line and the Export button;
 * from then on the selection signals lead to followCurrent(), which asks the viewer to show the
 * hit. Two members carry state between calls: shown_ stops the same row from being brought into
 * view twice, and placed_ decides whether savePlace() writes anything. Copying and exporting read
 * the viewer's list directly, not the table's cells.
 */
#include "HitsDock.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "HitsModel.h"
#include "Trace.h"
#include "hits/HitTable.h"

namespace quillon {
namespace {

const QString kOrganisation = QStringLiteral("Quillon");
const QString kApplication = QStringLiteral("Quillon");
const QString kStateKey = QStringLiteral("hitsPanel/windowState");
// restoreState() refuses a state saved under another version, so raising this number discards the
// places kept so far.
constexpr int kStateVersion = 1;

bool withCtrl(const QKeyEvent& key, Qt::Key k) {
    return key.key() == k && key.modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

void HitsView::keyPressEvent(QKeyEvent* event) {
    // Caught before the base class, whose own answer to Copy puts just the current cell on the
    // clipboard.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

HitsDock::HitsDock(QMainWindow& window, Viewer& viewer)
    : QDockWidget(QStringLiteral("Hits"), &window), window_(window), viewer_(viewer) {
    // QMainWindow finds a dock in a saved state by its object name: with another name, the place
    // already kept would no longer be applied to this panel.
    setObjectName(QStringLiteral("hitsDock"));
    auto* body = new QWidget(this);
    count_ = new QLabel(body);
    count_->setObjectName(QStringLiteral("hitsCount"));
    export_ = new QPushButton(QStringLiteral("Export…"), body);
    export_->setObjectName(QStringLiteral("hitsExport"));
    export_->setAutoDefault(false);
    // Shown only with something to export, and keeping its room while hidden: the panel does not
    // change its height (nor the board picture its size) as lists come and go.
    QSizePolicy keep = export_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    export_->setSizePolicy(keep);
    connect(export_, &QPushButton::clicked, this, [this] { exportList(); });

    model_ = new HitsModel(viewer_, this);
    view_ = new HitsView(body);
    view_->setObjectName(QStringLiteral("hitsList"));
    // Has to come before the connections to selectionModel() below: setModel() gives the view a
    // new selection model, and connections to an earlier one would not follow.
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setAlternatingRowColors(true);
    // Rows of one height and columns of the widths set here: a list of tens of thousands of
    // rows is laid out without measuring any of them.
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->horizontalHeader()->setDefaultSectionSize(view_->fontMetrics().averageCharWidth() * 10);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(0, view_->fontMetrics().averageCharWidth() * 16);
    connect(view_, &HitsView::copyRequested, this, [this] { copySelection(); });
    // A hit selected (not merely made current, as the focus coming in makes the first row) is
    // brought into view; a click selects after making current, the keys before.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { followCurrent(); });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { followCurrent(); });
    // Enter or a double-click: brought into view again, wherever the board was moved since.
    connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // Unlike followCurrent(), this asks the viewer even when the row is already the one shown;
        // noting it here keeps a later selection signal from asking again.
        shown_ = index.row();
        viewer_.selectHit(size_t(index.row()));
    });

    auto* top = new QHBoxLayout;
    top->addWidget(count_, 1);
    top->addWidget(export_);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    setWidget(body);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    window_.addDockWidget(Qt::BottomDockWidgetArea, this);
    // An explicit hide() also keeps the dock hidden when the main window is shown later.
    hide();
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Never set back on hiding, so a panel the user opened and closed again is saved as
        // closed.
        if (visible) placed_ = true;
        // Put off until control returns to the event loop, so that the trace reports the state the
        // change has settled in.
        QTimer::singleShot(0, this, [this] { tracePlace(); });
    });
    // Comes last because it uses the model, the view, the label and the button made above.
    listChanged();
}

// Runs on both selection signals and acts on the one that finds the current row selected. A click
// on row 5 makes it current first, which is ignored, then selects it, which passes. With the arrow
// keys the selection comes first, while the current row is still the old one in shown_, and the
// change of current row passes.
void HitsDock::followCurrent() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid() || current.row() == shown_ ||
        !view_->selectionModel()->isRowSelected(current.row()))
        return;
    shown_ = current.row();
    viewer_.selectHit(size_t(shown_));
}

void HitsDock::tracePlace() const {
    qCInfo(quillonTrace) << (isVisible() ? "hits panel: shown" : "hits panel: hidden");
}

void HitsDock::listChanged() {
    model_->listChanged();
    // Row numbers start afresh with each list: if row 0 was shown last, row 0 of the new list
    // would otherwise count as shown already.
    shown_ = -1;
    const HitList& list = viewer_.hits();
    count_->setText(list.title.isEmpty() ? QStringLiteral("No hits") : list.title);
    // Nothing to export: no button (the window enables every control after a load).
    export_->setVisible(!list.hits.empty());
    // Also puts row 0 at the top for the trace below, which takes the middle of its first cell: a
    // column 160 wide and rows 20 high give the point 80,10 in the viewport.
    view_->scrollToTop();
    QString line = QStringLiteral("hits: %1 (%2)").arg(count_->text()).arg(list.hits.size());
    if (isVisible()) {
        // Where the first row lies on the screen, for a script to click it.
        const QPoint row = view_->viewport()->mapToGlobal(
            QPoint(view_->columnWidth(0) / 2, view_->verticalHeader()->defaultSectionSize() / 2));
        line += QStringLiteral(", first row at %1,%2").arg(row.x()).arg(row.y());
    }
    qCInfo(quillonTrace).noquote() << line;
}

void HitsDock::copySelection() {
    std::vector<size_t> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows())
        rows.push_back(size_t(index.row()));
    // Leaves the clipboard as it was when nothing is selected. The board is dereferenced below, so
    // one has to be loaded.
    if (rows.empty() || !viewer_.model().loaded()) return;
    // selectedRows() promises no order: rows picked as 7, 2, 4 are copied as 2, 4, 7.
    std::sort(rows.begin(), rows.end());
    const QString text = hitsAsTsv(*viewer_.model().board, viewer_.hits(), rows);
    qCInfo(quillonTrace).noquote() << QStringLiteral("copied: %1 hits").arg(rows.size());
    QGuiApplication::clipboard()->setText(text);
}

void HitsDock::exportList() {
    // Checked here too, since the method is public and can be called without the button.
    if (viewer_.hits().hits.empty()) return;
    QFileDialog dialog(&window_, QStringLiteral("Export the hits as CSV"));
    traceWhenActive(dialog, QStringLiteral("dialog: export hits"));
    dialog.setObjectName(QStringLiteral("ExportHitsDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("CSV file (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The suggested file lies beside the board: main.v2.brd gives main.v2-hits.csv.
    const QFileInfo board(viewer_.boardPath());
    dialog.setDirectory(board.absolutePath());
    dialog.selectFile(board.completeBaseName() + QStringLiteral("-hits.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    viewer_.exportHits(dialog.selectedFiles().first());
}

bool HitsDock::takesKey(const QObject* target, const QKeyEvent& key) {
    // A null target, or a focus anywhere but on the list itself, leaves the key to the main
    // window.
    if (!qobject_cast<const HitsView*>(target)) return false;
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || withCtrl(key, Qt::Key_C) ||
           withCtrl(key, Qt::Key_A);
}

void HitsDock::restorePlace() {
    const QByteArray state = QSettings(kOrganisation, kApplication).value(kStateKey).toByteArray();
    if (state.isEmpty()) return;
    // A refused state leaves placed_ false, so savePlace() writes nothing until the panel has been
    // shown.
    placed_ = window_.restoreState(state, kStateVersion);
}

void HitsDock::savePlace() const {
    if (!placed_) return;
    // The state covers the window's other docks and toolbars as well as this panel.
    QSettings(kOrganisation, kApplication).setValue(kStateKey, window_.saveState(kStateVersion));
}

}  // namespace quillon
