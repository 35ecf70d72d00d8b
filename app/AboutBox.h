#pragma once
// frmAbout: the application's title, version and logo, a credit, a contact and a warning, and a
// button that starts the desktop's system-information tool. Modal; destroyed when closed.
#include <QDialog>

namespace quillon {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* owner);

    // "Version 1.3.0": major, minor and revision in plain decimal.
    static QString versionText();

private:
    void StartSysInfo();
};

// Help > About Quillon...: shows a new About box and waits until it is closed.
void showAboutBox(QWidget* owner);

}  // namespace quillon
