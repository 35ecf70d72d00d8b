#pragma once
// The Open dialog of File > Open: Qt's own file dialog (a platform dialog cannot be driven by
// tests), offering board files and all files. A typed name that does not exist closes it like
// any other, so that the window tells the user in its own words. Each time it is shown it is
// made wide enough to show its columns (name, size, type, date) whole; its name-completion list
// closes with it.
#include <QFileDialog>
#include <QString>

namespace quillon {

QFileDialog* makeOpenDialog(QWidget* parent);

// Before each use: the two filters, and the folder of `file` to start in (when it is given).
void prepareOpenDialog(QFileDialog* dialog, const QString& file);

}  // namespace quillon
