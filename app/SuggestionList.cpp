#include "SuggestionList.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QStringListModel>

#include "Trace.h"

namespace quillon {
namespace {

constexpr int kRowsShown = 8;

}  // namespace

SuggestionList::SuggestionList(QLineEdit* box, Suggestions suggest)
    : QObject(box), box_(box), suggest_(std::move(suggest)), names_(new QStringListModel(this)) {
    // A window of the dialog (so the dialog's modality does not block it) that is never
    // activated, never takes the focus and grabs nothing: the box keeps the keys and the dialog
    // every click outside the list.
    list_ = new QListView(box->window());
    list_->setObjectName(QStringLiteral("suggestions"));
    list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->viewport()->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setModel(names_);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& i) { take(i); });
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { typed(text); });
    box_->installEventFilter(this);
}

void SuggestionList::typed(const QString& text) {
    const QStringList names = suggest_ ? suggest_(text) : QStringList();
    // Nothing to offer beyond what is typed already.
    if (names.isEmpty() || (names.size() == 1 && names.first() == text)) {
        putAway();
        return;
    }
    qCInfo(quillonTrace).noquote() << "suggestions:" << names.join(QStringLiteral(", "));
    names_->setStringList(names);
    list_->setCurrentIndex({});
    const int rows = int(std::min<qsizetype>(names.size(), kRowsShown));
    const int rowHeight = list_->sizeHintForRow(0);
    const int frame = 2 * list_->frameWidth();
    list_->resize(std::max(box_->width(), list_->sizeHintForColumn(0) + frame + 24),
                  rows * rowHeight + frame);
    list_->move(box_->mapToGlobal(QPoint(0, box_->height())));
    list_->show();
}

void SuggestionList::take(const QModelIndex& index) {
    if (!index.isValid()) return;
    // As if typed: the box's own signals for edits (textEdited) stay the user's.
    box_->setText(names_->data(index, Qt::DisplayRole).toString());
    putAway();
    box_->setFocus();
}

void SuggestionList::walk(int step) {
    const int rows = names_->rowCount();
    const int now = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    const int next = std::clamp(now + step, -1, rows - 1);
    // Up from the first name goes back to the text as typed.
    list_->setCurrentIndex(next < 0 ? QModelIndex() : names_->index(next));
    if (next < 0) list_->clearSelection();
}

void SuggestionList::putAway() {
    if (list_) list_->hide();
}

bool SuggestionList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || !list_) return false;
    switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::Move:
            putAway();
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    if (!list_->isVisible()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Down:
            walk(1);
            return true;
        case Qt::Key_Up:
            walk(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QModelIndex walked = list_->currentIndex();
            if (!walked.isValid()) {
                putAway();
                return false;
            }
            take(walked);
            // Ctrl+Enter goes on to the dialog's own Ctrl+Enter with the name taken.
            return !key->modifiers().testFlag(Qt::ControlModifier);
        }
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            putAway();
            return false;
        default:
            return false;
    }
}

}  // namespace quillon
