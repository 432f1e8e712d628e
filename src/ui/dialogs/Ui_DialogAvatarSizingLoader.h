/*
 * Holds the widget and layout pointers of one Qt form, together with the call that builds it and
 * the call that sets its texts. The pointers start as null, so a dialog calls setupUi before it
 * touches any of them, and retranslateUi needs the same widgets in place. The types are merely
 * forward-declared, which is enough for pointer members; code that calls into a widget includes
 * that widget's own header. The class has no destructor, so destroying it deletes none of the
 * widgets.
 */
#pragma once

class QCheckBox;
class QDialog;
class QFrame;
class QGridLayout;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;
// These four widget classes do not come from Qt. A forward declaration does not tell the compiler
// their base class, so passing such a pointer where a QWidget* is expected needs the full
// definition first.
class VLCustomDoubleSpinBox;
class VLCustomSpinBox;
class VLOutterFrame;
class VLSubFrame;

// The avatar size loader's form: every widget and layout its dialog works with, each member named
// after its object. The form lays the widgets out, names, sizes and dresses them and sets their
// texts; the minimum and maximum boxes run from 0 to 1e8 with two decimals. Contents, the other
// ranges and every connection belong to the dialog.
class Ui_DialogAvatarSizingLoader
{
public:
    // The null initialiser applies as soon as the form object exists. Use ahead of setupUi
    // therefore meets a null pointer and not a random address, and a test against null tells
    // whether the form has been built.
    QVBoxLayout* verticalLayout_4 = nullptr;
    VLOutterFrame* frame_Outter = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;

    // ---- Main skin controller --------------------------------------------------------------------
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QLabel* label_26 = nullptr;
    QLabel* label_22 = nullptr;
    VLSubFrame* frame_Main_Inner = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QLineEdit* lineEditBodySkinController = nullptr;
    // Declared as a QPushButton although the name speaks of a tool button. A findChild call or a
    // cast has to ask for QPushButton; the same holds for the toolButton members of the segment
    // tab.
    QPushButton* toolButtonSkinControllerList = nullptr;

    // ---- Body space -------------------------------------------------------------------------------
    QHBoxLayout* horizontalLayout_18 = nullptr;
    QLabel* label_27 = nullptr;
    QLabel* label_23 = nullptr;
    VLSubFrame* frame_BodySpace_Inner = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QLabel* label_12 = nullptr;
    VLCustomSpinBox* spinBoxRow = nullptr;
    QLabel* label_13 = nullptr;
    VLCustomSpinBox* spinBoxColumn = nullptr;
    QPushButton* pushButtonCreateBodyMatrix = nullptr;
    QTableWidget* tableWidgetBodyMatrix = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButtonLoadBody = nullptr;
    QPushButton* pushButtonSetCurrentBody = nullptr;
    QFrame* line_4 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout_10 = nullptr;
    QLabel* label_24 = nullptr;
    QLabel* label_20 = nullptr;
    QHBoxLayout* horizontalLayout_17 = nullptr;
    QLabel* label_25 = nullptr;
    QLabel* label_21 = nullptr;
    QTableWidget* tableWidgetLengthMeasurement = nullptr;
    QTableWidget* tableWidgetFatnessMeasurement = nullptr;

    // ---- Measurement and segment tabs --------------------------------------------------------------
    QTabWidget* tabWidget_2 = nullptr;
    QWidget* tab_3 = nullptr;
    QVBoxLayout* verticalLayout_10 = nullptr;
    QTabWidget* tabWidget = nullptr;
    // Tab "Length".
    QWidget* tab = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QLabel* label_5 = nullptr;
    QListWidget* listWidgetLength = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QFrame* line_2 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    QLabel* label_17 = nullptr;
    // Both ends of a pair have the same range, so the boxes alone would accept a minimum of 50
    // beside a maximum of 20. An order between the two has to come from the code that handles
    // their values.
    VLCustomDoubleSpinBox* doubleSpinBoxLengthMin = nullptr;
    QLabel* label_18 = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxLengthMax = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QCheckBox* checkBoxFixFirstJoint = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QLabel* label_7 = nullptr;
    QListWidget* listWidgetJointIndex = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QPushButton* pushButtonAddJointIndex = nullptr;
    QPushButton* pushButtonDeleteJointIndex = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QLabel* label_8 = nullptr;
    QListWidget* listWidgetAvatarJoint = nullptr;
    // Tab "Width".
    QWidget* tab_2 = nullptr;
    QVBoxLayout* verticalLayout_12 = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QLabel* label_9 = nullptr;
    QListWidget* listWidgetFatness = nullptr;
    QLabel* label_15 = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxFatnessMin = nullptr;
    QLabel* label_16 = nullptr;
    VLCustomDoubleSpinBox* doubleSpinBoxFatnessMax = nullptr;
    // Tab "Segment List".
    QWidget* tab_4 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* label_11 = nullptr;
    QFrame* line = nullptr;
    QFormLayout* formLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEditVertexCount = nullptr;
    QLabel* label_2 = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    QLineEdit* lineEditJointIndex0 = nullptr;
    QPushButton* toolButtonJointIndex0 = nullptr;
    QLabel* label_6 = nullptr;
    QLineEdit* lineEditJointName0 = nullptr;
    QLabel* label_3 = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    QLineEdit* lineEditJointIndex1 = nullptr;
    QPushButton* toolButtonJointIndex1 = nullptr;
    QLabel* label_10 = nullptr;
    QLineEdit* lineEditJointName1 = nullptr;
    QLabel* label_4 = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    QLineEdit* lineEditFatnessIndex = nullptr;
    QPushButton* toolButtonFatnessIndex = nullptr;
    QLabel* label_14 = nullptr;
    QLineEdit* lineEditFatnessName = nullptr;
    QListWidget* listWidgetBodySegment = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* pushButtonLoadBodySegment = nullptr;

    QLabel* label_19 = nullptr;

    // ---- Button row -------------------------------------------------------------------------------
    QHBoxLayout* horizontalLayout_15 = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* closeButton = nullptr;

    void setupUi(QDialog* dialog);
    // Being public and separate from setupUi, it can be called again after a language change
    // without building the form a second time.
    void retranslateUi(QDialog* dialog);
};

namespace Ui {
// Adds no members. It gives the form a name inside the Ui namespace, so that a dialog class in the
// global namespace can be called DialogAvatarSizingLoader without a clash.
class DialogAvatarSizingLoader : public Ui_DialogAvatarSizingLoader
{};
} // namespace Ui
