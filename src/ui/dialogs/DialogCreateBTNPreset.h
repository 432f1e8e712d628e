#pragma once

#include "ui/widgets/VLDialog.h"

#include <QtCore/QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QToolButton;
class QVBoxLayout;
class VLCustomDoubleSpinBox;

namespace Velira {
class TitleBar;
} // namespace Velira

// The button preset maker's form: name, the two types, thumbnail, the button's OBJ or the
// buttonhole's picture and map, scale, and Create.
class Ui_DialogCreateBTNPreset
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* labelName = nullptr;
    QLineEdit* lineEditName = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* labelType1 = nullptr;
    QRadioButton* radioButtonButtonHead = nullptr;
    QRadioButton* radioButtonButtonHole = nullptr;
    QLabel* labelType2 = nullptr;
    QComboBox* comboBoxType2 = nullptr;
    QLabel* labelThumbnail = nullptr;
    QPushButton* pushButtonThumbnail = nullptr;
    QLabel* labelThumbnailSize = nullptr;
    QWidget* buttonHeadWidget = nullptr;
    QLabel* labelType2_2 = nullptr;
    QTextBrowser* textBrowserOBJ = nullptr;
    QToolButton* toolButtonImportOBJ = nullptr;
    QWidget* buttonHoleWidget = nullptr;
    QLabel* labelType2_3 = nullptr;
    QLabel* buttonHoleImagePath = nullptr;
    QToolButton* toolButtonLoadButtonHoleImage = nullptr;
    QLabel* labelType2_4 = nullptr;
    QLabel* buttonHoleMapPath = nullptr;
    QToolButton* toolButtonButtonHoleMap = nullptr;
    QLabel* labelScale = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxScale = nullptr;
    QPushButton* pushButtonCreate = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogCreateBTNPreset : public Ui_DialogCreateBTNPreset
{};
} // namespace Ui

// Makes a button style file (".btn") from an OBJ model or a buttonhole style file (".bth") from a
// picture and a map picture, with a name, a type, a scale and a thumbnail. The dialog builds no
// mesh or texture itself: it hands its choices to a new style, lets the style write its own file,
// says how that went and throws the style away. Modal; it stays open for further files until its
// title bar closes it. The main window's 3D timer stops around every file dialog and write.
class DialogCreateBTNPreset : public VLDialog, public Ui::DialogCreateBTNPreset
{
    Q_OBJECT
public:
    explicit DialogCreateBTNPreset(QWidget* parent);
    ~DialogCreateBTNPreset() override;

    // The chosen files, "NULL" while none was chosen.
    QString GetObjPath() const { return objPath; }
    QString GetThumbnailPath() const { return thumbnailPath; }
    QString GetImagePath() const { return imagePath; }
    QString GetMapPath() const { return mapPath; }
    Velira::TitleBar* GetTitleBar() const { return titleBar; }
    QString GetTitle() const { return title; }

public slots:
    void OnCheckButtonHead();
    void OnCheckButtonHole();
    void OnLoadThumbnail();
    void OnLoadOBJ();
    void OnLoadImage();
    void OnLoadMap();
    void OnCreate();

private:
    void UpdateTypeWidgets();
    void SetTitle(const QString& text);
    // One open-file dialog between a stop and a restart of the 3D timer, starting in the folder
    // remembered under key (else defaultFolder), which it then remembers; empty when cancelled.
    QString AskForFile(const QString& key, const QString& defaultFolder, const QString& filter);

    QWidget* mainWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;
    QString title;
    QString objPath;
    QString thumbnailPath;
    QString imagePath;
    QString mapPath;
};
