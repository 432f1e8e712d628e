#pragma once

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class VLCustomDoubleSpinBox;
class VLCustomSpinBox;
class VLGroupBox;
class VLGroupFrame;
class VLOutterFrame;
class VLSubFrame;
class VLSubInnerFrame;

// The form of the mesh import and export options dialog: from top to bottom the object lists with
// the single/multiple, weld and thin/thick choices, the object type, the frame rate, the FBX
// choices, the scale with its units, the axis conversion, the animation range and the file
// choices, then RESET, OK and CANCEL. Every member bears the name of its control and owns nothing:
// the widgets and button groups are children of the dialog. The styled frames keep the names their
// style sheets select, so a frame is reached through its member only. The form holds no behaviour
// beyond two wirings of its own: Single Object enables the weld choice, Multiple Objects checks
// Unweld.
class Ui_ImportOBJ
{
public:
    QVBoxLayout* verticalLayout_10 = nullptr;
    VLOutterFrame* frame_Outter = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;

    // ---- Object ----------------------------------------------------------------------------------
    VLGroupFrame* frame_Object = nullptr;
    VLSubFrame* frame_Object_Inner = nullptr;
    VLGroupBox* frame_SelectAllPatterns = nullptr;
    QListWidget* ui_SelectAllPatternsList = nullptr;
    VLGroupBox* frame_SelectAllAvatars = nullptr;
    QListWidget* ui_SelectAllAvatarsList = nullptr;
    VLGroupBox* frame_SelectAllStitchs = nullptr;
    QListWidget* ui_SelectAllStitchsList = nullptr;
    QCheckBox* ui_AllSelection = nullptr;
    QListWidget* ui_listWidget = nullptr;
    VLSubInnerFrame* frameSingleObject = nullptr;
    QRadioButton* radioButtonSingleObject = nullptr;
    QRadioButton* radioButtonMultipleObjects = nullptr;
    QButtonGroup* buttonGroup_2 = nullptr;
    VLSubInnerFrame* frameWeldingType = nullptr;
    QRadioButton* radioButtonUnweld = nullptr;
    QRadioButton* radioButtonWeld = nullptr;
    QRadioButton* radioButtonWeldSelectedPatterns = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    VLSubInnerFrame* frameThickType = nullptr;
    QRadioButton* radioButtonThin = nullptr;
    QRadioButton* radioButtonThick = nullptr;
    QCheckBox* ui_MatchingUVLayOut = nullptr;
    QCheckBox* includeInnerShape = nullptr;

    // ---- Object type -----------------------------------------------------------------------------
    VLGroupFrame* frame_ObjectType = nullptr;
    VLSubFrame* frame_ObjectType_Inner = nullptr;
    QRadioButton* ui_Option1 = nullptr;
    QRadioButton* ui_Option2 = nullptr;
    QRadioButton* ui_Option3 = nullptr;
    QLabel* labelFrameCount = nullptr;
    VLCustomSpinBox* ui_editFrameCount = nullptr;

    // ---- Frame rate ------------------------------------------------------------------------------
    VLGroupFrame* frame_FPS = nullptr;
    VLSubFrame* frame_FPS_Inner = nullptr;
    QRadioButton* radioButton24 = nullptr;
    QRadioButton* radioButton30 = nullptr;
    QRadioButton* radioButton60 = nullptr;
    VLCustomDoubleSpinBox* DirectInputBox = nullptr;

    // ---- FBX choices (an untitled group) ---------------------------------------------------------
    VLGroupFrame* frame = nullptr;
    VLSubFrame* FbxOption = nullptr;
    QCheckBox* cameraCheckBox = nullptr;
    QCheckBox* lightCheckBox = nullptr;
    QCheckBox* clothAnimationCheckBox = nullptr;
    QCheckBox* animationCheckBox = nullptr;
    QCheckBox* cacheAnimationCheckBox = nullptr;

    // ---- Scale -----------------------------------------------------------------------------------
    VLGroupFrame* frame_Scale = nullptr;
    VLSubFrame* frame_Scale_Inner = nullptr;
    VLSubInnerFrame* frame_Unit_Inner = nullptr;
    QRadioButton* rb_mm = nullptr;
    QRadioButton* rb_feet = nullptr;
    QRadioButton* rb_cm = nullptr;
    QRadioButton* rb_8feet = nullptr;
    QRadioButton* rb_inch = nullptr;
    QRadioButton* rb_8_6_feet = nullptr;
    QRadioButton* rb_m = nullptr;
    QRadioButton* rb_scale = nullptr;
    VLCustomDoubleSpinBox* scaleSpin = nullptr;
    QCheckBox* checkBoxAutoScale = nullptr;
    // The exports of files that name no unit say which unit their coordinates are in.
    QLabel* labelFileUnit = nullptr;

    // ---- Axis conversion -------------------------------------------------------------------------
    VLGroupFrame* frame_AxisConversion = nullptr;
    VLSubFrame* frame_AxisConversion_Inner = nullptr;
    QComboBox* comboBoxFromXTo = nullptr;
    QComboBox* comboBoxFromYTo = nullptr;
    QComboBox* comboBoxFromZTo = nullptr;
    QCheckBox* checkBoxInvertX = nullptr;
    QCheckBox* checkBoxInvertY = nullptr;
    QCheckBox* checkBoxInvertZ = nullptr;

    // ---- Animation range -------------------------------------------------------------------------
    VLGroupFrame* frame_Animation = nullptr;
    VLSubFrame* frame_Animation_Inner = nullptr;
    QRadioButton* EntireRegion = nullptr;
    QRadioButton* PlayRegion = nullptr;

    // ---- File ------------------------------------------------------------------------------------
    VLGroupFrame* frame_File = nullptr;
    VLSubFrame* frame_File_inner = nullptr;
    QCheckBox* compress_obj = nullptr;
    QCheckBox* checkBox_meta_data = nullptr;
    QCheckBox* diffuse_combined_texture = nullptr;
    QCheckBox* checkBox_modo = nullptr;

    // ---- Buttons ---------------------------------------------------------------------------------
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Names the dialog "ImportOBJ" (unless it has a name), builds every control with its settings,
    // gives them their captions (retranslateUi), makes the form's two wirings, sets the axis
    // indices and connects the dialog's slots by name.
    void setupUi(QDialog* dialog);
    // The window title, captions and combo items in the loaded language, context "ImportOBJ".
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
class ImportOBJ : public Ui_ImportOBJ
{};
} // namespace Ui
