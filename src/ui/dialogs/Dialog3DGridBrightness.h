#pragma once

#include "ui/widgets/VLDialog.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QSlider;

namespace Velira {

class TitleBar;

// Sets how bright the 3D window's floor grid and its two axis lines are drawn. Each slider move
// shows at once; OK keeps what is shown, CANCEL, the close button and Escape put back what the view
// had when the dialog opened, RESET goes to the theme's brightnesses without closing. Nothing is
// stored: the values live in the running 3D view.
class Dialog3DGridBrightness : public VLDialog
{
    Q_OBJECT
public:
    explicit Dialog3DGridBrightness(QWidget* parent);

    QLabel* label = nullptr;
    QSlider* horizontalSlider = nullptr; // the axes
    QLabel* label_2 = nullptr;
    QSlider* horizontalSlider_2 = nullptr; // the grid lines
    QPushButton* pushButton_3 = nullptr;   // RESET
    QPushButton* pushButton = nullptr;     // OK
    QPushButton* pushButton_2 = nullptr;   // CANCEL
    TitleBar* titleBar = nullptr;

private slots:
    void OnSliderValueChanged(int value);
    void OnRejected();
    void OnSetDefault();

private:
    // What the view held when the dialog opened.
    std::uint8_t savedGridGrey = 0;
    std::uint8_t savedAxisGrey = 0;
    std::uint8_t savedGridAlpha = 100;
    std::uint8_t savedAxisAlpha = 100;
};

} // namespace Velira
