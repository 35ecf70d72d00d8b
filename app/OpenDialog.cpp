#include "OpenDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace quillon {
namespace {

// Widens the columns of the detail view to their titles and to the widest of the usual values,
// then the dialog to show them all, within the screen. It only ever grows.
class ShowColumnsWhole : public QObject {
public:
    explicit ShowColumnsWhole(QFileDialog* dialog) : QObject(dialog), dialog_(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) fit();
        return false;
    }

private:
    void fit() {
        auto* tree = dialog_->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!tree) return;
        QHeaderView* header = tree->header();
        const QFontMetrics fm(tree->font());
        const int pad = 2 * fm.averageCharWidth() +
                        2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        // The widest values of the size and date columns: a size in four digits and two
        // decimals, the latest time of a two-digit day and month.
        const QString widest[] = {
            QString(), QStringLiteral("1023.99 KiB"), QString(),
            QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58, 58)),
                               QLocale::ShortFormat)};
        for (int i = 0; i < header->count() && i < 4; ++i) {
            if (header->isSectionHidden(i)) continue;
            const int want =
                std::max(header->sectionSizeHint(i),
                         widest[i].isEmpty() ? 0 : fm.horizontalAdvance(widest[i]) + pad);
            if (header->sectionSize(i) < want) header->resizeSection(i, want);
        }
        const int needed = header->length() + tree->verticalScrollBar()->sizeHint().width() +
                           2 * tree->frameWidth();
        const int missing = needed - tree->width();
        if (missing <= 0) return;
        int width = dialog_->width() + missing;
        if (const QScreen* screen = dialog_->screen())
            width = std::min(width, screen->availableGeometry().width());
        if (width > dialog_->width()) dialog_->resize(width, dialog_->height());
    }

    QFileDialog* dialog_;
};

// The name-completion list goes with the dialog. The dialog is kept between uses, and its
// completer shows its list late, once the folder of a typed name has been read, even when the
// dialog has closed meanwhile: it would then stay on top of the board. So the completer is
// parted from the name field while the dialog is hidden, and joined to it again when it shows.
class CompletionWithDialog : public QObject {
public:
    explicit CompletionWithDialog(QFileDialog* dialog) : QObject(dialog), dialog_(dialog) {
        connect(dialog, &QDialog::finished, this, [this] { part(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show) {
            auto* edit = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (edit && edit->completer()) edit->completer()->setWidget(edit);
        }
        return false;
    }

private:
    void part() {
        auto* edit = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit || !edit->completer()) return;
        edit->completer()->popup()->hide();
        edit->completer()->setWidget(nullptr);  // with no field, a late list is not shown
    }

    QFileDialog* dialog_;
};

}  // namespace

QFileDialog* makeOpenDialog(QWidget* parent) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(QStringLiteral("CommonDialog1"));
    d->setOption(QFileDialog::DontUseNativeDialog);
    // Not ExistingFile: that answers a name that does not exist with a warning of its own and
    // stays open. A folder's name still opens the folder.
    d->setFileMode(QFileDialog::AnyFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setViewMode(QFileDialog::Detail);
    d->installEventFilter(new ShowColumnsWhole(d));
    d->installEventFilter(new CompletionWithDialog(d));
    return d;
}

void prepareOpenDialog(QFileDialog* dialog, const QString& file) {
    dialog->setNameFilters({QStringLiteral("*.qln (*.qln)"), QStringLiteral("*.* (*)")});
    if (!file.isEmpty()) dialog->setDirectory(QFileInfo(file).absolutePath());
}

}  // namespace quillon
