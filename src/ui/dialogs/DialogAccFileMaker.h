#pragma once

#include "engine/core/math/Vector.h"
#include "ui/widgets/VLDialog.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QVBoxLayout;
class VLCustomSpinBox;
class VLOutterFrame;
class VLSubFrame;

namespace Velira {
class AvatarRoot;
class SkinController;
class TitleBar;
} // namespace Velira

// The accessory maker's form: eight framed rows (target avatar, category, avatar IDs, the COLLADA
// file, mapping, skin texture, thumbnail, offset) and the Make and Close buttons.
class Ui_DialogAccFileMaker
{
public:
    QVBoxLayout* verticalLayout_4 = nullptr;
    VLOutterFrame* frame_Outter = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* label = nullptr;
    QComboBox* avatarComboBox = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* categoryComboBox = nullptr;
    QLabel* label_7 = nullptr;
    QListWidget* listWidget = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* accessoryPath = nullptr;
    QPushButton* toolButtonFileOpen = nullptr;
    QLabel* label_6 = nullptr;
    QCheckBox* checkBox = nullptr;
    QLabel* label_8 = nullptr;
    QCheckBox* checkBox_skinTexture = nullptr;
    QLineEdit* skinTexturePath = nullptr;
    QPushButton* toolButtonFileOpen_3 = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* thumbnailPath = nullptr;
    QPushButton* toolButtonFileOpen_2 = nullptr;
    QLabel* thumbnailLabel = nullptr;
    QLabel* label_3 = nullptr;
    QSlider* horizontalSlider = nullptr;
    VLCustomSpinBox* spinBox = nullptr;
    QPushButton* makeButton = nullptr;
    QPushButton* closeButton = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogAccFileMaker : public Ui_DialogAccFileMaker
{};
} // namespace Ui

// The accessory maker: turns a COLLADA hair or shoe model into an accessory file (".zacs", beside
// the model) with its meta data, the avatar IDs it fits, a thumbnail, an optional skin texture and,
// when asked, the mapping of every accessory vertex onto the nearest triangle of a chosen avatar's
// body, by which the accessory is fastened to avatars when it is loaded. Modal; its parent is the
// main window, whose 3D timer stops around the file dialogs.
class DialogAccFileMaker : public VLDialog, public Ui::DialogAccFileMaker
{
    Q_OBJECT
public:
    explicit DialogAccFileMaker(QWidget* parent);
    ~DialogAccFileMaker() override;

    // The avatars of the scene, in the order of the target-avatar combo box.
    const std::vector<Velira::AvatarRoot*>& GetListedAvatars() const { return avatars; }
    // The twelve avatar-ID boxes, "ALL" last.
    const std::vector<QCheckBox*>& GetIdBoxes() const { return idBoxes; }
    QString GetColladaPath() const { return colladaPath; }
    QString GetThumbnailPath() const { return thumbnailImagePath; }
    QString GetSkinTexturePath() const { return skinTextureImagePath; }

    // One triangle's search record: its corners and its box grown by the offset.
    struct TriangleBox
    {
        std::uint32_t corners[3] = {0, 0, 0};
        Velira::vec3 boxMin;
        Velira::vec3 boxMax;
    };
    // Fills each record's box (the triangle's box grown by offset on every side) and returns the
    // mean grown extent per axis and triangle: the cell size of the search grid.
    static float ComputeCellSize(const std::vector<Velira::vec3>& positions, std::vector<TriangleBox>& boxes,
                                 float offset);
    // The counter the "Calculate" progress shows before each of count vertices, from 80 up.
    static std::vector<int> CalculateProgressSteps(std::uint32_t count);

    // Writes the accessory file from the dialog's choices and its two temporary files; the loaded
    // model is disposed of afterwards.
    void MakeAccessoryFile();

public slots:
    void OnLoad();
    void OnLoadThumbnailImage();
    void OnLoadSkinTexture();
    void OnClickedUseSkinTexture();
    void OnMake();

private:
    void InitializeControls();
    // One file dialog between a stop and a restart of the 3D timer; empty when cancelled.
    QString AskForFile(const QString& store, const QString& key, const QString& filter);

    QString colladaPath;
    QString thumbnailImagePath;
    QString skinTextureImagePath;
    int offset = 35;
    std::vector<Velira::AvatarRoot*> avatars;
    std::vector<QCheckBox*> idBoxes;
    QWidget* mainWindow = nullptr;
    Velira::TitleBar* titleBar = nullptr;
};
