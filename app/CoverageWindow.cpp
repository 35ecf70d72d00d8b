/*
 * Shows a coverage report as summary text and three tabbed tables, and writes any of the tables to
 * a CSV file. The constructor builds the pages empty through listPage(); setReport() then hands
 * the same shared report to the models and fills in the tab titles. A CoverageList value serves as
 * the index of the tab, model, view and export button alike, so these must stay in one order.
 * Choosing an entry only emits entryChosen() with its row; finding it on the board is left to the
 * receiver.
 */
#include "CoverageWindow.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "CoverageModels.h"
#include "Trace.h"
#include "coverage/CoverageText.h"

namespace quillon {
namespace {

// The tabs are added in this order but later addressed by the enum's value, so the order here must
// match the enum's.
constexpr CoverageList kLists[] = {CoverageList::UnprobedNets, CoverageList::OrphanNails,
                                   CoverageList::ClosestPairs};

// The access keys are letters that no written menu takes: the main window's menu bar answers its
// own (Alt+C is Find Part) in its windows too.
struct ListNames {
    const char* tab;     // with its access key and the number of entries
    const char* file;    // what the file is named after, beside the board's name
    const char* object;  // the table's object name
};

// The %1 in the tab text is filled in by setReport() once the number of entries is known.
ListNames namesOf(CoverageList list) {
    switch (list) {
        case CoverageList::UnprobedNets:
            return {"&Unprobed nets (%1)", "unprobed-nets", "lstUnprobed"};
        case CoverageList::OrphanNails:
            return {"Orphan nail&s (%1)", "orphan-nails", "lstOrphans"};
        case CoverageList::ClosestPairs:
            return {"Clos&est pairs of nails (%1)", "closest-pairs", "lstPairs"};
    }
    return {};
}

QByteArray csvOf(const CoverageReport& report, CoverageList list) {
    switch (list) {
        case CoverageList::UnprobedNets:
            return unprobedNetsCsv(report);
        case CoverageList::OrphanNails:
            return orphanNailsCsv(report);
        case CoverageList::ClosestPairs:
            return closestPairsCsv(report);
    }
    return {};
}

}  // namespace

CoverageWindow::CoverageWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint) {
    setObjectName(QStringLiteral("frmCoverage"));
    setWindowTitle(QStringLiteral("Fixture Coverage"));
    setModal(false);
    traceWhenActive(*this, QStringLiteral("dialog: Fixture Coverage"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("labSummary"));
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("labFigures"));
    figures_->setWordWrap(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tabLists"));
    // The titles stay empty until the first report. The signal below is connected after this loop
    // because adding the first tab already changes the current one, which would run focusList()
    // during construction.
    for (const CoverageList list : kLists) tabs_->addTab(listPage(list), QString());
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        focusList(tab);
        qCInfo(quillonTrace).noquote() << QStringLiteral("list: ") + tabs_->tabText(tab);
    });
    auto* hint = new QLabel(
        QStringLiteral("Double-click an entry, or press Enter on it, to find it on the board."),
        this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // In a dialog, Enter can press an auto-default button. With that off, here and on the export
    // buttons, Enter in a list only chooses the entry.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Close"));  // Esc closes
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(figures_);
    layout->addWidget(tabs_, 1);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    resize(540, 520);
}

// Builds one tab's page and records its model, view and button under the list's value, where
// setReport(), focusList() and the accessors look them up. The page belongs to the tab widget, the
// model to the window.
QWidget* CoverageWindow::listPage(CoverageList list) {
    auto* page = new QWidget(tabs_);
    auto* model = new CoverageListModel(list, this);
    auto* view = new QTableView(page);
    view->setObjectName(QString::fromLatin1(namesOf(list).object));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of from cell to cell.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The row can serve as the entry's index in the report because the view sits directly on the
    // model, with no sorting or filtering between them. A sortable table would have to map the row
    // back first.
    connect(view, &QAbstractItemView::activated, this, [this, list](const QModelIndex& index) {
        if (index.isValid()) emit entryChosen(list, size_t(index.row()));
    });
    auto* save = new QPushButton(QStringLiteral("Export as CS&V..."), page);
    save->setObjectName(
        QStringLiteral("cmdExport_%1").arg(QString::fromLatin1(namesOf(list).file)));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this, list] { exportList(list); });

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(save);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view, 1);
    layout->addLayout(row);
    models_[size_t(list)] = model;
    views_[size_t(list)] = view;
    exports_[size_t(list)] = save;
    return page;
}

// The report must not be null, since it is read at once. Everything is refilled even when the
// window is not brought forward, so a hidden window holds the new report too.
void CoverageWindow::setReport(std::shared_ptr<const CoverageReport> report,
                               const QString& boardFile, bool bringForward) {
    report_ = std::move(report);
    boardFile_ = boardFile;
    summary_->setText(coverageSummary(*report_));
    figures_->setText(coverageFigures(*report_).join(QLatin1Char('\n')));
    for (const CoverageList list : kLists) {
        models_[size_t(list)]->setReport(report_);
        // Done after the model has its new rows, as the width is taken from their contents.
        views_[size_t(list)]->resizeColumnToContents(0);
        // An empty list has nothing to export.
        exports_[size_t(list)]->setEnabled(coverageEntries(*report_, list) > 0);
        tabs_->setTabText(int(list),
                          QString::fromLatin1(namesOf(list).tab)
                              .arg(groupedNumber(qint64(coverageEntries(*report_, list)))));
    }
    if (!bringForward) return;
    if (!isVisible() && !placed_ && parentWidget()) {
        // At the right of the main window, so that a hit brought to the middle of the board
        // picture is not behind it.
        const QRect owner = parentWidget()->frameGeometry();
        // With the owner's left edge at 100, its right at 1099 and this window 540 wide, x is 1099
        // - 540 - 24 = 535. Beside an owner whose right edge is at 599 the sum gives 35, so the
        // owner's left edge, 100, is used instead.
        move(std::max(owner.left(), owner.right() - width() - 24), owner.top() + 96);
        // Placed once only: when shown again, the window is not moved away from where the user put
        // it.
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    focusList(tabs_->currentIndex());
}

void CoverageWindow::focusList(int tab) {
    // The keys go to the list shown, an entry current: Enter goes there, Down to the next.
    if (tab < 0 || tab >= int(views_.size())) return;
    QTableView* view = views_[size_t(tab)];
    // An entry that is already current is kept, so going back to a tab returns to the same place.
    // After a new report no entry is current, and the first is taken; an empty list just gets the
    // focus.
    if (!view->currentIndex().isValid() && view->model()->rowCount() > 0)
        view->setCurrentIndex(view->model()->index(0, 0));
    view->setFocus();
}

void CoverageWindow::exportList(CoverageList list) {
    if (!report_) return;
    QFileDialog dialog(this, QStringLiteral("Save the list as CSV"));
    traceWhenActive(dialog, QStringLiteral("dialog: save list"));
    dialog.setObjectName(QStringLiteral("SaveListDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("CSV file (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    const QFileInfo board(boardFile_);
    dialog.setDirectory(board.absolutePath());
    // For demo.v2.qln and the orphan nails this suggests demo.v2-orphan-nails.csv: only the last
    // suffix is dropped. Passing both texts to one arg() call keeps a % sign in the board's name
    // from being taken for a marker.
    dialog.selectFile(QStringLiteral("%1-%2.csv")
                          .arg(board.completeBaseName(), QString::fromLatin1(namesOf(list).file)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    // Written whole or not at all: a file that was there stays as it was when the write fails.
    QSaveFile file(path);
    const QByteArray csv = csvOf(*report_, list);
    // The steps run in order and stop at the first failure. A short write counts as one, and only
    // commit() puts the new file in the place of the old.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit()) {
        qCInfo(quillonTrace).noquote() << QStringLiteral("saved: ") + path;
        return;
    }
    // Built while the file object still exists, as the reason for the failure is read from it.
    const QString text = QStringLiteral("The list could not be saved to %1: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quillon"), text, QMessageBox::Ok, this);
    traceWhenActive(box, QStringLiteral("message: ") + text);
    box.exec();
}

}  // namespace quillon
