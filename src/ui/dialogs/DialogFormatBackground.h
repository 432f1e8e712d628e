#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtGui/QColor>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class VLColorShow;

namespace Velira {
class DialogHost;
class TitleBar;
class View3DBase;
} // namespace Velira

// The form of the background dialog: the picture row with its "..." button, the solid-fill row
// (the constructor appends the colour swatch) and the OK and CANCEL row. Texts are translated in
// the context "DialogFormatBackground".
class Ui_DialogFormatBackground
{
public:
    QVBoxLayout* verticalLayout_Dialog = nullptr;
    QVBoxLayout* verticalLayout_OuterFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QRadioButton* rbPictureTexture = nullptr;
    QToolButton* tbPictureTexture = nullptr;
    QHBoxLayout* horizontalLayout_SolidFill = nullptr;
    QRadioButton* rbColorPalette = nullptr;
    QHBoxLayout* horizontalLayout_Button = nullptr;
    QPushButton* pbOk = nullptr;
    QPushButton* pbCancel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogFormatBackground : public Ui_DialogFormatBackground
{};
} // namespace Ui

// "Format Background": a picture or a solid colour behind the 3D view. Every choice shows in the
// view at once; OK keeps what is shown. The dialog counts what it applied and remembers what the
// view showed when it opened, so that the command that ran it can put that back when it was
// cancelled (RestoreOpeningBackground). Without a main window it shows the default colour and
// applies nothing.
class DialogFormatBackground : public VLDialog, public Ui::DialogFormatBackground
{
    Q_OBJECT
public:
    DialogFormatBackground(QWidget* parent, Velira::DialogHost* mainWindow);
    ~DialogFormatBackground() override;

    void ApplyBackgroundPicture(const QString& path);
    void ApplyBackgroundColor(const QColor& colour);
    // After a run that was not accepted: the background the view had at opening, the kind it
    // showed then applied last so that it ends on top.
    void RestoreOpeningBackground();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // 0 when the view showed its picture at opening, 1 when the solid colour.
    int openingMode = 0;
    int pictureCount = 0;
    int colorCount = 0;
    QString openingPicturePath;
    QColor openingColor;
    QColor color;
    QString picturePath;

public slots:
    void OnChangedRadioButton(bool checked);
    void OnToolButtonClicked();
    void OnDoubleClicked(QColor colour);

private:
    Velira::View3DBase* View() const;
    QAction* ShowPictureAction() const;
    // Shows the picture when the action is checked, the colour otherwise, and redraws.
    void TakeShowFlagFromAction();
    void SetSceneColour(const QColor& colour);

    Velira::DialogHost* mainWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;
    VLColorShow* colorLabel = nullptr;
};
