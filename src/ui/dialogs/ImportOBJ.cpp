/*
 * Builds the widget tree of the mesh import and export options dialog: a column of framed sections
 * with a row of buttons beneath. setupUi creates the widgets, arranges them, presets their values,
 * calls retranslateUi for the captions and connects the signals last. The small helpers give each
 * frame and control its object name and parent, and Qt's parent-child ownership deletes the
 * widgets together with the dialog. Sections that serve different commands are all created here,
 * so choosing which of them to show is left to the dialog's user.
 */
#include "ui/dialogs/ImportOBJ.h"

#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace detail_import_obj_form {

// The lookup happens at run time under the context "ImportOBJ". Callers wrap their literals in
// QT_TRANSLATE_NOOP because the translation tools can't collect a string from a variable; the
// context in the macro must match the one here or the translation isn't found.
QString Caption(const char* text)
{
    return QCoreApplication::translate("ImportOBJ", text);
}

// The parent owns the new frame, but no layout holds it yet: the caller has to add it to one.
template <class Frame>
Frame* NewFrame(QWidget* parent, const char* name)
{
    auto* frame = new Frame(parent);
    frame->setObjectName(QString::fromLatin1(name)); // the styled frames keep their own names
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// The object name matters beyond debugging: connectSlotsByName at the end of setupUi finds the
// controls by it. As in NewFrame, the caller still has to put the control into a layout.
template <class Control>
Control* NewControl(QWidget* parent, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A titled group whose inner section is the frame's only content; zero margins.
template <class Layout>
VLSubFrame* NewGroup(QWidget* parent, VLGroupFrame*& group, const char* groupName, const char* innerName,
                     Layout*& innerLayout)
{
    // Results leave by two ways: the outer frame and the inner layout through the references, the
    // inner frame as the return value. Controls take the inner frame as parent and go into
    // innerLayout, while the outer frame is what the caller adds to the dialog's column.
    group = NewFrame<VLGroupFrame>(parent, groupName);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    auto* inner = NewFrame<VLSubFrame>(group, innerName);
    innerLayout = new Layout(inner);
    groupLayout->addWidget(inner);
    return inner;
}

// A section of one object list; it opens and closes its list.
VLGroupBox* NewListSection(QWidget* parent, const char* name, QListWidget*& list, const char* listName)
{
    // The list fills the section without margins and is handed out through the reference, while
    // the section itself is returned for the caller's layout.
    auto* section = NewFrame<VLGroupBox>(parent, name);
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    list = NewControl<QListWidget>(section, listName);
    sectionLayout->addWidget(list);
    return section;
}

// Only the normal, off picture is supplied; QIcon derives the look of a disabled button from it.
// The caption comes later, from retranslateUi.
QPushButton* NewButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = NewControl<QPushButton>(parent, name);
    button->setMinimumSize(73, 29);
    QIcon picture;
    picture.addFile(QString::fromLatin1(icon), QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(picture);
    return button;
}

} // namespace detail_import_obj_form

using namespace detail_import_obj_form;

// Call it once, on a dialog that has no layout yet. Until it returns, the member pointers can't be
// relied on, and retranslateUi needs all of them.
void Ui_ImportOBJ::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ImportOBJ"));
    // This is a starting size and no limit: the size grip lets the user change it.
    dialog->resize(351, 1305);
    dialog->setSizeGripEnabled(true);
    dialog->setStyleSheet(QString());
    verticalLayout_10 = new QVBoxLayout(dialog);
    verticalLayout_10->setObjectName(QStringLiteral("verticalLayout_10"));
    // The sections go into this frame, while the buttons are added to the dialog's own layout
    // below it and so stay apart from the column.
    frame_Outter = NewFrame<VLOutterFrame>(dialog, "frame_Outter");
    verticalLayout_2 = new QVBoxLayout(frame_Outter);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));

    // ---- Object ----------------------------------------------------------------------------------
    QVBoxLayout* objectLayout = nullptr;
    frame_Object_Inner = NewGroup(frame_Outter, frame_Object, "frame_Object", "frame_Object_Inner", objectLayout);
    frame_SelectAllPatterns = NewListSection(frame_Object_Inner, "frame_SelectAllPatterns", ui_SelectAllPatternsList,
                                             "ui_SelectAllPatternsList");
    frame_SelectAllAvatars = NewListSection(frame_Object_Inner, "frame_SelectAllAvatars", ui_SelectAllAvatarsList,
                                            "ui_SelectAllAvatarsList");
    frame_SelectAllStitchs = NewListSection(frame_Object_Inner, "frame_SelectAllStitchs", ui_SelectAllStitchsList,
                                            "ui_SelectAllStitchsList");
    ui_AllSelection = NewControl<QCheckBox>(frame_Object_Inner, "ui_AllSelection");
    ui_AllSelection->setChecked(true);
    ui_listWidget = NewControl<QListWidget>(frame_Object_Inner, "ui_listWidget");
    ui_listWidget->setMinimumWidth(258);

    frameSingleObject = NewFrame<VLSubInnerFrame>(frame_Object_Inner, "frameSingleObject");
    auto* singleLayout = new QHBoxLayout(frameSingleObject);
    // Only the top and bottom margins become 4; left and right are read back from the layout, so
    // they still follow the style. The welding and thickness rows below do the same.
    singleLayout->setContentsMargins(singleLayout->contentsMargins().left(), 4, singleLayout->contentsMargins().right(),
                                     4);
    radioButtonSingleObject = NewControl<QRadioButton>(frameSingleObject, "radioButtonSingleObject");
    // The connections are made at the end of setupUi, so this preset triggers none of them. It
    // needs no help: the welding frame starts enabled, which is the state that belongs to Single
    // Object.
    radioButtonSingleObject->setChecked(true);
    radioButtonMultipleObjects = NewControl<QRadioButton>(frameSingleObject, "radioButtonMultipleObjects");
    // A QButtonGroup is exclusive by default, so checking one button clears the other. It is no
    // widget and doesn't own its buttons; the dialog as parent is what deletes it.
    buttonGroup_2 = new QButtonGroup(dialog);
    buttonGroup_2->setObjectName(QStringLiteral("buttonGroup_2"));
    buttonGroup_2->addButton(radioButtonSingleObject);
    buttonGroup_2->addButton(radioButtonMultipleObjects);
    singleLayout->addWidget(radioButtonSingleObject);
    singleLayout->addWidget(radioButtonMultipleObjects);

    frameWeldingType = NewFrame<VLSubInnerFrame>(frame_Object_Inner, "frameWeldingType");
    auto* weldLayout = new QGridLayout(frameWeldingType);
    weldLayout->setContentsMargins(weldLayout->contentsMargins().left(), 4, weldLayout->contentsMargins().right(), 4);
    radioButtonUnweld = NewControl<QRadioButton>(frameWeldingType, "radioButtonUnweld");
    radioButtonWeld = NewControl<QRadioButton>(frameWeldingType, "radioButtonWeld");
    radioButtonWeld->setChecked(true);
    radioButtonWeldSelectedPatterns = NewControl<QRadioButton>(frameWeldingType, "radioButtonWeldSelectedPatterns");
    // The three welding choices exclude each other in a group of their own, independent of the
    // single or multiple choice. The connection made at the end of setupUi relies on this group
    // being exclusive.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(radioButtonUnweld);
    buttonGroup->addButton(radioButtonWeld);
    buttonGroup->addButton(radioButtonWeldSelectedPatterns);
    weldLayout->addWidget(radioButtonUnweld, 0, 1);
    weldLayout->addWidget(radioButtonWeld, 0, 2);
    weldLayout->addWidget(radioButtonWeldSelectedPatterns, 1, 1);

    frameThickType = NewFrame<VLSubInnerFrame>(frame_Object_Inner, "frameThickType");
    auto* thickLayout = new QHBoxLayout(frameThickType);
    thickLayout->setContentsMargins(thickLayout->contentsMargins().left(), 4, thickLayout->contentsMargins().right(),
                                    4);
    // No button group is needed here: radio buttons with the same parent exclude each other by
    // themselves. Moving one of the pair to another parent would let both be checked at once.
    radioButtonThin = NewControl<QRadioButton>(frameThickType, "radioButtonThin");
    radioButtonThin->setChecked(true);
    radioButtonThick = NewControl<QRadioButton>(frameThickType, "radioButtonThick");
    thickLayout->addWidget(radioButtonThin);
    thickLayout->addWidget(radioButtonThick);

    ui_MatchingUVLayOut = NewControl<QCheckBox>(frame_Object_Inner, "ui_MatchingUVLayOut");
    includeInnerShape = NewControl<QCheckBox>(frame_Object_Inner, "includeInnerShape");
    // The order of this list is the order on screen from top to bottom. A control created above
    // but left out here would belong to no layout and lie unplaced over its siblings. The element
    // type is spelled out because the pointers are of different classes, from which no common type
    // can be deduced.
    for (QWidget* item : std::initializer_list<QWidget*>{
             frame_SelectAllPatterns, frame_SelectAllAvatars, frame_SelectAllStitchs, ui_AllSelection, ui_listWidget,
             frameSingleObject, frameWeldingType, frameThickType, ui_MatchingUVLayOut, includeInnerShape})
        objectLayout->addWidget(item);
    verticalLayout_2->addWidget(frame_Object);

    // ---- Object type -----------------------------------------------------------------------------
    QVBoxLayout* typeLayout = nullptr;
    frame_ObjectType_Inner =
        NewGroup(frame_Outter, frame_ObjectType, "frame_ObjectType", "frame_ObjectType_Inner", typeLayout);
    // None of the three options is checked here, so a caller that needs a definite object type has
    // to preset one. Their shared parent makes them exclusive.
    ui_Option1 = NewControl<QRadioButton>(frame_ObjectType_Inner, "ui_Option1");
    ui_Option2 = NewControl<QRadioButton>(frame_ObjectType_Inner, "ui_Option2");
    ui_Option3 = NewControl<QRadioButton>(frame_ObjectType_Inner, "ui_Option3");
    typeLayout->addWidget(ui_Option1);
    typeLayout->addWidget(ui_Option2);
    typeLayout->addWidget(ui_Option3);
    // The row has no parent until addLayout hands it to typeLayout below, which then owns it. The
    // fixed spacer of 20 pixels indents the frame count under the options.
    auto* frameCountRow = new QHBoxLayout();
    frameCountRow->addItem(new QSpacerItem(20, 13, QSizePolicy::Fixed, QSizePolicy::Minimum));
    labelFrameCount = NewControl<QLabel>(frame_ObjectType_Inner, "labelFrameCount");
    QFont countFont;
    countFont.setPointSize(11);
    labelFrameCount->setFont(countFont);
    frameCountRow->addWidget(labelFrameCount);
    ui_editFrameCount = new VLCustomSpinBox(frame_ObjectType_Inner);
    ui_editFrameCount->setObjectName(QStringLiteral("ui_editFrameCount"));
    ui_editFrameCount->setMinimumHeight(20);
    ui_editFrameCount->setMaximum(999);
    ui_editFrameCount->setValue(30);
    frameCountRow->addWidget(ui_editFrameCount);
    frameCountRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    typeLayout->addLayout(frameCountRow);
    verticalLayout_2->addWidget(frame_ObjectType);

    // ---- Frame rate ------------------------------------------------------------------------------
    QGridLayout* fpsLayout = nullptr;
    frame_FPS_Inner = NewGroup(frame_Outter, frame_FPS, "frame_FPS", "frame_FPS_Inner", fpsLayout);
    // The three rates exclude each other through their common parent, with 30 preset. The free
    // input beside them isn't tied to them by any connection here, so typing a rate doesn't clear
    // the checked button.
    radioButton24 = NewControl<QRadioButton>(frame_FPS_Inner, "radioButton24");
    radioButton30 = NewControl<QRadioButton>(frame_FPS_Inner, "radioButton30");
    radioButton30->setChecked(true);
    radioButton60 = NewControl<QRadioButton>(frame_FPS_Inner, "radioButton60");
    DirectInputBox = new VLCustomDoubleSpinBox(frame_FPS_Inner);
    DirectInputBox->setObjectName(QStringLiteral("DirectInputBox"));
    DirectInputBox->setMinimumWidth(71);
    DirectInputBox->setMaximum(999.99);
    fpsLayout->addWidget(radioButton24, 0, 0);
    fpsLayout->addWidget(radioButton30, 0, 1);
    fpsLayout->addWidget(radioButton60, 0, 2);
    fpsLayout->addWidget(DirectInputBox, 0, 3);
    verticalLayout_2->addWidget(frame_FPS);

    // ---- FBX choices -----------------------------------------------------------------------------
    frame = NewFrame<VLGroupFrame>(frame_Outter, "frame");
    // This is the nesting NewGroup produces, built by hand with a grid as the outer layout; hence
    // the spacing is set to zero along with the margins.
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    FbxOption = NewFrame<VLSubFrame>(frame, "FbxOption");
    auto* fbxLayout = new QGridLayout(FbxOption);
    cameraCheckBox = NewControl<QCheckBox>(FbxOption, "cameraCheckBox");
    lightCheckBox = NewControl<QCheckBox>(FbxOption, "lightCheckBox");
    clothAnimationCheckBox = NewControl<QCheckBox>(FbxOption, "clothAnimationCheckBox");
    animationCheckBox = NewControl<QCheckBox>(FbxOption, "animationCheckBox");
    cacheAnimationCheckBox = NewControl<QCheckBox>(FbxOption, "cacheAnimationCheckBox");
    // The row number grows with each box, so the list order is the screen order: the camera box
    // lands in row 0 and the cache animation box in row 4. Inserting a box moves the later ones
    // down.
    int fbxRow = 0;
    for (QCheckBox* box :
         {cameraCheckBox, lightCheckBox, clothAnimationCheckBox, animationCheckBox, cacheAnimationCheckBox})
        fbxLayout->addWidget(box, fbxRow++, 0);
    frameLayout->addWidget(FbxOption, 0, 0);
    verticalLayout_2->addWidget(frame);

    // ---- Scale -----------------------------------------------------------------------------------
    QGridLayout* scaleLayout = nullptr;
    frame_Scale_Inner = NewGroup(frame_Outter, frame_Scale, "frame_Scale", "frame_Scale_Inner", scaleLayout);
    frame_Unit_Inner = NewFrame<VLSubInnerFrame>(frame_Scale_Inner, "frame_Unit_Inner");
    auto* unitLayout = new QGridLayout(frame_Unit_Inner);
    // All eight unit buttons, the free scale's included, have frame_Unit_Inner as parent, and that
    // alone makes them one exclusive set.
    rb_mm = NewControl<QRadioButton>(frame_Unit_Inner, "rb_mm");
    rb_mm->setChecked(true);
    rb_feet = NewControl<QRadioButton>(frame_Unit_Inner, "rb_feet");
    rb_cm = NewControl<QRadioButton>(frame_Unit_Inner, "rb_cm");
    rb_8feet = NewControl<QRadioButton>(frame_Unit_Inner, "rb_8feet");
    rb_inch = NewControl<QRadioButton>(frame_Unit_Inner, "rb_inch");
    rb_8_6_feet = NewControl<QRadioButton>(frame_Unit_Inner, "rb_8_6_feet");
    rb_m = NewControl<QRadioButton>(frame_Unit_Inner, "rb_m");
    rb_scale = NewControl<QRadioButton>(frame_Unit_Inner, "rb_scale");
    scaleSpin = new VLCustomDoubleSpinBox(frame_Unit_Inner);
    scaleSpin->setObjectName(QStringLiteral("scaleSpin"));
    scaleSpin->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    // Decimals come first because a QDoubleSpinBox rounds its limits and value to them. The
    // maximum has to precede the value: with the default limit of 99.99, a value of 100 would be
    // cut to 99.99.
    scaleSpin->setDecimals(6);
    scaleSpin->setMaximum(100000000.0);
    scaleSpin->setValue(100.0);
    unitLayout->addWidget(rb_mm, 1, 0);
    unitLayout->addWidget(rb_feet, 1, 1);
    unitLayout->addWidget(rb_cm, 2, 0);
    unitLayout->addWidget(rb_8feet, 2, 1);
    unitLayout->addWidget(rb_inch, 3, 0);
    unitLayout->addWidget(rb_8_6_feet, 3, 1);
    unitLayout->addWidget(rb_m, 5, 0);
    // The free scale's button and its spin box share one grid cell through this nested row.
    // Nesting doesn't change the button's parent, so it still excludes the seven fixed units.
    auto* freeScaleRow = new QHBoxLayout();
    freeScaleRow->addWidget(rb_scale);
    freeScaleRow->addWidget(scaleSpin);
    unitLayout->addLayout(freeScaleRow, 5, 1);
    scaleLayout->addWidget(frame_Unit_Inner, 0, 0, 1, 2);
    checkBoxAutoScale = NewControl<QCheckBox>(frame_Scale_Inner, "checkBoxAutoScale");
    scaleLayout->addWidget(checkBoxAutoScale, 3, 0);
    // Neither this method nor retranslateUi gives the label a text, so it stays blank until other
    // code sets one. Word wrap and the span of two columns let a long text grow downwards instead
    // of widening the dialog.
    labelFileUnit = NewControl<QLabel>(frame_Scale_Inner, "labelFileUnit");
    labelFileUnit->setWordWrap(true);
    scaleLayout->addWidget(labelFileUnit, 4, 0, 1, 2);
    verticalLayout_2->addWidget(frame_Scale);

    // ---- Axis conversion -------------------------------------------------------------------------
    QGridLayout* axisLayout = nullptr;
    frame_AxisConversion_Inner =
        NewGroup(frame_Outter, frame_AxisConversion, "frame_AxisConversion", "frame_AxisConversion_Inner", axisLayout);
    comboBoxFromXTo = NewControl<QComboBox>(frame_AxisConversion_Inner, "comboBoxFromXTo");
    comboBoxFromYTo = NewControl<QComboBox>(frame_AxisConversion_Inner, "comboBoxFromYTo");
    comboBoxFromZTo = NewControl<QComboBox>(frame_AxisConversion_Inner, "comboBoxFromZTo");
    checkBoxInvertX = NewControl<QCheckBox>(frame_AxisConversion_Inner, "checkBoxInvertX");
    checkBoxInvertY = NewControl<QCheckBox>(frame_AxisConversion_Inner, "checkBoxInvertY");
    checkBoxInvertZ = NewControl<QCheckBox>(frame_AxisConversion_Inner, "checkBoxInvertZ");
    // The three entries must exist before retranslateUi runs, since setItemText ignores an index
    // that has no item. Adding the first item to an empty box also makes index 0 current.
    for (QComboBox* box : {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo})
        box->addItems({QString(), QString(), QString()}); // captions come with retranslateUi
    axisLayout->addWidget(comboBoxFromXTo, 0, 0);
    axisLayout->addWidget(comboBoxFromYTo, 0, 1);
    axisLayout->addWidget(comboBoxFromZTo, 0, 2);
    axisLayout->addWidget(checkBoxInvertX, 1, 0);
    axisLayout->addWidget(checkBoxInvertY, 1, 1);
    axisLayout->addWidget(checkBoxInvertZ, 1, 2);
    verticalLayout_2->addWidget(frame_AxisConversion);

    // ---- Animation range -------------------------------------------------------------------------
    QGridLayout* animationLayout = nullptr;
    frame_Animation_Inner =
        NewGroup(frame_Outter, frame_Animation, "frame_Animation", "frame_Animation_Inner", animationLayout);
    // The two choices exclude each other through their shared parent, and the whole range is
    // preset.
    EntireRegion = NewControl<QRadioButton>(frame_Animation_Inner, "EntireRegion");
    EntireRegion->setChecked(true);
    PlayRegion = NewControl<QRadioButton>(frame_Animation_Inner, "PlayRegion");
    animationLayout->addWidget(EntireRegion, 0, 0);
    animationLayout->addWidget(PlayRegion, 1, 0);
    verticalLayout_2->addWidget(frame_Animation);

    // ---- File ------------------------------------------------------------------------------------
    QGridLayout* fileLayout = nullptr;
    frame_File_inner = NewGroup(frame_Outter, frame_File, "frame_File", "frame_File_inner", fileLayout);
    compress_obj = NewControl<QCheckBox>(frame_File_inner, "compress_obj");
    checkBox_meta_data = NewControl<QCheckBox>(frame_File_inner, "checkBox_meta_data");
    diffuse_combined_texture = NewControl<QCheckBox>(frame_File_inner, "diffuse_combined_texture");
    checkBox_modo = NewControl<QCheckBox>(frame_File_inner, "checkBox_modo");
    // Rows are counted as for the FBX boxes, from compress_obj in row 0 to checkBox_modo in row 3.
    int fileRow = 0;
    for (QCheckBox* box : {compress_obj, checkBox_meta_data, diffuse_combined_texture, checkBox_modo})
        fileLayout->addWidget(box, fileRow++, 0);
    verticalLayout_2->addWidget(frame_File);
    // The expanding spacer takes the height the sections don't use, so they stay packed at the top
    // when some are hidden or the dialog is enlarged.
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_10->addWidget(frame_Outter);

    // ---- Buttons ---------------------------------------------------------------------------------
    horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(1);
    resetButton = NewButton(dialog, "resetButton", ":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png");
    okButton = NewButton(dialog, "okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    // Enter presses OK as long as no other auto-default button has the focus. Push buttons in a
    // dialog are auto-default from the start, so with the focus on RESET, Enter presses RESET.
    okButton->setAutoDefault(true);
    okButton->setDefault(true);
    cancelButton =
        NewButton(dialog, "cancelButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    horizontalLayout_6->addWidget(resetButton);
    // The stretch keeps RESET at the left edge and pushes OK and CANCEL to the right.
    horizontalLayout_6->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_6->addWidget(okButton);
    horizontalLayout_6->addWidget(cancelButton);
    verticalLayout_10->addLayout(horizontalLayout_6);

    // This has to follow the creation of the last button, because retranslateUi dereferences
    // nearly every control made above.
    retranslateUi(dialog);
    // Choosing Multiple Objects clears Single Object, whose toggled(false) disables the welding
    // choices.
    QObject::connect(radioButtonSingleObject, &QRadioButton::toggled, frameWeldingType, &QWidget::setEnabled);
    // The same click sends toggled(true) from Multiple Objects, which checks Unweld and thereby
    // clears Weld. On the way back toggled(false) asks Unweld to uncheck, but an exclusive group
    // doesn't let its checked button be cleared, so Unweld stays chosen until the user picks
    // another one.
    QObject::connect(radioButtonMultipleObjects, &QRadioButton::toggled, radioButtonUnweld, &QRadioButton::setChecked);
    // The X box already stands at index 0, so with 1 for Y and 2 for Z the preset maps each axis
    // to itself.
    comboBoxFromYTo->setCurrentIndex(1);
    comboBoxFromZTo->setCurrentIndex(2);
    // Connects slots of the dialog named on_<object name>_<signal> to the matching children, so
    // changing a name string above breaks such a connection without a compile error. Being last,
    // it keeps the presets above from calling those slots.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only and leaves checks, values and selections alone, so it can run again after a
// language change without losing the user's choices. setupUi must have run before.
void Ui_ImportOBJ::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Import OBJ")));
    ui_AllSelection->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Select All")));
    radioButtonSingleObject->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Single Object")));
    radioButtonMultipleObjects->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Multiple Objects")));
    radioButtonUnweld->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Unweld")));
    radioButtonWeld->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Weld")));
    radioButtonWeldSelectedPatterns->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Weld Selected Patterns")));
    radioButtonThin->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Thin")));
    radioButtonThick->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Thick")));
    ui_MatchingUVLayOut->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Unified UV Coordinates")));
    includeInnerShape->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Include Internal Shape")));
    ui_Option1->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Load as Avatar")));
    // A single ampersand would mark a keyboard shortcut; the doubled one shows as "Scenes &
    // Props".
    ui_Option2->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Load as Scenes && Props")));
    ui_Option3->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Load as Morph Target")));
    labelFrameCount->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Morphing Frame Count")));
    radioButton24->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "24")));
    radioButton30->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "30")));
    radioButton60->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "60")));
    // A suffix is only display text: the spin box's value remains the bare number.
    DirectInputBox->setSuffix(Caption(QT_TRANSLATE_NOOP("ImportOBJ", " FPS")));
    cameraCheckBox->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Camera")));
    lightCheckBox->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Light")));
    clothAnimationCheckBox->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Cloth Animation")));
    animationCheckBox->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Animation")));
    cacheAnimationCheckBox->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Cache Animation(MC)")));
    rb_mm->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "mm (Default)")));
    rb_feet->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "ft")));
    rb_cm->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "cm (DAZ Studio)")));
    rb_8feet->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "8 ft (Poser)")));
    rb_inch->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "in")));
    rb_8_6_feet->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "8.6 ft (Poser)")));
    rb_m->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "m")));
    // The button has no caption of its own, as the percentage box beside it shows what it stands
    // for.
    rb_scale->setText(QString());
    scaleSpin->setSuffix(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "%")));
    checkBoxAutoScale->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Auto Scale")));
    // The first index is the box, the second the entry: axisItems[1][2] is "Z (Up)", the third
    // entry of comboBoxFromYTo. Only the Y box names the up axis. The order X, Y, Z has to agree
    // with the indices preset in setupUi.
    const char* const axisItems[3][3] = {
        {QT_TRANSLATE_NOOP("ImportOBJ", "X"), QT_TRANSLATE_NOOP("ImportOBJ", "Y"), QT_TRANSLATE_NOOP("ImportOBJ", "Z")},
        {QT_TRANSLATE_NOOP("ImportOBJ", "X (Up)"), QT_TRANSLATE_NOOP("ImportOBJ", "Y (Up)"),
         QT_TRANSLATE_NOOP("ImportOBJ", "Z (Up)")},
        {QT_TRANSLATE_NOOP("ImportOBJ", "X"), QT_TRANSLATE_NOOP("ImportOBJ", "Y"),
         QT_TRANSLATE_NOOP("ImportOBJ", "Z")}};
    QComboBox* const axisBoxes[3] = {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo};
    // Renaming the entries in place, rather than clearing and refilling the boxes, keeps each
    // box's current index.
    for (int box = 0; box < 3; ++box)
        for (int item = 0; item < 3; ++item)
            axisBoxes[box]->setItemText(item, Caption(axisItems[box][item]));
    for (QCheckBox* invert : {checkBoxInvertX, checkBoxInvertY, checkBoxInvertZ})
        invert->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Invert")));
    EntireRegion->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Entire Region")));
    PlayRegion->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Play Region Only")));
    compress_obj->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Save with Texture Files (.zip)")));
    checkBox_meta_data->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Save with Meta Data (.xml)")));
    diffuse_combined_texture->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Diffuse Color Combined on Texture")));
    checkBox_modo->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "Exclude Ambient Color (for Modo)")));
    resetButton->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "RESET")));
    okButton->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "OK")));
    cancelButton->setText(Caption(QT_TRANSLATE_NOOP("ImportOBJ", "CANCEL")));
}
