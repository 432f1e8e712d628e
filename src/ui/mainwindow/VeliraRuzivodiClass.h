#pragma once

class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

namespace Ui {

// The main window's form: the window's settings, every action of its menus, the central widget with
// its grid and the menu bar with its menus. Each member bears the object name of its object and
// owns nothing: the actions, the central widget and the menu bar are children of the window, the
// grid belongs to the central widget, and each menu to the menu bar or the menu that holds it. The
// form holds no behaviour; the main window connects the actions and decides their states.
class VeliraRuzivodiClass
{
public:
    // ---- File --------------------------------------------------------------------------------------
    QAction* action_NewFile = nullptr;
    QAction* action_FileLoadCloth = nullptr;
    QAction* actionTextile_Coordination_File_Load = nullptr;
    QAction* actionOpen_Project = nullptr;
    QAction* actionPacx_Load = nullptr;
    QAction* action_LoadAvatar = nullptr;
    QAction* action_LoadPose = nullptr;
    QAction* action_LoadMotion = nullptr;
    QAction* actionOpen_Camera_Projection = nullptr;
    QAction* actionOpen_Camera_Transformation = nullptr;
    QAction* action_FileMergeCloth = nullptr;
    QAction* actionAdd_PACX = nullptr;
    QAction* action_AddAvatar = nullptr;
    QAction* actionSave_Over = nullptr;
    QAction* actionSaveProject_Over = nullptr;
    QAction* action_FileSaveCloth = nullptr;
    QAction* actionSave_Project = nullptr;
    QAction* actionPacx_Save = nullptr;
    QAction* actionTextile_Coordination_File_Save = nullptr;
    QAction* action_FileSaveAvatar = nullptr;
    QAction* action_FileSavePose = nullptr;
    QAction* action_FileSaveMotion = nullptr;
    QAction* actionSave_Camera_Projection = nullptr;
    QAction* actionSave_Camera_Transformation = nullptr;
    QAction* actionSave_All_Garment_related_Textures = nullptr;
    QAction* action_ImportDXF = nullptr;
    QAction* action_ImportOBJ = nullptr;
    QAction* action_ImportCollada = nullptr;
    QAction* action_ImportFBX = nullptr;
    QAction* action_Import_Animation_Menu = nullptr;
    QAction* actionMaya_Cache = nullptr;
    QAction* actionPoint_Cache_2 = nullptr;
    QAction* actionImport_MDD_Cache_Standard_LightWave = nullptr;
    QAction* actionMdd_Cache_File = nullptr;
    QAction* action_MergeDXF = nullptr;
    QAction* action_Import_Add_OBJ = nullptr;
    QAction* actionOBJ_to_Garment = nullptr;
    QAction* action_Import_Add_Collada = nullptr;
    QAction* action_ExportDXF = nullptr;
    QAction* action_ExportOBJ = nullptr;
    QAction* action_ExportOBJ_Selected = nullptr;
    QAction* action_ExportFBX = nullptr;
    QAction* actionExport_LXO = nullptr;
    QAction* action_Export_Animation_Menu = nullptr;
    QAction* actionMaya_Cache_2010_Above = nullptr;
    QAction* actionPoint_Cache = nullptr;
    QAction* actionExport_MDD_Cache_Standard_LightWave = nullptr;
    QAction* actionMDD_Cache_File = nullptr;
    QAction* actionOBJ_Sequence = nullptr;
    QAction* actionCapture_3D_Cloth_Window = nullptr;
    QAction* actionMulti_view_Capture = nullptr;
    QAction* actionTurntable_Video_Capture = nullptr;
    QAction* actionFree_View_Video_Capture = nullptr;
    QAction* actionTurntable_For_Web = nullptr;
    QAction* actionMulti_view_Print = nullptr;
    QAction* action_FileInfo = nullptr;
    QAction* action_AppExit = nullptr;
    // ---- Edit --------------------------------------------------------------------------------------
    QAction* action_EditUndo = nullptr;
    QAction* action_EditRedo = nullptr;
    QAction* actionDelete = nullptr;
    QAction* action_EditCopy = nullptr;
    QAction* action_EditPaste = nullptr;
    QAction* action_Select_All = nullptr;
    // ---- 3D Garment --------------------------------------------------------------------------------
    QAction* action_SimStop = nullptr;
    QAction* actionMove_Pattern = nullptr;
    QAction* actionBox_Selecting_Tool = nullptr;
    QAction* actionLasso_Selecting_Tool = nullptr;
    QAction* actionRoll_Up_Horizontally = nullptr;
    QAction* actionRoll_Up_Vertically = nullptr;
    QAction* actionBox_Pinning_Tool = nullptr;
    QAction* actionLasso_Pinning_Tool = nullptr;
    QAction* actionRemove_Pin = nullptr;
    QAction* actionRemove_All_Pins = nullptr;
    QAction* actionAttach_to_Avatar = nullptr;
    QAction* actionAttach_All_Pins_to_Avatar = nullptr;
    QAction* actionDetach_from_Avatar = nullptr;
    QAction* actionDetach_All_Pins_from_Avatar = nullptr;
    QAction* actionPress = nullptr;
    QAction* action_3DGarment_Pattern_Menu = nullptr;
    QAction* actionActivate_Pattern_with_Seam_Lines = nullptr;
    QAction* actionDeactivate_Pattern_with_Sewings = nullptr;
    QAction* actionFreeze_Only_Pattern = nullptr;
    QAction* actionUnFreeze_Only_Pattern = nullptr;
    QAction* actionPattern_Strengthen = nullptr;
    QAction* action_Quadrangulate_Selected = nullptr;
    QAction* action_Triangulate_Selected = nullptr;
    QAction* actionFlip_Normal = nullptr;
    QAction* action_3DGarment_Arrangement_Menu = nullptr;
    QAction* actionInitialize_to_Arrange = nullptr;
    QAction* actionReset_To_2D_Arrangement = nullptr;
    QAction* action_DrapePattern = nullptr;
    QAction* actionInitialize_Selected_Pattern_Arrangement = nullptr;
    QAction* actionReverse_Horizontally = nullptr;
    QAction* actionReverse_Vertically = nullptr;
    QAction* actionReverse_arrange_Horizontally = nullptr;
    QAction* actionReverse_arrange_Vertically = nullptr;
    QAction* actionArrange_to_Plane = nullptr;
    QAction* actionFlip_Wrap_Direction = nullptr;
    QAction* actionSuperimpose_Under = nullptr;
    QAction* actionSuperimpose_Over = nullptr;
    QAction* actionSuperimpose_Side = nullptr;
    QAction* actionGlue = nullptr;
    QAction* actionFold_Pattern = nullptr;
    // ---- Avatar ------------------------------------------------------------------------------------
    QAction* actionClear_Avatar = nullptr;
    QAction* actionClear_Scenes_Props = nullptr;
    QAction* actionActivate_Avatar = nullptr;
    QAction* action_Edit_Avatar_Tape = nullptr;
    QAction* action_Linear_Avatar_Tape = nullptr;
    QAction* action_Circum_Avatar_Tape = nullptr;
    QAction* action_Update_Avatar_Tape = nullptr;
    QAction* actionAdd_Line_Pin = nullptr;
    QAction* actionEdit_Measure_Line = nullptr;
    QAction* actionBasic_Tape_Measure = nullptr;
    QAction* actionSurface_Tape_Measure = nullptr;
    QAction* actionBasic_Height_Measure = nullptr;
    QAction* actionBasic_Circumference_Measure = nullptr;
    QAction* actionSurface_Circumference_Measure = nullptr;
    QAction* action_AvatarStyle = nullptr;
    QAction* actionAvatar_Sizing_Loader = nullptr;
    QAction* actionReset_Joint = nullptr;
    QAction* action_MotionStart = nullptr;
    QAction* actionSet_Avatar_Property = nullptr;
    QAction* action_Avatar_Create_3D_Body_Model = nullptr;
    // Preferences
    QAction* action_3D_Grid_Brightness = nullptr;
    // Help
    QAction* action_AppAbout = nullptr;

    QWidget* centralWg = nullptr;
    QGridLayout* gridLayout = nullptr;
    QMenuBar* myMenuBar = nullptr;

    // ---- Menus, each submenu after the menu that holds it --------------------------------------------
    QMenu* menu_File = nullptr;
    QMenu* menu_OpenFile = nullptr;
    QMenu* menu_SaveFile = nullptr;
    QMenu* menu_Import = nullptr;
    QMenu* menu_Export = nullptr;
    QMenu* menuScreen_Capture = nullptr;
    QMenu* menuPrint = nullptr;
    QMenu* menu_File_Add = nullptr;
    QMenu* menu_Import_Add = nullptr;
    QMenu* menuVideo_Capture = nullptr;
    // Filled by the main window from the recent files; the form leaves it empty.
    QMenu* menuRecent = nullptr;
    QMenu* menu_Edit = nullptr;
    QMenu* menu_3DCloth = nullptr;
    QMenu* menu_PinFix = nullptr;
    QMenu* menu_3DGarment_Mesh = nullptr;
    QMenu* menu_3DGarment_Reverse_Arrange = nullptr;
    QMenu* menu_3DAvatar = nullptr;
    QMenu* menuMeasure = nullptr;
    QMenu* menuAvatar_Tape = nullptr;
    QMenu* menu_2D = nullptr;
    QMenu* menu_Setting = nullptr;
    QMenu* menu_Help = nullptr;
    QMenu* menuAnimation = nullptr;
    QMenu* menuSketch = nullptr;
    QMenu* menu_Sewing = nullptr;
    QMenu* menuMaterials = nullptr;
    QMenu* menuDisplay = nullptr;
    QMenu* menuPreferences = nullptr;
    QMenu* menuRender = nullptr;

    // Applies the window settings, creates every action, the central widget and the menu bar with
    // its menus, fills the menus, gives every object its texts (retranslateUi) and connects the
    // window's slots by name. A window that already has an object name keeps it.
    void setupUi(QMainWindow* window);
    // The texts of the window, the actions (caption, tool tip, shortcut) and the menus,
    // in the language whose translations are loaded, context "VeliraRuzivodiClass". A translation
    // may change a shortcut.
    void retranslateUi(QMainWindow* window);
};

} // namespace Ui
