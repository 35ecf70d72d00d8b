#include "FindDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "DialogFont.h"
#include "DialogTwips.h"
#include "SurfaceWidget.h"

namespace quillon {
namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

void FindBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);  // selects everything when reached by Tab
    deselect();
    setCursorPosition(int(text().size()));
}

FindDialog::FindDialog(QWidget* owner, const QString& caption, const QString& prompt,
                       const std::array<QString, 3>& initial)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(caption);
    setFont(dialogFont());
    // 4680 x 3195 twips is the client area: below a title bar the OK button (its bottom edge at
    // 3015) would not fit an outer size that small.
    setFixedSize(twipsToPixels(this, 4680), twipsToPixels(this, 3195));

    auto* eg = new QLabel(prompt, this);
    eg->setObjectName(QStringLiteral("lblEg"));
    eg->setWordWrap(false);  // one line, cut off at the label's right edge
    setTwipsGeometry(eg, 120, 120, 3975, 255);

    const char* labelNames[] = {"Label1", "Label2", "Label3"};
    const char* labelTexts[] = {"1's", "2's", "3's"};
    const char* boxNames[] = {"Text1", "Text2", "Text3"};
    for (size_t i = 0; i < 3; ++i) {
        const double top = 600 + 480 * double(i);
        auto* label = new QLabel(QString::fromLatin1(labelTexts[i]), this);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        setTwipsGeometry(label, 120, top, 975, 255);
        boxes_[i] = new FindBox(initial[i], this);
        boxes_[i]->setObjectName(QString::fromLatin1(boxNames[i]));
        setTwipsGeometry(boxes_[i], 1200, top, 3255, 285);
        // The dialog sees the keys of its boxes first.
        boxes_[i]->installEventFilter(this);
    }
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    setTwipsGeometry(ok_, 1680, 2640, 1335, 375);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], ok_);
    boxes_[0]->setFocus();
}

std::array<QString, 3> FindDialog::texts() const {
    return {boxes_[0]->text(), boxes_[1]->text(), boxes_[2]->text()};
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Enter searches at once, from any box.
        if (isEnter(key) && key->modifiers().testFlag(Qt::ControlModifier)) {
            ok_->click();
            return true;
        }
        // Enter in a box is answered with a Tab: the focus moves on, to OK after the third box.
        if (isEnter(key)) {
            focusNextChild();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            ok_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::keyPressEvent(QKeyEvent* event) {
    // OK is also the cancel button: Esc chooses it.
    if (event->key() == Qt::Key_Escape) {
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quillon
