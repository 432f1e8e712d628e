#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The avatar editor's form: every widget and the layouts its dialog fills, each member named after
// its object. The form lays the widgets out, names, sizes and dresses them with their images and
// sets their texts; it gives no slider or spin box a range (the height box's maximum of 99 aside),
// makes no connection, sets no style of substance and leaves the three picker containers and the
// avatar combo box empty. Everything belongs to the dialog through its top layout.
class Ui_DialogAvatarEditor
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* avatarEditor = nullptr;

    // ---- Page "AVATAR STYLE" ---------------------------------------------------------------------
    QWidget* avatarStyle = nullptr;
    QScrollArea* scrollArea_100 = nullptr;
    QWidget* scrollAreaWidgetContents_100 = nullptr;
    // Section headers: the title icon, the caption and the button that opens and closes the list.
    QLabel* label = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* avatarListButton = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_33 = nullptr;
    QPushButton* hairListButton = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_35 = nullptr;
    QPushButton* shoesListButton = nullptr;
    // The containers of the avatar, hair and shoes lists.
    QWidget* avatar = nullptr;
    QGridLayout* avatarListGridLayout = nullptr;
    QWidget* hair = nullptr;
    QGridLayout* hairListGridLayout = nullptr;
    QWidget* shoes = nullptr;
    QGridLayout* shoesListGridLayout = nullptr;

    // ---- Page "AVATAR SIZE" ----------------------------------------------------------------------
    QWidget* avatarSize = nullptr;
    QLabel* label_10 = nullptr;
    QLabel* label_49 = nullptr;
    QComboBox* avatarSelectionComboBox = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_48 = nullptr;
    QLabel* label_70 = nullptr;
    QComboBox* unitComboBox = nullptr;
    QScrollArea* bodySpaceScrollArea = nullptr;
    QWidget* scrollAreaWidgetContents_5 = nullptr;
    QPushButton* slimShortPushButton = nullptr;
    QPushButton* heavyShortPushButton = nullptr;
    QPushButton* slimTallPushButton = nullptr;
    QPushButton* heavyTallPushButton = nullptr;
    QLabel* label_BodySpace_Width = nullptr;
    QSlider* sliderFatness = nullptr;
    QDoubleSpinBox* doubleSpinBoxFatness = nullptr;
    QFrame* line_32 = nullptr;
    QLabel* label_BodySpace_Height = nullptr;
    QSlider* sliderHeight = nullptr;
    QDoubleSpinBox* doubleSpinBoxHeight = nullptr;

    QLabel* label_6 = nullptr;
    QLabel* label_50 = nullptr;
    QScrollArea* heightScrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_56 = nullptr;
    QScrollArea* lengthScrollArea = nullptr;
    QWidget* scrollAreaWidgetContents_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_61 = nullptr;
    QScrollArea* widthScrollArea = nullptr;
    QWidget* scrollAreaWidgetContents_4 = nullptr;

    // The measurement rows: caption, slider and spin box. "Head" and "Back" of the LENGTH list are
    // shown only; an empty label stands where their slider would be.
    QLabel* label_Height_ToNeck = nullptr;
    QSlider* horizontalSliderToNeck = nullptr;
    QDoubleSpinBox* doubleSpinBoxToNeck = nullptr;
    QLabel* label_Height_ToWaist = nullptr;
    QSlider* horizontalSliderToWaist = nullptr;
    QDoubleSpinBox* doubleSpinBoxToWaist = nullptr;
    QLabel* label_Height_ToHip = nullptr;
    QSlider* horizontalSliderToHip = nullptr;
    QDoubleSpinBox* doubleSpinBoxToHip = nullptr;
    QLabel* label_Height_ToKnee = nullptr;
    QSlider* horizontalSliderToKnee = nullptr;
    QDoubleSpinBox* doubleSpinBoxToKnee = nullptr;
    QLabel* label_Length_Head = nullptr;
    QLabel* label_67 = nullptr;
    QDoubleSpinBox* doubleSpinBoxHeadLength = nullptr;
    QLabel* label_Length_Neck = nullptr;
    QSlider* horizontalSliderNeckLength = nullptr;
    QDoubleSpinBox* doubleSpinBoxNeckLength = nullptr;
    QLabel* label_Length_Back = nullptr;
    QLabel* label_68 = nullptr;
    QDoubleSpinBox* doubleSpinBoxBackLength = nullptr;
    QLabel* label_Length_Shoulder = nullptr;
    QSlider* horizontalSliderShoulderWidth = nullptr;
    QDoubleSpinBox* doubleSpinBoxShoulderWidth = nullptr;
    QLabel* label_Length_Arm = nullptr;
    QSlider* horizontalSliderArmLength = nullptr;
    QDoubleSpinBox* doubleSpinBoxArmLength = nullptr;
    QLabel* label_Length_UpperArm = nullptr;
    QSlider* horizontalSliderUpperArmLength = nullptr;
    QDoubleSpinBox* doubleSpinBoxUpperArmLength = nullptr;
    QLabel* label_Width_Head = nullptr;
    QSlider* horizontalSliderHead = nullptr;
    QDoubleSpinBox* doubleSpinBoxHead = nullptr;
    QLabel* label_Width_Neck = nullptr;
    QSlider* horizontalSliderNeck = nullptr;
    QDoubleSpinBox* doubleSpinBoxNeck = nullptr;
    QLabel* label_Width_UpperChest = nullptr;
    QSlider* horizontalSliderUpperChest = nullptr;
    QDoubleSpinBox* doubleSpinBoxUpperChest = nullptr;
    QLabel* label_Width_UpperBack = nullptr;
    QSlider* horizontalSliderUpperBack = nullptr;
    QDoubleSpinBox* doubleSpinBoxUpperBack = nullptr;
    QLabel* label_Width_Chest = nullptr;
    QSlider* horizontalSliderChest = nullptr;
    QDoubleSpinBox* doubleSpinBoxChest = nullptr;
    QLabel* label_Width_Waist = nullptr;
    QSlider* horizontalSliderWaist = nullptr;
    QDoubleSpinBox* doubleSpinBoxWaist = nullptr;
    QLabel* label_Width_Hip = nullptr;
    QSlider* horizontalSliderHip = nullptr;
    QDoubleSpinBox* doubleSpinBoxHip = nullptr;
    QLabel* label_Width_Bicep = nullptr;
    QSlider* horizontalSliderBicep = nullptr;
    QDoubleSpinBox* doubleSpinBoxBicep = nullptr;
    QLabel* label_Width_Elbow = nullptr;
    QSlider* horizontalSliderElbow = nullptr;
    QDoubleSpinBox* doubleSpinBoxElbow = nullptr;
    QLabel* label_Width_Forearm = nullptr;
    QSlider* horizontalSliderForearm = nullptr;
    QDoubleSpinBox* doubleSpinBoxForearm = nullptr;
    QLabel* label_Width_Wrist = nullptr;
    QSlider* horizontalSliderWrist = nullptr;
    QDoubleSpinBox* doubleSpinBoxWrist = nullptr;
    QLabel* label_Width_Hand = nullptr;
    QSlider* horizontalSliderHand = nullptr;
    QDoubleSpinBox* doubleSpinBoxHand = nullptr;
    QLabel* label_Width_Thigh = nullptr;
    QSlider* horizontalSliderThigh = nullptr;
    QDoubleSpinBox* doubleSpinBoxThigh = nullptr;
    QLabel* label_Width_Knee = nullptr;
    QSlider* horizontalSliderKnee = nullptr;
    QDoubleSpinBox* doubleSpinBoxKnee = nullptr;
    QLabel* label_Width_Calf = nullptr;
    QSlider* horizontalSliderCalf = nullptr;
    QDoubleSpinBox* doubleSpinBoxCalf = nullptr;
    QLabel* label_Width_Ankle = nullptr;
    QSlider* horizontalSliderAnkle = nullptr;
    QDoubleSpinBox* doubleSpinBoxAnkle = nullptr;
    QLabel* label_Width_Foot = nullptr;
    QSlider* horizontalSliderFoot = nullptr;
    QDoubleSpinBox* doubleSpinBoxFoot = nullptr;

    QFrame* line = nullptr;
    QLabel* label_74 = nullptr;
    QPushButton* avatarSizeOpenButton = nullptr;
    QPushButton* avatarSizeSaveButton = nullptr;

    // ---- Below the pages -------------------------------------------------------------------------
    QPushButton* openButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QCheckBox* DialogOpenCheckBox = nullptr;
    QLabel* label_9 = nullptr;
    QCheckBox* DefaultSettingCheckBox = nullptr;

    // Builds the whole form on the dialog, which keeps its object name when it has one; ends on
    // page "AVATAR STYLE" with the unit "Centimeter".
    void setupUi(QDialog* dialog);
    // Every visible text of the form, in the context "DialogAvatarEditor".
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class DialogAvatarEditor : public Ui_DialogAvatarEditor
{};
} // namespace Ui
