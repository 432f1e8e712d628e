#include "ui/mainwindow/VeliraRuzivodiClass.h"

#include "ui/widgets/VLIcons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeySequence>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QWidget>

#include <vector>

// The icons live in the ui library's resources, which a static library must register by name.
static void InitFormIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace Ui {

namespace {

using Form = VeliraRuzivodiClass;

// Every text is translated in the form's own context; T marks a text of that context.
constexpr const char* kContext = "VeliraRuzivodiClass";
#define T(text) QT_TRANSLATE_NOOP("VeliraRuzivodiClass", text)

constexpr const char* kResourceRoot = ":/VeliraRuzivodi/Resources/";

// What differs from a new action's defaults.
enum ActionFlag : unsigned
{
    None = 0,
    Checkable = 1u << 0,
    Checked = 1u << 1,
    Disabled = 1u << 2,
    Invisible = 1u << 3,
    NoIconInMenu = 1u << 4,
    ShortcutWidget = 1u << 5,
    ShortcutApplication = 1u << 6,
    NoAutoRepeat = 1u << 7,
};

// One action: member and object name, caption, shortcut, flags and icon, then the optional tool tip.
// The icon is one file (suffixes null) added as Normal Off, or a set: the common part
// of the file names and the comma-separated endings of its files, added in the order Normal Off,
// Normal On, Active Off, Active On, Selected Off, Selected On.
struct ActionRow
{
    QAction* Form::*member;
    const char* name;
    const char* caption;
    const char* shortcut = nullptr;
    unsigned flags = None;
    const char* icon = nullptr;
    const char* suffixes = nullptr;
    const char* toolTip = nullptr;
};

#define ACTION(member, ...)                                                                                            \
    ActionRow                                                                                                          \
    {                                                                                                                  \
        &Form::member, #member, __VA_ARGS__                                                                            \
    }

// Every action of the form, in member order.
const std::vector<ActionRow>& ActionRows()
{
    static const std::vector<ActionRow> rows = {
        // File
        ACTION(action_NewFile, T("New"), T("Ctrl+N"), None, "TitleBar/titlebar_menu_new.png"),
        ACTION(action_FileLoadCloth, T("Garment"), T("Ctrl+O"), NoIconInMenu),
        ACTION(actionTextile_Coordination_File_Load, T("Textile Coordination"), nullptr, Disabled | Invisible),
        ACTION(actionOpen_Project, T("Project"), T("Ctrl+I")),
        ACTION(actionPacx_Load, T("Pattern")),
        ACTION(action_LoadAvatar, T("Avatar"), T("Ctrl+Shift+A")),
        ACTION(action_LoadPose, T("Pose"), T("Ctrl+Shift+P"), NoIconInMenu),
        ACTION(action_LoadMotion, T("Joint Motion"), nullptr, NoIconInMenu),
        ACTION(actionOpen_Camera_Projection, T("Camera Projection")),
        ACTION(actionOpen_Camera_Transformation, T("Camera Transformation")),
        ACTION(action_FileMergeCloth, T("Garment"), T("Ctrl+Shift+O"), NoIconInMenu),
        ACTION(actionAdd_PACX, T("Pattern")),
        ACTION(action_AddAvatar, T("Avatar")),
        ACTION(actionSave_Over, T("Save"), T("Ctrl+S")),
        ACTION(actionSaveProject_Over, T("Save Project")),
        ACTION(action_FileSaveCloth, T("Garment"), T("Ctrl+Shift+S"), NoIconInMenu),
        ACTION(actionSave_Project, T("Project"), T("Ctrl+Shift+I")),
        ACTION(actionPacx_Save, T("Pattern")),
        ACTION(actionTextile_Coordination_File_Save, T("Textile Coordination"), nullptr, Disabled | Invisible),
        ACTION(action_FileSaveAvatar, T("Avatar")),
        ACTION(action_FileSavePose, T("Pose"), nullptr, NoIconInMenu),
        ACTION(action_FileSaveMotion, T("Joint Motion"), nullptr, NoIconInMenu),
        ACTION(actionSave_Camera_Projection, T("Camera Projection")),
        ACTION(actionSave_Camera_Transformation, T("Camera Transformation")),
        ACTION(actionSave_All_Garment_related_Textures, T("Surface Textures")),
        ACTION(action_ImportDXF, T("DXF-AAMA"), T("Ctrl+Shift+D")),
        ACTION(action_ImportOBJ, T("OBJ"), nullptr, NoIconInMenu),
        ACTION(action_ImportCollada, T("Collada"), nullptr, NoIconInMenu),
        ACTION(action_ImportFBX, T("FBX")),
        ACTION(action_Import_Animation_Menu, T("Animation"), nullptr, Disabled),
        ACTION(actionMaya_Cache, T("    Maya Cache")),
        ACTION(actionPoint_Cache_2, T("    Point Cache 2")),
        ACTION(actionImport_MDD_Cache_Standard_LightWave, T("    MDD Cache (Standard)")),
        ACTION(actionMdd_Cache_File, T("    MDD Cache (Maya/3ds Max)")),
        ACTION(action_MergeDXF, T("DXF-AAMA"), T("Ctrl+Shift+F")),
        ACTION(action_Import_Add_OBJ, T("OBJ")),
        ACTION(actionOBJ_to_Garment, T("OBJ To Garment")),
        ACTION(action_Import_Add_Collada, T("Collada")),
        ACTION(action_ExportDXF, T("Pattern Outlines (DXF)")),
        ACTION(action_ExportOBJ, T("OBJ"), nullptr, NoIconInMenu),
        ACTION(action_ExportOBJ_Selected, T("OBJ (Selected)")),
        ACTION(action_ExportFBX, T("FBX")),
        ACTION(actionExport_LXO, T("LXO")),
        ACTION(action_Export_Animation_Menu, T("Animation"), nullptr, Disabled),
        ACTION(actionMaya_Cache_2010_Above, T("    Maya Cache")),
        ACTION(actionPoint_Cache, T("    Point Cache 2")),
        ACTION(actionExport_MDD_Cache_Standard_LightWave, T("    MDD Cache (Standard)")),
        ACTION(actionMDD_Cache_File, T("    MDD Cache (Maya/3ds Max)")),
        ACTION(actionOBJ_Sequence, T("    OBJ Sequence")),
        ACTION(actionCapture_3D_Cloth_Window, T("3D Window"), T("F10")),
        ACTION(actionMulti_view_Capture, T("Multiview")),
        ACTION(actionTurntable_Video_Capture, T("Turntable")),
        ACTION(actionFree_View_Video_Capture, T("Free View")),
        ACTION(actionTurntable_For_Web, T("Turntable For Web")),
        ACTION(actionMulti_view_Print, T("Multiview")),
        ACTION(action_FileInfo, T("Garment Info"), nullptr, NoIconInMenu),
        ACTION(action_AppExit, T("Quit")),
        // Edit
        ACTION(action_EditUndo, T("Undo"), T("Ctrl+Z"), None, "TitleBar/titlebar_btn_undo_over.png"),
        ACTION(action_EditRedo, T("Redo"), T("Ctrl+Y"), None, "TitleBar/titlebar_btn_redo_over.png"),
        ACTION(actionDelete, T("Delete"), T("Del")),
        ACTION(action_EditCopy, T("Copy"), T("Ctrl+C"), None, "TitleBar/titlebar_menu_copy.png"),
        ACTION(action_EditPaste, T("Paste"), T("Ctrl+V"), None, "TitleBar/titlebar_menu_past.png"),
        ACTION(action_Select_All, T("Select All"), T("Ctrl+A")),
        // 3D Garment
        ACTION(action_SimStop, T("Simulate"), T("Space"), Checkable | ShortcutApplication, "ToolBar/toolbar_3d_simul",
               "none,on,over,onover"),
        ACTION(actionMove_Pattern, T("Select/Move"), T("Q"), Checkable, "ToolBar/toolbar_3d_sel", "none,on,over,on"),
        ACTION(actionBox_Selecting_Tool, T("Select Mesh (Box)"), nullptr, Checkable, "ToolBar/toolbar_3d_box_selection",
               "none,on,over,on", T("Select Mesh (Box)")),
        ACTION(actionLasso_Selecting_Tool, T("Select Mesh (Lasso)"), nullptr, Checkable,
               "ToolBar/toolbar_3d_lasso_selection", "none,on,over,on", T("Select Mesh (Lasso)")),
        ACTION(actionRoll_Up_Horizontally, T("Roll Up Horizontally")),
        ACTION(actionRoll_Up_Vertically, T("Roll Up Vertically")),
        ACTION(actionBox_Pinning_Tool, T("Pin (Box)"), nullptr, Checkable, "ToolBar/toolbar_3d_box_pinning",
               "none,on,over,on"),
        ACTION(actionLasso_Pinning_Tool, T("Pin (Lasso)"), nullptr, Checkable, "ToolBar/toolbar_3d_lasso_pinning",
               "none,on,over,on"),
        ACTION(actionRemove_Pin, T("Delete Selected Pin"), nullptr, None, "menu_PinFixedAdd.png"),
        ACTION(actionRemove_All_Pins, T("Delete All Pins"), T("Ctrl+W")),
        ACTION(actionAttach_to_Avatar, T("Attach Pin To Avatar")),
        ACTION(actionAttach_All_Pins_to_Avatar, T("Attach All Pins To Avatar"), nullptr, None,
               "menu_PinFixedAttach.png"),
        ACTION(actionDetach_from_Avatar, T("Detach Pin From Avatar")),
        ACTION(actionDetach_All_Pins_from_Avatar, T("Detach All Pins From Avatar"), nullptr, None,
               "menu_PinFixedRelease.png"),
        ACTION(actionPress, T("Press"), nullptr, Checkable, "ToolBar/toolbar_3d_press", "none,on,over,onover"),
        ACTION(action_3DGarment_Pattern_Menu, T("Pattern"), nullptr, Disabled),
        ACTION(actionActivate_Pattern_with_Seam_Lines, T("    Deactivate (Pattern Only)")),
        ACTION(actionDeactivate_Pattern_with_Sewings, T("    Deactivate (Pattern && Sewing)")),
        ACTION(actionFreeze_Only_Pattern, T("    Freeze")),
        ACTION(actionUnFreeze_Only_Pattern, T("    UnFreeze")),
        ACTION(actionPattern_Strengthen, T("    Strengthen"), nullptr, None, nullptr, nullptr, T("Strengthen")),
        ACTION(action_Quadrangulate_Selected, T("    Quadrangulate")),
        ACTION(action_Triangulate_Selected, T("    Triangulate")),
        ACTION(actionFlip_Normal, T("    Flip Normal")),
        ACTION(action_3DGarment_Arrangement_Menu, T("Arrangement"), nullptr, Disabled),
        ACTION(actionInitialize_to_Arrange, T("    Reset 2D Arrangement (All)"), nullptr, None,
               "ToolBar/toolbar_3d_cloth_03pattern_all", "none,on,over,on"),
        ACTION(actionReset_To_2D_Arrangement, T("    Reset 2D Arrangement (Selected)")),
        ACTION(action_DrapePattern, T("    Reset 3D Arrangement (All)"), nullptr, None,
               "ToolBar/toolbar_3d_cloth_04pattern_all", "none,on,over,on"),
        ACTION(actionInitialize_Selected_Pattern_Arrangement, T("    Reset 3D Arrangement (Selected)"), T("Ctrl+F")),
        ACTION(actionReverse_Horizontally, T("    Flip Horizontally"), T("Ctrl+G")),
        ACTION(actionReverse_Vertically, T("    Flip Vertically")),
        ACTION(actionReverse_arrange_Horizontally, T("Horizontally")),
        ACTION(actionReverse_arrange_Vertically, T("Vertically")),
        ACTION(actionArrange_to_Plane, T("    Arrange As Flat"), nullptr, NoAutoRepeat),
        ACTION(actionFlip_Wrap_Direction, T("    Flip Wrap Direction")),
        ACTION(actionSuperimpose_Under, T("    Superimpose (Under)"), T("Ctrl+]")),
        ACTION(actionSuperimpose_Over, T("    Superimpose (Over)"), T("Ctrl+[")),
        ACTION(actionSuperimpose_Side, T("    Superimpose (Side)")),
        ACTION(actionGlue, T("    Glue"), nullptr, Checkable, "ToolBar/toolbar_3d_04gluepattern", "none,on,over"),
        ACTION(actionFold_Pattern, T("    Fold Arrangement"), nullptr, Checkable, "ToolBar/Toolbar_3D_Fold",
               "none,on,over,on"),
        // Avatar
        ACTION(actionClear_Avatar, T("Delete All Avatars")),
        ACTION(actionClear_Scenes_Props, T("Delete All Scenes/Props")),
        ACTION(actionActivate_Avatar, T("Deactivate Avatar")),
        ACTION(action_Edit_Avatar_Tape, T("Edit Avatar Tape"), nullptr, Checkable, nullptr, nullptr,
               T("Edit Avatar Tape")),
        ACTION(action_Linear_Avatar_Tape, T("Linear Avatar Tape"), nullptr, Checkable, nullptr, nullptr,
               T("Linear Avatar Tape")),
        ACTION(action_Circum_Avatar_Tape, T("Circumference Avatar Tape"), nullptr, Checkable, nullptr, nullptr,
               T("Circumference Avatar Tape")),
        ACTION(action_Update_Avatar_Tape, T("Fit All Tapes To Avatar")),
        ACTION(actionAdd_Line_Pin, T("Attach To Avatar Tape"), nullptr, Checkable),
        ACTION(actionEdit_Measure_Line, T("Edit Measurement"), nullptr, Checkable, "ToolBar/toolbar_3d_measure_01sel",
               "none,on,over,on", T("Edit Measurement")),
        ACTION(actionBasic_Tape_Measure, T("Basic Tape Measurement"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_03_1", "none,on,over,on", T("Basic Tape Measurement")),
        ACTION(actionSurface_Tape_Measure, T("Surface Tape Measurement"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_03_2", "none,on,over,on", T("Surface Tape Measurement")),
        ACTION(actionBasic_Height_Measure, T("Height Measurement"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_03_3", "none,on,over,on", T("Height Measurement")),
        ACTION(actionBasic_Circumference_Measure, T("Basic Circumference Measurement"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_02_1", "none,on,over,on", T("Basic Circumference Measurement")),
        ACTION(actionSurface_Circumference_Measure, T("Surface Circumference Measurement"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_02_2", "none,on,over,on", T("Surface Circumference Measurement")),
        ACTION(action_AvatarStyle, T("Avatar Editor"), nullptr, Checkable, "ToolBar/toolbar_3d_avt_03avtst",
               "none,on,over"),
        ACTION(actionAvatar_Sizing_Loader, T("Avatar Size Loader"), nullptr, Checkable),
        ACTION(actionReset_Joint, T("Reset Joints")),
        // Its faces are spelled out below: play while off, stop while on, the plain picture while
        // disabled.
        ACTION(action_MotionStart, T("Play Motion"), nullptr, Checkable | ShortcutWidget | NoAutoRepeat),
        ACTION(actionSet_Avatar_Property, T("Avatar Properties")),
        ACTION(action_Avatar_Create_3D_Body_Model, T("Create 3D Body Model")),
        // Preferences
        ACTION(action_3D_Grid_Brightness, T("3D Grid Brightness")),
        // Help
        ACTION(action_AppAbout, T("About")),
    };
    return rows;
}

// The pictures of the actions and submenus the rows above give none: no entry of the program's menus
// is left without one. A name ending in ".svg" is one of the program's own drawings (data/icons), a
// name ending in ".png" or given with suffixes is a file or set of the resource root as in the rows
// above (a related action's), and any other name is a freedesktop icon of the theme.
struct AddedPicture
{
    QAction* Form::*action;
    QMenu* Form::*menu;
    const char* name;
    const char* suffixes = nullptr;
};

AddedPicture P(QAction* Form::*action, const char* name, const char* suffixes = nullptr)
{
    return {action, nullptr, name, suffixes};
}
AddedPicture P(QMenu* Form::*menu, const char* name)
{
    return {nullptr, menu, name};
}

const std::vector<AddedPicture>& AddedPictures()
{
    static const std::vector<AddedPicture> pictures = {
        // File: each kind of file has its picture in every submenu; the submenu says what is done.
        P(&Form::action_FileLoadCloth, "garment.svg"),
        P(&Form::actionTextile_Coordination_File_Load, "document-open"),
        P(&Form::actionOpen_Project, "project.svg"),
        P(&Form::actionPacx_Load, "pattern.svg"),
        P(&Form::action_LoadAvatar, "avatar.svg"),
        P(&Form::action_LoadPose, "pose.svg"),
        P(&Form::action_LoadMotion, "motion.svg"),
        P(&Form::actionOpen_Camera_Projection, "camera.svg"),
        P(&Form::actionOpen_Camera_Transformation, "transform-move"),
        P(&Form::action_FileMergeCloth, "garment.svg"),
        P(&Form::actionAdd_PACX, "pattern.svg"),
        P(&Form::action_AddAvatar, "avatar.svg"),
        P(&Form::actionSave_Over, "document-save"),
        P(&Form::actionSaveProject_Over, "document-save-all"),
        P(&Form::action_FileSaveCloth, "garment.svg"),
        P(&Form::actionSave_Project, "project.svg"),
        P(&Form::actionPacx_Save, "pattern.svg"),
        P(&Form::actionTextile_Coordination_File_Save, "document-save-as"),
        P(&Form::action_FileSaveAvatar, "avatar.svg"),
        P(&Form::action_FileSavePose, "pose.svg"),
        P(&Form::action_FileSaveMotion, "motion.svg"),
        P(&Form::actionSave_Camera_Projection, "camera.svg"),
        P(&Form::actionSave_Camera_Transformation, "transform-move"),
        P(&Form::actionSave_All_Garment_related_Textures, "fabric.svg"),
        P(&Form::action_ImportDXF, "pattern.svg"),
        P(&Form::action_ImportOBJ, "mesh.svg"),
        P(&Form::action_ImportCollada, "mesh.svg"),
        P(&Form::action_ImportFBX, "mesh.svg"),
        P(&Form::action_Import_Animation_Menu, "cache.svg"),
        P(&Form::actionMaya_Cache, "cache.svg"),
        P(&Form::actionPoint_Cache_2, "cache.svg"),
        P(&Form::actionImport_MDD_Cache_Standard_LightWave, "cache.svg"),
        P(&Form::actionMdd_Cache_File, "cache.svg"),
        P(&Form::action_MergeDXF, "pattern.svg"),
        P(&Form::action_Import_Add_OBJ, "mesh.svg"),
        P(&Form::actionOBJ_to_Garment, "garment.svg"),
        P(&Form::action_Import_Add_Collada, "mesh.svg"),
        P(&Form::action_ExportDXF, "pattern.svg"),
        P(&Form::action_ExportOBJ, "mesh.svg"),
        P(&Form::action_ExportOBJ_Selected, "mesh.svg"),
        P(&Form::action_ExportFBX, "mesh.svg"),
        P(&Form::actionExport_LXO, "mesh.svg"),
        P(&Form::action_Export_Animation_Menu, "cache.svg"),
        P(&Form::actionMaya_Cache_2010_Above, "cache.svg"),
        P(&Form::actionPoint_Cache, "cache.svg"),
        P(&Form::actionExport_MDD_Cache_Standard_LightWave, "cache.svg"),
        P(&Form::actionMDD_Cache_File, "cache.svg"),
        P(&Form::actionOBJ_Sequence, "cache.svg"),
        P(&Form::actionCapture_3D_Cloth_Window, "camera-photo"),
        P(&Form::actionMulti_view_Capture, "view-grid"),
        P(&Form::actionTurntable_Video_Capture, "turntable.svg"),
        P(&Form::actionFree_View_Video_Capture, "camera-video"),
        P(&Form::actionTurntable_For_Web, "turntable.svg"),
        P(&Form::actionMulti_view_Print, "document-print"),
        P(&Form::action_FileInfo, "documentinfo"),
        P(&Form::action_AppExit, "application-exit"),
        P(&Form::menu_File_Add, "list-add"),
        P(&Form::menu_Import, "document-import"),
        P(&Form::menu_Import_Add, "document-import"),
        P(&Form::menu_Export, "document-export"),
        P(&Form::menuScreen_Capture, "camera-photo"),
        P(&Form::menuVideo_Capture, "camera-video"),
        P(&Form::menuPrint, "document-print"),
        P(&Form::menuRecent, "document-open-recent"),
        // Edit
        P(&Form::actionDelete, "edit-delete"),
        P(&Form::action_Select_All, "edit-select-all"),
        // 3D Garment: one pin picture for one pin and for all of them.
        P(&Form::actionRoll_Up_Horizontally, "roll_horizontal.svg"),
        P(&Form::actionRoll_Up_Vertically, "roll_vertical.svg"),
        P(&Form::actionRemove_All_Pins, "menu_PinFixedAdd.png"),
        P(&Form::actionAttach_to_Avatar, "menu_PinFixedAttach.png"),
        P(&Form::actionDetach_from_Avatar, "menu_PinFixedRelease.png"),
        P(&Form::action_3DGarment_Pattern_Menu, "pattern.svg"),
        P(&Form::actionActivate_Pattern_with_Seam_Lines, "pattern_off.svg"),
        P(&Form::actionDeactivate_Pattern_with_Sewings, "pattern_sewing_off.svg"),
        P(&Form::actionFreeze_Only_Pattern, "object-locked"),
        P(&Form::actionUnFreeze_Only_Pattern, "object-unlocked"),
        P(&Form::actionPattern_Strengthen, "strengthen.svg"),
        P(&Form::action_Quadrangulate_Selected, "mesh_quad.svg"),
        P(&Form::action_Triangulate_Selected, "mesh_triangle.svg"),
        P(&Form::actionFlip_Normal, "flip_normal.svg"),
        P(&Form::action_3DGarment_Arrangement_Menu, "ToolBar/toolbar_3d_cloth_04pattern_all", "none,on,over,on"),
        P(&Form::actionReset_To_2D_Arrangement, "ToolBar/toolbar_3d_cloth_03pattern_all", "none,on,over,on"),
        P(&Form::actionInitialize_Selected_Pattern_Arrangement, "ToolBar/toolbar_3d_cloth_04pattern_all",
          "none,on,over,on"),
        P(&Form::actionReverse_Horizontally, "object-flip-horizontal"),
        P(&Form::actionReverse_Vertically, "object-flip-vertical"),
        P(&Form::actionReverse_arrange_Horizontally, "object-flip-horizontal"),
        P(&Form::actionReverse_arrange_Vertically, "object-flip-vertical"),
        P(&Form::actionArrange_to_Plane, "arrange_flat.svg"),
        P(&Form::actionFlip_Wrap_Direction, "object-rotate-left"),
        P(&Form::actionSuperimpose_Under, "object-order-lower"),
        P(&Form::actionSuperimpose_Over, "object-order-raise"),
        P(&Form::actionSuperimpose_Side, "object-columns"),
        P(&Form::menu_PinFix, "pin.svg"),
        P(&Form::menu_3DGarment_Mesh, "mesh_triangle.svg"),
        P(&Form::menu_3DGarment_Reverse_Arrange, "object-flip-horizontal"),
        // Avatar: the avatar tapes take the pictures of the measuring tools they resemble.
        P(&Form::actionClear_Avatar, "list-remove-user"),
        P(&Form::actionClear_Scenes_Props, "edit-clear-all"),
        P(&Form::actionActivate_Avatar, "im-user-offline"),
        P(&Form::action_Edit_Avatar_Tape, "ToolBar/toolbar_3d_measure_01sel", "none,on,over,on"),
        P(&Form::action_Linear_Avatar_Tape, "ToolBar/toolbar_3d_measure_03_1", "none,on,over,on"),
        P(&Form::action_Circum_Avatar_Tape, "ToolBar/toolbar_3d_measure_02_1", "none,on,over,on"),
        P(&Form::action_Update_Avatar_Tape, "view-refresh"),
        P(&Form::actionAdd_Line_Pin, "pin.svg"),
        P(&Form::actionAvatar_Sizing_Loader, "measure"),
        P(&Form::actionReset_Joint, "edit-reset"),
        P(&Form::actionSet_Avatar_Property, "document-properties"),
        P(&Form::action_Avatar_Create_3D_Body_Model, "avatar.svg"),
        P(&Form::menuMeasure, "ToolBar/toolbar_3d_measure_03_1_none.png"),
        P(&Form::menuAvatar_Tape, "ToolBar/toolbar_3d_measure_02_2_none.png"),
        // Preferences and Help
        P(&Form::action_3D_Grid_Brightness, "contrast"),
        P(&Form::action_AppAbout, "help-about"),
    };
    return pictures;
}

// An icon whose files each name their own mode and state.
struct IconFile
{
    const char* file;
    QIcon::Mode mode;
    QIcon::State state;
};
struct SpelledOutIcon
{
    QAction* Form::*member;
    std::vector<IconFile> files;
};

const std::vector<SpelledOutIcon>& SpelledOutIcons()
{
    static const std::vector<SpelledOutIcon> icons = {
        {&Form::action_MotionStart,
         {{"ToolBar/toolbar_3d_avt_01motion_play_none.png", QIcon::Normal, QIcon::Off},
          {"ToolBar/toolbar_3d_avt_01motion_stop_none.png", QIcon::Normal, QIcon::On},
          {"ToolBar/toolbar_3d_avt_01motion_none.png", QIcon::Disabled, QIcon::Off},
          {"ToolBar/toolbar_3d_avt_01motion_none.png", QIcon::Disabled, QIcon::On},
          {"ToolBar/toolbar_3d_avt_01motion_play_over.png", QIcon::Active, QIcon::Off},
          {"ToolBar/toolbar_3d_avt_01motion_stop_none.png", QIcon::Active, QIcon::On}}},
    };
    return icons;
}

QString ResourceFile(const QString& name)
{
    return QLatin1String(kResourceRoot) + name;
}

QIcon MakeIcon(const char* icon, const char* suffixes);

QIcon AddedIcon(const AddedPicture& picture)
{
    const QLatin1String name(picture.name);
    if (name.endsWith(QLatin1String(".svg")))
        return QIcon(QStringLiteral(":/velira/icons/") + name);
    if (picture.suffixes != nullptr || name.endsWith(QLatin1String(".png")))
        return MakeIcon(picture.name, picture.suffixes);
    return Velira::VLIcons::FromTheme(picture.name);
}

QIcon MakeIcon(const char* icon, const char* suffixes)
{
    QIcon result;
    if (suffixes == nullptr) {
        result.addFile(ResourceFile(QLatin1String(icon)), QSize(), QIcon::Normal, QIcon::Off);
        return result;
    }
    static const std::pair<QIcon::Mode, QIcon::State> kOrder[] = {
        {QIcon::Normal, QIcon::Off}, {QIcon::Normal, QIcon::On},    {QIcon::Active, QIcon::Off},
        {QIcon::Active, QIcon::On},  {QIcon::Selected, QIcon::Off}, {QIcon::Selected, QIcon::On}};
    const QStringList endings = QString::fromLatin1(suffixes).split(QLatin1Char(','));
    for (qsizetype i = 0; i < endings.size() && i < qsizetype(std::size(kOrder)); ++i)
        result.addFile(ResourceFile(QStringLiteral("%1_%2.png").arg(QLatin1String(icon), endings[i])), QSize(),
                       kOrder[i].first, kOrder[i].second);
    return result;
}

void ApplyFlags(QAction* action, unsigned flags)
{
    if (flags & Checkable)
        action->setCheckable(true);
    if (flags & Checked)
        action->setChecked(true);
    if (flags & Disabled)
        action->setEnabled(false);
    if (flags & Invisible)
        action->setVisible(false);
    if (flags & NoIconInMenu)
        action->setIconVisibleInMenu(false);
    if (flags & ShortcutWidget)
        action->setShortcutContext(Qt::WidgetShortcut);
    if (flags & ShortcutApplication)
        action->setShortcutContext(Qt::ApplicationShortcut);
    if (flags & NoAutoRepeat)
        action->setAutoRepeat(false);
}

// One menu: member and object name, the menu that holds it (none: the menu bar) and its title.
struct MenuRow
{
    QMenu* Form::*member;
    const char* name;
    QMenu* Form::*parent;
    const char* title;
};

#define MENU(member, parent, title)                                                                                    \
    MenuRow                                                                                                            \
    {                                                                                                                  \
        &Form::member, #member, parent, title                                                                          \
    }

// Every menu in member order; the form's two file menus also carry the "open" picture.
const std::vector<MenuRow>& MenuRows()
{
    static const std::vector<MenuRow> rows = {
        MENU(menu_File, nullptr, T("File")),
        MENU(menu_OpenFile, &Form::menu_File, T("Open")),
        MENU(menu_SaveFile, &Form::menu_File, T("Save As")),
        MENU(menu_Import, &Form::menu_File, T("Import")),
        MENU(menu_Export, &Form::menu_File, T("Export")),
        MENU(menuScreen_Capture, &Form::menu_File, T("Snapshot")),
        MENU(menuPrint, &Form::menu_File, T("Print")),
        MENU(menu_File_Add, &Form::menu_File, T("Add")),
        MENU(menu_Import_Add, &Form::menu_File, T("Import (Add)")),
        MENU(menuVideo_Capture, &Form::menu_File, T("Video Capture")),
        MENU(menuRecent, &Form::menu_File, T("Recent")),
        MENU(menu_Edit, nullptr, T("Edit")),
        MENU(menu_3DCloth, nullptr, T("3D Garment")),
        MENU(menu_PinFix, &Form::menu_3DCloth, T("Pin")),
        MENU(menu_3DGarment_Mesh, &Form::menu_3DCloth, T("Mesh")),
        MENU(menu_3DGarment_Reverse_Arrange, &Form::menu_3DCloth, T("    Reverse-Arrange")),
        MENU(menu_3DAvatar, nullptr, T("Avatar")),
        MENU(menuMeasure, &Form::menu_3DAvatar, T("Measurements")),
        MENU(menuAvatar_Tape, &Form::menu_3DAvatar, T("Avatar Tape")),
        MENU(menu_2D, nullptr, T("2D Pattern")),
        MENU(menu_Setting, nullptr, T("Settings")),
        MENU(menu_Help, nullptr, T("Help")),
        MENU(menuAnimation, nullptr, T("Animation")),
        MENU(menuSketch, nullptr, T("Comment")),
        MENU(menu_Sewing, nullptr, T("Sewing")),
        MENU(menuMaterials, nullptr, T("Materials")),
        MENU(menuDisplay, nullptr, T("Display")),
        MENU(menuPreferences, nullptr, T("Preferences")),
        MENU(menuRender, nullptr, T("Render")),
    };
    return rows;
}

// The menu bar, left to right.
constexpr QMenu* Form::*kMenuBar[] = {
    &Form::menu_File,     &Form::menu_Edit,       &Form::menu_3DCloth, &Form::menu_2D,       &Form::menu_Sewing,
    &Form::menuMaterials, &Form::menu_3DAvatar,   &Form::menuSketch,   &Form::menuAnimation, &Form::menuRender,
    &Form::menuDisplay,   &Form::menuPreferences, &Form::menu_Setting, &Form::menu_Help};

// One entry of a menu: an action, a submenu, or (neither) a separator.
struct Entry
{
    QAction* Form::*action = nullptr;
    QMenu* Form::*menu = nullptr;
};
Entry A(QAction* Form::*action)
{
    return {action, nullptr};
}
Entry M(QMenu* Form::*menu)
{
    return {nullptr, menu};
}
const Entry kSeparator{};

struct MenuEntries
{
    QMenu* Form::*menu;
    std::vector<Entry> entries;
};

// The entries of every filled menu, in order.
const std::vector<MenuEntries>& Entries()
{
    static const std::vector<MenuEntries> menus = {
        {&Form::menu_File,
         {A(&Form::action_NewFile),
          M(&Form::menu_OpenFile),
          M(&Form::menu_File_Add),
          A(&Form::actionSave_Over),
          A(&Form::actionSaveProject_Over),
          M(&Form::menu_SaveFile),
          kSeparator,
          M(&Form::menu_Import),
          M(&Form::menu_Import_Add),
          M(&Form::menu_Export),
          kSeparator,
          M(&Form::menuScreen_Capture),
          M(&Form::menuVideo_Capture),
          M(&Form::menuPrint),
          kSeparator,
          M(&Form::menuRecent),
          kSeparator,
          A(&Form::action_FileInfo),
          kSeparator,
          A(&Form::action_AppExit)}},
        {&Form::menu_OpenFile,
         {A(&Form::action_FileLoadCloth), A(&Form::actionTextile_Coordination_File_Load), kSeparator,
          A(&Form::actionOpen_Project), kSeparator, A(&Form::actionPacx_Load), A(&Form::action_LoadAvatar),
          A(&Form::action_LoadPose), A(&Form::action_LoadMotion), kSeparator, A(&Form::actionOpen_Camera_Projection),
          A(&Form::actionOpen_Camera_Transformation), kSeparator}},
        {&Form::menu_File_Add,
         {A(&Form::action_FileMergeCloth), kSeparator, A(&Form::actionAdd_PACX), A(&Form::action_AddAvatar)}},
        {&Form::menu_SaveFile,
         {A(&Form::action_FileSaveCloth), kSeparator, A(&Form::actionSave_Project), kSeparator,
          A(&Form::actionPacx_Save), A(&Form::actionTextile_Coordination_File_Save), A(&Form::action_FileSaveAvatar),
          A(&Form::action_FileSavePose), A(&Form::action_FileSaveMotion), kSeparator,
          A(&Form::actionSave_Camera_Projection), A(&Form::actionSave_Camera_Transformation), kSeparator,
          A(&Form::actionSave_All_Garment_related_Textures)}},
        {&Form::menu_Import,
         {A(&Form::action_ImportDXF), kSeparator, A(&Form::action_ImportOBJ), A(&Form::action_ImportCollada),
          A(&Form::action_ImportFBX), kSeparator, A(&Form::action_Import_Animation_Menu), A(&Form::actionMaya_Cache),
          A(&Form::actionPoint_Cache_2), A(&Form::actionImport_MDD_Cache_Standard_LightWave),
          A(&Form::actionMdd_Cache_File)}},
        {&Form::menu_Import_Add,
         {A(&Form::action_MergeDXF), kSeparator, A(&Form::action_Import_Add_OBJ), A(&Form::actionOBJ_to_Garment),
          A(&Form::action_Import_Add_Collada)}},
        {&Form::menu_Export,
         {A(&Form::action_ExportDXF), kSeparator, A(&Form::action_ExportOBJ), A(&Form::action_ExportOBJ_Selected),
          A(&Form::action_ExportFBX), A(&Form::actionExport_LXO), kSeparator, A(&Form::action_Export_Animation_Menu),
          A(&Form::actionMaya_Cache_2010_Above), A(&Form::actionPoint_Cache),
          A(&Form::actionExport_MDD_Cache_Standard_LightWave), A(&Form::actionMDD_Cache_File),
          A(&Form::actionOBJ_Sequence)}},
        {&Form::menuScreen_Capture, {A(&Form::actionCapture_3D_Cloth_Window), A(&Form::actionMulti_view_Capture)}},
        {&Form::menuVideo_Capture,
         {A(&Form::actionTurntable_Video_Capture), A(&Form::actionFree_View_Video_Capture),
          A(&Form::actionTurntable_For_Web)}},
        {&Form::menuPrint, {A(&Form::actionMulti_view_Print)}},
        {&Form::menu_Edit,
         {A(&Form::action_EditUndo), A(&Form::action_EditRedo), kSeparator, A(&Form::actionDelete),
          A(&Form::action_EditCopy), A(&Form::action_EditPaste), kSeparator, A(&Form::action_Select_All)}},
        {&Form::menu_3DCloth,
         {A(&Form::action_SimStop),
          kSeparator,
          A(&Form::actionMove_Pattern),
          M(&Form::menu_3DGarment_Mesh),
          M(&Form::menu_PinFix),
          A(&Form::actionPress),
          kSeparator,
          A(&Form::action_3DGarment_Pattern_Menu),
          A(&Form::actionActivate_Pattern_with_Seam_Lines),
          A(&Form::actionDeactivate_Pattern_with_Sewings),
          A(&Form::actionFreeze_Only_Pattern),
          A(&Form::actionUnFreeze_Only_Pattern),
          A(&Form::actionPattern_Strengthen),
          A(&Form::action_Quadrangulate_Selected),
          A(&Form::action_Triangulate_Selected),
          A(&Form::actionFlip_Normal),
          kSeparator,
          A(&Form::action_3DGarment_Arrangement_Menu),
          A(&Form::actionInitialize_to_Arrange),
          A(&Form::actionReset_To_2D_Arrangement),
          A(&Form::action_DrapePattern),
          A(&Form::actionInitialize_Selected_Pattern_Arrangement),
          A(&Form::actionReverse_Horizontally),
          A(&Form::actionReverse_Vertically),
          M(&Form::menu_3DGarment_Reverse_Arrange),
          A(&Form::actionArrange_to_Plane),
          A(&Form::actionFlip_Wrap_Direction),
          A(&Form::actionSuperimpose_Under),
          A(&Form::actionSuperimpose_Over),
          A(&Form::actionSuperimpose_Side),
          A(&Form::actionGlue),
          A(&Form::actionFold_Pattern)}},
        {&Form::menu_3DGarment_Mesh,
         {A(&Form::actionBox_Selecting_Tool), A(&Form::actionLasso_Selecting_Tool), kSeparator,
          A(&Form::actionRoll_Up_Horizontally), A(&Form::actionRoll_Up_Vertically), kSeparator}},
        {&Form::menu_PinFix,
         {A(&Form::actionBox_Pinning_Tool), A(&Form::actionLasso_Pinning_Tool), kSeparator, A(&Form::actionRemove_Pin),
          A(&Form::actionRemove_All_Pins), kSeparator, A(&Form::actionAttach_to_Avatar),
          A(&Form::actionAttach_All_Pins_to_Avatar), A(&Form::actionDetach_from_Avatar),
          A(&Form::actionDetach_All_Pins_from_Avatar)}},
        {&Form::menu_3DGarment_Reverse_Arrange,
         {A(&Form::actionReverse_arrange_Horizontally), A(&Form::actionReverse_arrange_Vertically)}},
        {&Form::menu_3DAvatar,
         {A(&Form::actionClear_Avatar), A(&Form::actionClear_Scenes_Props), A(&Form::actionActivate_Avatar), kSeparator,
          M(&Form::menuAvatar_Tape), M(&Form::menuMeasure), A(&Form::action_AvatarStyle),
          A(&Form::actionAvatar_Sizing_Loader), kSeparator, A(&Form::actionReset_Joint), A(&Form::action_MotionStart),
          kSeparator, A(&Form::actionSet_Avatar_Property), kSeparator, A(&Form::action_Avatar_Create_3D_Body_Model)}},
        {&Form::menuPreferences, {A(&Form::action_3D_Grid_Brightness)}},
        {&Form::menu_Help, {A(&Form::action_AppAbout)}},
        {&Form::menuAvatar_Tape,
         {A(&Form::action_Edit_Avatar_Tape), A(&Form::action_Linear_Avatar_Tape), A(&Form::action_Circum_Avatar_Tape),
          A(&Form::action_Update_Avatar_Tape), kSeparator, A(&Form::actionAdd_Line_Pin)}},
        {&Form::menuMeasure,
         {A(&Form::actionEdit_Measure_Line), A(&Form::actionBasic_Tape_Measure), A(&Form::actionSurface_Tape_Measure),
          A(&Form::actionBasic_Height_Measure), A(&Form::actionBasic_Circumference_Measure),
          A(&Form::actionSurface_Circumference_Measure)}},
    };
    return menus;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

void VeliraRuzivodiClass::setupUi(QMainWindow* window)
{
    InitFormIconResources();
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VeliraRuzivodiClass"));
    window->resize(1072, 797);
    window->setMouseTracking(true);
    window->setFocusPolicy(Qt::StrongFocus);
    window->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    window->setDockNestingEnabled(true);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);

    for (const ActionRow& row : ActionRows()) {
        auto* action = new QAction(window);
        action->setObjectName(QLatin1String(row.name));
        ApplyFlags(action, row.flags);
        if (row.icon != nullptr)
            action->setIcon(MakeIcon(row.icon, row.suffixes));
        this->*row.member = action;
    }
    for (const SpelledOutIcon& spelled : SpelledOutIcons()) {
        QIcon icon;
        for (const IconFile& file : spelled.files)
            icon.addFile(ResourceFile(QLatin1String(file.file)), QSize(), file.mode, file.state);
        (this->*spelled.member)->setIcon(icon);
    }

    centralWg = new QWidget(window);
    centralWg->setObjectName(QStringLiteral("centralWg"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(centralWg->sizePolicy().hasHeightForWidth());
    centralWg->setSizePolicy(policy);
    gridLayout = new QGridLayout(centralWg);
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    window->setCentralWidget(centralWg);

    myMenuBar = new QMenuBar(window);
    myMenuBar->setObjectName(QStringLiteral("myMenuBar"));
    // The two file menus show one picture object, the "open" one.
    const QIcon openIcon = MakeIcon("TitleBar/titlebar_menu_open.png", nullptr);
    for (const MenuRow& row : MenuRows()) {
        QWidget* parent = row.parent != nullptr ? static_cast<QWidget*>(this->*row.parent) : myMenuBar;
        auto* menu = new QMenu(parent);
        menu->setObjectName(QLatin1String(row.name));
        if (row.member == &Form::menu_OpenFile || row.member == &Form::menu_SaveFile)
            menu->setIcon(openIcon);
        this->*row.member = menu;
    }
    window->setMenuBar(myMenuBar);
    for (const AddedPicture& picture : AddedPictures()) {
        if (picture.action != nullptr)
            (this->*picture.action)->setIcon(AddedIcon(picture));
        else
            (this->*picture.menu)->setIcon(AddedIcon(picture));
    }

    for (QMenu* Form::*menu : kMenuBar)
        myMenuBar->addAction((this->*menu)->menuAction());
    for (const MenuEntries& filled : Entries()) {
        QMenu* menu = this->*filled.menu;
        for (const Entry& entry : filled.entries) {
            if (entry.action != nullptr)
                menu->addAction(this->*entry.action);
            else if (entry.menu != nullptr)
                menu->addAction((this->*entry.menu)->menuAction());
            else
                menu->addSeparator();
        }
    }

    retranslateUi(window);
    QMetaObject::connectSlotsByName(window);
}

void VeliraRuzivodiClass::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(QString());
    for (const ActionRow& row : ActionRows()) {
        QAction* action = this->*row.member;
        action->setText(Translate(row.caption));
        if (row.toolTip != nullptr)
            action->setToolTip(Translate(row.toolTip));
        if (row.shortcut != nullptr)
            action->setShortcut(QKeySequence(Translate(row.shortcut)));
    }
    for (const MenuRow& row : MenuRows())
        (this->*row.member)->setTitle(Translate(row.title));
}

} // namespace Ui

// The form's text and row macros end with it: in a unity build the files after it come next.
#undef T
#undef ACTION
#undef MENU
