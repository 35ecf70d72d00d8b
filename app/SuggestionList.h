#pragma once
// Suggestions under a search's box as the user types: the board's names that begin with the text,
// in a list that takes neither the focus nor the pointer, so that every key and click the box's
// dialog knows does what it does without it. Down and Up walk the list; Enter on a name walked to
// takes it (Ctrl+Enter takes it and goes on to what Ctrl+Enter does in the dialog); a click on a
// name takes it. Enter on no name, Esc, Tab and clicks elsewhere are the dialog's, the list put
// away first.
#include <QListView>
#include <QObject>
#include <QPointer>

#include "viewer/WindowInterface.h"

class QLineEdit;
class QModelIndex;
class QStringListModel;

namespace quillon {

class SuggestionList : public QObject {
    Q_OBJECT
public:
    // Made for the box and gone with it; the list is a window of the box's dialog.
    SuggestionList(QLineEdit* box, Suggestions suggest);

    // The list as shown (for tests): hidden, or the names offered.
    QListView* list() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void take(const QModelIndex& index);
    void walk(int step);
    void putAway();

    QLineEdit* box_;
    Suggestions suggest_;
    QStringListModel* names_;
    QPointer<QListView> list_;
};

}  // namespace quillon
