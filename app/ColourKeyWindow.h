#pragma once
// Help > Colour Key: what the colours of the board picture and the navigator mean, each colour
// with its swatch, its name and what it marks. Modeless and owned by the main window; made at
// its first use and kept.
#include <QDialog>
#include <vector>

#include "legend/ColourKey.h"

class QGridLayout;

namespace quillon {

class ColourKeyWindow : public QDialog {
public:
    explicit ColourKeyWindow(QWidget* owner);

    // Fills the window with key and brings it forward.
    void showKey(const std::vector<ColourMeaning>& key);

private:
    QGridLayout* grid_ = nullptr;
};

}  // namespace quillon
