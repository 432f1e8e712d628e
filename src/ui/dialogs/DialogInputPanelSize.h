#pragma once

#include "ui/widgets/VLDialog.h"

class QDialog;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The form of the screen-size box: the width and height fields with their units, the note that
// zooming is off, and the OK and CANCEL row. Texts are translated in the context
// "DialogInputPanelSize".
class Ui_DialogInputPanelSize
{
public:
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* label_2 = nullptr;
    QDoubleSpinBox* widthSpinBox = nullptr;
    QLabel* widthLabel = nullptr;
    QLabel* label_3 = nullptr;
    QDoubleSpinBox* heightSpinBox = nullptr;
    QLabel* heightLabel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogInputPanelSize : public Ui_DialogInputPanelSize
{};
} // namespace Ui

namespace Velira {

class DialogHost;

// "1:1 View": the physical size of the screen's usable area, from which the one-to-one view's
// camera takes its pixels per inch, applied at once while the user types. OK stores the two
// sizes (in the unit shown) in the "OneOnOneView" settings; CANCEL, Escape and the title bar's
// close button leave the one-to-one view when the box was opened on entering it, and otherwise put
// the sizes and the camera's resolution back. Without a main window nothing is applied.
class DialogInputPanelSize : public VLDialog, public Ui::DialogInputPanelSize
{
    Q_OBJECT
public:
    // width, height: the defaults in the current unit; pixelWidth, pixelHeight: the screen's usable
    // area in pixels.
    DialogInputPanelSize(QWidget* parent, DialogHost* mainWindow, float width, float height, float pixelWidth,
                         float pixelHeight, bool entering);
    ~DialogInputPanelSize() override;

    static bool HasStoredPanelSize();
    // The camera's pixels per inch from the width (true) or the height (false).
    void ApplyScreenResolution(bool byWidth);

    float width = 0.f;
    float height = 0.f;

public slots:
    void OnChangePanelSizeOnWidthSpinBox();
    void OnChangePanelSizeOnHeightSpinBox();
    void OnAcceptedDialog();
    void OnCloseDialog();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectSizeEdits();
    void DisconnectSizeEdits();
    void ChangeSize(bool byWidth);
    void RepaintView();

    DialogHost* mainWindow = nullptr;
    float pixelWidth = 0.f;
    float pixelHeight = 0.f;
    // The camera's resolution before the box first applied a size: CANCEL puts the view back to it,
    // however many sizes were tried meanwhile.
    float rememberedResolution = 0.f;
    bool resolutionRemembered = false;
    float initialWidth = 0.f;
    float initialHeight = 0.f;
    bool entering = false;
    // The title bar closes the box itself; OnCloseDialog then runs once from the close event. Once
    // it has run, no size is applied any more.
    bool closing = false;
};

} // namespace Velira
