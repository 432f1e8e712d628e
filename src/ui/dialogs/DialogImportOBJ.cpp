/*
 * Runs one options dialog for many mesh, cache and FBX imports and exports, with a mode number
 * that decides what it shows. The constructor hides the mode-dependent controls, shows those the
 * mode's table row names, fills the object lists, and then connects the handlers and loads the
 * saved settings. OK reads the widgets into the axis fields, narrows the listed objects to the
 * ticked ones or picks a cache target, and copies everything into the option record for the
 * caller. An event filter adds the keyboard and mouse behaviour that the scale box and the
 * single-choice lists need.
 */
#include "ui/dialogs/DialogImportOBJ.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/animation/AnimationController.h"
#include "engine/avatar/animation/DeformableBodyAnimation.h"
#include "engine/cloth/ClothController.h"
#include "engine/library/Library.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLCustomSpinBox.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <set>

namespace Velira {

namespace detail_import_obj {

QString Translate(const char* text)
{
    return QCoreApplication::translate("DialogImportOBJ", text);
}

// What a mode shows: its title, the form names of the controls it shows (in this order), whether
// "Load as Morph Target" needs an avatar already imported, and the object type it presets (-1: the
// form's choice stays).
struct ModeView
{
    int mode;
    // Source text only; ApplyMode translates it when the dialog opens, so the table does not
    // depend on the language in use when it was built.
    const char* title;
    // Each name has to be known to ModeControl, except "frame_Unit_Inner", which ShowModeControls
    // handles itself. An unknown name is skipped without a message.
    std::vector<const char*> shown;
    bool morphTargetNeedsAvatar;
    int objectTypePreset;
};

// The table is built on the first call and lives until the program ends, so pointers to its rows
// stay valid. The shared name lists are copied into the rows and therefore have to be defined
// before them.
const std::vector<ModeView>& ModeViews()
{
    static const std::vector<const char*> meshImport = {"frame_Unit_Inner", "checkBoxAutoScale",
                                                        "frame_AxisConversion_Inner", "frame_AxisConversion"};
    static const std::vector<const char*> cacheImport = {
        "frame_Object",     "frame_SelectAllPatterns",    "frame_SelectAllAvatars", "frame_SelectAllStitchs",
        "frame_Unit_Inner", "frame_AxisConversion_Inner", "frame_AxisConversion"};
    // The same controls as the other cache imports plus the frame rate, which only this import
    // asks for. Copying cacheImport keeps the two in step when a control is added.
    static const std::vector<const char*> pointCacheImport = [] {
        std::vector<const char*> names = cacheImport;
        names.insert(names.end(), {"frame_FPS_Inner", "frame_FPS"});
        return names;
    }();
    static const std::vector<const char*> objExport = {"frame_Object",
                                                       "frame_SelectAllPatterns",
                                                       "frame_SelectAllAvatars",
                                                       "frame_SelectAllStitchs",
                                                       "frameSingleObject",
                                                       "frameWeldingType",
                                                       "ui_MatchingUVLayOut",
                                                       "frame_Unit_Inner",
                                                       "frame_AxisConversion_Inner",
                                                       "frame_AxisConversion",
                                                       "includeInnerShape",
                                                       "frame_File_inner",
                                                       "frame_File",
                                                       "frameThickType"};
    // Differs from objExport only in showing the animation section where that one shows the file
    // section.
    static const std::vector<const char*> sequenceExport = {
        "frame_Object",           "frame_SelectAllPatterns", "frame_SelectAllAvatars",
        "frame_SelectAllStitchs", "frameSingleObject",       "frameWeldingType",
        "ui_MatchingUVLayOut",    "frame_Unit_Inner",        "frame_AxisConversion_Inner",
        "frame_AxisConversion",   "includeInnerShape",       "frame_Animation_Inner",
        "frame_Animation",        "frameThickType"};
    // Leaves out the three "Select All" sections: OnSetValue sets the ticks itself for these
    // modes, so the user has nothing to choose there.
    static const std::vector<const char*> cacheExport = {
        "frame_Object",     "frameSingleObject",          "frameWeldingType",     "ui_MatchingUVLayOut",
        "frame_Unit_Inner", "frame_AxisConversion_Inner", "frame_AxisConversion", "frame_Animation_Inner",
        "frame_Animation",  "frame_File_inner",           "frame_File",           "frameThickType"};
    // Rows are found by their mode value, so their order is free. A new mode needs a row here, or
    // ApplyMode leaves its optional controls hidden.
    static const std::vector<ModeView> views = {
        {IMPORT_COLLADA_AVATAR,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Import COLLADA Avatar"),
         {"frame_Unit_Inner"},
         false,
         0},
        {IMPORT_OBJ_AVATAR, QT_TRANSLATE_NOOP("DialogImportOBJ", "Import OBJ Avatar"), meshImport, true, 0},
        {IMPORT_COLLADA_ENVIRONMENT, QT_TRANSLATE_NOOP("DialogImportOBJ", "Load COLLADA Scenes/Props"), {}, false, 1},
        {IMPORT_OBJ_ENVIRONMENT, QT_TRANSLATE_NOOP("DialogImportOBJ", "Load OBJ Scenes/Props"), meshImport, false, 1},
        {IMPORT_OBJ_MORPH_TARGET, QT_TRANSLATE_NOOP("DialogImportOBJ", "Load Morph Target"), meshImport, false, 2},
        {IMPORT_OBJ_TO_GARMENT, QT_TRANSLATE_NOOP("DialogImportOBJ", "Import OBJ To Garment"), meshImport, false, -1},
        {IMPORT_COLLADA_ANY,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Import COLLADA"),
         {"frame_ObjectType_Inner", "frame_ObjectType", "ui_Option1", "ui_Option2"},
         false,
         -1},
        {IMPORT_OBJ_ANY,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Import OBJ"),
         {"frame_ObjectType_Inner", "frame_ObjectType", "ui_Option1", "ui_Option2", "ui_Option3", "frame_Unit_Inner",
          "checkBoxAutoScale", "frame_AxisConversion_Inner", "frame_AxisConversion"},
         true,
         -1},
        {IMPORT_MAYACACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Import Maya Cache (.mc)"), cacheImport, false, -1},
        {IMPORT_POINTCACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Import Point Cache (.pc2)"), pointCacheImport, false,
         -1},
        {IMPORT_MDDCACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Import MDD Cache (.mdd)"), cacheImport, false, -1},
        {IMPORT_STL_ANY,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Load STL"),
         {"frame_ObjectType_Inner", "frame_ObjectType", "ui_Option1", "ui_Option2", "ui_Option3", "frame_Unit_Inner",
          "frame_AxisConversion_Inner", "frame_AxisConversion"},
         true,
         -1},
        {IMPORT_STL_AVATAR, QT_TRANSLATE_NOOP("DialogImportOBJ", "Load STL Avatar"), meshImport, true, -1},
        {IMPORT_FBX,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Import FBX"),
         {"FbxOption", "animationCheckBox", "cacheAnimationCheckBox", "frame_Unit_Inner", "checkBoxAutoScale",
          "cameraCheckBox"},
         false,
         0},
        {EXPORT_FBX,
         QT_TRANSLATE_NOOP("DialogImportOBJ", "Export FBX"),
         {"FbxOption", "frame_Object", "frameSingleObject", "frameWeldingType", "ui_MatchingUVLayOut",
          "frame_Unit_Inner", "checkBoxAutoScale", "animationCheckBox", "cacheAnimationCheckBox", "frameThickType"},
         false,
         -1},
        {EXPORT_OBJ, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export OBJ"), objExport, false, -1},
        {EXPORT_OBJ_ANIMATION, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export OBJ Animation"), sequenceExport, false, -1},
        {EXPORT_MAYACACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export Maya Cache (.mc)"), cacheExport, false, -1},
        {EXPORT_POINTCACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export Point Cache (.pc2)"), cacheExport, false, -1},
        {EXPORT_MDDCACHE, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export MDD Cache (.mdd)"), cacheExport, false, -1},
        {EXPORT_OBJ_SELECTED, QT_TRANSLATE_NOOP("DialogImportOBJ", "Export OBJ"), objExport, false, -1},
    };
    return views;
}

// Returns null for a mode without a row. The result points into the static table, so the caller
// must not free it.
const ModeView* FindModeView(int mode)
{
    for (const ModeView& view : ModeViews())
        if (view.mode == mode)
            return &view;
    return nullptr;
}

} // namespace detail_import_obj

using namespace detail_import_obj;

// The steps depend on their order: the form has to exist before anything else, hiding has to come
// before ApplyMode shows the mode's controls, and the handlers are connected only once the first
// state is in place.
DialogImportOBJ::DialogImportOBJ(QWidget* parent, int dialogMode, Transformer3D* sceneRoot)
    : VLDialog(parent), mainWindow(parent), mode(dialogMode)
{
    setupUi(this);
    SetUpFrame();
    HideModeControls();
    ApplyMode();
    FillObjectLists(sceneRoot);
    // Welding just the selected patterns makes sense only when a listed pattern is selected. The
    // mode that exports the selection alone has the choice switched off in any case.
    radioButtonWeldSelectedPatterns->setEnabled(HasSelectedListedPattern() && mode != EXPORT_OBJ_SELECTED);
    resize(minimumSize());
    UpdateSelectAllBoxes();
    // The range test relies on the cache import modes having adjacent values; a mode put between
    // them would get single-choice lists too.
    if (mode >= IMPORT_MAYACACHE && mode <= IMPORT_MDDCACHE)
        ConnectSingleChoiceLists();
    ConnectControls();
    InstallSpinBoxFilters();
    autoAccept = false;
    OnLoadCurrentRegistry();
    // Remembers whether the cloth simulation was running before the clicks below, whose handlers
    // are already connected.
    simulatingAtOpen = Library::GetClothController() != nullptr && Library::GetClothController()->IsActive();
    // Uses click() and not setChecked(), because only a click emits clicked and so runs the
    // handlers made in ConnectControls. Without a cloth controller there is no thickness to
    // switch, and the section is disabled.
    if (ClothController* cloth = Library::GetClothController(); cloth == nullptr)
        frameThickType->setEnabled(false);
    else if (cloth->IsActive())
        radioButtonThin->click();
    else
        radioButtonThick->click();
    // Called directly as well, since without a cloth controller no button was clicked and nothing
    // else would have refreshed the section.
    UpdateFrameObjectInnerState();
    // finished is emitted on OK and on Cancel alike, so this runs whichever way the dialog ends.
    connect(this, &QDialog::finished, this, &DialogImportOBJ::HoldOwnSimulation);
}

DialogImportOBJ::~DialogImportOBJ()
{
    ReleaseOwnClock();
}

void DialogImportOBJ::SetUpFrame()
{
    if (layout() == nullptr)
        new QGridLayout(this);
    // The dialog takes exactly the size its shown options need, in every mode.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);
    // The scale box needs two filters: eventFilter looks for mouse presses on the inner text
    // field, but for Return and Enter on the spin box itself.
    if (auto* scaleText = scaleSpin->findChild<QLineEdit*>())
        scaleText->installEventFilter(this);
    scaleSpin->installEventFilter(this);
    okButton->setAutoDefault(true);
    okButton->setDefault(true);

    const auto groupTitle = [](const char* text) { return QCoreApplication::translate("QObject", text); };
    frame_Object->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Object")));
    frame_ObjectType->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Object Type")));
    frame_FPS->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "FPS")));
    frame_Scale->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Scale")));
    frame_AxisConversion->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Axis Conversion")));
    frame_Animation->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Animation")));
    frame_File->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "File")));
    frame_SelectAllPatterns->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Select All Patterns")));
    frame_SelectAllAvatars->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Select All Avatars")));
    frame_SelectAllStitchs->SetTitle(groupTitle(QT_TRANSLATE_NOOP("QObject", "Select All Graphics")));

    radioButtonWeldGroup = buttonGroup;
    // FillOptionRecord copies the checked id unchanged into option.weldType, so these numbers are
    // data for the exporter and not just positions. The gap at 1 has to stay.
    radioButtonWeldGroup->setId(radioButtonUnweld, 0);
    radioButtonWeldGroup->setId(radioButtonWeld, 2);
    radioButtonWeldGroup->setId(radioButtonWeldSelectedPatterns, 3);

    // Numbers the buttons from 0 in list order, so the order in the calls below fixes the ids. A
    // button group keeps its buttons exclusive even when they sit in different frames.
    const auto newGroup = [this](std::initializer_list<QAbstractButton*> buttons) {
        auto* group = new QButtonGroup(this);
        int id = 0;
        for (QAbstractButton* button : buttons)
            group->addButton(button, id++);
        return group;
    };
    m_LoadObjectTypeButtonGroup = newGroup({ui_Option1, ui_Option2, ui_Option3});
    m_MeasureUnitGroup = newGroup({rb_mm, rb_cm, rb_inch, rb_feet, rb_m, rb_8feet, rb_8_6_feet, rb_scale});
    m_FpsButtonGroup = newGroup({radioButton24, radioButton30, radioButton60});
    m_AnimationRegionButtonGroup = newGroup({EntireRegion, PlayRegion});
    ui_Option1->setChecked(true);
    rb_mm->setChecked(true);
    radioButton30->setChecked(true);
    DirectInputBox->setValue(radioButton30->text().toDouble());
}

// hide() marks each control itself as hidden, so showing its parent later does not bring it back.
// That is why the table names a section's frame and its inner frame separately.
void DialogImportOBJ::HideModeControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{frame_Object,
                                                            frame_ObjectType_Inner,
                                                            frame_ObjectType,
                                                            rb_mm,
                                                            rb_cm,
                                                            rb_inch,
                                                            rb_feet,
                                                            rb_m,
                                                            rb_8feet,
                                                            rb_8_6_feet,
                                                            frame_AxisConversion_Inner,
                                                            frame_AxisConversion,
                                                            frame_Animation_Inner,
                                                            frame_Animation,
                                                            checkBoxAutoScale,
                                                            frame_File,
                                                            frame_FPS_Inner,
                                                            frame_FPS,
                                                            FbxOption,
                                                            labelFrameCount,
                                                            labelFileUnit,
                                                            ui_editFrameCount,
                                                            frame_SelectAllPatterns,
                                                            frame_SelectAllAvatars,
                                                            frame_SelectAllStitchs,
                                                            ui_listWidget,
                                                            ui_AllSelection,
                                                            frameSingleObject,
                                                            frameWeldingType,
                                                            cameraCheckBox,
                                                            lightCheckBox,
                                                            clothAnimationCheckBox,
                                                            animationCheckBox,
                                                            cacheAnimationCheckBox,
                                                            ui_Option1,
                                                            ui_Option2,
                                                            ui_Option3,
                                                            ui_MatchingUVLayOut,
                                                            includeInnerShape})
        control->hide();
}

void DialogImportOBJ::ApplyMode()
{
    const ModeView* view = FindModeView(mode);
    // A mode without a row keeps its optional controls hidden, its title as the form gives it and
    // isImport as it was.
    if (view == nullptr)
        return;
    if (mode == EXPORT_FBX) {
        // Made here and not in ConnectControls, so these two are not in controlConnections and
        // outlive DisconnectControls. pressed comes when the button goes down, before a click
        // changes the choice.
        connect(radioButtonMultipleObjects, &QAbstractButton::pressed, this, &DialogImportOBJ::OnFbxExportMeshMessage);
        connect(radioButtonSingleObject, &QAbstractButton::pressed, this, &DialogImportOBJ::OnFbxExportMeshMessage);
    }
    // The morph target needs the avatar node that the first avatar import from a mesh file makes.
    const bool morphTargetOffered = !view->morphTargetNeedsAvatar || Avatar::Instance().GetAvatarNode() != nullptr;
    // Import or export is read off the order of the mode values: everything up to IMPORT_FBX
    // counts as an import. A new import mode with a higher value would be treated as an export.
    ShowModeControls(view->shown, Translate(view->title), mode <= IMPORT_FBX, morphTargetOffered);
    switch (view->objectTypePreset) {
    case 0:
        SetObjectTypeChecks(true, false, false);
        break;
    case 1:
        SetObjectTypeChecks(false, true, false);
        break;
    case 2:
        SetObjectTypeChecks(false, false, true);
        break;
    default:
        break;
    }
    // Comes after ShowModeControls and before the handlers are connected, so presetting the boxes
    // sets off none of them.
    if (mode == EXPORT_FBX)
        InitFbxAnimationChoices();
    // An FBX file states its own unit; the meshes and caches of the other exports do not.
    if (mode > IMPORT_FBX && mode != EXPORT_FBX) {
        labelFileUnit->show();
        ShowFileUnit();
    }
}

void DialogImportOBJ::ShowModeControls(const std::vector<const char*>& names, const QString& title, bool import,
                                       bool morphTargetOffered)
{
    for (const char* name : names) {
        // HideModeControls hid the unit buttons one by one, so showing the frame alone would leave
        // it empty. This name therefore stands for the frame's direct children; widgets nested
        // deeper keep their own state.
        if (qstrcmp(name, "frame_Unit_Inner") == 0) {
            for (QWidget* control : frame_Unit_Inner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                control->show();
        } else if (QWidget* control = ModeControl(name)) {
            control->show();
        }
    }
    // Has to follow the loop, which may just have shown ui_Option3. For IMPORT_OBJ_ANY without an
    // avatar node, the list shows the morph target choice and this takes it away again.
    if (!morphTargetOffered) {
        ui_Option3->hide();
        labelFrameCount->hide();
        ui_editFrameCount->hide();
    }
    isImport = import;
    // The window is named as its title bar: the window list names an export as an export.
    setWindowTitle(title);
    titleBar->SetTitle(title);
}

// Turns a name from the table into the form's widget, comparing the text and not the pointers.
// Returns null for a name it does not have, which the caller skips.
QWidget* DialogImportOBJ::ModeControl(const char* name) const
{
    const std::pair<const char*, QWidget*> controls[] = {
        {"frame_Object", frame_Object},
        {"frame_SelectAllPatterns", frame_SelectAllPatterns},
        {"frame_SelectAllAvatars", frame_SelectAllAvatars},
        {"frame_SelectAllStitchs", frame_SelectAllStitchs},
        {"frameSingleObject", frameSingleObject},
        {"frameWeldingType", frameWeldingType},
        {"frameThickType", frameThickType},
        {"ui_MatchingUVLayOut", ui_MatchingUVLayOut},
        {"includeInnerShape", includeInnerShape},
        {"frame_ObjectType_Inner", frame_ObjectType_Inner},
        {"frame_ObjectType", frame_ObjectType},
        {"ui_Option1", ui_Option1},
        {"ui_Option2", ui_Option2},
        {"ui_Option3", ui_Option3},
        {"frame_FPS_Inner", frame_FPS_Inner},
        {"frame_FPS", frame_FPS},
        {"FbxOption", FbxOption},
        {"cameraCheckBox", cameraCheckBox},
        {"animationCheckBox", animationCheckBox},
        {"cacheAnimationCheckBox", cacheAnimationCheckBox},
        {"checkBoxAutoScale", checkBoxAutoScale},
        {"frame_AxisConversion_Inner", frame_AxisConversion_Inner},
        {"frame_AxisConversion", frame_AxisConversion},
        {"frame_Animation_Inner", frame_Animation_Inner},
        {"frame_Animation", frame_Animation},
        {"frame_File_inner", frame_File_inner},
        {"frame_File", frame_File},
    };
    for (const auto& [controlName, control] : controls)
        if (qstrcmp(controlName, name) == 0)
            return control;
    return nullptr;
}

void DialogImportOBJ::InitFbxAnimationChoices()
{
    // The avatar's animation (its joint motion, or the vertex animation of its blend shapes) goes
    // into the file with its take; the garment's recording as the vertex cache of the merged
    // garment, which multiple objects have none of. A camera animation is neither.
    bool avatar = false;
    bool cloth = false;
    // Looks through all instances of the main timeline, since one body or cloth animation anywhere
    // is enough. Instances without an animation are passed over, and cloth is tested before body.
    for (const AnimationInstance& instance : AnimationController::GetMainTimeLine().instances) {
        if (instance.animation == nullptr || instance.animation->IsCameraAnimation())
            continue;
        if (instance.animation->IsClothAnimation())
            cloth = true;
        else if (instance.animation->IsBodyAnimation())
            avatar = true;
    }
    animationCheckBox->setChecked(avatar);
    animationCheckBox->setEnabled(avatar);
    // The vertex cache needs a recorded garment and a merged mesh. With a cloth recording but
    // multiple objects chosen this is false, so the box is cleared and disabled; otherwise it is
    // ticked and the single object is checked with it.
    const bool cache = cloth && !radioButtonMultipleObjects->isChecked();
    if (cache)
        radioButtonSingleObject->setChecked(true);
    cacheAnimationCheckBox->setChecked(cache);
    cacheAnimationCheckBox->setEnabled(cache);
}

// The three buttons share an exclusive group, where the checked button cannot be unchecked
// directly. Only the true argument really acts, and checking that button clears the others, so
// exactly one argument should be true.
void DialogImportOBJ::SetObjectTypeChecks(bool avatar, bool props, bool morphTarget)
{
    ui_Option1->setChecked(avatar);
    ui_Option2->setChecked(props);
    ui_Option3->setChecked(morphTarget);
}

// ---- Connections ----------------------------------------------------------------------------------

void DialogImportOBJ::ConnectControls()
{
    // Every connection made here is kept so that DisconnectControls can cut just these. Calling
    // this twice without it in between would run the click handlers twice per click.
    std::vector<QMetaObject::Connection>& made = controlConnections;
    // Slots run in the order they were connected: the dialog is accepted first, then OnSetValue
    // fills the result, then the settings are saved. Handlers of accepted or finished thus run
    // before the option record is filled, while a caller of exec() gets control only after all
    // three.
    made.push_back(connect(okButton, &QPushButton::clicked, this, &QDialog::accept));
    made.push_back(connect(okButton, &QPushButton::clicked, this, &DialogImportOBJ::OnSetValue));
    made.push_back(connect(okButton, &QPushButton::clicked, this, &DialogImportOBJ::OnSaveCurrentRegistry));
    made.push_back(connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject));
    made.push_back(connect(radioButtonThin, &QRadioButton::clicked, this, &DialogImportOBJ::OnClickedThinRadioButton));
    made.push_back(
        connect(radioButtonThick, &QRadioButton::clicked, this, &DialogImportOBJ::OnClickedThickRadioButton));
    // The thin and thick buttons get a second handler here. Being connected later, it runs after
    // their own and so sees the state they leave.
    for (QRadioButton* button :
         {radioButtonSingleObject, radioButtonMultipleObjects, radioButtonThin, radioButtonThick})
        made.push_back(connect(button, &QRadioButton::clicked, this, &DialogImportOBJ::UpdateFrameObjectInnerState));
    made.push_back(
        connect(frame_SelectAllPatterns, &VLGroupBox::ChangeCheckStatus, this, &DialogImportOBJ::OnSelectAllPatterns));
    made.push_back(
        connect(frame_SelectAllAvatars, &VLGroupBox::ChangeCheckStatus, this, &DialogImportOBJ::OnSelectAllAvatars));
    made.push_back(
        connect(frame_SelectAllStitchs, &VLGroupBox::ChangeCheckStatus, this, &DialogImportOBJ::OnSelectAllStitchs));
    for (VLGroupBox* section : {frame_SelectAllPatterns, frame_SelectAllAvatars, frame_SelectAllStitchs})
        made.push_back(
            connect(section, &VLGroupBox::ChangeVisibleStatus, this, &DialogImportOBJ::OnChangeVisibleStatus));
    for (QListWidget* list : {ui_SelectAllPatternsList, ui_SelectAllAvatarsList, ui_SelectAllStitchsList})
        made.push_back(connect(list, &QListWidget::itemClicked, this, &DialogImportOBJ::OnChangeStateListWidgetItem));
    for (QRadioButton* unit : {rb_mm, rb_cm, rb_inch, rb_feet, rb_m, rb_8feet, rb_8_6_feet})
        made.push_back(connect(unit, &QRadioButton::clicked, this, &DialogImportOBJ::OnSelectMeasureUnit));
    for (QRadioButton* rate : {radioButton24, radioButton30, radioButton60})
        made.push_back(connect(rate, &QRadioButton::clicked, this, &DialogImportOBJ::OnSelectFps));
    made.push_back(connect(checkBoxAutoScale, &QCheckBox::clicked, this, &DialogImportOBJ::OnCheckAutoScale));
    // Unlike clicked, currentIndexChanged is also emitted when code sets the index, so OnChangeXYZ
    // runs for changes made by the program too.
    for (QComboBox* axis : {comboBoxFromXTo, comboBoxFromYTo, comboBoxFromZTo})
        made.push_back(
            connect(axis, &QComboBox::currentIndexChanged, this, &DialogImportOBJ::OnChangeXYZ, Qt::UniqueConnection));
    // toggled is emitted when the choice is checked and when it is unchecked, so leaving the morph
    // target is handled as well as choosing it.
    made.push_back(
        connect(ui_Option3, &QRadioButton::toggled, this, &DialogImportOBJ::OnChangeLoadObjectTypeButtonGroup));
    made.push_back(connect(rb_scale, &QRadioButton::clicked, this, &DialogImportOBJ::OnSelectScaleSpin));
    made.push_back(connect(scaleSpin, &QDoubleSpinBox::valueChanged, this, &DialogImportOBJ::ShowFileUnit));
    made.push_back(connect(resetButton, &QPushButton::clicked, this, &DialogImportOBJ::OnLoadDefaultSetting));
}

void DialogImportOBJ::DisconnectControls()
{
    // Cuts only what ConnectControls made; connections from elsewhere, such as the one on
    // finished, stay. Emptying the list lets ConnectControls start afresh.
    for (const QMetaObject::Connection& connection : controlConnections)
        disconnect(connection);
    controlConnections.clear();
}

// ---- OK ---------------------------------------------------------------------------------------------

void DialogImportOBJ::OnSetValue()
{
    // The axis choices are kept as combo box indices and have to be read before FillOptionRecord
    // copies them.
    axisX = comboBoxFromXTo->currentIndex();
    axisY = comboBoxFromYTo->currentIndex();
    axisZ = comboBoxFromZTo->currentIndex();
    if (isImport) {
        cacheTarget = TickedCacheTarget();
    } else {
        // The FBX and vertex-cache exports hide their lists: what they write does not depend on ticks.
        if (mode == EXPORT_FBX) {
            // The ticks are set before they are collected below, so for FBX every row counts,
            // whatever the hidden lists held.
            for (QListWidget* list : {ui_SelectAllPatternsList, ui_SelectAllAvatarsList, ui_SelectAllStitchsList})
                SetAllItemsChecked(list, true);
        } else if (mode >= EXPORT_MAYACACHE && mode <= EXPORT_MDDCACHE) {
            // A vertex cache takes the pattern and graphic rows and leaves the avatar rows out.
            SetAllItemsChecked(ui_SelectAllPatternsList, true);
            SetAllItemsChecked(ui_SelectAllStitchsList, true);
            SetAllItemsChecked(ui_SelectAllAvatarsList, false);
        }
        std::set<const MatShape*> ticked;
        // Row and entry belong together by position, so the lists must not be sorted or changed on
        // their own. The loop stops at the shorter of the two: with 3 rows and 2 entries the third
        // row is ignored.
        const auto collect = [&ticked](const QListWidget* list, const std::vector<MatShape*>& entries) {
            for (int row = 0; row < list->count() && static_cast<std::size_t>(row) < entries.size(); ++row)
                if (list->item(row)->checkState() == Qt::Checked)
                    ticked.insert(entries[static_cast<std::size_t>(row)]);
        };
        collect(ui_SelectAllPatternsList, patternEntries);
        collect(ui_SelectAllAvatarsList, sceneEntries);
        collect(ui_SelectAllStitchsList, graphicEntries);
        // Removes whatever was not ticked and keeps the order of the rest. An object without a row
        // in one of the lists goes too. The list shrinks for good, so a later call can only narrow
        // it further.
        std::erase_if(listedObjects, [&ticked](const MatShape* shape) { return ticked.count(shape) == 0; });
    }
    // Comes last because the record copies the narrowed object list and the axis fields set above.
    FillOptionRecord();
}

// Gives the mesh of the first ticked row, or null on export, with no tick or when the ticked row
// has no entry. Rows are matched with avatarMeshEntries here, while the export in OnSetValue
// matches the same list with sceneEntries.
InteractiveMesh* DialogImportOBJ::TickedCacheTarget() const
{
    if (!isImport)
        return nullptr;
    for (int row = 0; row < ui_SelectAllAvatarsList->count(); ++row)
        if (ui_SelectAllAvatarsList->item(row)->checkState() == Qt::Checked &&
            static_cast<std::size_t>(row) < avatarMeshEntries.size())
            return avatarMeshEntries[static_cast<std::size_t>(row)];
    return nullptr;
}

// Copies the present widget state into the record the caller reads. The axes and objects come from
// fields, so OnSetValue has to bring those up to date first.
void DialogImportOBJ::FillOptionRecord()
{
    option.objects = listedObjects;
    // The box holds percent and the record a factor: 100 becomes 1, and 2540 becomes 25.4.
    option.scale = static_cast<float>(scaleSpin->value() * 0.01);
    option.timeScale = 1.f;
    option.autoScale = checkBoxAutoScale->isChecked();
    // One of the ids 0, 2 or 3 given in SetUpFrame, or -1 when no button is checked.
    option.weldType = radioButtonWeldGroup->checkedId();
    option.axisX = axisX;
    option.axisY = axisY;
    option.axisZ = axisZ;
    option.unifiedUV = ui_MatchingUVLayOut->isChecked();
    option.invertX = checkBoxInvertX->isChecked();
    option.invertY = checkBoxInvertY->isChecked();
    option.invertZ = checkBoxInvertZ->isChecked();
    // No control stands behind these values; they are the same for every mode.
    option.includeSpecularMaps = false;
    option.includeOpacityMaps = false;
    option.collapseFaceCorners = true;
    option.singleObject = radioButtonSingleObject->isChecked();
    option.writeBumpMaps = true;
    option.zipWithTextures = compress_obj->isChecked();
    option.diffuseCombined = diffuse_combined_texture->isChecked();
    option.excludeAmbient = checkBox_modo->isChecked();
    option.includeInternalShapes = includeInnerShape->isChecked();
    // Tells the exporter that only the selection is wanted. EXPORT_OBJ shows the same controls, so
    // this flag is what sets the two modes apart in the record.
    option.selectedOnly = mode == EXPORT_OBJ_SELECTED;
    option.saveMetaData = checkBox_meta_data->isChecked();
    option.fbxExport = mode == EXPORT_FBX ? 1 : 0;
}

// ---- Events -------------------------------------------------------------------------------------------

bool DialogImportOBJ::eventFilter(QObject* watched, QEvent* event)
{
    // Presses OK one second after the window becomes active. The constructor clears autoAccept, so
    // it takes effect only when set after construction. okButton is the timer's context, so no
    // click comes if the dialog is destroyed within that second.
    if (autoAccept && watched == this && event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(1000, okButton, &QPushButton::click);
        return true;
    }
    // The spin box would pass Return on to the dialog, where it presses the default OK button.
    // Swallowing it keeps a typed scale from closing the dialog.
    if (watched == scaleSpin && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // The single-choice rows do not tick themselves (see FillObjectLists), so the list's own Space
    // toggling is gone with it: Space on the current row stands for a click on it, reaching every
    // handler a click reaches (the choice, then the section's box).
    if (event->type() == QEvent::KeyPress && IsSingleChoice()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = qobject_cast<QListWidget*>(watched);
        if ((key == Qt::Key_Space || key == Qt::Key_Select) &&
            (list == ui_SelectAllPatternsList || list == ui_SelectAllAvatarsList || list == ui_SelectAllStitchsList)) {
            QListWidgetItem* row = list->currentItem();
            // A disabled row or an empty list gives no click, but the key is still consumed, so
            // the list does not handle it in its own way.
            if (row != nullptr && (row->flags() & Qt::ItemIsEnabled))
                emit list->itemClicked(row);
            return true;
        }
    }
    // The first press in the scale text selects all of it, so typing replaces the value. The press
    // is consumed because the text field would otherwise place the cursor and drop the selection.
    // With text already selected it goes through as usual.
    if (event->type() == QEvent::MouseButtonPress && watched->parent() == scaleSpin) {
        if (auto* text = qobject_cast<QLineEdit*>(watched); text != nullptr && !text->hasSelectedText()) {
            text->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Velira
