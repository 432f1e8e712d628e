/*
 * Declares the form half of a dialog: a plain class of widget pointers that code elsewhere fills
 * in, reads and connects. The pointers start null and become usable once setupUi has run on a
 * QDialog, so that call comes before other use of the form. The class derives from no Qt type and
 * has no destructor, so destroying it deletes no widget; their lifetime rests on Qt parent
 * ownership. The Ui namespace wrapper at the end gives dialog code the name it customarily uses
 * for such a form.
 */
#pragma once

// Pointer members need only these names, which keeps Qt's widget headers out of files that include
// this one. Code that calls through a member must include that widget's own header.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// While these types are only declared, the compiler does not know their bases. Passing a
// VLSubFrame pointer where a QWidget pointer is expected therefore fails to compile until the full
// definition is included.
class VLCustomDoubleSpinBox;
class VLOutterFrame;
class VLSubFrame;

// The preferences dialog's form: a list of five pages on the left (Shortcuts, Graphic Options,
// View Controls, Default Files, Others) beside the stack that shows them, and RESET, OK and CLOSE
// below. setupUi builds every control with its range and form default and leaves page 1 current
// with no list row chosen; retranslateUi sets every caption and refills the combo boxes. Nothing
// is connected here.
class Ui_DialogPreference
{
public:
    // ---- Frame ----------------------------------------------------------------------------------------
    QGridLayout* gridLayout_5 = nullptr;
    VLOutterFrame* outerFrame = nullptr;
    QHBoxLayout* horizontalLayout_8 = nullptr;
    // Rows here have to line up with page indexes in the stack. Inserting a page before index 3,
    // for example, moves Default Files to 4 and Others to 5, so the list entries and any code
    // using fixed indexes must move with it.
    QListWidget* SelectListWidget = nullptr;
    QStackedWidget* PreferenceStackedWidget = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* closeButton = nullptr;

    // ---- Page 0: Shortcuts ------------------------------------------------------------------------------
    QWidget* shortcutAndMenuPage = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QTreeWidget* Shortcut = nullptr;
    QGridLayout* gridLayout = nullptr;

    // ---- Page 1: Graphic Options ------------------------------------------------------------------------
    QWidget* GraphicOptionPage = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* UseShader = nullptr;
    QCheckBox* ViewShadow = nullptr;
    QCheckBox* UseNormalBump = nullptr;
    QCheckBox* UseVBOs = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    // Number suffixes on labels and layouts follow neither page nor screen order: label_13 is on
    // this page, while label_9 and label_19 are on the next. Go by the section a member is
    // declared in, not by its number.
    QLabel* label_13 = nullptr;
    QLabel* label_14 = nullptr;
    QFrame* line = nullptr;
    VLSubFrame* antiAliasingFrame = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    // These six buttons together express one choice. Qt makes radio buttons exclusive by default
    // among those sharing a parent widget, so giving one of them a different parent would let two
    // be checked at once.
    QRadioButton* OffButton = nullptr;
    QRadioButton* XTwoButton = nullptr;
    QRadioButton* XFourButton = nullptr;
    QRadioButton* XEightButton = nullptr;
    QRadioButton* XSixTeenButton = nullptr;
    QRadioButton* XThirtyTwoButton = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* label = nullptr;

    // ---- Page 2: View Controls --------------------------------------------------------------------------
    QWidget* ViewControlPage = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* label_9 = nullptr;
    QComboBox* AVPresetComboBox = nullptr;
    VLSubFrame* panFrame = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    // Panning, zoom, rotation and popup menu each have the same trio: two key boxes and one mouse
    // box. A binding is the combination of all three, so loading, saving or comparing one has to
    // cover the whole trio, twelve boxes over the four actions.
    QComboBox* AVPanning_key1 = nullptr;
    QComboBox* AVPanning_key2 = nullptr;
    QComboBox* AVPanning_mouse = nullptr;
    QLabel* label_25 = nullptr;
    QComboBox* AxisMovementKey = nullptr;
    QHBoxLayout* horizontalLayout_19 = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* label_8 = nullptr;
    VLSubFrame* zoomFrame = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout_63 = nullptr;
    QComboBox* AVZoom_key1 = nullptr;
    QComboBox* AVZoom_key2 = nullptr;
    QComboBox* AVZoom_mouse = nullptr;
    QHBoxLayout* horizontalLayout_61 = nullptr;
    QLabel* ZoomIncrementLable_4 = nullptr;
    VLCustomDoubleSpinBox* ZoomIncrement = nullptr;
    QHBoxLayout* horizontalLayout_62 = nullptr;
    QLabel* ZoomDirectionLable_4 = nullptr;
    QComboBox* ZoomDirection = nullptr;
    QHBoxLayout* horizontalLayout_20 = nullptr;
    QLabel* label_21 = nullptr;
    QLabel* label_7 = nullptr;
    VLSubFrame* rotateFrame = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QComboBox* AVRotation_key1 = nullptr;
    QComboBox* AVRotation_key2 = nullptr;
    QComboBox* AVRotation_mouse = nullptr;
    QHBoxLayout* horizontalLayout_21 = nullptr;
    QLabel* label_22 = nullptr;
    QLabel* label_6 = nullptr;
    VLSubFrame* popupFrame = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    QComboBox* AVPopupMenu_key1 = nullptr;
    QComboBox* AVPopupMenu_key2 = nullptr;
    QComboBox* AVPopupMenu_mouse = nullptr;

    // ---- Page 3: Default Files ------------------------------------------------------------------------
    QWidget* DefaultFilesPage = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QLabel* label_28 = nullptr;
    QLabel* label_29 = nullptr;
    QHBoxLayout* horizontalLayout_24 = nullptr;
    QLabel* label_30 = nullptr;
    // Eight paths on this page follow one pattern: a line edit ending in Path, with Open and Reset
    // buttons sharing its prefix. Adding another path means adding all three members, and the new
    // buttons do nothing until the dialog connects them.
    QLineEdit* ProjectFilePath = nullptr;
    QPushButton* ProjectFileOpen = nullptr;
    QPushButton* ProjectFileReset = nullptr;
    QLabel* label_31 = nullptr;
    QLabel* label_32 = nullptr;
    QLabel* label_33 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* label_35 = nullptr;
    QLineEdit* PhysicalPropertyPath = nullptr;
    QPushButton* PhysicalPropertyOpen = nullptr;
    QPushButton* PhysicalPropertyReset = nullptr;
    QLabel* label_34 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QLabel* label_36 = nullptr;
    QLineEdit* MSTPPath = nullptr;
    QPushButton* MSTPOpen = nullptr;
    QPushButton* MSTPReset = nullptr;
    QLabel* label_37 = nullptr;
    QLineEdit* SAPPath = nullptr;
    QPushButton* SAPOpen = nullptr;
    QPushButton* SAPReset = nullptr;
    QLabel* label_39 = nullptr;
    QLabel* label_40 = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    QLabel* label_38 = nullptr;
    QLineEdit* SMPPath = nullptr;
    QPushButton* SMPOpen = nullptr;
    QPushButton* SMPReset = nullptr;
    QLabel* label_41 = nullptr;
    QLabel* label_42 = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    QLabel* label_43 = nullptr;
    QLineEdit* AutoSavePath = nullptr;
    QPushButton* AutoSaveOpen = nullptr;
    QPushButton* AutoSaveReset = nullptr;
    QLabel* label_44 = nullptr;
    QLabel* label_45 = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QLabel* label_46 = nullptr;
    QLineEdit* TempFolderPath = nullptr;
    QPushButton* TempFolderOpen = nullptr;
    QPushButton* TempFolderReset = nullptr;
    QLabel* label_47 = nullptr;
    QLabel* label_48 = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QLabel* label_49 = nullptr;
    QLineEdit* CustomPalettePath = nullptr;
    QPushButton* CustomPaletteOpen = nullptr;
    QPushButton* CustomPaletteReset = nullptr;

    // ---- Page 4: Others ---------------------------------------------------------------------------------
    QWidget* Etcpage = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_12 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* ArrangeTypeComboBox = nullptr;
    QLabel* label_3 = nullptr;
    VLCustomDoubleSpinBox* spinBoxArrangementPointRadius = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_11 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* label_4 = nullptr;
    VLCustomDoubleSpinBox* spinBoxParticleDistance = nullptr;
    QLabel* label_27 = nullptr;
    QLabel* label_26 = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    // This pair has a layout but no frame member of its own, unlike the unit and gizmo choices. A
    // layout does not limit radio button exclusivity; the parent widget does, so other radio
    // buttons placed directly under the same parent would join this group.
    QRadioButton* radioButton_triangle = nullptr;
    QRadioButton* radioButton_quadrangle = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* label_5 = nullptr;
    VLSubFrame* unitFrame = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    // The three unit buttons depend on a common parent to stay exclusive among themselves and
    // separate from the other radio choices on the page.
    QRadioButton* inchRadioButton = nullptr;
    QRadioButton* centimeterRadioButton = nullptr;
    QRadioButton* milimeterRadioButton = nullptr;
    QLabel* label_23 = nullptr;
    QLabel* label_24 = nullptr;
    VLSubFrame* propertyFrame = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QCheckBox* checkBoxKeepTheLatestStitchProperties = nullptr;
    QLabel* view_point_front = nullptr;
    QLabel* view_point = nullptr;
    QGridLayout* gridViewPoint = nullptr;
    QLabel* cameraAxisYpos_label = nullptr;
    VLCustomDoubleSpinBox* cameraAxisYpos = nullptr;
    QLabel* cameraAxisXangle_label_2 = nullptr;
    VLCustomDoubleSpinBox* cameraAxisXangle = nullptr;
    QLabel* Gizmo1 = nullptr;
    QLabel* Gizmo = nullptr;
    QVBoxLayout* Gizmo_verticalLayout_2 = nullptr;
    VLSubFrame* gizmoFrame = nullptr;
    QVBoxLayout* verticalLayout_9 = nullptr;
    QRadioButton* Gizmo_Unified = nullptr;
    QRadioButton* Gizmo_Divided = nullptr;
    QLabel* label_10 = nullptr;

    // Call once per instance, before touching a member. A second call would build another set of
    // controls and overwrite the pointers to the first.
    void setupUi(QDialog* dialog);
    // Refilling a combo box can discard its current selection, so apply saved choices after this
    // call, and save and restore them around it when the language changes at run time.
    void retranslateUi(QDialog* dialog);

private:
    // The page helpers take no arguments, so a parent widget they need must already be stored in a
    // member when they run. QStackedWidget numbers pages in the order they are added, which is
    // what ties the page numbers above to the build order.
    void SetUpShortcutPage();
    void SetUpGraphicOptionPage();
    void SetUpViewControlPage();
    void SetUpDefaultFilesPage();
    void SetUpOthersPage();
};

namespace Ui {
// Adds no members, so it behaves exactly like its base. A dialog header can forward declare this
// name in namespace Ui and hold a pointer to it, leaving this header to the source file.
class DialogPreference : public Ui_DialogPreference
{};
} // namespace Ui
