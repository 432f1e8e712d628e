/*
 * Builds the actions, menus, icons and central widget of a main window from static tables, then
 * writes their translated texts. The rows hold pointers to members of the form, so one set of
 * tables serves each window: setupUi walks them to create the objects and stores each object
 * through its member pointer, and later loops find it again the same way. The order inside setupUi
 * matters: actions come before their extra icons, parent menus before submenus, and both before
 * the menus are filled. Texts are kept untranslated in the tables and pass through Translate in
 * retranslateUi, which setupUi calls near its end and which can run again after a language change.
 * Pictures go through caches that live as long as the program, so a second window reuses what the
 * first one read.
 */
#include "ui/mainwindow/VeliraRuzivodiClass.h"

#include "ui/widgets/VLIcons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtGui/QAction>
#include <QtGui/QFont>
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
    // The macro declares a function at the place where it is used, so Qt does not allow it inside
    // a namespace. That is why this helper stands at global scope, ahead of namespace Ui, although
    // setupUi is its caller.
    Q_INIT_RESOURCE(icons);
}

namespace Ui {

namespace {

using Form = VeliraRuzivodiClass;

// Every text is translated in the form's own context; T marks a text of that context.
constexpr const char* kContext = "VeliraRuzivodiClass";
// QT_TRANSLATE_NOOP yields the bare literal, so a table row stores the source text and the
// translation happens later in Translate. The macro needs a literal context, so the name is
// spelled here as well as in kContext; if the two differ, the texts are filed under one context
// and looked up under another, and stay untranslated.
#define T(text) QT_TRANSLATE_NOOP("VeliraRuzivodiClass", text)

// The trailing slash belongs to the value, because ResourceFile joins root and name without adding
// a separator.
constexpr const char* kResourceRoot = ":/VeliraRuzivodi/Resources/";

// What differs from a new action's defaults.
enum ActionFlag : unsigned
{
    // Stands in a row that has no flags but must still fill this position to reach the icon or
    // tool tip behind it, as in the row of action_NewFile.
    None = 0,
    // Makes the action a toggle, and is needed for an icon set's On faces to show, since an action
    // that cannot be checked stays in the Off state.
    Checkable = 1u << 0,
    // The starting state of a toggle. It goes together with Checkable in the rows, because Qt
    // checks only actions that are checkable; the flag alone would show nothing.
    Checked = 1u << 1,
    // Used for entries that serve as headings, such as Pattern and Arrangement in the 3D Garment
    // menu, whose indented entries follow below them, and for commands that start out unavailable.
    // A disabled action does not react to its shortcut either.
    Disabled = 1u << 2,
    // Hides the entry wherever the action is placed. The action still exists and keeps its place
    // in the menu's list, so showing it later needs no change to the menu.
    Invisible = 1u << 3,
    // Keeps the picture out of menus only; a tool button for the same action still shows it.
    NoIconInMenu = 1u << 4,
    // Limits the key to the moment when a widget holding the action has the focus. It sets the
    // same property as ShortcutApplication, so a row takes one of the two at most.
    ShortcutWidget = 1u << 5,
    // Lets the key work from any window of the program, where Qt's default is the active window.
    // The Simulate row uses it so that Space reaches the action while another top-level window of
    // the program is in front.
    ShortcutApplication = 1u << 6,
    // Holding the key down then triggers the action once instead of repeatedly. Qt's default is to
    // repeat.
    NoAutoRepeat = 1u << 7,
    // A default font with kerning, drawn antialiased.
    Antialiased = 1u << 8,
};

// One action: member and object name, caption, shortcut, flags and icon, then the optional tool tip
// and the text a tool button shows.
// The icon is one file (suffixes null) added as Normal Off, or a set: the common part
// of the file names and the comma-separated endings of its files, added in the order Normal Off,
// Normal On, Active Off, Active On, Selected Off, Selected On.
struct ActionRow
{
    // A pointer to a member and not to an action: the row names a slot in the form, and
    // this->*row.member picks that slot in the form at hand. The table therefore stays constant
    // while several forms are built from it.
    QAction* Form::*member;
    // Becomes the object name of the action. connectSlotsByName finds slots by it, so renaming a
    // member in the table also changes which on_<name>_<signal> slot is connected.
    const char* name;
    // The source text for translation. A double ampersand stands for one visible ampersand, since
    // Qt reads a single one as the mark of a mnemonic: "Cut && Sew" shows as Cut & Sew. Leading
    // spaces indent an entry under the heading above it and are part of the lookup key, so a
    // translation must be filed with them.
    const char* caption;
    // Null leaves the action without a key. A key acts only once its action has been added to a
    // widget such as a menu: three rows carry Del, yet of these only actionDelete is in a menu
    // list below. Adding a second one to a menu of the same window would make Del ambiguous, and
    // Qt then triggers neither.
    const char* shortcut = nullptr;
    // A combination of ActionFlag values, which ApplyFlags turns into property calls. It is a
    // plain unsigned number because joining two unscoped enum values with | gives an integer, not
    // an ActionFlag.
    unsigned flags = None;
    // A path below the resource root. With no suffixes it is the complete file name, as in
    // "TitleBar/titlebar_menu_new.png"; with suffixes it is only the stem, without underscore or
    // extension, as in "ToolBar/toolbar_3d_sel". Null leaves the icon to the later steps of
    // setupUi.
    const char* icon = nullptr;
    // Position decides the meaning, not the spelling of an ending. "none,on,over,on" uses the same
    // file for Normal On and Active On, while "none,on,over" stops after Active Off and leaves the
    // remaining faces to QIcon's own choice.
    const char* suffixes = nullptr;
    // Null lets Qt derive the tip from the caption. A row gives its own where the caption does not
    // serve, for example where it is indented: "    Strengthen" has the tip "Strengthen".
    const char* toolTip = nullptr;
    // Null lets Qt derive this from the caption too. The language rows set it, so that a button
    // shows "Japanese" while the menu entry shows the language's own name for itself.
    const char* iconText = nullptr;
};

// Writes the member once and uses it twice, as a pointer and, through #member, as its name, so the
// two cannot drift apart. The other arguments fill the fields from caption onwards in order, and
// those left out keep their defaults: ACTION(actionPacx_Load, T("Pattern")) gives that pointer,
// "actionPacx_Load", "Pattern", no shortcut, None and no icon. To reach a later field, the ones
// before it must be written out, as in nullptr, None, nullptr, nullptr, T("Render").
#define ACTION(member, ...)                                                                                            \
    ActionRow                                                                                                          \
    {                                                                                                                  \
        &Form::member, #member, __VA_ARGS__                                                                            \
    }

// Every action of the form, in member order.
// The table of the actions' texts. It is a member of a class that takes the form's translation
// context, so that lupdate (told that T spells QT_TR_NOOP) files every text under that context.
struct FormTexts
{
    // Gives the struct a static tr() bound to this context. The macro ends with private access, so
    // the public label after it is needed for setupUi and retranslateUi to reach the table.
    Q_DECLARE_TR_FUNCTIONS(VeliraRuzivodiClass)
public:
    // Returns a reference to the one table of the program, so callers can walk it in a range loop
    // without copying several hundred rows.
    static const std::vector<ActionRow>& ActionRows();
};

// Both setupUi and retranslateUi read this table: the first uses the name, the flags and the icon,
// the second the texts and the shortcut. Row order decides only the order in which actions are
// created as children of the window. Where an action appears in a menu is decided by Entries. A
// member used in another table must have a row here, since nothing else in the code below creates
// an action.
const std::vector<ActionRow>& FormTexts::ActionRows()
{
    // Built on the first call and kept until the program ends. The rows hold member pointers and
    // literals but no objects, so the table does not depend on any window and outlives them all
    // without harm.
    static const std::vector<ActionRow> rows = {
        // File
        ACTION(action_NewFile, T("New"), T("Ctrl+N"), None, "TitleBar/titlebar_menu_new.png"),
        ACTION(action_FileLoadCloth, T("Garment"), T("Ctrl+O")),
        ACTION(actionTextile_Coordination_File_Load, T("Textile Coordination"), nullptr, Disabled | Invisible),
        ACTION(actionOpen_Project, T("Project"), T("Ctrl+I")),
        ACTION(actionPacx_Load, T("Pattern")),
        ACTION(action_LoadAvatar, T("Avatar"), T("Ctrl+Shift+A")),
        ACTION(action_LoadPose, T("Pose"), T("Ctrl+Shift+P")),
        ACTION(action_LoadMotion, T("Joint Motion"), nullptr),
        ACTION(actionOpen_Camera_Projection, T("Camera Projection")),
        ACTION(actionOpen_Camera_Transformation, T("Camera Transformation")),
        ACTION(action_FileMergeCloth, T("Garment"), T("Ctrl+Shift+O")),
        ACTION(actionAdd_PACX, T("Pattern")),
        ACTION(action_AddAvatar, T("Avatar")),
        ACTION(actionSave_Over, T("Save"), T("Ctrl+S")),
        ACTION(actionSaveProject_Over, T("Save Project")),
        ACTION(action_FileSaveCloth, T("Garment"), T("Ctrl+Shift+S")),
        ACTION(actionSave_Project, T("Project"), T("Ctrl+Shift+I")),
        ACTION(actionPacx_Save, T("Pattern")),
        ACTION(actionTextile_Coordination_File_Save, T("Textile Coordination"), nullptr, Disabled | Invisible),
        ACTION(action_FileSaveAvatar, T("Avatar")),
        ACTION(action_FileSavePose, T("Pose"), nullptr),
        ACTION(action_FileSaveMotion, T("Joint Motion"), nullptr),
        ACTION(actionSave_Camera_Projection, T("Camera Projection")),
        ACTION(actionSave_Camera_Transformation, T("Camera Transformation")),
        ACTION(actionSave_All_Garment_related_Textures, T("Surface Textures")),
        ACTION(action_ImportDXF, T("DXF-AAMA"), T("Ctrl+Shift+D")),
        ACTION(action_ImportOBJ, T("OBJ"), nullptr),
        ACTION(action_ImportCollada, T("Collada"), nullptr),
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
        ACTION(action_ExportOBJ, T("OBJ"), nullptr),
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
        ACTION(action_FileInfo, T("Garment Info"), nullptr),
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
        // 2D Pattern
        ACTION(action_EditGrainLine, T("Edit Grainline"), nullptr, Checkable),
        ACTION(actionSet_Sublayer, T("Set Sublayer"), nullptr, Checkable),
        ACTION(actionRefresh_Pattern, T("Refresh Patterns"), nullptr, None, "ToolBar/toolbar_2d_sync_02refresh",
               "none,on,over,onover,over,over"),
        ACTION(action_PatternEdit, T("Edit Pattern"), T("Z"), Checkable, "ToolBar/toolbar_common_sel01",
               "none,on,over,on"),
        ACTION(action_TransformShape, T("Transform Pattern"), T("A"), Checkable, "ToolBar/toolbar_common_sel02",
               "none,on,over,on"),
        ACTION(action_ChangeToCurve, T("Edit Curvature"), T("C"), Checkable, "ToolBar/toolbar_2d_curve_01modi",
               "none,on,over,on"),
        ACTION(action_Edit_Curve_Point, T("Edit Curve Point"), T("V"), Checkable, "ToolBar/toolbar_2d_curve_02point",
               "none,on,over,on"),
        ACTION(action_PointAdd, T("Add Point/Split Line"), T("X"), Checkable, "ToolBar/toolbar_2d_curve_03add",
               "none,on,over,on"),
        ACTION(action_Edit_Round_Corner, T("Edit Round Corner"), nullptr, Checkable,
               "ToolBar/Toolbar_2D_Curve_RoundCorner", "none,on,over,on"),
        ACTION(action_Convert_to_Curve_Point, T("Convert to Curve Point")),
        ACTION(action_Convert_to_Segment_Point, T("Convert to Segment Point")),
        ACTION(action_Copy_As_Internal_Polygon_With_Offset, T("Offset As Internal Line"), nullptr, None, nullptr,
               nullptr, T("Offset As Internal Line")),
        ACTION(action_FlipMirror, T("Unfold")),
        ACTION(action_EditMirrorPaste, T("Mirror Paste"), T("Ctrl+R")),
        ACTION(action_Copy_As_Pattern, T("Copy As Pattern"), T("Ctrl+Shift+C")),
        ACTION(action_Copy_As_Internal_Polygon, T("Copy As Internal Shape")),
        ACTION(actionLayer_Pattern_Cloning, T("Layer Clone"), T("Ctrl+Shift+V")),
        ACTION(actionCutPattern2D, T("Cut")),
        ACTION(actionCutAndSewPattern2D, T("Cut && Sew")),
        ACTION(action_SymmetricMerge, T("Symmetric Merge"), nullptr, None, nullptr, nullptr, T("Symmetric Merge")),
        ACTION(action_RemoveSymmetry, T("Remove Symmetry"), nullptr, None, nullptr, nullptr, T("Remove Symmetry")),
        ACTION(action_EditSymmetricPaste, T("Symmetric Paste"), nullptr, None, nullptr, nullptr, T("Symmetric Paste")),
        ACTION(action_ReflectLR, T("Flip Horizontally")),
        ACTION(action_ReflectUD, T("Flip Vertically")),
        ACTION(action_Delete_All_Base_Lines, T("Delete All Baselines")),
        ACTION(action_PatternCreate, T("Polygon"), T("H"), Checkable, "ToolBar/toolbar_2d_shape_01polygon",
               "none,on,over,on"),
        ACTION(action_CreateRectanglePattern, T("Rectangle"), T("S"), Checkable, "ToolBar/toolbar_2d_shape_02square",
               "none,on,over,on"),
        ACTION(actionCreate_Circle_Pattern, T("Circle"), T("E"), Checkable, "ToolBar/toolbar_2d_shape_03circle",
               "none,on,over,on"),
        ACTION(action_CreateInnerPolygon, T("Internal Polygon/Line"), T("G"), Checkable,
               "ToolBar/toolbar_2d_shape_04polygon", "none,on,over,on"),
        ACTION(action_CreateInnerRectangle, T("Internal Rectangle"), nullptr, Checkable,
               "ToolBar/toolbar_2d_shape_05square", "none,on,over,on"),
        ACTION(actionCreate_Inner_Circle, T("Internal Circle"), T("R"), Checkable, "ToolBar/toolbar_2d_shape_06circle",
               "none,on,over,on"),
        ACTION(action_CreateDart, T("Dart"), nullptr, Checkable, "ToolBar/toolbar_2d_shape_07dart", "none,on,over,on"),
        ACTION(action_Trace_Shape, T("Trace"), T("I"), Checkable, "ToolBar/toolbar_2d_shape_08trace",
               "none,on,over,on"),
        ACTION(actionCreate_Trace_Pattern, T("Trace As Pattern")),
        ACTION(actionCreate_Trace_Inner_Shape, T("Trace As Internal Shape")),
        ACTION(action_PatternLock, T("Lock All Patterns"), nullptr, Checkable, nullptr, nullptr,
               T("Lock All Patterns")),
        ACTION(action_InnerShapeLock, T("Lock All Internal Lines"), nullptr, Checkable, nullptr, nullptr,
               T("Lock All Internal Shapes")),
        ACTION(actionTurn_Right_in_45, T("    Clockwise (45º)")),
        ACTION(actionTurn_Right_in_90, T("    Clockwise (90º)")),
        ACTION(actionTurn_Left_in_45, T("    Counter-Clockwise (45º)")),
        ACTION(actionTurn_Left_in_90, T("    Counter-Clockwise (90º)")),
        ACTION(action_Bring_Forward, T("Bring Forward")),
        ACTION(action_Bring_To_Front, T("Bring To Front")),
        ACTION(action_Send_Backward, T("Send Backward")),
        ACTION(action_Send_To_Back, T("Send To Back")),
        // Sewing
        ACTION(action_SeamModify, T("Edit Sewing"), T("B"), Checkable, "ToolBar/toolbar_common_sewing_01sel",
               "none,on,over,on"),
        ACTION(actionSegment_Sewing, T("Segment Sewing"), T("N"), Checkable, "ToolBar/toolbar_common_sewing_02nor",
               "none,on,over,on"),
        ACTION(actionFree_Sewing, T("Free Sewing"), T("M"), Checkable, "ToolBar/toolbar_common_sewing_03free",
               "none,on,over,on"),
        ACTION(action1_to_N_Segment_Sewing, T("1 To N Segment Sewing"), nullptr, Checkable,
               "ToolBar/Toolbar_Common_Sewing_1N_normal", "none,on,over,on"),
        ACTION(action1_to_N_Free_Sewing, T("1 To N Free Sewing"), nullptr, Checkable,
               "ToolBar/Toolbar_Common_Sewing_1N_free", "none,on,over,on"),
        ACTION(actionCheck_Sewing_Length, T("Check Sewing Length"), nullptr, Checkable),
        ACTION(action_Reverse_SeamLine, T("Reverse Sewing"), T("Ctrl+B")),
        ACTION(actionActivate_Seam_Line, T("Activate Sewing (Selected)")),
        ACTION(actionDeactivate_Seam_Line, T("Deactivate Sewing (Selected)")),
        ACTION(actionActivate_All_Seam_Line2D, T("Activate Sewing (All)")),
        ACTION(actionEdit_Basting, T("Edit Basting"), nullptr, Checkable, "ToolBar/toolbar_3d_03glueedit",
               "none,on,over,on"),
        ACTION(actionTack, T("Tack"), nullptr, Checkable, "ToolBar/toolbar_3d_01glue", "none,on,over,on"),
        ACTION(actionTack_on_Avatar, T("Tack On Avatar"), nullptr, Checkable, "ToolBar/toolbar_3d_02glueview",
               "none,on,over,on"),
        ACTION(actionAdd_Point_Split_Line_On_Start_Point, T("Add Point To Pattern On Start")),
        ACTION(actionAdd_Point_Split_Line_On_End_Point, T("Add Point To Pattern On End")),
        ACTION(actionAssign_To_New_TopStitchStyle, T("Assign To New Stitch Style")),
        // Comment
        ACTION(actionFree_Pen, T("Freeform Pen"), nullptr, Checkable),
        ACTION(actionPoly_Pen, T("Poly Pen"), nullptr, Checkable),
        ACTION(actionComment, T("Comment"), nullptr, Checkable),
        ACTION(action_SketchEdit, T("Edit"), nullptr, Checkable),
        // Materials
        ACTION(action_Edit_Seam_Taping, T("Seam Taping"), nullptr, Checkable, nullptr, nullptr, T("Seam Taping")),
        ACTION(actionReset_Fabric, T("Reset To Basic Fabric")),
        ACTION(actionAssign_To_New_Fabric, T("Assign To New Fabric")),
        ACTION(action_EditTexture, T("Transform 2D Texture"), T("T"), Checkable, "ToolBar/toolbar_common_texture_01sel",
               "none,on,over,on"),
        ACTION(actionEdit_Texture_3D, T("Transform 3D Texture"), nullptr, Checkable),
        ACTION(actionTexture_Snapshot_2D, T("Texture Snapshot"), nullptr, Checkable),
        ACTION(actionDelete_Texture, T("Delete Texture")),
        ACTION(action_Flip_Texture_Horizontally, T("Flip Texture Horizontally")),
        ACTION(action_Flip_Texture_Vertically, T("Flip Texture Vertically")),
        ACTION(actionRefresh_Textures, T("Refresh Textures"), T("F5")),
        ACTION(action_InsertPrintTexture, T("Graphic (2D Pattern)"), nullptr, None,
               "ToolBar/toolbar_common_texture_02nor", "none,on,over,on"),
        ACTION(actionCreate_Print_Overlay_3D, T("Graphic (3D Pattern)")),
        ACTION(action_DuplicateToSymmetricPattern, T("Duplicate To Symmetric Pattern")),
        ACTION(actionEdit_Button_Button_Hole, T("Select/Move Button"), nullptr, Checkable),
        ACTION(actionCreate_Button, T("Button"), nullptr, Checkable),
        ACTION(actionCreate_ButtonHole, T("Buttonhole"), nullptr, Checkable),
        ACTION(actionButton_Lock, T("Fasten Button"), nullptr, Checkable),
        ACTION(action_EditPiping_3D, T("Edit Piping"), nullptr, Checkable, "ToolBar/toolbar_3d_01piping_01edit",
               "none,on,over,on", T("Edit Piping")),
        ACTION(actionCreate_Piping_3D, T("Piping"), nullptr, Checkable, "ToolBar/toolbar_3d_01piping",
               "none,on,over,on"),
        ACTION(actionEdit_Stitch, T("Edit Topstitch"), T("J"), Checkable, "ToolBar/toolbar_common_stitch_01sel",
               "none,on,over,on"),
        ACTION(actionSegment_Stitching, T("Segment Topstitch"), T("K"), Checkable,
               "ToolBar/toolbar_common_stitch_02nor", "none,on,over,on"),
        ACTION(actionFree_Stitching, T("Free Topstitch"), T("L"), Checkable, "ToolBar/toolbar_common_stitch_03free",
               "none,on,over,on"),
        ACTION(actionEdit_UV, T("Edit UV"), nullptr, Checkable, "ToolBar/Toolbar_2D_UV_Edit", "none,on,over,on"),
        // Animation
        ACTION(action_RecordAnimation, T("Record"), nullptr, Checkable, "Animation/ani_02rec",
               "none,stop_none,over,stop_over"),
        ACTION(actionAnimation_Play, T("Play"), nullptr, Checkable | ShortcutWidget, "Animation/ani_btn",
               "play_none,stop_over,play_on,stop_on"),
        ACTION(actionGo_to_Start, T("Go To Start"), nullptr, None, "Animation/ani_btn_left_double", "none,on,over"),
        ACTION(actionGo_to_End, T("Go To End"), nullptr, None, "Animation/ani_btn_right_double", "none,on,over"),
        ACTION(actionRepeat, T("Repeat"), nullptr, Checkable, "Animation/ani_btn_re", "none,on,over"),
        ACTION(action_QuarterTime, T("1/4x"), nullptr, Checkable),
        ACTION(action_harfTime, T("1/2x"), nullptr, Checkable),
        ACTION(action_normalTime, T("1x"), nullptr, Checkable | Checked),
        ACTION(action_2Times, T("2x"), nullptr, Checkable),
        ACTION(action_4Times, T("4x"), nullptr, Checkable),
        ACTION(action_8Times, T("8x"), nullptr, Checkable),
        ACTION(action_PlayType_Frame_Stepping, T("Frame Stepping"), nullptr, Checkable),
        ACTION(action_PlayType_Real_Time, T("Real Time"), nullptr, Checkable),
        // Render
        ACTION(action_Render, T("Render"), nullptr, None, nullptr, nullptr, T("Render")),
        // Display
        ACTION(action_Format_Background, T("Format Background"), nullptr, None, nullptr, nullptr,
               T("Format Background")),
        ACTION(action_Show_3D_Grid, T("Show 3D Grid"), nullptr, Checkable | Checked),
        ACTION(action_ViewGrid, T("Show 2D Grid"), nullptr, Checkable | Checked),
        ACTION(action_ShowShadow, T("Show 3D Shadow"), nullptr, Checkable | Checked),
        ACTION(actionShow_PrintLayout_Grid, T("Show Grid"), nullptr, Checkable),
        ACTION(actionShow_Light, T("Show Light Controller"), nullptr, Checkable),
        ACTION(actionShow_Wind, T("Show Wind Controller"), nullptr, Checkable),
        ACTION(actionShow_Camera, T("Show Camera"), nullptr, Checkable, nullptr, nullptr, T("Show Camera")),
        ACTION(actionShow_Frame_Rate, T("Show Frame Rate "), nullptr, Checkable),
        ACTION(actionShow_3D_Cloth_Window_Size, T("Show 3D Garment Window Size"), T("F9"), Checkable),
        ACTION(action_CamFront, T("Front"), T("2")),
        ACTION(action_CamBack, T("Back"), T("8")),
        ACTION(action_CamLeft, T("Left"), T("6")),
        ACTION(action_CamRight, T("Right"), T("4")),
        ACTION(actionCam_Top, T("Top"), T("5")),
        ACTION(actionCam_Bottom, T("Bottom"), T("0")),
        ACTION(actionFront_Right, T("3/4 View"), T("1")),
        ACTION(action1_1_Screen, T("1:1 View"), nullptr, Checkable),
        ACTION(actionZoom_to_Selected, T("Focus Zoom"), T("F")),
        ACTION(actionShow_All_Patterns_in_Window, T("Zoom Extents All"), T(")")),
        ACTION(actionHide_Pattern, T("Hide Pattern"), T("Shift+Q")),
        ACTION(actionShow_All_Patterns, T("Show All 3D Patterns"), T("Shift+W")),
        ACTION(action_ShowCloth, T("Show Garment"), T("Shift+C"), Checkable | Checked, "IconIn3D/CLT_01View",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_ShowContactPoint, T("Show Pressure Points"), nullptr, Checkable, "IconIn3D/CLT_02Pressure",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_ShowClothFixedPoint, T("Show Pins"), nullptr, Checkable | Checked, "IconIn3D/CLT_03Pin",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_3D_Show_Pattern_Name, T("Show Pattern Names"), nullptr, Checkable),
        ACTION(actionShow_Internal_Lines, T("Show Internal Lines"), nullptr, Checkable, "IconIn3D/CLT_07InteriorEdge",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(actionShow_Bond_Skive, T("Show Bond/Skive"), nullptr, Checkable, "IconIn3D/ACC_04Bond",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_Show_BasePolyLine, T("Show Chalk Lines"), nullptr, Checkable, "IconIn3D/CLT_063DLine",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press", T("Show Chalk Lines")),
        ACTION(actionShow_Pattern_Name, T("Show Pattern Name"), nullptr, Checkable),
        ACTION(actionShow_Annotation, T("Show Annotation"), nullptr, Checkable),
        ACTION(actionShow_Base_Line, T("Show Base Line"), nullptr, Checkable | Checked | Antialiased),
        ACTION(action_ShowLineLength, T("Show Line Length"), T("Shift+Z"), Checkable),
        ACTION(action_ShowMesh, T("Show Mesh"), nullptr, Checkable),
        ACTION(actionShow_PickedPoint, T("Show Picking Point"), nullptr, Checkable | Checked),
        ACTION(actionShow_GrainLine, T("Show Grainline"), nullptr, Checkable),
        // Unchecked as the editor starts: its seam allowances do not show.
        ACTION(actionShow_SeamAllowance, T("Show Seam Allowance"), nullptr, Checkable),
        ACTION(actionShow_UVGuide, T("Show UV Guide"), nullptr, Checkable, "ToolBar/Toolbar_2D_UV_View",
               "none,on,over,onover"),
        ACTION(action_Show2DSeamLine, T("Show 2D Sewing"), nullptr, Checkable | Checked,
               "ToolBar/toolbar_common_sewing_04view", "none,on,over,onover"),
        ACTION(actionShow_Seam_Line_Length, T("Show 2D Sewing Lengths"), nullptr, Checkable),
        ACTION(actionShow_Seam_Line, T("Show Sewing (Selected)")),
        ACTION(actionHide_Seam_Line, T("Hide Sewing (Selected)")),
        ACTION(actionShow_All_Seam_Lines, T("Show Sewing (All)")),
        ACTION(action_ShowClothSeamLine, T("Show 3D Seam Lines"), T("Shift+S"), Checkable | Checked,
               "IconIn3D/CLT_04Sim", "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(actionShow_Seam_Spring, T("Show 3D Threads"), nullptr, Checkable | Checked, "IconIn3D/CLT_05Thread",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(actionHide_Avatar, T("Hide Avatar")),
        ACTION(actionShow_All_Avatars, T("Show All Avatars")),
        ACTION(action_AvatarHide, T("Show Avatar"), T("Shift+A"), Checkable | Checked, "IconIn3D/AVT_01View",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_ShowArrangement, T("Show Arrangement Points"), T("Shift+F"), Checkable, "IconIn3D/AVT_03Points",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_ShowPan, T("Show Bounding Volumes"), nullptr, Checkable, "IconIn3D/AVT_02Arrangement",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(actionX_Ray, T("Show X-Ray Joints"), T("Shift+X"), Checkable, "IconIn3D/AVT_04XRay",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(actionShow_Measure, T("Show Avatar Measurements"), nullptr, Checkable, "IconIn3D/AVT_05Length",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press", T("Show Avatar Measurements")),
        ACTION(action_Show_Avatar_Tape, T("Show Avatar Tape"), nullptr, Checkable, "IconIn3D/AVT_06Tape",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press", T("Show Avatar Tape")),
        ACTION(action_ShowPatternTexture, T("Show 2D Textures"), T("Shift+T"), Checkable | Checked,
               "ToolBar/toolbar_common_texture_03view", "none,on,over,onover"),
        ACTION(actionShow_Stitch_Lines, T("Show 2D Topstitches"), nullptr, Checkable,
               "ToolBar/toolbar_common_stitch_05veiw", "none,on,over,onover"),
        ACTION(actionDouble_Sided_Rendering, T("Double-Sided Surface"), nullptr, Checkable),
        // Checked as the editor starts: its buttons show.
        ACTION(action_ShowButton, T("Show Button"), nullptr, Checkable | Checked, "IconIn3D/ACC_02Button",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press"),
        ACTION(action_ShowAllPiping, T("Show Piping"), nullptr, Checkable, "IconIn3D/ACC_03Piping",
               "Off,On,Off_Over,On_Over,Off_Press,On_Press", T("Show Piping")),
        ACTION(action_ShowAll3DPipings, T("Show All Pipings"), nullptr, None, nullptr, nullptr, T("Show All Pipings")),
        ACTION(action_AvatarFill, T("Textured Surface"), nullptr, Checkable | Checked, "IconIn3D/AVT_Group_01Texture",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_AvatarOnlyFill, T("Monochrome Surface"), nullptr, Checkable, "IconIn3D/AVT_Group_02Monochrome",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_AvatarWireFrame, T("Mesh"), nullptr, Checkable, "IconIn3D/AVT_Group_03Mesh",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_ClothThick, T("Thick Textured Surface"), T("Alt+1"), Checkable, "IconIn3D/CLT_Group_01Thick",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_ClothTexture, T("Textured Surface"), T("Alt+2"), Checkable, "IconIn3D/CLT_Group_02Texture",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_ClothFill, T("Monochrome Surface"), T("Alt+3"), Checkable, "IconIn3D/CLT_Group_03Monochrom",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(actionTransparent_Surface, T("Transparent Surface"), nullptr, Checkable,
               "IconIn3D/CLT_Group_07Transparent", "Normal,Selected,Normal_Over,Selected_Over"),
        ACTION(action_ClothWireFrame, T("Mesh"), T("Alt+4"), Checkable, "IconIn3D/CLT_Group_04Mesh",
               "Normal,Selected,Normal_Over,Selected_Over,Normal_Over,Selected_Over"),
        ACTION(action_ClothPressure, T("Stress Map"), T("Alt+5"), Checkable, "IconIn3D/CLT_Group_05Stress",
               "Normal,Selected,Normal_Over,Selected_Over,Selected_Over,Selected_Over"),
        ACTION(actionStrain_Map, T("Strain Map"), T("Alt+6"), Checkable, "IconIn3D/CLT_Group_06Strain",
               "Normal,Selected,Normal_Over,Selected_Over,Selected_Over,Selected_Over"),
        ACTION(actionFit_Map, T("Fit Map"), nullptr, Checkable),
        ACTION(actionCartoon_Rendering, T("Sketch"), nullptr, Checkable),
        ACTION(action_ToolBarSimulation, T("Simulation Toolbar"), nullptr, Checkable | Checked),
        ACTION(action_ToolBar3DPatternSelect, T("Select Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBarBasting, T("Basting Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar3DCloth, T("Arrangement Toolbar"), nullptr, Checkable, nullptr, nullptr, T("3D Cloth")),
        ACTION(action_ToolBarAvatar, T("Motion Toolbar"), nullptr, Checkable | Checked),
        ACTION(action_ToolBarMeasure, T("Measurement Toolbar"), nullptr, Checkable, nullptr, nullptr, T("Measure")),
        ACTION(action_ToolBar3DFabric, T("Texture/Graphics Toolbar"), nullptr, Checkable, nullptr, nullptr,
               T("3D Fabric")),
        ACTION(action_ToolBar3DPress, T("Fold/Press Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar3DButton, T("Button Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar3DPiping, T("Piping Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar3DBaseLine, T("Chalk Toolbar"), nullptr, Checkable, nullptr, nullptr, T("Chalk Toolbar")),
        ACTION(action_ToolBarSketch, T("Sketch Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBarAvatarTape, T("Avatar Tape Toolbar"), nullptr, Checkable, nullptr, nullptr,
               T("Avatar Tape")),
        ACTION(action_ToolBar2DPatternEdit, T("Pattern Toolbar"), nullptr, Checkable),
        ACTION(actionUV_Toolbar, T("UV Toolbar"), nullptr, Checkable),
        ACTION(action_Toolbar2D_SubLayer, T("SubLayer Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar2DSeam, T("Sewing Toolbar"), nullptr, Checkable, nullptr, nullptr, T("2D Seam Line")),
        ACTION(action_ToolBar2D_SeamTaping, T("Seam Taping ToolBar"), nullptr, Checkable),
        ACTION(action_ToolBar2DStitch, T("Topstitch Toolbar"), nullptr, Checkable, nullptr, nullptr, T("2D Stitch")),
        ACTION(action_ToolBar2DFabric, T("Textures/Graphics Toolbar"), nullptr, Checkable, nullptr, nullptr,
               T("2D Fabric")),
        ACTION(action_WindowCloth, T("3D Garment Window"), nullptr, Checkable | Checked),
        ACTION(action_WindowPattern, T("2D Pattern Window"), nullptr, Checkable | Checked),
        ACTION(action_WindowHQRenderer, T("Renderer"), nullptr, Checkable),
        ACTION(action_Window_Default_Layout, T("Reset To Default Layout")),
        // Preferences
        ACTION(action_3D_Grid_Brightness, T("3D Grid Brightness")),
        ACTION(action_ActivateSnapping, T("Snap To Pattern"), nullptr, Checkable),
        ACTION(action_ActivateGrid, T("Snap To Grid"), nullptr, Checkable | Checked),
        ACTION(actionSet_Simulation_Property, T("Simulation Properties")),
        ACTION(actionStretching_Ratio_Display_Option, T("Stress/Strain Map Properties"), nullptr, Checkable),
        ACTION(actionPattern_Editor_Property, T("2D Pattern Window Properties"), T("F12")),
        ACTION(action_Screen_Coordinate_Gizmo, T("Screen Coordinate"), nullptr, Checkable | Checked),
        ACTION(action_Local_Coordinate_Gizmo, T("Local Coordinate"), nullptr, Checkable),
        ACTION(action_World_Coordinate_Gizmo, T("World Coordinate"), nullptr, Checkable),
        ACTION(actionNormal_Simulation, T("Normal"), nullptr, Checkable | Checked),
        ACTION(actionComplete_Simulation, T("Complete"), nullptr, Checkable),
        // Settings
        ACTION(actionPreference, T("User Settings")),
        ACTION(actionChinese, T("中文"), nullptr, Checkable, nullptr, nullptr, T("Chinese"), T("Chinese")),
        ACTION(actionJapanese, T("日本語"), nullptr, Checkable, nullptr, nullptr, T("Japanese"), T("Japanese")),
        ACTION(actionKorean, T("한국어"), nullptr, Checkable, nullptr, nullptr, T("Korean"), T("Korean")),
        ACTION(actionEnglish, T("English"), nullptr, Checkable),
        ACTION(actionSpanish, T("Español"), nullptr, Checkable, nullptr, nullptr, T("Spanish"), T("Spanish")),
        ACTION(actionFrench, T("Français"), nullptr, Checkable, nullptr, nullptr, T("French"), T("French")),
        ACTION(actionItalian, T("Italiano"), nullptr, Checkable, nullptr, nullptr, T("Italian"), T("Italian")),
        ACTION(actionPortuguese_Brazil, T("Português"), nullptr, Checkable, nullptr, nullptr, T("Portugues"),
               T("Portugues")),
        ACTION(actionRussian, T("ру́сский"), nullptr, Checkable, nullptr, nullptr, T("Russian"), T("Russian")),
        ACTION(actionTurkish, T("Türkçe"), nullptr, Checkable, nullptr, nullptr, T("Turkish"), T("Turkish")),
        ACTION(actionArabic, T("العربية"), nullptr, Checkable, nullptr, nullptr, T("Arabic"), T("Arabic")),
        ACTION(actionTaiwan, T("Taiwan"), nullptr, Checkable),
        // Help
        ACTION(actionEnglish_Tutorial, T("Tutorial")),
        ACTION(action_FAQ, T("FAQ")),
        ACTION(action_QA, T("Q&&A")),
        ACTION(actionWhat_s_New_in_VD, T("New In VD5")),
        ACTION(action_New_In_BRE3D, T("New Features"), nullptr, None, nullptr, nullptr, T("New Features"),
               T("New Features")),
        ACTION(action_AppAbout, T("About")),
        ACTION(actionChinese_Manual, T("中文")),
        ACTION(actionEnglish_Manual, T("English")),
        ACTION(actionJapanese_Manual, T("日本語")),
        ACTION(actionKorean_Manual, T("한국어")),
        // Outside the menus
        ACTION(actionLoad_Background_Texture, T("Background Image")),
        ACTION(actionEdit_Pattern_in_3D, T("Edit 3D Pattern"), nullptr, Checkable, "ToolBar/toolbar_common_sel01",
               "none,on,over,on", T("Edit 3D Pattern")),
        ACTION(actionEdit_Seam_Lines_in_3D, T("Edit Sewing"), nullptr, Checkable, "ToolBar/toolbar_common_sewing_01sel",
               "none,on,over,on"),
        ACTION(actionSegment_Sewing_in_3D, T("Segment Sewing"), nullptr, Checkable,
               "ToolBar/toolbar_common_sewing_02nor", "none,on,over,on"),
        ACTION(actionFree_Sewing_in_3D, T("Free Sewing"), nullptr, Checkable, "ToolBar/toolbar_common_sewing_03free",
               "none,on,over,on"),
        ACTION(actionEdit_Chalk_Shape, T("Edit Chalk"), nullptr, Checkable),
        ACTION(actionCreate_Chalk_Shape, T("Chalk"), nullptr, Checkable),
        ACTION(actionSeamLine_Stitching, T("Seam Line Topstitch"), T(";"), Checkable,
               "ToolBar/toolbar_common_stitch_04sewingline", "none,on,over"),
        ACTION(actionMultiple_Selection, T("Multiple Selection"), nullptr, Checkable,
               "ToolBar/toolbar_3d_box_selection", "none,on,over,on", T("Select Mesh (Box)")),
        ACTION(actionMultiple_Pinning, T("Multiple Pinning"), nullptr, Checkable, "ToolBar/toolbar_3d_box_pinning",
               "none,on,over,on", T("Pin (Box)")),
        ACTION(actionCreate_Circumference_Measure, T("Circumference Measure"), nullptr, Checkable,
               "ToolBar/toolbar_3d_measure_02_1", "none,on,over,on", T("Basic Circumference Measure")),
        ACTION(actionCreate_Tape_Measure, T("Tape Measure"), nullptr, Checkable, "ToolBar/toolbar_3d_measure_03_1",
               "none,on,over,on", T("Basic Tape Measure")),
        ACTION(actionZoom_Extents_All_3D, T("Zoom Extents All")),
        ACTION(actionRemove_All_Pins_on_Selected_Patterns, T("Delete All Pins On Selected Patterns")),
        ACTION(actionCreate_Pin, T("Create Pin")),
        ACTION(action_DeletePiping, T("Delete"), nullptr, None, nullptr, nullptr, T("Delete")),
        ACTION(action_RefreshPiping, T("Refresh All Pipings"), nullptr, None, nullptr, nullptr,
               T("Refresh All Pipings")),
        ACTION(action_HidePiping, T("Hide"), nullptr, None, nullptr, nullptr, T("Hide")),
        ACTION(actionButton_Unlock, T("Button Unlock")),
        ACTION(actionActivate_Wind, T("Activate Wind"), nullptr, Checkable),
        ACTION(actionSet_Wind_Property, T("Wind Properties")),
        ACTION(actionDelete_Sketch, T("Delete Sketch"), T("Del"), None, nullptr, nullptr, T("Delete Sketch")),
        ACTION(actionDelete_Line_Sketch, T("Delete Sketch Line")),
        ACTION(actionDelete_Point_Sketch, T("Delete Sketch Point"), nullptr, None, nullptr, nullptr,
               T("Delete Sketch Point")),
        ACTION(actionDelete_Point, T("Delete Point")),
        ACTION(action_xAxisPointSort, T("Align to X-Axis")),
        ACTION(action_yAxisPointSort, T("Align to Y-Axis")),
        ACTION(actionDelete_Line, T("Delete Line")),
        ACTION(action_SplitLine, T("Split")),
        ACTION(action_Delete_SeamLine, T("Delete Sewing")),
        ACTION(actionShow_Selected_Patterns_in_Window, T("Zoom To Selected")),
        ACTION(action_Convert_to_Hole, T("Convert To Hole")),
        ACTION(action_Convert_to_InternalShape, T("Convert To Internal Shape"), nullptr, None, nullptr, nullptr,
               T("Convert to Internal Shape")),
        ACTION(actionDelete_Stitch_Line, T("Delete"), nullptr, None, nullptr, nullptr, T("Delete")),
        ACTION(actionDelete_Stitch_Lines, T("Delete All Topstitches"), nullptr, None, nullptr, nullptr,
               T("Delete All Stitches")),
        ACTION(action_Delete_Seam_Taping, T("Delete"), nullptr, None, nullptr, nullptr, T("Delete Seam Taping")),
        ACTION(actionSelectAll_Particle_Distance, T("Particle Distance")),
        ACTION(actionSelectAll_Layer, T("Layer")),
        ACTION(actionSelectAll_Fabric, T("Fabric")),
        ACTION(actionSelectAllShape_Fold_Strength, T("Fold Strength")),
        ACTION(actionSelectAllShape_Fold_Angle, T("Fold Angle")),
        ACTION(actionSelectAllShape_Fold_Rendering, T("Fold Rendering")),
        ACTION(actionSelectAllSeam_Fold_Strength, T("Fold Strength")),
        ACTION(actionSelectAllSeam_Fold_Angle, T("Fold Angle")),
        ACTION(actionSelectAll_Fold_Strength, T("Fold Strength")),
        ACTION(actionSelectAll_Fold_Angle, T("Fold Angle")),
        ACTION(actionSelectAll_Fold_Rendering, T("Fold Rendering")),
        ACTION(actionBest_Simulation, T("Best"), nullptr, Checkable),
        ACTION(actionScale_Gizmo, T("Scale Gizmo"), nullptr, Checkable),
        ACTION(actionLight0, T("0"), nullptr, Checkable),
        ACTION(actionLight1, T("1"), nullptr, Checkable),
        ACTION(actionLight2, T("2"), nullptr, Checkable),
        ACTION(actionLight3, T("3"), nullptr, Checkable),
        ACTION(actionRed_Color, T("Red Color"), nullptr, Checkable),
        ACTION(actionSeam_Line_Color, T("Seam Line Color"), nullptr, Checkable),
        ACTION(action_Insert_Memo, T("Insert Memo"), T("Y"), Checkable),
        ACTION(actionDefine_as_a_Preset_Button, T("Define as a Preset Button"), nullptr, Invisible),
        ACTION(action_FilePrint, T("Print"), T("Ctrl+P"), None, "TitleBar/titlebar_menu_print.png"),
        ACTION(action_FilePrintPreview, T("Print Preview"), nullptr, NoIconInMenu),
        ACTION(action_LoadAnimation, T("Avatar/Garment Animation"), nullptr, NoIconInMenu),
        ACTION(action_FileSaveAnimation, T("Avatar/Garment Animation"), nullptr, NoIconInMenu),
        ACTION(action_EditCut, T("Cut")),
        ACTION(actionMaya_Cache_2009_Below, T("Maya Cache (2009 and Below)")),
        ACTION(actionEnvironment, T("Scenes/Props")),
        ACTION(actionMorph_Target, T("Morph Target"), nullptr, None, "ToolBar/toolbar_3d_avt_02morph", "none,on,over"),
        ACTION(actionSTL, T("STL")),
        ACTION(action_ImportTRZ, T("    TRZ")),
        ACTION(action_FileOpen, T("FileOpen"), nullptr, None, "TitleBar/titlebar_menu_open.png", nullptr,
               T("File Open")),
        ACTION(action_FileSaveToolbar, T("FileSaveToolbar"), nullptr, None, nullptr, nullptr, T("File Save")),
        ACTION(actionChange_Background_Color, T("3D Background Color")),
        ACTION(actionKorean_Tutorial, T("Korean Tutorial")),
        // Placed in no menu or tool bar, as Print and Pattern Only are: its shortcut stays inert.
        ACTION(actionSwitching_Window, T("Switching Window"), T("Ctrl+Tab"), Checkable),
        ACTION(actionShow_Background_Texture, T("Show Background Image"), nullptr, Checkable),
        ACTION(action_3D_Show_Memo, T("Show Memo"), nullptr, Checkable),
        ACTION(actionActivate_Pattern, T("Pattern Only"), T("Ctrl+J")),
        ACTION(actionSolidify_Selected_Patterns, T("Solidify All Patterns")),
        ACTION(actionDraw_Cut_Line, T("Draw Cut Line"), nullptr, Checkable),
        ACTION(actionEdit_Cut_Line, T("Edit Cut Line"), nullptr, Checkable),
        ACTION(action_2D_Show_Memo, T("Show Memo"), nullptr, Checkable),
        ACTION(actionShow_All_Connected_Seam_Lines, T("Show Sewing (Pattern)")),
        ACTION(actionHide_All_Connected_Seam_Lines, T("Hide Sewing (Pattern)")),
        ACTION(actionDeactivate_All_Connected_Seam_Lines2D, T("Deactivate Sewing (Pattern)")),
        ACTION(actionActivate_All_Connected_Seam_Lines2D, T("Activate Sewing (Pattern)")),
        ACTION(actionDelete_Print_Overlay, T("Delete Print Overlay")),
        ACTION(actionCreate_Stitch_On_Selected_Shapes, T("Create Stitch On Selected Shapes")),
        ACTION(action_Update_In_Render, T("Update"), nullptr, None, "High Quality Render/pop_btn_txt_update",
               "none,over,over,over,press,press", T("Update Render Page")),
        ACTION(action_Save_Image_In_Render, T("Save Image"), nullptr, None, "High Quality Render/pop_btn_txt_imgsave",
               "none,over,over,over,press,press", T("Save Image In Render")),
        ACTION(action_ToolBar3DSeam, T("3D Seam"), nullptr, Checkable),
        ACTION(action_ToolBar3DPatternEdit, T("3D Pattern Edit"), nullptr, Checkable, nullptr, nullptr,
               T("3D Pattern Edit")),
        ACTION(action_ToolBarPatternDesign, T("Pattern"), nullptr, Checkable | Checked),
        ACTION(action_ToolBar3DPattern, T("Arrangement"), nullptr, Checkable | Checked),
        ACTION(action_ToolBarSync, T("Sync Toolbar"), nullptr, Checkable),
        ACTION(action_ToolBar2DLineEdit, T("2D Line Edit"), nullptr, Checkable),
        ACTION(action_ToolBar2DPatternCreate, T("2D Pattern Create"), nullptr, Checkable, nullptr, nullptr,
               T("2D Pattern Create")),
        ACTION(action_ToolBar2DHem, T("2D Hem"), nullptr, Checkable, nullptr, nullptr, T("2D Hem")),
        ACTION(action_ToolBarCapture, T("Capture"), nullptr, Checkable, nullptr, nullptr, T("Capture")),
        ACTION(action_ToolBarAniSimulation, T("Animation Simulation"), nullptr, Checkable, nullptr, nullptr,
               T("Animation Simulation")),
        ACTION(action_ToolBarAniShow, T("Animation Object Show"), nullptr, Checkable, nullptr, nullptr,
               T("Animation Object Show")),
        ACTION(action_ToolBar3DTrim, T("3D Trim Toolbar")),
        ACTION(action_Import, T("Import"), nullptr, None, "Icon/open01.png", nullptr, T("Import")),
        ACTION(action_Export, T("Export"), nullptr, None, "Icon/save01.png", nullptr, T("Export")),
        ACTION(action_ImportBVH, T("BVH")),
        ACTION(actionAnimation, T("Animation")),
        ACTION(action_Import_2DCAD_Menu, T("2D CAD"), nullptr, Disabled),
        ACTION(actionGerberOpen, T("    Gerber")),
        ACTION(actionLectraOpen, T("    Lectra")),
        ACTION(actionOptitexOpen, T("    Optitex")),
        ACTION(action_Impport_ADD_2DCAD_Menu, T("2D CAD"), nullptr, Disabled),
        ACTION(action_Import_Add_Gerber, T("    Gerber"), nullptr, Disabled),
        ACTION(action_Import_Add_Lectra, T("    Letra"), nullptr, Disabled),
        ACTION(action_Import_Add_TRZ, T("    TRZ"), nullptr, Disabled),
        ACTION(action_Import_Add_Optitex, T("    Optitex"), nullptr, Disabled),
        ACTION(action_Import_Update_2D_CAD_Menu, T("2D CAD"), nullptr, Disabled),
        ACTION(action_Import_Update_DXF, T("DXF-AAMA"), nullptr, Disabled),
        ACTION(action_Import_Update_Gerber, T("    Gerber")),
        ACTION(action_Import_Update_Lectra, T("    Lectra")),
        ACTION(action_Import_Update_TRZ, T("    TRZ"), nullptr, Disabled),
        ACTION(action_Import_Update_Optitex, T("    Optitex")),
        ACTION(action_SyncOption, T("Sync"), T("Ctrl+D"), Checkable, "ToolBar/toolbar_2d_sync", "none,on,over,onover"),
        ACTION(action_MovieRecord, T("Capture in Movie"), nullptr, Disabled),
        ACTION(actionActivate_All_Patterns_with_Seam_Lines, T("Activate All Patterns with Seam Lines")),
        ACTION(actionShow_Line_Length, T("Show Line Lengths"), nullptr, Checkable),
        ACTION(actionAvatar_Sizing_Controller, T("Avatar Size Editor"), nullptr, Checkable),
        ACTION(action_ModeChange, T("Mode"), nullptr, Checkable | Checked),
        ACTION(actionRender_with_HQRender, T("Render with HQRender")),
        ACTION(action_Change_To_Internal_Polygon, T("Change To Internal Shape"), nullptr, None, nullptr, nullptr,
               T("Change To Internal Shape")),
        ACTION(actionDeactivate_All_Connected_Seam_Lines3D, T("Deactivate Sewing (Pattern)"), nullptr, None, nullptr,
               nullptr, T("Deactivate Sewing (Pattern)")),
        ACTION(actionActivate_Only_Shown_Seam_Lines, T("Activate Shown Seam Lines Only ")),
        ACTION(actionActivate_All_Connected_Seam_Lines3D, T("Activate Sewing (Pattern)")),
        ACTION(actionFreeze_Pattern_Only, T("Pattern Only"), T("Ctrl+E")),
        ACTION(actionFreeze_Pattern_with_Seam_Lines, T("Pattern with Seam Lines"), nullptr, None, nullptr, nullptr,
               T("Freeze Pattern With Seam Lines")),
        ACTION(actionActivate_All_Seam_Line3D, T("Activate All Seam Lines")),
        ACTION(actionDelete_Texture_3D, T("Delete Texture")),
        ACTION(action_AccFileMaker, T("Acc File Maker")),
        ACTION(action_transformPattern_3D, T("Transform Pattern"), nullptr, Checkable,
               "Icon/icon_transform_pattern.png"),
        ACTION(actionSet_Gizmo_Mode, T("set Gizmo Mode"), nullptr, Checkable, "Velira_icon", "s,32",
               T("Set Gizmo Mode")),
        ACTION(actionFree_Hem, T("Free Hem"), T("L"), Checkable, "ToolBar/toolbar_common_sewing_04end", "none,on,over"),
        ACTION(actionShow_Hem, T("Show 2D Topstitches"), nullptr, Checkable, "ToolBar/toolbar_common_stitch_05veiw",
               "none,on,over,onover"),
        ACTION(actionDelete_Hem, T("Delete"), nullptr, None, nullptr, nullptr, T("Delete")),
        ACTION(actionFreeze_with_Seam_Lines, T("Freeze_with Seam Lines")),
        ACTION(actionUnFreeze_with_Seam_Lines, T("UnFreeze_with Seam Lines")),
        ACTION(actionLasso_Cut, T("Lasso Cut"), nullptr, Checkable),
        ACTION(actionDelete_Measure, T("Delete Measure"), T("Del"), None, nullptr, nullptr, T("Delete Measure")),
        ACTION(actionCreate_Hem_On_Selected_Shapes, T("Create Hem On Selected Shapes")),
        ACTION(actionPoint_Selecting_Tool, T("Point Selecting Tool"), nullptr, Checkable,
               "ToolBar/toolbar_3d_point_selection", "none,on,over"),
        ACTION(actionPoint_Pinning_Tool, T("Point Pinning Tool"), nullptr, Checkable,
               "ToolBar/toolbar_3d_point_pinning", "none,on,over"),
        ACTION(actionDe, T("Delete Texture")),
        ACTION(action_Delete_Base_Line, T("Delete Base Line")),
        ACTION(actionSet_Grouping_Mode, T("Multple Property Window"), T("F11"), Checkable),
        ACTION(actionSave_Group_Stitch, T("Save Group Stitch")),
        ACTION(action_ShowGrainLine, T("Show Grain Line")),
        ACTION(action_ShowGrainLine_2, T("Show Grain Line"), nullptr, Checkable),
        ACTION(action_EditPlacementOnFabric, T("Edit Placement on Fabric"), nullptr, Checkable | Disabled),
        ACTION(actionCreate, T("Create")),
        ACTION(action_Spiral_Up, T("Wrap Up")),
        ACTION(action_Spiral_Down, T("Wrap Down")),
        ACTION(action_Spiral_Even, T("Wrap Even")),
        ACTION(action_ShowPipingLine, T("Show Piping"), nullptr, None, nullptr, nullptr, T("Show Piping")),
        ACTION(actionRender_in_3D_Stereo, T("3D Stereo"), nullptr, Checkable),
        ACTION(actionSwitch_to_Edit_Tool, T("Switch to Edit Tool")),
        ACTION(actionCloth_Icon, T("Cloth Icon"), nullptr, None, "IconIn3D/CLT_00AllView_On.png"),
        ACTION(actionAvatar_Icon, T("Avatar Icon"), nullptr, None, "IconIn3D/AVT_00AllView_On.png"),
    };
    return rows;
}

// The pictures of the actions and submenus the rows above give none: no entry of the program's menus
// is left without one, and each command shows a picture of its own. A name ending in ".svg" is one of
// the program's own drawings (data/icons), a name ending in ".png" or given with suffixes is a file or
// set of the resource root as in the rows above (Menu/ holds the menu entries' pictures, ToolBar/ the
// tools'), and any other name is a freedesktop icon of the theme.
struct AddedPicture
{
    // Set for a row about an action, null for a row about a menu. setupUi tests this field first
    // and uses the menu field only when it is null, so one of the two must be set.
    QAction* Form::*action;
    // Read without a further test once action is null. Applying a null member pointer is
    // undefined, which is why rows are written through the two P overloads, each of which fills in
    // one side.
    QMenu* Form::*menu;
    // Decides through its ending where the picture comes from, as AddedIcon shows. An icon theme
    // name therefore must not end in ".png" or ".svg".
    const char* name;
    // Same meaning and order as in ActionRow. When it is given, name is a stem without extension,
    // and the row counts as a picture set even though the name does not end in ".png".
    const char* suffixes = nullptr;
};

// Overloads on the type of the member pointer, so a row reads the same for actions and menus and
// the compiler picks the field to fill. P(&Form::actionDelete, "Menu/delete.png") becomes
// {actionDelete's pointer, null, that name, null}.
AddedPicture P(QAction* Form::*action, const char* name, const char* suffixes = nullptr)
{
    // The braces fill the fields in declaration order. Moving action and menu in the struct would
    // need the same move here and in the other overload, although the compiler would catch it, as
    // the two types do not convert into each other.
    return {action, nullptr, name, suffixes};
}
// Takes no suffixes: a menu row gives one picture, and where that picture belongs to a set its
// full file name is written out, as in "ToolBar/toolbar_3d_measure_03_1_none.png".
AddedPicture P(QMenu* Form::*menu, const char* name)
{
    // Leaves suffixes at its default of null, so a ".png" name here is read as a single whole
    // file.
    return {nullptr, menu, name};
}

// For an action the row is a fallback: setupUi applies it only if the icon the action already has
// draws nothing. actionMorph_Target, for one, has a set in its own row and "avatar.svg" here. For
// a menu the row is applied without a test. So if an action appeared twice, the first row that
// draws would stay, while for a menu the last one would win.
const std::vector<AddedPicture>& AddedPictures()
{
    // Built once, like the other tables. It names pictures but reads none; that happens in
    // AddedIcon when setupUi comes to the row and needs it.
    static const std::vector<AddedPicture> pictures = {
        // File: each entry shows its kind of file and what is done with it.
        P(&Form::action_FileLoadCloth, "Menu/open_garment.png"),
        P(&Form::actionTextile_Coordination_File_Load, "Menu/open_textile_coordination.png"),
        P(&Form::actionOpen_Project, "Menu/open_project.png"),
        P(&Form::actionPacx_Load, "Menu/open_pattern.png"),
        P(&Form::action_LoadAvatar, "Menu/open_avatar.png"),
        P(&Form::action_LoadPose, "Menu/open_pose.png"),
        P(&Form::action_LoadMotion, "Menu/open_motion.png"),
        P(&Form::actionOpen_Camera_Projection, "Menu/open_camera_projection.png"),
        P(&Form::actionOpen_Camera_Transformation, "Menu/open_camera_transformation.png"),
        P(&Form::action_FileMergeCloth, "Menu/add_garment.png"),
        P(&Form::actionAdd_PACX, "Menu/add_pattern.png"),
        P(&Form::action_AddAvatar, "Menu/add_avatar.png"),
        P(&Form::actionSave_Over, "Menu/save.png"),
        P(&Form::actionSaveProject_Over, "Menu/save_all.png"),
        P(&Form::action_FileSaveCloth, "Menu/save_garment.png"),
        P(&Form::actionSave_Project, "Menu/save_project.png"),
        P(&Form::actionPacx_Save, "Menu/save_pattern.png"),
        P(&Form::actionTextile_Coordination_File_Save, "Menu/save_textile_coordination.png"),
        P(&Form::action_FileSaveAvatar, "Menu/save_avatar.png"),
        P(&Form::action_FileSavePose, "Menu/save_pose.png"),
        P(&Form::action_FileSaveMotion, "Menu/save_motion.png"),
        P(&Form::actionSave_Camera_Projection, "Menu/save_camera_projection.png"),
        P(&Form::actionSave_Camera_Transformation, "Menu/save_camera_transformation.png"),
        P(&Form::actionSave_All_Garment_related_Textures, "Menu/save_textures.png"),
        P(&Form::action_ImportDXF, "Menu/import_dxf.png"),
        P(&Form::action_ImportOBJ, "Menu/import_obj.png"),
        P(&Form::action_ImportCollada, "Menu/import_collada.png"),
        P(&Form::action_ImportFBX, "Menu/import_fbx.png"),
        P(&Form::action_Import_Animation_Menu, "Menu/import_animation.png"),
        P(&Form::actionMaya_Cache, "Menu/import_maya_cache.png"),
        P(&Form::actionPoint_Cache_2, "Menu/import_point_cache.png"),
        P(&Form::actionImport_MDD_Cache_Standard_LightWave, "Menu/import_mdd.png"),
        P(&Form::actionMdd_Cache_File, "Menu/import_mdd_max.png"),
        P(&Form::action_MergeDXF, "Menu/add_dxf.png"),
        P(&Form::action_Import_Add_OBJ, "Menu/add_obj.png"),
        P(&Form::actionOBJ_to_Garment, "Menu/obj_to_garment.png"),
        P(&Form::action_Import_Add_Collada, "Menu/add_collada.png"),
        P(&Form::action_ExportDXF, "Menu/export_dxf.png"),
        P(&Form::action_ExportOBJ, "Menu/export_obj.png"),
        P(&Form::action_ExportOBJ_Selected, "Menu/export_obj_selected.png"),
        P(&Form::action_ExportFBX, "Menu/export_fbx.png"),
        P(&Form::actionExport_LXO, "Menu/export_lxo.png"),
        P(&Form::action_Export_Animation_Menu, "Menu/export_animation.png"),
        P(&Form::actionMaya_Cache_2010_Above, "Menu/export_maya_cache.png"),
        P(&Form::actionPoint_Cache, "Menu/export_point_cache.png"),
        P(&Form::actionExport_MDD_Cache_Standard_LightWave, "Menu/export_mdd.png"),
        P(&Form::actionMDD_Cache_File, "Menu/export_mdd_max.png"),
        P(&Form::actionOBJ_Sequence, "Menu/export_obj_sequence.png"),
        P(&Form::actionCapture_3D_Cloth_Window, "ToolBar/toolbar_3d_capture", "none,on,over,on"),
        P(&Form::actionMulti_view_Capture, "Menu/multiview_snapshot.png"),
        P(&Form::actionTurntable_Video_Capture, "Menu/turntable_video.png"),
        P(&Form::actionFree_View_Video_Capture, "Menu/free_view_video.png"),
        P(&Form::actionTurntable_For_Web, "Menu/turntable_web.png"),
        P(&Form::actionMulti_view_Print, "Menu/multiview_print.png"),
        P(&Form::action_FileInfo, "Menu/garment_info.png"),
        P(&Form::action_AppExit, "application-exit"),
        P(&Form::menu_File_Add, "list-add"),
        P(&Form::menu_Import, "document-import"),
        P(&Form::menu_Import_Add, "Menu/add_dxf.png"),
        P(&Form::menu_Export, "document-export"),
        P(&Form::menuScreen_Capture, "camera-photo"),
        P(&Form::menuVideo_Capture, "camera-video"),
        P(&Form::menuPrint, "document-print"),
        P(&Form::menuRecent, "document-open-recent"),
        // Edit
        P(&Form::actionDelete, "Menu/delete.png"),
        P(&Form::action_Select_All, "edit-select-all"),
        // 3D Garment
        P(&Form::actionRoll_Up_Horizontally, "roll_horizontal.svg"),
        P(&Form::actionRoll_Up_Vertically, "roll_vertical.svg"),
        P(&Form::actionRemove_All_Pins, "Menu/delete_all_pins.png"),
        P(&Form::actionAttach_to_Avatar, "Menu/attach_pin.png"),
        P(&Form::actionDetach_from_Avatar, "Menu/detach_pin.png"),
        P(&Form::action_3DGarment_Pattern_Menu, "Menu/pattern_heading.png"),
        P(&Form::actionActivate_Pattern_with_Seam_Lines, "pattern_off.svg"),
        P(&Form::actionDeactivate_Pattern_with_Sewings, "pattern_sewing_off.svg"),
        P(&Form::actionFreeze_Only_Pattern, "Menu/freeze_pattern.png"),
        P(&Form::actionUnFreeze_Only_Pattern, "Menu/unfreeze_pattern.png"),
        P(&Form::actionPattern_Strengthen, "strengthen.svg"),
        P(&Form::action_Quadrangulate_Selected, "mesh_quad.svg"),
        P(&Form::action_Triangulate_Selected, "mesh_triangle.svg"),
        P(&Form::actionFlip_Normal, "flip_normal.svg"),
        P(&Form::action_3DGarment_Arrangement_Menu, "Menu/arrangement_heading.png"),
        P(&Form::actionReset_To_2D_Arrangement, "Menu/reset_2d_arrangement_selected.png"),
        P(&Form::actionInitialize_Selected_Pattern_Arrangement, "Menu/reset_3d_arrangement_selected.png"),
        P(&Form::actionReverse_Horizontally, "Menu/flip_arrangement_horizontally.png"),
        P(&Form::actionReverse_Vertically, "Menu/flip_arrangement_vertically.png"),
        P(&Form::actionReverse_arrange_Horizontally, "Menu/reverse_arrange_horizontally.png"),
        P(&Form::actionReverse_arrange_Vertically, "Menu/reverse_arrange_vertically.png"),
        P(&Form::actionArrange_to_Plane, "arrange_flat.svg"),
        P(&Form::actionFlip_Wrap_Direction, "Menu/flip_wrap_direction.png"),
        P(&Form::actionSuperimpose_Under, "Menu/superimpose_under.png"),
        P(&Form::actionSuperimpose_Over, "Menu/superimpose_over.png"),
        P(&Form::actionSuperimpose_Side, "Menu/superimpose_side.png"),
        P(&Form::menu_PinFix, "pin.svg"),
        P(&Form::menu_3DGarment_Mesh, "mesh.svg"),
        P(&Form::menu_3DGarment_Reverse_Arrange, "object-flip-horizontal"),
        // Avatar: the avatar tapes lie on the figure, the measurements are lines.
        P(&Form::actionClear_Avatar, "Menu/delete_all_avatars.png"),
        P(&Form::actionClear_Scenes_Props, "Menu/delete_all_props.png"),
        P(&Form::actionActivate_Avatar, "Menu/deactivate_avatar.png"),
        P(&Form::action_Edit_Avatar_Tape, "ToolBar/toolbar_3d_avatar_tape_edit", "none,on,over,on"),
        P(&Form::action_Linear_Avatar_Tape, "ToolBar/toolbar_3d_avatar_tape_linear", "none,on,over,on"),
        P(&Form::action_Circum_Avatar_Tape, "ToolBar/toolbar_3d_avatar_tape_circum", "none,on,over,on"),
        P(&Form::action_Update_Avatar_Tape, "Menu/fit_avatar_tapes.png"),
        P(&Form::actionAdd_Line_Pin, "ToolBar/toolbar_3d_avatar_tape_pin", "none,on,over,on"),
        P(&Form::actionAvatar_Sizing_Loader, "Menu/avatar_size_loader.png"),
        P(&Form::actionReset_Joint, "Menu/reset_joints.png"),
        P(&Form::actionSet_Avatar_Property, "Menu/avatar_properties.png"),
        P(&Form::action_Avatar_Create_3D_Body_Model, "Menu/create_body_model.png"),
        P(&Form::menuMeasure, "ToolBar/toolbar_3d_measure_03_1_none.png"),
        P(&Form::menuAvatar_Tape, "ToolBar/toolbar_3d_avatar_tape_circum_none.png"),
        // Preferences and Help
        P(&Form::action_3D_Grid_Brightness, "contrast"),
        P(&Form::action_AppAbout, "help-about"),
        // The later menus, the context menus and the commands outside the menus.
        P(&Form::action_EditGrainLine, "ToolBar/toolbar_2d_grainline", "none,on,over,on"),
        P(&Form::actionSet_Sublayer, "ToolBar/toolbar_2d_sublayer", "none,on,over,on"),
        P(&Form::action_Convert_to_Curve_Point, "Menu/convert_to_curve_point.png"),
        P(&Form::action_Convert_to_Segment_Point, "Menu/convert_to_segment_point.png"),
        P(&Form::action_Copy_As_Internal_Polygon_With_Offset, "Menu/offset_as_internal_line.png"),
        P(&Form::action_FlipMirror, "Menu/unfold.png"),
        P(&Form::action_EditMirrorPaste, "Menu/mirror_paste.png"),
        P(&Form::action_Copy_As_Pattern, "Menu/copy_as_pattern.png"),
        P(&Form::action_Copy_As_Internal_Polygon, "Menu/copy_as_internal_shape.png"),
        P(&Form::actionLayer_Pattern_Cloning, "Menu/layer_clone.png"),
        P(&Form::actionCutPattern2D, "Menu/cut_pattern.png"),
        P(&Form::actionCutAndSewPattern2D, "Menu/cut_and_sew.png"),
        P(&Form::action_SymmetricMerge, "Menu/symmetric_merge.png"),
        P(&Form::action_RemoveSymmetry, "Menu/remove_symmetry.png"),
        P(&Form::action_EditSymmetricPaste, "Menu/symmetric_paste.png"),
        P(&Form::action_ReflectLR, "Menu/flip_pattern_horizontally.png"),
        P(&Form::action_ReflectUD, "Menu/flip_pattern_vertically.png"),
        P(&Form::action_Delete_All_Base_Lines, "Menu/delete_all_baselines.png"),
        P(&Form::actionCreate_Trace_Pattern, "Menu/trace_as_pattern.png"),
        P(&Form::actionCreate_Trace_Inner_Shape, "Menu/trace_as_internal_shape.png"),
        P(&Form::action_PatternLock, "Menu/lock_patterns.png"),
        P(&Form::action_InnerShapeLock, "Menu/lock_internal_lines.png"),
        P(&Form::actionTurn_Right_in_45, "Menu/rotate_clockwise_45.png"),
        P(&Form::actionTurn_Right_in_90, "Menu/rotate_clockwise_90.png"),
        P(&Form::actionTurn_Left_in_45, "Menu/rotate_counter_clockwise_45.png"),
        P(&Form::actionTurn_Left_in_90, "Menu/rotate_counter_clockwise_90.png"),
        P(&Form::action_Bring_Forward, "Menu/bring_forward.png"),
        P(&Form::action_Bring_To_Front, "Menu/bring_to_front.png"),
        P(&Form::action_Send_Backward, "Menu/send_backward.png"),
        P(&Form::action_Send_To_Back, "Menu/send_to_back.png"),
        P(&Form::actionCheck_Sewing_Length, "ToolBar/toolbar_common_sewing_length", "none,on,over,on"),
        P(&Form::action_Reverse_SeamLine, "Menu/reverse_sewing.png"),
        P(&Form::actionActivate_Seam_Line, "Menu/activate_sewing.png"),
        P(&Form::actionDeactivate_Seam_Line, "Menu/deactivate_sewing.png"),
        P(&Form::actionActivate_All_Seam_Line2D, "Menu/activate_all_sewing.png"),
        P(&Form::actionAdd_Point_Split_Line_On_Start_Point, "Menu/add_point_on_start.png"),
        P(&Form::actionAdd_Point_Split_Line_On_End_Point, "Menu/add_point_on_end.png"),
        P(&Form::actionAssign_To_New_TopStitchStyle, "Menu/new_topstitch_style.png"),
        P(&Form::actionFree_Pen, "ToolBar/toolbar_sketch_free_pen", "none,on,over,on"),
        P(&Form::actionPoly_Pen, "ToolBar/toolbar_sketch_poly_pen", "none,on,over,on"),
        P(&Form::actionComment, "ToolBar/toolbar_sketch_comment", "none,on,over,on"),
        P(&Form::action_SketchEdit, "ToolBar/toolbar_sketch_edit", "none,on,over,on"),
        P(&Form::action_Edit_Seam_Taping, "ToolBar/toolbar_2d_seam_taping", "none,on,over,on"),
        P(&Form::actionReset_Fabric, "Menu/reset_fabric.png"),
        P(&Form::actionAssign_To_New_Fabric, "Menu/new_fabric.png"),
        P(&Form::actionTexture_Snapshot_2D, "ToolBar/toolbar_common_texture_snapshot", "none,on,over,on"),
        P(&Form::actionDelete_Texture, "Menu/delete_texture.png"),
        P(&Form::action_Flip_Texture_Horizontally, "Menu/flip_texture_horizontally.png"),
        P(&Form::action_Flip_Texture_Vertically, "Menu/flip_texture_vertically.png"),
        P(&Form::actionRefresh_Textures, "Menu/refresh_textures.png"),
        P(&Form::action_DuplicateToSymmetricPattern, "Menu/duplicate_graphic_symmetric.png"),
        P(&Form::actionEdit_Button_Button_Hole, "ToolBar/toolbar_3d_button_edit", "none,on,over,on"),
        P(&Form::actionCreate_Button, "ToolBar/toolbar_3d_button", "none,on,over,on"),
        P(&Form::actionCreate_ButtonHole, "ToolBar/toolbar_3d_buttonhole", "none,on,over,on"),
        P(&Form::actionButton_Lock, "ToolBar/toolbar_3d_button_fasten", "none,on,over,on"),
        P(&Form::action_QuarterTime, "Icon/1-4x.png"),
        P(&Form::action_harfTime, "Icon/1-2x.png"),
        P(&Form::action_normalTime, "Icon/1x.png"),
        P(&Form::action_2Times, "Icon/2x.png"),
        P(&Form::action_4Times, "Icon/4x.png"),
        P(&Form::action_8Times, "Icon/8x.png"),
        P(&Form::action_PlayType_Frame_Stepping, "Menu/frame_stepping.png"),
        P(&Form::action_PlayType_Real_Time, "Menu/real_time.png"),
        P(&Form::action_Render, "Menu/render.png"),
        P(&Form::action_Format_Background, "Menu/format_background.png"),
        P(&Form::action_Show_3D_Grid, "Menu/show_3d_grid.png"),
        P(&Form::action_ViewGrid, "Menu/show_2d_grid.png"),
        P(&Form::action_ShowShadow, "Menu/show_shadow.png"),
        P(&Form::actionShow_PrintLayout_Grid, "Menu/show_print_grid.png"),
        P(&Form::actionShow_Light, "Menu/show_light.png"),
        P(&Form::actionShow_Wind, "Menu/show_wind.png"),
        P(&Form::actionShow_Camera, "Menu/show_camera.png"),
        P(&Form::actionShow_Frame_Rate, "Menu/show_frame_rate.png"),
        P(&Form::actionShow_3D_Cloth_Window_Size, "Menu/show_window_size.png"),
        P(&Form::action_CamFront, "Menu/view_front.png"),
        P(&Form::action_CamBack, "Menu/view_back.png"),
        P(&Form::action_CamLeft, "Menu/view_left.png"),
        P(&Form::action_CamRight, "Menu/view_right.png"),
        P(&Form::actionCam_Top, "Menu/view_top.png"),
        P(&Form::actionCam_Bottom, "Menu/view_bottom.png"),
        P(&Form::actionFront_Right, "Menu/view_three_quarter.png"),
        P(&Form::action1_1_Screen, "Menu/view_one_to_one.png"),
        P(&Form::actionZoom_to_Selected, "Menu/focus_zoom.png"),
        P(&Form::actionShow_All_Patterns_in_Window, "Menu/zoom_extents_patterns.png"),
        P(&Form::actionHide_Pattern, "Menu/hide_pattern.png"),
        P(&Form::actionShow_All_Patterns, "Menu/show_all_patterns.png"),
        P(&Form::action_3D_Show_Pattern_Name, "Menu/show_pattern_names_3d.png"),
        P(&Form::actionShow_Pattern_Name, "Menu/show_pattern_name.png"),
        P(&Form::actionShow_Annotation, "Menu/show_annotation.png"),
        P(&Form::actionShow_Base_Line, "Menu/show_baseline.png"),
        P(&Form::action_ShowLineLength, "Menu/show_line_length.png"),
        P(&Form::action_ShowMesh, "Menu/show_mesh.png"),
        P(&Form::actionShow_PickedPoint, "Menu/show_picking_point.png"),
        P(&Form::actionShow_GrainLine, "Menu/show_grainline.png"),
        P(&Form::actionShow_SeamAllowance, "Menu/show_seam_allowance.png"),
        P(&Form::actionShow_Seam_Line_Length, "Menu/show_sewing_lengths.png"),
        P(&Form::actionShow_Seam_Line, "Menu/show_sewing.png"),
        P(&Form::actionHide_Seam_Line, "Menu/hide_sewing.png"),
        P(&Form::actionShow_All_Seam_Lines, "Menu/show_all_sewing.png"),
        P(&Form::actionHide_Avatar, "Menu/hide_avatar.png"),
        P(&Form::actionShow_All_Avatars, "Menu/show_all_avatars.png"),
        P(&Form::actionDouble_Sided_Rendering, "Menu/double_sided.png"),
        P(&Form::action_ShowAll3DPipings, "Menu/show_all_pipings.png"),
        P(&Form::actionFit_Map, "Menu/fit_map.png"),
        P(&Form::actionCartoon_Rendering, "Menu/sketch_filter.png"),
        P(&Form::action_ToolBarSimulation, "Menu/toolbar_simulation.png"),
        P(&Form::action_ToolBar3DPatternSelect, "Menu/toolbar_select.png"),
        P(&Form::action_ToolBarBasting, "Menu/toolbar_basting.png"),
        P(&Form::action_ToolBar3DCloth, "Menu/toolbar_arrangement.png"),
        P(&Form::action_ToolBarAvatar, "Menu/toolbar_motion.png"),
        P(&Form::action_ToolBarMeasure, "Menu/toolbar_measurement.png"),
        P(&Form::action_ToolBar3DFabric, "Menu/toolbar_texture_3d.png"),
        P(&Form::action_ToolBar3DPress, "Menu/toolbar_press.png"),
        P(&Form::action_ToolBar3DButton, "Menu/toolbar_button.png"),
        P(&Form::action_ToolBar3DPiping, "Menu/toolbar_piping.png"),
        P(&Form::action_ToolBar3DBaseLine, "Menu/toolbar_chalk.png"),
        P(&Form::action_ToolBarSketch, "Menu/toolbar_sketch.png"),
        P(&Form::action_ToolBarAvatarTape, "Menu/toolbar_avatar_tape.png"),
        P(&Form::action_ToolBar2DPatternEdit, "Menu/toolbar_pattern.png"),
        P(&Form::actionUV_Toolbar, "Menu/toolbar_uv.png"),
        P(&Form::action_Toolbar2D_SubLayer, "Menu/toolbar_sublayer.png"),
        P(&Form::action_ToolBar2DSeam, "Menu/toolbar_sewing.png"),
        P(&Form::action_ToolBar2D_SeamTaping, "Menu/toolbar_seam_taping.png"),
        P(&Form::action_ToolBar2DStitch, "Menu/toolbar_topstitch.png"),
        P(&Form::action_ToolBar2DFabric, "Menu/toolbar_texture_2d.png"),
        P(&Form::action_WindowCloth, "Menu/window_3d.png"),
        P(&Form::action_WindowPattern, "Menu/window_2d.png"),
        P(&Form::action_WindowHQRenderer, "Menu/window_renderer.png"),
        P(&Form::action_Window_Default_Layout, "view-restore"),
        P(&Form::action_ActivateSnapping, "snap-nodes-cusp"),
        P(&Form::action_ActivateGrid, "Menu/snap_to_grid.png"),
        P(&Form::actionSet_Simulation_Property, "Menu/simulation_properties.png"),
        P(&Form::actionStretching_Ratio_Display_Option, "Menu/stress_map_properties.png"),
        P(&Form::actionPattern_Editor_Property, "Menu/pattern_window_properties.png"),
        P(&Form::action_Screen_Coordinate_Gizmo, "Menu/gizmo_screen.png"),
        P(&Form::action_Local_Coordinate_Gizmo, "Menu/gizmo_local.png"),
        P(&Form::action_World_Coordinate_Gizmo, "Menu/gizmo_world.png"),
        P(&Form::actionNormal_Simulation, "Menu/simulation_normal.png"),
        P(&Form::actionComplete_Simulation, "Menu/simulation_complete.png"),
        P(&Form::actionPreference, "Menu/user_settings.png"),
        P(&Form::actionChinese, "Menu/language_zh.png"),
        P(&Form::actionJapanese, "Menu/language_ja.png"),
        P(&Form::actionKorean, "Menu/language_ko.png"),
        P(&Form::actionEnglish, "Menu/language_en.png"),
        P(&Form::actionSpanish, "Menu/language_es.png"),
        P(&Form::actionFrench, "Menu/language_fr.png"),
        P(&Form::actionItalian, "Menu/language_it.png"),
        P(&Form::actionPortuguese_Brazil, "Menu/language_pt.png"),
        P(&Form::actionRussian, "Menu/language_ru.png"),
        P(&Form::actionTurkish, "Menu/language_tr.png"),
        P(&Form::actionArabic, "Menu/language_ar.png"),
        P(&Form::actionTaiwan, "Menu/language_tw.png"),
        P(&Form::actionEnglish_Tutorial, "Menu/tutorial.png"),
        P(&Form::action_FAQ, "Menu/faq.png"),
        P(&Form::action_QA, "Menu/questions_and_answers.png"),
        P(&Form::actionWhat_s_New_in_VD, "help-whatsthis"),
        P(&Form::action_New_In_BRE3D, "help-whatsthis"),
        P(&Form::actionChinese_Manual, "Menu/manual_zh.png"),
        P(&Form::actionEnglish_Manual, "Menu/manual_en.png"),
        P(&Form::actionJapanese_Manual, "Menu/manual_ja.png"),
        P(&Form::actionKorean_Manual, "Menu/manual_ko.png"),
        P(&Form::actionLoad_Background_Texture, "ToolBar/toolbar_3d_background_image", "none,on,over,on"),
        P(&Form::actionEdit_Chalk_Shape, "ToolBar/toolbar_3d_chalk_edit", "none,on,over,on"),
        P(&Form::actionCreate_Chalk_Shape, "ToolBar/toolbar_3d_chalk", "none,on,over,on"),
        P(&Form::actionZoom_Extents_All_3D, "Menu/zoom_extents_3d.png"),
        P(&Form::actionRemove_All_Pins_on_Selected_Patterns, "Menu/delete_pins_on_patterns.png"),
        P(&Form::actionCreate_Pin, "Menu/create_pin.png"),
        P(&Form::action_DeletePiping, "Menu/delete_piping.png"),
        P(&Form::action_RefreshPiping, "Menu/refresh_pipings.png"),
        P(&Form::action_HidePiping, "Menu/hide_piping.png"),
        P(&Form::actionButton_Unlock, "Menu/unfasten_button.png"),
        P(&Form::actionActivate_Wind, "Menu/activate_wind.png"),
        P(&Form::actionSet_Wind_Property, "Menu/wind_properties.png"),
        P(&Form::actionDelete_Sketch, "Menu/delete_sketch.png"),
        P(&Form::actionDelete_Line_Sketch, "Menu/delete_sketch_line.png"),
        P(&Form::actionDelete_Point_Sketch, "Menu/delete_sketch_point.png"),
        P(&Form::actionDelete_Point, "Menu/delete_point.png"),
        P(&Form::action_xAxisPointSort, "Menu/align_to_x_axis.png"),
        P(&Form::action_yAxisPointSort, "Menu/align_to_y_axis.png"),
        P(&Form::actionDelete_Line, "Menu/delete_line.png"),
        P(&Form::action_SplitLine, "Menu/split_line.png"),
        P(&Form::action_Delete_SeamLine, "Menu/delete_sewing.png"),
        P(&Form::actionShow_Selected_Patterns_in_Window, "Menu/zoom_to_selected_patterns.png"),
        P(&Form::action_Convert_to_Hole, "Menu/convert_to_hole.png"),
        P(&Form::action_Convert_to_InternalShape, "Menu/convert_to_internal_shape.png"),
        P(&Form::actionDelete_Stitch_Line, "Menu/delete_topstitch.png"),
        P(&Form::actionDelete_Stitch_Lines, "Menu/delete_all_topstitches.png"),
        P(&Form::action_Delete_Seam_Taping, "Menu/delete_seam_taping.png"),
        P(&Form::actionSelectAll_Particle_Distance, "Menu/select_same_particle_distance.png"),
        P(&Form::actionSelectAll_Layer, "Menu/select_same_layer.png"),
        P(&Form::actionSelectAll_Fabric, "Menu/select_same_fabric.png"),
        P(&Form::actionSelectAllShape_Fold_Strength, "Menu/select_same_fold_strength.png"),
        P(&Form::actionSelectAllShape_Fold_Angle, "Menu/select_same_fold_angle.png"),
        P(&Form::actionSelectAllShape_Fold_Rendering, "Menu/select_same_fold_rendering.png"),
        P(&Form::actionSelectAllSeam_Fold_Strength, "Menu/select_same_sewing_fold_strength.png"),
        P(&Form::actionSelectAllSeam_Fold_Angle, "Menu/select_same_sewing_fold_angle.png"),
        P(&Form::actionSelectAll_Fold_Strength, "fold.svg"),
        P(&Form::actionSelectAll_Fold_Angle, "fold.svg"),
        P(&Form::actionSelectAll_Fold_Rendering, "view-preview"),
        P(&Form::actionBest_Simulation, "Menu/simulation_best.png"),
        P(&Form::actionScale_Gizmo, "transform-move"),
        P(&Form::actionLight0, "camera.svg"),
        P(&Form::actionLight1, "camera.svg"),
        P(&Form::actionLight2, "camera.svg"),
        P(&Form::actionLight3, "camera.svg"),
        P(&Form::actionRed_Color, "configure"),
        P(&Form::actionSeam_Line_Color, "draw-line"),
        P(&Form::action_Insert_Memo, "insert-text"),
        P(&Form::actionDefine_as_a_Preset_Button, "draw-circle"),
        P(&Form::action_FilePrint, "document-print"),
        P(&Form::action_FilePrintPreview, "document-print"),
        P(&Form::action_LoadAnimation, "avatar.svg"),
        P(&Form::action_FileSaveAnimation, "avatar.svg"),
        P(&Form::action_EditCut, "Menu/cut.png"),
        P(&Form::actionMaya_Cache_2009_Below, "document-import"),
        P(&Form::actionEnvironment, "document-open"),
        P(&Form::actionMorph_Target, "avatar.svg"),
        P(&Form::actionSTL, "document-import"),
        P(&Form::action_ImportTRZ, "document-import"),
        P(&Form::action_FileSaveToolbar, "Menu/save.png"),
        P(&Form::actionChange_Background_Color, "games-config-background"),
        P(&Form::actionKorean_Tutorial, "help-contents"),
        P(&Form::actionSwitching_Window, "window-new"),
        P(&Form::actionShow_Background_Texture, "games-config-background"),
        P(&Form::action_3D_Show_Memo, "insert-text"),
        P(&Form::actionActivate_Pattern, "pattern.svg"),
        P(&Form::actionSolidify_Selected_Patterns, "pattern.svg"),
        P(&Form::actionDraw_Cut_Line, "draw-line"),
        P(&Form::actionEdit_Cut_Line, "draw-line"),
        P(&Form::action_2D_Show_Memo, "insert-text"),
        P(&Form::actionShow_All_Connected_Seam_Lines, "seam.svg"),
        P(&Form::actionHide_All_Connected_Seam_Lines, "view-hidden"),
        P(&Form::actionDeactivate_All_Connected_Seam_Lines2D, "seam.svg"),
        P(&Form::actionActivate_All_Connected_Seam_Lines2D, "seam.svg"),
        P(&Form::actionDelete_Print_Overlay, "edit-delete"),
        P(&Form::actionCreate_Stitch_On_Selected_Shapes, "seam.svg"),
        P(&Form::action_Update_In_Render, "view-refresh"),
        P(&Form::action_Save_Image_In_Render, "image-x-generic"),
        P(&Form::action_ToolBar3DSeam, "seam.svg"),
        P(&Form::action_ToolBar3DPatternEdit, "pattern.svg"),
        P(&Form::action_ToolBarPatternDesign, "pattern.svg"),
        P(&Form::action_ToolBar3DPattern, "avatar.svg"),
        P(&Form::action_ToolBarSync, "configure-toolbars"),
        P(&Form::action_ToolBar2DLineEdit, "draw-line"),
        P(&Form::action_ToolBar2DPatternCreate, "pattern.svg"),
        P(&Form::action_ToolBar2DHem, "seam.svg"),
        P(&Form::action_ToolBarCapture, "configure-toolbars"),
        P(&Form::action_ToolBarAniSimulation, "document-import"),
        P(&Form::action_ToolBarAniShow, "document-import"),
        P(&Form::action_ToolBar3DTrim, "configure-toolbars"),
        P(&Form::action_Import, "document-import"),
        P(&Form::action_Export, "document-export"),
        P(&Form::action_ImportBVH, "document-import"),
        P(&Form::actionAnimation, "document-import"),
        P(&Form::action_Import_2DCAD_Menu, "document-import"),
        P(&Form::actionGerberOpen, "document-import"),
        P(&Form::actionLectraOpen, "document-import"),
        P(&Form::actionOptitexOpen, "document-import"),
        P(&Form::action_Impport_ADD_2DCAD_Menu, "document-import"),
        P(&Form::action_Import_Add_Gerber, "document-import"),
        P(&Form::action_Import_Add_Lectra, "document-import"),
        P(&Form::action_Import_Add_TRZ, "document-import"),
        P(&Form::action_Import_Add_Optitex, "document-import"),
        P(&Form::action_Import_Update_2D_CAD_Menu, "document-import"),
        P(&Form::action_Import_Update_DXF, "document-import"),
        P(&Form::action_Import_Update_Gerber, "document-import"),
        P(&Form::action_Import_Update_Lectra, "document-import"),
        P(&Form::action_Import_Update_TRZ, "document-import"),
        P(&Form::action_Import_Update_Optitex, "document-import"),
        P(&Form::action_SyncOption, "configure"),
        P(&Form::action_MovieRecord, "media-record"),
        P(&Form::actionActivate_All_Patterns_with_Seam_Lines, "draw-line"),
        P(&Form::actionShow_Line_Length, "draw-line"),
        P(&Form::actionAvatar_Sizing_Controller, "avatar.svg"),
        P(&Form::action_ModeChange, "configure"),
        P(&Form::actionRender_with_HQRender, "view-preview"),
        P(&Form::action_Change_To_Internal_Polygon, "draw-polygon"),
        P(&Form::actionDeactivate_All_Connected_Seam_Lines3D, "seam.svg"),
        P(&Form::actionActivate_Only_Shown_Seam_Lines, "draw-line"),
        P(&Form::actionActivate_All_Connected_Seam_Lines3D, "seam.svg"),
        P(&Form::actionFreeze_Pattern_Only, "pattern.svg"),
        P(&Form::actionFreeze_Pattern_with_Seam_Lines, "draw-line"),
        P(&Form::actionActivate_All_Seam_Line3D, "draw-line"),
        P(&Form::actionDelete_Texture_3D, "edit-delete"),
        P(&Form::action_AccFileMaker, "configure"),
        P(&Form::action_transformPattern_3D, "transform-move"),
        P(&Form::actionSet_Gizmo_Mode, "transform-move"),
        P(&Form::actionFree_Hem, "seam.svg"),
        P(&Form::actionDelete_Hem, "edit-delete"),
        P(&Form::actionFreeze_with_Seam_Lines, "draw-line"),
        P(&Form::actionUnFreeze_with_Seam_Lines, "draw-line"),
        P(&Form::actionLasso_Cut, "edit-cut"),
        P(&Form::actionDelete_Measure, "edit-delete"),
        P(&Form::actionCreate_Hem_On_Selected_Shapes, "seam.svg"),
        P(&Form::actionPoint_Selecting_Tool, "node-add"),
        P(&Form::actionPoint_Pinning_Tool, "node-add"),
        P(&Form::actionDe, "edit-delete"),
        P(&Form::action_Delete_Base_Line, "edit-delete"),
        P(&Form::actionSet_Grouping_Mode, "window-new"),
        P(&Form::actionSave_Group_Stitch, "seam.svg"),
        P(&Form::action_ShowGrainLine, "draw-line"),
        P(&Form::action_ShowGrainLine_2, "draw-line"),
        P(&Form::action_EditPlacementOnFabric, "fabric.svg"),
        P(&Form::actionCreate, "configure"),
        P(&Form::action_Spiral_Up, "draw-path"),
        P(&Form::action_Spiral_Down, "draw-path"),
        P(&Form::action_Spiral_Even, "draw-path"),
        P(&Form::action_ShowPipingLine, "draw-path"),
        P(&Form::actionRender_in_3D_Stereo, "view-preview"),
        P(&Form::actionSwitch_to_Edit_Tool, "edit-select"),
        P(&Form::menu_2DPattern_Create, "draw-polygon"),
        P(&Form::menu_2DPattern, "edit-select"),
        P(&Form::menuArrangement, "object-order-front"),
        P(&Form::menu_2DPattern_Rotate, "object-rotate-right"),
        P(&Form::menu_2DPattern_Lock, "object-locked"),
        P(&Form::menuTrace, "draw-freehand"),
        P(&Form::menuLanguage, "preferences-desktop-locale"),
        P(&Form::menuManual, "help-contents"),
        P(&Form::menuPlay_Speed, "Icon/1x.png"),
        P(&Form::menu_Animation_Play_Type, "media-playback-start"),
        P(&Form::menu_Materials_Fabric, "fabric.svg"),
        P(&Form::menu_Materials_Texture, "image-x-generic"),
        P(&Form::menu_Materials_Graphics, "insert-image"),
        P(&Form::menu_Materials_Topstitch, "ToolBar/toolbar_common_stitch_02nor_none.png"),
        P(&Form::menu_Materials_Piping, "draw-path"),
        P(&Form::menu_Materials_Button, "draw-circle"),
        P(&Form::menu_Materials_UV, "ToolBar/Toolbar_2D_UV_Edit_none.png"),
        P(&Form::menu_Display_Viewpoint, "camera.svg"),
        P(&Form::menu_Display_Avatar, "avatar.svg"),
        P(&Form::menu_Display_3DGarment, "garment.svg"),
        P(&Form::menu_Display_2DPattern, "pattern.svg"),
        P(&Form::menu_Display_Avatar_Rendering_Style, "IconIn3D/AVT_Group_01Texture_Normal.png"),
        P(&Form::menu_Display_Sewing, "seam.svg"),
        P(&Form::menu_Display_Materials, "ToolBar/toolbar_common_texture_03view_none.png"),
        P(&Form::menu_Display_3DGarment_Rendering_Style, "IconIn3D/CLT_Group_02Texture_Normal.png"),
        P(&Form::menu_Display_Filter, "Menu/sketch_filter.png"),
        P(&Form::menu_Display_2DToolbars, "Menu/toolbars_2d.png"),
        P(&Form::menu_Display_3DToolbars, "Menu/toolbars_3d.png"),
        P(&Form::menu_Display_Window, "window-new"),
        P(&Form::menu_Preferences_Simulation_Quality, "Menu/simulation_complete.png"),
        P(&Form::menu_Preferences_Gizmo, "transform-move"),
    };
    return pictures;
}

// An icon whose files each name their own mode and state.
struct IconFile
{
    // Below the resource root and with its extension, since the setup loop passes it to
    // ResourceFile as it stands.
    const char* file;
    // Qt asks for Active when the pointer is over the action's button or entry, and for Disabled
    // when the action is disabled.
    QIcon::Mode mode;
    // On is the face of a checked action, Off that of an unchecked one.
    QIcon::State state;
};
// Used where the fixed order of ReadIcon does not suffice. That order has no place for the
// Disabled mode, so an action with its own picture for that mode needs its files listed one by
// one.
struct SpelledOutIcon
{
    // The action must have been created from its ActionRow before this is applied, as the setup
    // loop sets the icon straight on the stored pointer.
    QAction* Form::*member;
    // The order carries no meaning here, in contrast to a suffix list, because each entry brings
    // its own mode and state.
    std::vector<IconFile> files;
};

// An action listed here has no icon in its ActionRow. If it had one, the icon built from this list
// would replace it, as this list is applied after the actions have been created.
const std::vector<SpelledOutIcon>& SpelledOutIcons()
{
    // The plain picture is given for Disabled twice, once for Off and once for On, so that a
    // disabled action looks the same whether or not it is checked. Without the Disabled entries Qt
    // would show a greyed version of a Normal picture. The stop picture also appears twice:
    // hovering a checked action leaves it unchanged.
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

// Turns a name from the tables into a resource path: "Menu/save.png" gives
// ":/VeliraRuzivodi/Resources/Menu/save.png". It does not check that the file exists.
QString ResourceFile(const QString& name)
{
    // The root is wrapped as a Latin-1 string so that adding it to a QString makes a new QString;
    // adding to the raw pointer would depend on the implicit conversions from char* that Qt lets a
    // project turn off.
    return QLatin1String(kResourceRoot) + name;
}

// Declared ahead because AddedIcon uses it, while its definition follows after ReadIcon, which it
// calls in turn.
QIcon MakeIcon(const char* icon, const char* suffixes);

// Picks one of three sources by the form of the name. The tests run in a fixed order: first
// ".svg", then a suffix list or ".png", and what is left counts as a theme name. Suffixes given
// with an ".svg" name would be ignored, because that branch returns before they are looked at.
QIcon AddedIcon(const AddedPicture& picture)
{
    // Wraps the literal without copying it. The literals live as long as the program, so the view
    // stays valid; it is converted to a QString where the cache or the path needs one.
    const QLatin1String name(picture.name);
    // The comparison is case-sensitive, so the ending has to be in lower case as the tables write
    // it. These drawings lie under a resource path of their own and not under kResourceRoot, which
    // is why they do not go through ResourceFile.
    if (name.endsWith(QLatin1String(".svg"))) {
        // Read once per program, as the form's other pictures (MakeIcon).
        static QHash<QString, QIcon> read;
        // Several rows share one drawing. "seam.svg" and "pattern.svg", for example, each serve a
        // number of actions, so after the first of them the rest are answered from the hash.
        auto found = read.constFind(name);
        // On a miss the iterator is replaced by the one insert returns. That matters because
        // inserting may rearrange the hash, after which an iterator obtained earlier must not be
        // used.
        if (found == read.constEnd())
            found = read.insert(name, QIcon(QStringLiteral(":/velira/icons/") + name));
        // Returns by value. QIcon is implicitly shared, so this copies a handle and not the
        // picture, and the caller's copy stays good when the hash later grows.
        return *found;
    }
    // The suffix test has to be here as well as the ending test, since the name of a set has no
    // extension. "ToolBar/toolbar_3d_capture" with "none,on,over,on" would otherwise be taken for
    // a theme icon. Both forms go to MakeIcon, which tells them apart by whether suffixes is null.
    if (picture.suffixes != nullptr || name.endsWith(QLatin1String(".png")))
        return MakeIcon(picture.name, picture.suffixes);
    // Reached by names such as "edit-delete" or "list-add". Nothing is stored in the two hashes
    // for them, so this call is made again for each such row and each window.
    return Velira::VLIcons::FromTheme(picture.name);
}

// Does the actual building, without any cache; MakeIcon is the way in for the rest of the code.
// With null suffixes icon is one file name, otherwise it is the stem of up to six names.
QIcon ReadIcon(const char* icon, const char* suffixes)
{
    // Starts as a null icon. addFile gives it content, and addFile returns nothing, so a missing
    // file is not reported here. It shows up later as an icon that draws no picture, which is what
    // setupUi tests for.
    QIcon result;
    // Null and an empty list are different things here: only null selects the single-file form,
    // while an empty string would go on to the set below.
    if (suffixes == nullptr) {
        // The empty QSize leaves the size to the file itself. With just a Normal Off face, QIcon
        // uses this picture for the other modes and states too, and the style greys it for a
        // disabled action.
        result.addFile(ResourceFile(QLatin1String(icon)), QSize(), QIcon::Normal, QIcon::Off);
        // Leaves before the name is extended, because a single file already carries its extension.
        return result;
    }
    // The position in this array is what gives a position in a suffix list its meaning, so
    // changing the order would reassign the pictures of each set in both tables. Disabled has no
    // place in it; Qt derives that face from the Normal one.
    static const std::pair<QIcon::Mode, QIcon::State> kOrder[] = {
        {QIcon::Normal, QIcon::Off}, {QIcon::Normal, QIcon::On},    {QIcon::Active, QIcon::Off},
        {QIcon::Active, QIcon::On},  {QIcon::Selected, QIcon::Off}, {QIcon::Selected, QIcon::On}};
    // Splits at each comma and does not trim, so a space after a comma would become part of the
    // file name. The endings are case-sensitive too: the sets under IconIn3D use "Off,On", those
    // under ToolBar "none,on".
    const QStringList endings = QString::fromLatin1(suffixes).split(QLatin1Char(','));
    // Stops at the shorter of the two lists: fewer endings leave the later faces unset, and
    // endings beyond the sixth are ignored. For "ToolBar/toolbar_3d_press" with
    // "none,on,over,onover", i = 0 adds toolbar_3d_press_none.png as Normal Off, 1 adds _on as
    // Normal On, 2 adds _over as Active Off and 3 adds _onover as Active On. Both parts go in
    // through one arg call, so a percent sign in the stem would not be taken for a placeholder.
    for (qsizetype i = 0; i < endings.size() && i < qsizetype(std::size(kOrder)); ++i)
        result.addFile(ResourceFile(QStringLiteral("%1_%2.png").arg(QLatin1String(icon), endings[i])), QSize(),
                       kOrder[i].first, kOrder[i].second);
    // If none of the files could be read, the icon comes back all the same and simply draws
    // nothing. The caller decides what to do about that.
    return result;
}

// The form's icons, each read once per program: QIcon reads and decodes every file it is given, and
// each new main window asks for the same pictures again. The icons are shared copies, which an
// action that sets another icon replaces rather than changes.
QIcon MakeIcon(const char* icon, const char* suffixes)
{
    // Nothing removes entries, so the hash grows only up to the number of different pictures the
    // tables name. An icon whose files gave no picture is kept too and is not tried again. The
    // hash has no lock: it relies on being used from the GUI thread, where QIcon and the widgets
    // belong anyway.
    static QHash<QString, QIcon> read;
    // Both parts belong in the key, because the same stem with another list of endings is another
    // icon. The bar keeps the two parts apart. The Simulate row gives
    // "ToolBar/toolbar_3d_simul|none,on,over,onover"; a null list takes part as an empty one,
    // since a null pointer is not passed on as text.
    const QString key = QLatin1String(icon) + QLatin1Char('|') + QLatin1String(suffixes != nullptr ? suffixes : "");
    // Finds more than just repeats from an earlier window. action_PatternEdit and
    // actionEdit_Pattern_in_3D name the same stem and endings, so within one setup the second of
    // them is already answered from here.
    auto found = read.constFind(key);
    // ReadIcon runs only on a miss. The iterator returned by insert is used from then on, because
    // the hash may have been rearranged.
    if (found == read.constEnd())
        found = read.insert(key, ReadIcon(icon, suffixes));
    // Hands out a shared copy by value, which remains valid when later insertions move the entries
    // of the hash.
    return *found;
}

// Changes only the properties whose flag is set and leaves the others at Qt's defaults. It is
// meant for a new action: a flag that is missing does not undo anything, so the function cannot be
// used to switch an existing action back.
void ApplyFlags(QAction* action, unsigned flags)
{
    // Must come before the Checked test, since Qt lets only checkable actions be checked.
    if (flags & Checkable)
        action->setCheckable(true);
    // Checking an action emits toggled, but setupUi connects slots by name as its last step, so
    // this starting state does not run a handler connected there.
    if (flags & Checked)
        action->setChecked(true);
    // Disables the action itself, so each menu entry and tool button that shows it is greyed
    // together.
    if (flags & Disabled)
        action->setEnabled(false);
    // Works on the action too, so one call covers each place where it is shown.
    if (flags & Invisible)
        action->setVisible(false);
    // Sets the choice explicitly on this action, so it no longer follows the setting for the whole
    // program about icons in menus.
    if (flags & NoIconInMenu)
        action->setIconVisibleInMenu(false);
    // The two rows with this flag, action_MotionStart and actionAnimation_Play, name no key of
    // their own, so the context takes effect once a key is assigned to them. It can be set in
    // advance because Qt keeps context and key as separate properties.
    if (flags & ShortcutWidget)
        action->setShortcutContext(Qt::WidgetShortcut);
    // Tested after ShortcutWidget, so if a row had both flags, this one would hold.
    if (flags & ShortcutApplication)
        action->setShortcutContext(Qt::ApplicationShortcut);
    // Auto-repeat concerns the keyboard only; mouse clicks are not affected by it.
    if (flags & NoAutoRepeat)
        action->setAutoRepeat(false);
    // One row uses this, actionShow_Base_Line. The flag changes how the entry's text is drawn and
    // has nothing to do with its icon.
    if (flags & Antialiased) {
        // A default-constructed QFont stands for the application's font, so family and size are
        // not fixed here.
        QFont font;
        // Kerning is normally on already. Setting it explicitly marks the property as chosen, so
        // that it is kept when Qt combines this font with the one of the menu.
        font.setKerning(true);
        // A preference, not a guarantee: Qt antialiases where the platform can do it for this
        // font.
        font.setStyleStrategy(QFont::PreferAntialias);
        // QAction keeps its own copy of the font, so the local object may go out of scope here.
        action->setFont(font);
    }
}

// The actions that show the very icon object of another: one tool of the 2D and the 3D window.
const std::pair<QAction * Form::*, QAction * Form::*> kSharedIcons[] = {
    {&Form::actionEdit_Texture_3D, &Form::action_EditTexture},
    {&Form::actionCreate_Print_Overlay_3D, &Form::action_InsertPrintTexture},
};

// One menu: member and object name, the menu that holds it (none: the menu bar) and its title.
struct MenuRow
{
    // Filled in by setupUi when it creates the menu. The later tables refer to menus through the
    // same member pointers.
    QMenu* Form::*member;
    // The object name, made from the member's name by MENU, so it matches the member exactly.
    const char* name;
    // Read through the form while the menus are still being created, so a parent's row must stand
    // before those of its children: menu_2DPattern comes before menuArrangement. It decides which
    // widget owns the menu, not where the menu appears; for that, the menu also needs an entry in
    // Entries or a place in kMenuBar.
    QMenu* Form::*parent;
    // Source text, translated in retranslateUi along with the captions of the actions. Until then
    // the menu has no title.
    const char* title;
};

// Uses the member for both pointer and name, as ACTION does. The parent is written out in full,
// because it may be nullptr: MENU(menu_Edit, nullptr, T("Edit")) gives the pointer, "menu_Edit",
// null and "Edit", which puts the menu under the menu bar.
#define MENU(member, parent, title)                                                                                    \
    MenuRow                                                                                                            \
    {                                                                                                                  \
        &Form::member, #member, parent, title                                                                          \
    }

// Every menu in member order; the form's two file menus also carry the "open" picture.
// The menus' texts, in the form's translation context as the actions' texts are.
struct MenuTexts
{
    // Ends with private access like any use of this macro, hence the public label that follows it.
    Q_DECLARE_TR_FUNCTIONS(VeliraRuzivodiClass)
public:
    // A static function, so the table can be read without an object of this struct. The struct
    // exists for the translation context alone and has no state.
    static const std::vector<MenuRow>& MenuRows();
};

// Read by setupUi to create the menus and by retranslateUi to set their titles. Here the row order
// is a real condition, since children look up their parents while the rows are walked. A menu that
// is missing from this table would have no object when Entries or kMenuBar asks for it.
const std::vector<MenuRow>& MenuTexts::MenuRows()
{
    // The fourteen rows with a null parent are the same menus as in kMenuBar. A new top-level menu
    // needs both: the row creates it, the array shows it. The order of the bar comes from the
    // array, which is why Settings and Help can stand in the middle here.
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
        MENU(menu_2DPattern_Create, &Form::menu_2D, T("Create")),
        MENU(menu_2DPattern, &Form::menu_2D, T("Edit")),
        MENU(menuArrangement, &Form::menu_2DPattern, T("Arrangement")),
        MENU(menu_2DPattern_Rotate, &Form::menu_2DPattern, T("Rotate")),
        MENU(menu_2DPattern_Lock, &Form::menu_2D, T("Lock")),
        MENU(menuTrace, &Form::menu_2D, T("Trace")),
        MENU(menu_Setting, nullptr, T("Settings")),
        MENU(menuLanguage, &Form::menu_Setting, T("Language")),
        MENU(menu_Help, nullptr, T("Help")),
        MENU(menuManual, &Form::menu_Help, T("Manual")),
        MENU(menuAnimation, nullptr, T("Animation")),
        MENU(menuPlay_Speed, &Form::menuAnimation, T("Play Speed")),
        MENU(menu_Animation_Play_Type, &Form::menuAnimation, T("Play Type")),
        MENU(menuSketch, nullptr, T("Comment")),
        MENU(menu_Sewing, nullptr, T("Sewing")),
        MENU(menuMaterials, nullptr, T("Materials")),
        MENU(menu_Materials_Fabric, &Form::menuMaterials, T("Fabric")),
        MENU(menu_Materials_Texture, &Form::menuMaterials, T("Texture")),
        MENU(menu_Materials_Graphics, &Form::menuMaterials, T("Graphics")),
        MENU(menu_Materials_Topstitch, &Form::menuMaterials, T("Topstitch")),
        MENU(menu_Materials_Piping, &Form::menuMaterials, T("Piping")),
        MENU(menu_Materials_Button, &Form::menuMaterials, T("Button")),
        MENU(menu_Materials_UV, &Form::menuMaterials, T("UV")),
        MENU(menuDisplay, nullptr, T("Display")),
        MENU(menu_Display_Viewpoint, &Form::menuDisplay, T("Viewpoint")),
        MENU(menu_Display_Avatar, &Form::menuDisplay, T("Avatar")),
        MENU(menu_Display_3DGarment, &Form::menuDisplay, T("3D Garment")),
        MENU(menu_Display_2DPattern, &Form::menuDisplay, T("2D Pattern")),
        MENU(menu_Display_Avatar_Rendering_Style, &Form::menuDisplay, T("Avatar Rendering Style")),
        MENU(menu_Display_Sewing, &Form::menuDisplay, T("Sewing")),
        MENU(menu_Display_Materials, &Form::menuDisplay, T("Materials")),
        MENU(menu_Display_3DGarment_Rendering_Style, &Form::menuDisplay, T("3D Garment Rendering Style")),
        MENU(menu_Display_Filter, &Form::menuDisplay, T("Filter")),
        MENU(menu_Display_2DToolbars, &Form::menuDisplay, T("2D Toolbars")),
        MENU(menu_Display_3DToolbars, &Form::menuDisplay, T("3D Toolbars")),
        MENU(menu_Display_Window, &Form::menuDisplay, T("Windows")),
        MENU(menuPreferences, nullptr, T("Preferences")),
        MENU(menu_Preferences_Simulation_Quality, &Form::menuPreferences, T("Simulation Quality")),
        MENU(menu_Preferences_Gizmo, &Form::menuPreferences, T("Gizmo")),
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
    // Tested first when a menu is filled. The default of null, together with a null menu, is what
    // makes an entry a separator.
    QAction* Form::*action = nullptr;
    // Looked at only if action is null, so an entry with both set would be added as an action.
    QMenu* Form::*menu = nullptr;
};
// Keeps the long lists below readable and makes sure that the other field is null. Its parameter
// type rejects a menu pointer at compile time.
Entry A(QAction* Form::*action)
{
    // Fills action and leaves menu null explicitly, so the entry cannot be taken for a submenu.
    return {action, nullptr};
}
// The counterpart for submenus. The menu it names must have a row in MenuRows, because filling a
// list uses the object that this row created.
Entry M(QMenu* Form::*menu)
{
    // With action null, the filling loop goes on to its second test and adds the submenu.
    return {nullptr, menu};
}
// Both fields keep their null defaults. The lists hold copies of it, and the filling loop creates
// a new separator for each one.
const Entry kSeparator{};

// Pairs a menu with its contents. Keeping this apart from MenuRow means that a menu can refer to
// submenus and actions in any order, as by the time the lists are read all of the objects exist.
struct MenuEntries
{
    // The menu to be filled. One list per menu is expected; a second list for the same menu would
    // be appended after the first.
    QMenu* Form::*menu;
    // Shown from top to bottom. An action may stand in more than one list: actionShow_UVGuide is
    // in both the 2D Pattern and the Materials menu under Display. These are two entries of one
    // action, so checking it in one place checks it in the other.
    std::vector<Entry> entries;
};

// The entries of every filled menu, in order.
const std::vector<MenuEntries>& Entries()
{
    // The order of the lists does not matter, only the order inside each. menuRecent is an entry
    // of the File menu but has no list of its own, so it starts out empty. Some lists end in a
    // separator or have two in a row; QMenu by default folds neighbouring separators into one and
    // does not draw one at the end. Actions that occur in no list are created all the same and can
    // be placed elsewhere.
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
        {&Form::menuAvatar_Tape,
         {A(&Form::action_Edit_Avatar_Tape), A(&Form::action_Linear_Avatar_Tape), A(&Form::action_Circum_Avatar_Tape),
          A(&Form::action_Update_Avatar_Tape), kSeparator, A(&Form::actionAdd_Line_Pin)}},
        {&Form::menuMeasure,
         {A(&Form::actionEdit_Measure_Line), A(&Form::actionBasic_Tape_Measure), A(&Form::actionSurface_Tape_Measure),
          A(&Form::actionBasic_Height_Measure), A(&Form::actionBasic_Circumference_Measure),
          A(&Form::actionSurface_Circumference_Measure)}},
        {&Form::menu_2D,
         {M(&Form::menu_2DPattern), A(&Form::action_EditGrainLine), M(&Form::menu_2DPattern_Create),
          M(&Form::menuTrace), M(&Form::menu_2DPattern_Lock), A(&Form::actionSet_Sublayer),
          A(&Form::actionRefresh_Pattern)}},
        {&Form::menu_2DPattern,
         {A(&Form::action_PatternEdit),
          A(&Form::action_TransformShape),
          kSeparator,
          A(&Form::action_ChangeToCurve),
          A(&Form::action_Edit_Curve_Point),
          A(&Form::action_PointAdd),
          A(&Form::action_Edit_Round_Corner),
          kSeparator,
          A(&Form::action_Convert_to_Curve_Point),
          A(&Form::action_Convert_to_Segment_Point),
          kSeparator,
          A(&Form::action_Copy_As_Internal_Polygon_With_Offset),
          kSeparator,
          A(&Form::action_FlipMirror),
          A(&Form::action_EditMirrorPaste),
          A(&Form::action_Copy_As_Pattern),
          A(&Form::action_Copy_As_Internal_Polygon),
          A(&Form::actionLayer_Pattern_Cloning),
          A(&Form::actionCutPattern2D),
          A(&Form::actionCutAndSewPattern2D),
          kSeparator,
          A(&Form::action_SymmetricMerge),
          A(&Form::action_RemoveSymmetry),
          A(&Form::action_EditSymmetricPaste),
          kSeparator,
          A(&Form::action_ReflectLR),
          A(&Form::action_ReflectUD),
          M(&Form::menu_2DPattern_Rotate),
          kSeparator,
          M(&Form::menuArrangement),
          kSeparator,
          A(&Form::action_Delete_All_Base_Lines)}},
        {&Form::menu_2DPattern_Create,
         {A(&Form::action_PatternCreate), A(&Form::action_CreateRectanglePattern),
          A(&Form::actionCreate_Circle_Pattern), A(&Form::action_CreateInnerPolygon),
          A(&Form::action_CreateInnerRectangle), A(&Form::actionCreate_Inner_Circle), A(&Form::action_CreateDart)}},
        {&Form::menuTrace,
         {A(&Form::action_Trace_Shape), kSeparator, A(&Form::actionCreate_Trace_Pattern),
          A(&Form::actionCreate_Trace_Inner_Shape)}},
        {&Form::menu_2DPattern_Lock, {A(&Form::action_PatternLock), A(&Form::action_InnerShapeLock)}},
        {&Form::menu_2DPattern_Rotate,
         {A(&Form::actionTurn_Right_in_45), A(&Form::actionTurn_Right_in_90), A(&Form::actionTurn_Left_in_45),
          A(&Form::actionTurn_Left_in_90)}},
        {&Form::menuArrangement,
         {A(&Form::action_Bring_Forward), A(&Form::action_Bring_To_Front), A(&Form::action_Send_Backward),
          A(&Form::action_Send_To_Back)}},
        {&Form::menu_Sewing,
         {A(&Form::action_SeamModify),
          A(&Form::actionSegment_Sewing),
          A(&Form::actionFree_Sewing),
          A(&Form::action1_to_N_Segment_Sewing),
          A(&Form::action1_to_N_Free_Sewing),
          A(&Form::actionCheck_Sewing_Length),
          kSeparator,
          A(&Form::action_Reverse_SeamLine),
          A(&Form::actionActivate_Seam_Line),
          A(&Form::actionDeactivate_Seam_Line),
          A(&Form::actionActivate_All_Seam_Line2D),
          kSeparator,
          A(&Form::actionEdit_Basting),
          A(&Form::actionTack),
          A(&Form::actionTack_on_Avatar),
          kSeparator,
          A(&Form::actionAdd_Point_Split_Line_On_Start_Point),
          A(&Form::actionAdd_Point_Split_Line_On_End_Point),
          kSeparator,
          A(&Form::actionAssign_To_New_TopStitchStyle)}},
        {&Form::menuSketch,
         {A(&Form::actionFree_Pen), A(&Form::actionPoly_Pen), A(&Form::actionComment), A(&Form::action_SketchEdit)}},
        {&Form::menuMaterials,
         {M(&Form::menu_Materials_Fabric), M(&Form::menu_Materials_Texture), M(&Form::menu_Materials_Graphics),
          M(&Form::menu_Materials_Button), M(&Form::menu_Materials_Piping), A(&Form::action_Edit_Seam_Taping),
          M(&Form::menu_Materials_Topstitch), M(&Form::menu_Materials_UV)}},
        {&Form::menu_Materials_Fabric, {A(&Form::actionReset_Fabric), A(&Form::actionAssign_To_New_Fabric)}},
        {&Form::menu_Materials_Texture,
         {A(&Form::action_EditTexture), A(&Form::actionEdit_Texture_3D), A(&Form::actionTexture_Snapshot_2D),
          A(&Form::actionDelete_Texture), kSeparator, A(&Form::action_Flip_Texture_Horizontally),
          A(&Form::action_Flip_Texture_Vertically), kSeparator, A(&Form::actionRefresh_Textures)}},
        {&Form::menu_Materials_Graphics,
         {A(&Form::action_InsertPrintTexture), A(&Form::actionCreate_Print_Overlay_3D),
          A(&Form::action_DuplicateToSymmetricPattern)}},
        {&Form::menu_Materials_Button,
         {A(&Form::actionEdit_Button_Button_Hole), A(&Form::actionCreate_Button), A(&Form::actionCreate_ButtonHole),
          A(&Form::actionButton_Lock)}},
        {&Form::menu_Materials_Piping, {A(&Form::action_EditPiping_3D), A(&Form::actionCreate_Piping_3D)}},
        {&Form::menu_Materials_Topstitch,
         {A(&Form::actionEdit_Stitch), A(&Form::actionSegment_Stitching), A(&Form::actionFree_Stitching)}},
        {&Form::menu_Materials_UV, {A(&Form::actionEdit_UV)}},
        {&Form::menuAnimation,
         {A(&Form::action_RecordAnimation), A(&Form::actionAnimation_Play), A(&Form::actionGo_to_Start),
          A(&Form::actionGo_to_End), A(&Form::actionRepeat), M(&Form::menuPlay_Speed),
          M(&Form::menu_Animation_Play_Type)}},
        {&Form::menuPlay_Speed,
         {A(&Form::action_QuarterTime), A(&Form::action_harfTime), A(&Form::action_normalTime), A(&Form::action_2Times),
          A(&Form::action_4Times), A(&Form::action_8Times)}},
        {&Form::menu_Animation_Play_Type,
         {A(&Form::action_PlayType_Frame_Stepping), A(&Form::action_PlayType_Real_Time)}},
        {&Form::menuRender, {A(&Form::action_Render)}},
        {&Form::menuDisplay,
         {M(&Form::menu_Display_Viewpoint),
          M(&Form::menu_Display_3DGarment),
          M(&Form::menu_Display_2DPattern),
          M(&Form::menu_Display_Sewing),
          M(&Form::menu_Display_Avatar),
          M(&Form::menu_Display_Materials),
          kSeparator,
          M(&Form::menu_Display_Avatar_Rendering_Style),
          M(&Form::menu_Display_3DGarment_Rendering_Style),
          kSeparator,
          A(&Form::action_Format_Background),
          kSeparator,
          A(&Form::action_Show_3D_Grid),
          A(&Form::action_ViewGrid),
          A(&Form::action_ShowShadow),
          A(&Form::actionShow_PrintLayout_Grid),
          A(&Form::actionShow_Light),
          A(&Form::actionShow_Wind),
          A(&Form::actionShow_Camera),
          A(&Form::actionShow_Frame_Rate),
          A(&Form::actionShow_3D_Cloth_Window_Size),
          kSeparator,
          M(&Form::menu_Display_Filter),
          kSeparator,
          M(&Form::menu_Display_3DToolbars),
          M(&Form::menu_Display_2DToolbars),
          M(&Form::menu_Display_Window)}},
        {&Form::menu_Display_Viewpoint,
         {A(&Form::action_CamFront), A(&Form::action_CamBack), A(&Form::action_CamLeft), A(&Form::action_CamRight),
          A(&Form::actionCam_Top), A(&Form::actionCam_Bottom), A(&Form::actionFront_Right), kSeparator,
          A(&Form::action1_1_Screen), kSeparator, A(&Form::actionZoom_to_Selected),
          A(&Form::actionShow_All_Patterns_in_Window)}},
        {&Form::menu_Display_3DGarment,
         {A(&Form::actionHide_Pattern), A(&Form::actionShow_All_Patterns), kSeparator, A(&Form::action_ShowCloth),
          A(&Form::action_ShowContactPoint), A(&Form::action_ShowClothFixedPoint),
          A(&Form::action_3D_Show_Pattern_Name), A(&Form::actionShow_Internal_Lines), A(&Form::actionShow_Bond_Skive),
          A(&Form::action_Show_BasePolyLine)}},
        {&Form::menu_Display_2DPattern,
         {A(&Form::actionShow_Pattern_Name), A(&Form::actionShow_Annotation), A(&Form::actionShow_Base_Line),
          A(&Form::action_ShowLineLength), A(&Form::action_ShowMesh), A(&Form::actionShow_PickedPoint),
          A(&Form::actionShow_GrainLine), A(&Form::actionShow_SeamAllowance), A(&Form::actionShow_UVGuide)}},
        {&Form::menu_Display_Sewing,
         {A(&Form::action_Show2DSeamLine), A(&Form::actionShow_Seam_Line_Length), A(&Form::actionShow_Seam_Line),
          A(&Form::actionHide_Seam_Line), A(&Form::actionShow_All_Seam_Lines), kSeparator,
          A(&Form::action_ShowClothSeamLine), A(&Form::actionShow_Seam_Spring)}},
        {&Form::menu_Display_Avatar,
         {A(&Form::actionHide_Avatar), A(&Form::actionShow_All_Avatars), kSeparator, A(&Form::action_AvatarHide),
          A(&Form::action_ShowArrangement), A(&Form::action_ShowPan), A(&Form::actionX_Ray),
          A(&Form::actionShow_Measure), A(&Form::action_Show_Avatar_Tape)}},
        {&Form::menu_Display_Materials,
         {A(&Form::action_ShowPatternTexture), A(&Form::actionShow_Stitch_Lines),
          A(&Form::actionDouble_Sided_Rendering), A(&Form::action_ShowButton), A(&Form::action_ShowAllPiping),
          A(&Form::action_ShowAll3DPipings), A(&Form::actionShow_UVGuide)}},
        {&Form::menu_Display_Avatar_Rendering_Style,
         {A(&Form::action_AvatarFill), A(&Form::action_AvatarOnlyFill), A(&Form::action_AvatarWireFrame)}},
        {&Form::menu_Display_3DGarment_Rendering_Style,
         {A(&Form::action_ClothThick), A(&Form::action_ClothTexture), A(&Form::action_ClothFill),
          A(&Form::actionTransparent_Surface), A(&Form::action_ClothWireFrame), A(&Form::action_ClothPressure),
          A(&Form::actionStrain_Map), A(&Form::actionFit_Map)}},
        {&Form::menu_Display_Filter, {A(&Form::actionCartoon_Rendering)}},
        {&Form::menu_Display_3DToolbars,
         {A(&Form::action_ToolBarSimulation), A(&Form::action_ToolBar3DPatternSelect), A(&Form::action_ToolBarBasting),
          A(&Form::action_ToolBar3DCloth), A(&Form::action_ToolBarAvatar), A(&Form::action_ToolBarMeasure),
          A(&Form::action_ToolBar3DFabric), A(&Form::action_ToolBar3DPress), A(&Form::action_ToolBar3DButton),
          A(&Form::action_ToolBar3DPiping), A(&Form::action_ToolBar3DBaseLine), A(&Form::action_ToolBarSketch),
          A(&Form::action_ToolBarAvatarTape)}},
        {&Form::menu_Display_2DToolbars,
         {A(&Form::action_ToolBar2DPatternEdit), A(&Form::actionUV_Toolbar), A(&Form::action_Toolbar2D_SubLayer),
          A(&Form::action_ToolBar2DSeam), A(&Form::action_ToolBar2D_SeamTaping), A(&Form::action_ToolBar2DStitch),
          A(&Form::action_ToolBar2DFabric)}},
        {&Form::menu_Display_Window,
         {A(&Form::action_WindowCloth), A(&Form::action_WindowPattern), A(&Form::action_WindowHQRenderer), kSeparator,
          kSeparator, A(&Form::action_Window_Default_Layout)}},
        {&Form::menuPreferences,
         {M(&Form::menu_Preferences_Gizmo), A(&Form::action_3D_Grid_Brightness), A(&Form::action_ActivateSnapping),
          A(&Form::action_ActivateGrid), M(&Form::menu_Preferences_Simulation_Quality),
          A(&Form::actionSet_Simulation_Property), kSeparator, A(&Form::actionStretching_Ratio_Display_Option),
          kSeparator, A(&Form::actionPattern_Editor_Property)}},
        {&Form::menu_Preferences_Gizmo,
         {A(&Form::action_Screen_Coordinate_Gizmo), A(&Form::action_Local_Coordinate_Gizmo),
          A(&Form::action_World_Coordinate_Gizmo)}},
        {&Form::menu_Preferences_Simulation_Quality,
         {A(&Form::actionNormal_Simulation), A(&Form::actionComplete_Simulation)}},
        {&Form::menu_Setting, {M(&Form::menuLanguage), A(&Form::actionPreference)}},
        {&Form::menuLanguage,
         {A(&Form::actionChinese), A(&Form::actionJapanese), A(&Form::actionKorean), A(&Form::actionEnglish),
          A(&Form::actionSpanish), A(&Form::actionFrench), A(&Form::actionItalian), A(&Form::actionPortuguese_Brazil),
          A(&Form::actionRussian), A(&Form::actionTurkish), A(&Form::actionArabic), A(&Form::actionTaiwan)}},
        {&Form::menu_Help,
         {M(&Form::menuManual), A(&Form::actionEnglish_Tutorial), kSeparator, A(&Form::action_FAQ), A(&Form::action_QA),
          A(&Form::actionWhat_s_New_in_VD), A(&Form::action_New_In_BRE3D), kSeparator, A(&Form::action_AppAbout)}},
        {&Form::menuManual,
         {A(&Form::actionChinese_Manual), A(&Form::actionEnglish_Manual), A(&Form::actionJapanese_Manual),
          A(&Form::actionKorean_Manual)}},
    };
    return menus;
}

// Looks a text up in the form's context and returns the source text unchanged when no installed
// translator knows it. The text has to come from a literal marked with T, or lupdate will not have
// collected it.
QString Translate(const char* text)
{
    // Passes no disambiguation, so equal source texts share one translation whatever they are used
    // for. "2" is both the shortcut of action_CamFront and the caption of actionLight2, and
    // "Pattern" is the caption of several actions; translating such a text changes all of its
    // uses.
    return QCoreApplication::translate(kContext, text);
}

} // namespace

// Creates everything as children of the window and stores plain pointers in the form, so the
// window owns the objects and the form must not use them after the window is gone. It is meant to
// run once per window: a second run would create a second set of actions and menus and overwrite
// the pointers to the first.
void VeliraRuzivodiClass::setupUi(QMainWindow* window)
{
    // Has to come before the first icon is read. Without the registration the resource paths would
    // find no files, and MakeIcon would keep the resulting blank icons for the rest of the
    // program.
    InitFormIconResources();
    // A name the caller has already given is kept. The name matters to code that looks the window
    // up or styles it by name, so it is filled in only where there is none.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VeliraRuzivodiClass"));
    // A starting size only. The window stays resizable, and a geometry restored later by the
    // caller takes its place.
    window->resize(1072, 797);
    // Without tracking, Qt sends the window mouse move events only while a button is held down.
    // This applies to the window itself; child widgets have their own setting.
    window->setMouseTracking(true);
    // Lets the window take the keyboard focus by the Tab key as well as by a click, so key events
    // can arrive at it when no child widget has the focus.
    window->setFocusPolicy(Qt::StrongFocus);
    // Tool bars of the window follow this style. The text beside the picture is the action's icon
    // text, which is either iconText from the row or what Qt derives from the caption.
    window->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Allows a dock area to be split both ways. This is the same setting as AllowNestedDocks in
    // the options that follow.
    window->setDockNestingEnabled(true);
    // Replaces the whole set of dock options and does not add to it. AllowNestedDocks must
    // therefore be listed here, or this call would undo the nesting enabled just before. Options
    // left out, such as forced tabs, are off afterwards.
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);

    // The first pass over the table creates the objects; captions, tips and keys are left for
    // retranslateUi. This has to finish before the later steps, as icons, menus and texts all
    // reach their actions through the members filled here.
    for (const ActionRow& row : FormTexts::ActionRows()) {
        // The window becomes the parent and deletes the action along with itself. Being a child is
        // not the same as being added to the widget: the action appears nowhere and its key does
        // nothing until a menu or tool bar takes it in.
        auto* action = new QAction(window);
        // Needed by connectSlotsByName at the end, which goes through the children by their object
        // names.
        action->setObjectName(QLatin1String(row.name));
        // Applied while nothing is connected or shown yet, so the starting states do not trigger
        // any reaction.
        ApplyFlags(action, row.flags);
        // Rows without a picture are skipped here, which leaves a null icon. AddedPictures,
        // SpelledOutIcons or kSharedIcons then supply one where they name the action.
        if (row.icon != nullptr)
            action->setIcon(MakeIcon(row.icon, row.suffixes));
        // Writes into the form the slot that the row names: for action_NewFile this is the same as
        // this->action_NewFile = action. From here on the other tables can use that member.
        this->*row.member = action;
    }
    // Comes after the loop over the actions, because it sets icons on objects which that loop
    // created.
    for (const SpelledOutIcon& spelled : SpelledOutIcons()) {
        // A new icon for each list and each window. These files are read directly and not through
        // the cache of MakeIcon, whose key has no room for a mode and state chosen per file.
        QIcon icon;
        for (const IconFile& file : spelled.files)
            icon.addFile(ResourceFile(QLatin1String(file.file)), QSize(), file.mode, file.state);
        (this->*spelled.member)->setIcon(icon);
    }

    // The area between the docks and tool bars. It holds an empty layout, into which the owner of
    // the window puts the actual content.
    centralWg = new QWidget(window);
    // Named like the member, so that it can be found among the window's children.
    centralWg->setObjectName(QStringLiteral("centralWg"));
    // Expanding in both directions: the widget takes whatever space the docks leave and can also
    // shrink below its preferred size.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A stretch of 0 is also what a new policy has; it gives the widget no extra weight against
    // its neighbours in a layout.
    policy.setHorizontalStretch(0);
    // The vertical counterpart, also 0.
    policy.setVerticalStretch(0);
    // A new QSizePolicy starts with this switched off, so the value the widget already has is
    // carried over. It must be read before setSizePolicy replaces the old policy.
    policy.setHeightForWidth(centralWg->sizePolicy().hasHeightForWidth());
    // The widget copies the policy, so changes to the local object after this call would have no
    // effect.
    centralWg->setSizePolicy(policy);
    // Passing the widget to the constructor installs the layout on it, so no setLayout call is
    // needed and the widget owns the layout.
    gridLayout = new QGridLayout(centralWg);
    // The gap in pixels between neighbouring cells. It does not show while the layout holds a
    // single item.
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Removes the margin the style would otherwise add, so that the content reaches the edges of
    // the central area.
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // The window takes ownership and would delete the widget if another central widget were set
    // later.
    window->setCentralWidget(centralWg);

    // Created before the menus, because a row with a null parent uses this bar as its parent
    // widget.
    myMenuBar = new QMenuBar(window);
    // The name of the member again, which keeps the object findable by name like the actions and
    // menus.
    myMenuBar->setObjectName(QStringLiteral("myMenuBar"));
    // The two file menus show one picture object, the "open" one.
    const QIcon openIcon = MakeIcon("TitleBar/titlebar_menu_open.png", nullptr);
    // Walks the rows in table order and relies on it: each parent member has been assigned by an
    // earlier turn of this loop. The menus are created without titles and entries, which come
    // later.
    for (const MenuRow& row : MenuTexts::MenuRows()) {
        // The cast gives the conditional expression one type, since QMenu* and QMenuBar* do not
        // convert into each other. For menuArrangement this picks menu_2DPattern, for menu_Edit
        // the bar.
        QWidget* parent = row.parent != nullptr ? static_cast<QWidget*>(this->*row.parent) : myMenuBar;
        // The parent gives the menu an owner and nothing more. QMenu does not insert itself into
        // its parent, so the menu stays invisible until its menuAction is added in the loops
        // below.
        auto* menu = new QMenu(parent);
        // The name is taken from the row, so it is the same as the member's name.
        menu->setObjectName(QLatin1String(row.name));
        // Comparing member pointers identifies the row by which member it fills, independent of
        // its position or title. Neither of these two menus occurs in AddedPictures, so the icon
        // set here is the one that stays.
        if (row.member == &Form::menu_OpenFile || row.member == &Form::menu_SaveFile)
            menu->setIcon(openIcon);
        // Has to happen inside this loop and not after it, because the rows of the submenus read
        // this member as their parent.
        this->*row.member = menu;
    }
    // The window takes ownership of the bar and deletes a menu bar that was set before it.
    window->setMenuBar(myMenuBar);
    // A stand-in picture only where the named files give none: once drawn, the tool's own show.
    for (const AddedPicture& picture : AddedPictures()) {
        // Tells the two kinds of row apart. Only actions are tested for a picture they already
        // have; menus receive theirs straight away.
        if (picture.action != nullptr) {
            // Valid because the loop over ActionRows has run. An action without a row there would
            // leave its member unset at this point.
            QAction* action = this->*picture.action;
            // Asks the icon to draw at 16 by 16 in its default face, Normal Off, instead of asking
            // whether the icon is null. An icon can carry a file name and still have nothing to
            // draw, when the file is missing or cannot be read, and this test covers that case as
            // well as an action with no icon at all. Thus action_SyncOption keeps its own set if
            // that draws, and otherwise gets "configure".
            if (action->icon().pixmap(QSize(16, 16)).isNull())
                action->setIcon(AddedIcon(picture));
        } else
            (this->*picture.menu)->setIcon(AddedIcon(picture));
    }

    for (const auto& [action, source] : kSharedIcons)
        (this->*action)->setIcon((this->*source)->icon());
    // This value and the tear-off setting below are the same as those of a new menu; accepting
    // drops is the one that differs from the default.
    menuPlay_Speed->setEnabled(true);
    // Makes Qt deliver drag and drop events to this menu. What happens on a drop is up to whoever
    // handles those events; a plain QMenu does nothing with them.
    menuPlay_Speed->setAcceptDrops(true);
    // With tear-off disabled, the menu has no dashed line at its top for detaching it into a
    // window of its own.
    menuPlay_Speed->setTearOffEnabled(false);

    // A menu is placed by adding the action that stands for it. The order of kMenuBar is the order
    // from left to right and is independent of the order in which the menus were created.
    for (QMenu* Form::*menu : kMenuBar)
        myMenuBar->addAction((this->*menu)->menuAction());
    // Possible only now that both the actions and the menus exist, since a list may refer to any
    // of them. The submenus need not be filled before they are added: the parent holds a reference
    // to the submenu, so entries added to it later appear too.
    for (const MenuEntries& filled : Entries()) {
        // Each list goes to the menu created from the MenuRow for the same member.
        QMenu* menu = this->*filled.menu;
        // Entries are appended, so the list order becomes the order on the screen.
        for (const Entry& entry : filled.entries) {
            // The order of the tests gives an entry its kind: an action if that field is set,
            // otherwise a submenu, and a separator if neither is. Adding does not transfer
            // ownership, so one action can stand in several menus. It also brings the action's
            // shortcut to life, as the key needs the action to be attached to a widget.
            if (entry.action != nullptr)
                menu->addAction(this->*entry.action);
            else if (entry.menu != nullptr)
                menu->addAction((this->*entry.menu)->menuAction());
            else
                menu->addSeparator();
        }
    }

    // Sets the captions, titles and keys for the first time. It goes through both tables without
    // testing the members, so it has to follow the loops that create the actions and menus.
    retranslateUi(window);
    // Connects slots of the window named on_<object name>_<signal> to its children, for example
    // on_action_NewFile_triggered to action_NewFile. It comes last because it sees only children
    // that exist and have their names by now; running after the starting states are set, it also
    // keeps those from calling the slots. Calling it again would connect the slots a second time.
    QMetaObject::connectSlotsByName(window);
}

// Changes texts and keys only and creates nothing, so it can be repeated whenever the program's
// language changes, provided setupUi has run for this form. Checked states, icons and the
// structure of the menus stay as they are. Texts that other code has set on these actions and
// menus in the meantime are overwritten.
void VeliraRuzivodiClass::retranslateUi(QMainWindow* window)
{
    // This runs on each call, so a title that other code has given the window must be set again
    // after a change of language.
    window->setWindowTitle(QString());
    // The second use of the rows, with the fields that the loop in setupUi left out.
    for (const ActionRow& row : FormTexts::ActionRows()) {
        // Fetches the action stored for this form by setupUi. There is no test for null, as each
        // row of the table has had its action created there.
        QAction* action = this->*row.member;
        // Setting the text also renews the tool tip and icon text that Qt derives from it, for
        // rows that do not give their own.
        action->setText(Translate(row.caption));
        // Rows without this field are skipped and not set to an empty text, so that Qt goes on
        // deriving it from the caption.
        if (row.iconText != nullptr)
            action->setIconText(Translate(row.iconText));
        // Skipped when null for the same reason. In the language rows the caption is the
        // language's own name for itself, while the tip, such as "Korean", is translated into the
        // current language.
        if (row.toolTip != nullptr)
            action->setToolTip(Translate(row.toolTip));
        // The key goes through the translation too, so a language can have its own: the translated
        // text is parsed by QKeySequence, and "Ctrl+Shift+A" has to stay in a form it understands.
        // A row without a key is skipped, which leaves a key assigned elsewhere in place, whereas
        // a key named in the row replaces an assigned one on each call.
        if (row.shortcut != nullptr)
            action->setShortcut(QKeySequence(Translate(row.shortcut)));
    }
    // Titles come from the same context as the captions, so the menu "Edit" and the action
    // action_SketchEdit with the caption "Edit" share one translation.
    for (const MenuRow& row : MenuTexts::MenuRows())
        (this->*row.member)->setTitle(Translate(row.title));
}

} // namespace Ui

// The form's text and row macros end with it: in a unity build the files after it come next.
#undef T
#undef ACTION
#undef MENU
