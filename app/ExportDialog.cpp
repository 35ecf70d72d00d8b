/*
 * Asks for everything a picture export needs and hands it back as one PictureChoice. askPicture()
 * runs the dialog modally: the constructor fills the controls from the suggestion, browse() may
 * replace the text of the file field, and choice() reads the controls back after the dialog is
 * accepted. The controls themselves hold the state. The file field shows native separators, so
 * browse() and choice() turn them back into forward slashes before they use the path.
 */
#include "ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Trace.h"

namespace quillon {
namespace {

// Clamping opens an out-of-range suggestion at the nearest limit: an unset QSize has a width of
// -1, which is shown as 1.
QSpinBox* pixels(QWidget* owner, const char* name, int value) {
    auto* box = new QSpinBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, kMaxPicturePixels);
    box->setValue(std::clamp(value, 1, kMaxPicturePixels));
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

}  // namespace

ExportDialog::ExportDialog(QWidget* owner, const PictureChoice& suggested) : QDialog(owner) {
    setObjectName(QStringLiteral("ExportPictureDialog"));
    setWindowTitle(QStringLiteral("Export Picture"));

    file_ = new QLineEdit(QDir::toNativeSeparators(suggested.file), this);
    file_->setObjectName(QStringLiteral("file"));
    file_->setMinimumWidth(file_->fontMetrics().averageCharWidth() * 50);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    // Browse cannot become the default button by taking the focus, so Export keeps that role.
    browse->setAutoDefault(false);
    // The local button named browse hides the method, hence the explicit this->.
    connect(browse, &QPushButton::clicked, this, [this] { this->browse(); });
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);

    // Both radio buttons have the dialog as parent, which makes them exclusive without a button
    // group; choice() therefore needs to test just one of them.
    view_ = new QRadioButton(QStringLiteral("The &view as shown"), this);
    view_->setObjectName(QStringLiteral("view"));
    wholeFace_ = new QRadioButton(QStringLiteral("The &whole face, fitted"), this);
    wholeFace_->setObjectName(QStringLiteral("wholeFace"));
    (suggested.request.framing == Framing::WholeFace ? wholeFace_ : view_)->setChecked(true);
    auto* shows = new QVBoxLayout;
    shows->addWidget(view_);
    shows->addWidget(wholeFace_);

    face_ = new QComboBox(this);
    face_->setObjectName(QStringLiteral("face"));
    // The order counts: choice() reads index 1 as Bottom and any other index as Top.
    face_->addItem(QStringLiteral("Top"));
    face_->addItem(QStringLiteral("Bottom"));
    face_->setCurrentIndex(suggested.request.face == Side::Bottom ? 1 : 0);

    width_ = pixels(this, "width", suggested.request.pixels.width());
    height_ = pixels(this, "height", suggested.request.pixels.height());
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width_);
    sizeRow->addWidget(new QLabel(QStringLiteral("\u00d7"), this));
    sizeRow->addWidget(height_);
    sizeRow->addStretch(1);

    auto* note = new QLabel(QStringLiteral("A PNG has these pixels; an SVG or a PDF is drawn in "
                                           "lines and text, in this shape."),
                            this);
    note->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&File:"), fileRow);
    form->addRow(QStringLiteral("Shows:"), shows);
    form->addRow(QStringLiteral("F&ace:"), face_);
    form->addRow(QStringLiteral("Si&ze:"), sizeRow);
    form->addRow(QString(), note);
    // The access keys of the rows that hold more than one control go to their first.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(fileRow))) label->setBuddy(file_);
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(sizeRow))) label->setBuddy(width_);

    auto* buttons = new QDialogButtonBox(this);
    exportButton_ = buttons->addButton(QStringLiteral("&Export"), QDialogButtonBox::AcceptRole);
    exportButton_->setObjectName(QStringLiteral("export"));
    exportButton_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Text edited down to blanks turns Export off: choice() trims the text and would make the file
    // name ".png" of it.
    connect(file_, &QLineEdit::textChanged, this,
            [this](const QString& t) { exportButton_->setEnabled(!t.trimmed().isEmpty()); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void ExportDialog::browse() {
    QFileDialog dialog(this, QStringLiteral("Export the picture as"));
    traceWhenActive(dialog, QStringLiteral("dialog: export file"));
    dialog.setObjectName(QStringLiteral("ExportFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = {QStringLiteral("PNG image (*.png)"),
                                 QStringLiteral("SVG drawing (*.svg)"),
                                 QStringLiteral("PDF document (*.pdf)")};
    dialog.setNameFilters(filters);
    // A relative name is resolved against the working directory: for "out/top.SVG" the dialog
    // opens in its folder out with top.SVG selected, and the suffix to match is svg.
    const QFileInfo current(QDir::fromNativeSeparators(file_->text().trimmed()));
    const QString suffix = current.suffix().toLower();
    for (const QString& f : filters)
        if (f.contains(QStringLiteral("*.") + suffix)) dialog.selectNameFilter(f);
    // A name typed without a suffix gets the one the field had when the dialog opened: with
    // "a.svg" there, "b" comes back as b.svg.
    dialog.setDefaultSuffix(suffix.isEmpty() ? QStringLiteral("png") : suffix);
    dialog.setDirectory(current.absolutePath());
    dialog.selectFile(current.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Setting the text fires textChanged too, so picking a file turns Export on again. Cancelling
    // leaves the field as it was.
    file_->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

PictureChoice ExportDialog::choice() const {
    PictureChoice c;
    c.file = QDir::fromNativeSeparators(file_->text().trimmed());
    // "out/top" becomes "out/top.png", while "top.svg" stays as typed.
    if (QFileInfo(c.file).suffix().isEmpty()) c.file += QStringLiteral(".png");
    c.request.framing = wholeFace_->isChecked() ? Framing::WholeFace : Framing::View;
    c.request.face = face_->currentIndex() == 1 ? Side::Bottom : Side::Top;
    c.request.pixels = QSize(width_->value(), height_->value());
    return c;
}

std::optional<PictureChoice> askPicture(QWidget* owner, const PictureChoice& suggested) {
    ExportDialog dialog(owner, suggested);
    traceWhenActive(dialog, QStringLiteral("dialog: Export Picture"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog lives on the stack, so the choice is copied out of its controls before they are
    // destroyed.
    return dialog.choice();
}

}  // namespace quillon
