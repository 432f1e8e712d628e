// The main window's form set up on a plain main window: the window's settings, the central grid, the
// fourteen menus of the menu bar with the entries of the File, Edit, 3D Garment and Avatar menus, and
// every action's caption, shortcut, flags and pictures as the form gives them.
#include "ui/mainwindow/VeliraRuzivodiClass.h"

#include <gtest/gtest.h>

#include <QtCore/QTranslator>
#include <QtGui/QAction>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <map>

namespace form_test {

// A window with setupUi already run on it. The window owns the widgets and actions created there,
// while ui only points at them, so those pointers must not be used once the Form is gone.
struct Form
{
    Form() { ui.setupUi(&window); }
    // Looks an action up by object name and records a failure when there is none, but then still
    // returns null, so a caller that goes on to use the result asserts on it first. Only direct
    // children are searched, which leaves out the entries that menus create for themselves.
    QAction* Action(const char* name) const
    {
        auto* action = window.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    QMainWindow window;
    Ui::VeliraRuzivodiClass ui;
};

// A menu's entries by object name: a submenu by its menu's name, a separator as "-".
QStringList EntriesOf(const QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions()) {
        // Separators are tested first. A submenu's entry is an action made by its QMenu and
        // carries no object name of its own, so the menu's name stands in: the File menu gives
        // action_NewFile, then menu_OpenFile, then menu_File_Add.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu() != nullptr)
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// A picture of the resources as an icon gives it (pixmaps keep premultiplied colours).
QImage Picture(const QString& file)
{
    // A file that cannot be found gives a null image. Two null images compare equal, which is why
    // the named pictures further down are checked for null before they are compared.
    return QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/") + file).toImage();
}

QImage Face(const QAction* action, QIcon::Mode mode, QIcon::State state)
{
    // QIcon::pixmap scales a picture down to the size asked for but not up. A file of at most 24
    // by 24 therefore comes back unscaled and can be compared with Picture pixel for pixel, while
    // a larger one would differ.
    return action->icon().pixmap(QSize(24, 24), mode, state).toImage();
}

TEST(Form, SetsTheWindowUpAndKeepsANameItAlreadyHas)
{
    Form form;
    QMainWindow& window = form.window;
    EXPECT_EQ(window.objectName(), QStringLiteral("VeliraRuzivodiClass"));
    EXPECT_EQ(window.size(), QSize(1072, 797));
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_EQ(window.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // 7 is the sum of three QMainWindow options: animated docks (1), nested docks (2) and tabbed
    // docks (4).
    EXPECT_EQ(int(window.dockOptions()), 7);
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_EQ(window.centralWidget(), form.ui.centralWg);
    EXPECT_EQ(form.ui.centralWg->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(form.ui.centralWg->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(form.ui.gridLayout->parentWidget(), form.ui.centralWg);
    EXPECT_EQ(form.ui.gridLayout->spacing(), 6);
    EXPECT_EQ(form.ui.gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // setupUi leaves the central grid empty and without margins, so an item added to it can reach
    // the edges of the central widget.
    EXPECT_EQ(form.ui.gridLayout->count(), 0);
    EXPECT_EQ(window.menuBar(), form.ui.myMenuBar);

    QMainWindow named;
    // The name has to be set before setupUi for this case: an existing name is kept, and only a
    // window whose name is empty, like the one above, is named after the form.
    named.setObjectName(QStringLiteral("Main"));
    Ui::VeliraRuzivodiClass ui;
    ui.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("Main"));
}

TEST(Form, TheMenuBarShowsItsFourteenMenusWithoutMnemonics)
{
    Form form;
    QStringList titles;
    for (QAction* action : form.ui.myMenuBar->actions()) {
        // This comes before the lines that dereference the menu, and it also rules out a plain
        // action placed directly in the bar.
        ASSERT_NE(action->menu(), nullptr);
        EXPECT_EQ(action->menu()->parent(), form.ui.myMenuBar);
        titles << action->text();
    }
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments. The lists are compared element by element, so the order of the menus counts.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "3D Garment", "2D Pattern", "Sewing", "Materials", "Avatar",
                                   "Comment", "Animation", "Render", "Display", "Preferences", "Settings", "Help"}));
    // No title or caption carries a single "&", so none has a keyboard mnemonic; "&&" shows as "&".
    for (QMenu* menu : form.window.findChildren<QMenu*>()) {
        // Doubled ampersands are removed first, so that only a mnemonic marker can be left: "Cut
        // && Sew" passes, while "&File" would fail. A copy is edited because remove() changes the
        // string it is called on.
        EXPECT_FALSE(QString(menu->title()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
            << menu->title().toStdString();
        for (QAction* action : menu->actions())
            EXPECT_FALSE(QString(action->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                << action->text().toStdString();
    }
    // The text a tool button shows: the caption without its indent, "&&" as one ampersand.
    EXPECT_EQ(form.ui.actionDeactivate_Pattern_with_Sewings->iconText(),
              QStringLiteral("Deactivate (Pattern & Sewing)"));
    // The Recent menu starts without entries, yet it already takes its place in the File menu's
    // list.
    EXPECT_TRUE(form.ui.menuRecent->actions().isEmpty());
    EXPECT_EQ(form.ui.menuRecent->parent(), form.ui.menu_File);
}

TEST(Form, EveryMenuHoldsItsEntriesInOrder)
{
    Form form;
    const Ui::VeliraRuzivodiClass& ui = form.ui;
    // Each string lists the entries in order, in the form EntriesOf returns, with single spaces
    // between them. Neighbouring literals are joined with nothing in between, so a literal that
    // continues on the next line needs its trailing space; without it two names would fuse into
    // one. A final "-" means that the menu ends in a separator.
    const std::vector<std::pair<QMenu*, QString>> menus = {
        {ui.menu_File,
         "action_NewFile menu_OpenFile menu_File_Add actionSave_Over actionSaveProject_Over menu_SaveFile - "
         "menu_Import menu_Import_Add menu_Export - menuScreen_Capture menuVideo_Capture menuPrint - "
         "menuRecent - action_FileInfo - action_AppExit"},
        {ui.menu_OpenFile, "action_FileLoadCloth actionTextile_Coordination_File_Load - actionOpen_Project - "
                           "actionPacx_Load action_LoadAvatar action_LoadPose action_LoadMotion - "
                           "actionOpen_Camera_Projection actionOpen_Camera_Transformation -"},
        {ui.menu_File_Add, "action_FileMergeCloth - actionAdd_PACX action_AddAvatar"},
        {ui.menu_SaveFile, "action_FileSaveCloth - actionSave_Project - actionPacx_Save "
                           "actionTextile_Coordination_File_Save action_FileSaveAvatar action_FileSavePose "
                           "action_FileSaveMotion - actionSave_Camera_Projection actionSave_Camera_Transformation - "
                           "actionSave_All_Garment_related_Textures"},
        {ui.menu_Import, "action_ImportDXF - action_ImportOBJ action_ImportCollada action_ImportFBX - "
                         "action_Import_Animation_Menu actionMaya_Cache actionPoint_Cache_2 "
                         "actionImport_MDD_Cache_Standard_LightWave actionMdd_Cache_File"},
        {ui.menu_Import_Add, "action_MergeDXF - action_Import_Add_OBJ actionOBJ_to_Garment action_Import_Add_Collada"},
        {ui.menu_Export, "action_ExportDXF - action_ExportOBJ action_ExportOBJ_Selected action_ExportFBX "
                         "actionExport_LXO - action_Export_Animation_Menu actionMaya_Cache_2010_Above "
                         "actionPoint_Cache actionExport_MDD_Cache_Standard_LightWave actionMDD_Cache_File "
                         "actionOBJ_Sequence"},
        {ui.menuScreen_Capture, "actionCapture_3D_Cloth_Window actionMulti_view_Capture"},
        {ui.menuVideo_Capture, "actionTurntable_Video_Capture actionFree_View_Video_Capture actionTurntable_For_Web"},
        {ui.menuPrint, "actionMulti_view_Print"},
        {ui.menu_Edit, "action_EditUndo action_EditRedo - actionDelete action_EditCopy action_EditPaste - "
                       "action_Select_All"},
        {ui.menu_3DCloth,
         "action_SimStop - actionMove_Pattern menu_3DGarment_Mesh menu_PinFix actionPress - "
         "action_3DGarment_Pattern_Menu actionActivate_Pattern_with_Seam_Lines actionDeactivate_Pattern_with_Sewings "
         "actionFreeze_Only_Pattern actionUnFreeze_Only_Pattern actionPattern_Strengthen action_Quadrangulate_Selected "
         "action_Triangulate_Selected actionFlip_Normal - action_3DGarment_Arrangement_Menu "
         "actionInitialize_to_Arrange "
         "actionReset_To_2D_Arrangement action_DrapePattern actionInitialize_Selected_Pattern_Arrangement "
         "actionReverse_Horizontally actionReverse_Vertically menu_3DGarment_Reverse_Arrange actionArrange_to_Plane "
         "actionFlip_Wrap_Direction actionSuperimpose_Under actionSuperimpose_Over actionSuperimpose_Side actionGlue "
         "actionFold_Pattern"},
        {ui.menu_3DGarment_Mesh, "actionBox_Selecting_Tool actionLasso_Selecting_Tool - actionRoll_Up_Horizontally "
                                 "actionRoll_Up_Vertically -"},
        {ui.menu_PinFix, "actionBox_Pinning_Tool actionLasso_Pinning_Tool - actionRemove_Pin actionRemove_All_Pins - "
                         "actionAttach_to_Avatar actionAttach_All_Pins_to_Avatar actionDetach_from_Avatar "
                         "actionDetach_All_Pins_from_Avatar"},
        {ui.menu_3DGarment_Reverse_Arrange, "actionReverse_arrange_Horizontally actionReverse_arrange_Vertically"},
        {ui.menu_3DAvatar, "actionClear_Avatar actionClear_Scenes_Props actionActivate_Avatar - menuAvatar_Tape "
                           "menuMeasure action_AvatarStyle actionAvatar_Sizing_Loader - actionReset_Joint "
                           "action_MotionStart - actionSet_Avatar_Property - action_Avatar_Create_3D_Body_Model"},
        {ui.menuAvatar_Tape, "action_Edit_Avatar_Tape action_Linear_Avatar_Tape action_Circum_Avatar_Tape "
                             "action_Update_Avatar_Tape - actionAdd_Line_Pin"},
        {ui.menuMeasure, "actionEdit_Measure_Line actionBasic_Tape_Measure actionSurface_Tape_Measure "
                         "actionBasic_Height_Measure actionBasic_Circumference_Measure "
                         "actionSurface_Circumference_Measure"},
    };
    for (const auto& [menu, entries] : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        // split keeps empty parts, so a doubled space in the expected text would turn into an
        // empty entry and fail the comparison.
        EXPECT_EQ(EntriesOf(menu), entries.split(QLatin1Char(' ')));
    }
    // Only submenus are listed, as the titles in the menu bar have a test of their own. The four
    // leading spaces of Reverse-Arrange belong to the title and line it up with the indented
    // captions of its menu. The map is ordered by pointer, so its order means nothing.
    const std::map<QMenu*, QString> titles = {{ui.menu_OpenFile, "Open"},
                                              {ui.menu_File_Add, "Add"},
                                              {ui.menu_SaveFile, "Save As"},
                                              {ui.menu_Import, "Import"},
                                              {ui.menu_Import_Add, "Import (Add)"},
                                              {ui.menu_Export, "Export"},
                                              {ui.menuScreen_Capture, "Snapshot"},
                                              {ui.menuVideo_Capture, "Video Capture"},
                                              {ui.menuPrint, "Print"},
                                              {ui.menuRecent, "Recent"},
                                              {ui.menu_3DGarment_Mesh, "Mesh"},
                                              {ui.menu_PinFix, "Pin"},
                                              {ui.menu_3DGarment_Reverse_Arrange, "    Reverse-Arrange"},
                                              {ui.menuAvatar_Tape, "Avatar Tape"},
                                              {ui.menuMeasure, "Measurements"}};
    for (const auto& [menu, title] : titles)
        EXPECT_EQ(menu->title(), title) << menu->objectName().toStdString();
}

// The rows whose flags, shortcuts or texts differ from a new action's; every other action keeps the
// defaults.
TEST(Form, ActionsCarryTheirCaptionShortcutAndFlags)
{
    Form form;
    // Five of the fields are bools standing close together, so a value in the wrong place still
    // compiles and tests a different flag. The sequence false, true, true, true, W, true is what a
    // new action has.
    struct Row
    {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checkable;
        bool enabled;
        bool visible;
        bool iconInMenu;
        Qt::ShortcutContext context;
        bool autoRepeat;
    };
    constexpr Qt::ShortcutContext W = Qt::WindowShortcut;
    // Names and captions do not always agree: actionActivate_Avatar reads "Deactivate Avatar", and
    // actionReverse_Horizontally reads "Flip Horizontally". The name is the key for the lookup and
    // the caption is what the user sees, so neither can be adapted to the other here. Animation,
    // Pattern and Arrangement are visible but disabled, and indented captions follow them in their
    // menus.
    const Row rows[] = {
        {"action_NewFile", "New", "Ctrl+N", false, true, true, true, W, true},
        {"action_FileLoadCloth", "Garment", "Ctrl+O", false, true, true, true, W, true},
        {"actionTextile_Coordination_File_Load", "Textile Coordination", "", false, false, false, true, W, true},
        {"actionTextile_Coordination_File_Save", "Textile Coordination", "", false, false, false, true, W, true},
        {"action_LoadPose", "Pose", "Ctrl+Shift+P", false, true, true, true, W, true},
        {"action_Import_Animation_Menu", "Animation", "", false, false, true, true, W, true},
        {"actionMaya_Cache", "    Maya Cache", "", false, true, true, true, W, true},
        {"action_Export_Animation_Menu", "Animation", "", false, false, true, true, W, true},
        {"actionOBJ_Sequence", "    OBJ Sequence", "", false, true, true, true, W, true},
        {"actionCapture_3D_Cloth_Window", "3D Window", "F10", false, true, true, true, W, true},
        {"action_FileInfo", "Garment Info", "", false, true, true, true, W, true},
        {"actionDelete", "Delete", "Del", false, true, true, true, W, true},
        {"action_Select_All", "Select All", "Ctrl+A", false, true, true, true, W, true},
        {"action_SimStop", "Simulate", "Space", true, true, true, true, Qt::ApplicationShortcut, true},
        {"actionMove_Pattern", "Select/Move", "Q", true, true, true, true, W, true},
        {"action_3DGarment_Pattern_Menu", "Pattern", "", false, false, true, true, W, true},
        {"action_3DGarment_Arrangement_Menu", "Arrangement", "", false, false, true, true, W, true},
        {"actionInitialize_Selected_Pattern_Arrangement", "    Reset 3D Arrangement (Selected)", "Ctrl+F", false, true,
         true, true, W, true},
        {"actionReverse_Horizontally", "    Flip Horizontally", "Ctrl+G", false, true, true, true, W, true},
        {"actionReverse_Vertically", "    Flip Vertically", "", false, true, true, true, W, true},
        {"actionArrange_to_Plane", "    Arrange As Flat", "", false, true, true, true, W, false},
        {"actionSuperimpose_Under", "    Superimpose (Under)", "Ctrl+]", false, true, true, true, W, true},
        {"actionSuperimpose_Over", "    Superimpose (Over)", "Ctrl+[", false, true, true, true, W, true},
        {"actionRemove_All_Pins", "Delete All Pins", "Ctrl+W", false, true, true, true, W, true},
        {"actionGlue", "    Glue", "", true, true, true, true, W, true},
        {"actionReverse_arrange_Horizontally", "Horizontally", "", false, true, true, true, W, true},
        {"actionActivate_Pattern_with_Seam_Lines", "    Deactivate (Pattern Only)", "", false, true, true, true, W,
         true},
        {"actionUnFreeze_Only_Pattern", "    UnFreeze", "", false, true, true, true, W, true},
        {"actionActivate_Avatar", "Deactivate Avatar", "", false, true, true, true, W, true},
        {"action_AvatarStyle", "Avatar Editor", "", true, true, true, true, W, true},
        {"action_MotionStart", "Play Motion", "", true, true, true, true, Qt::WidgetShortcut, false},
        {"actionAdd_Line_Pin", "Attach To Avatar Tape", "", true, true, true, true, W, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Looking the action up by string instead of through a ui member also proves its object
        // name. A missing action ends the test on the next line, because the checks after it would
        // dereference null.
        QAction* action = form.Action(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        // Both sides are compared as key sequences, so what counts is the keys a shortcut stands
        // for and not the way its text is written.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
        EXPECT_EQ(action->isCheckable(), row.checkable);
        // No row starts checked, not even a checkable one such as action_SimStop. The actions that
        // do start checked are listed in a later test.
        EXPECT_FALSE(action->isChecked());
        EXPECT_EQ(action->isEnabled(), row.enabled);
        EXPECT_EQ(action->isVisible(), row.visible);
        EXPECT_EQ(action->isIconVisibleInMenu(), row.iconInMenu);
        // ApplicationShortcut lets Space trigger action_SimStop from any window of the
        // application, whereas a WindowShortcut works only in the window that the action belongs
        // to.
        EXPECT_EQ(action->shortcutContext(), row.context);
        EXPECT_EQ(action->autoRepeat(), row.autoRepeat);
        EXPECT_TRUE(action->statusTip().isEmpty());
        EXPECT_TRUE(action->whatsThis().isEmpty());
    }
    // Tool tips where the rows give one; the others show their caption.
    EXPECT_EQ(form.ui.actionPattern_Strengthen->toolTip(), QStringLiteral("Strengthen"));
    EXPECT_EQ(form.ui.actionBasic_Height_Measure->toolTip(), QStringLiteral("Height Measurement"));
    EXPECT_EQ(form.ui.action_Edit_Avatar_Tape->toolTip(), QStringLiteral("Edit Avatar Tape"));

    // Every action is the window's, named after its member, with a caption; the open, add, save and
    // save-as keys of garments and projects belong to one action each.
    std::map<QString, QStringList> byShortcut;
    for (QAction* action : form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action->menu() != nullptr)
            continue;
        EXPECT_FALSE(action->objectName().isEmpty());
        EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
        // Actions without a shortcut are left out, or they would all gather under one empty key.
        // The values are lists so that a second action with the same keys is recorded as well
        // instead of replacing the first.
        if (!action->shortcut().isEmpty())
            byShortcut[action->shortcut().toString()] << action->objectName();
    }
    const std::map<QString, QString> owners = {
        {"Ctrl+O", "action_FileLoadCloth"}, {"Ctrl+Shift+O", "action_FileMergeCloth"},
        {"Ctrl+S", "actionSave_Over"},      {"Ctrl+Shift+S", "action_FileSaveCloth"},
        {"Ctrl+I", "actionOpen_Project"},   {"Ctrl+Shift+I", "actionSave_Project"}};
    for (const auto& [keys, owner] : owners)
        EXPECT_EQ(byShortcut[keys], QStringList{owner}) << keys.toStdString();
}

TEST(Form, IconsShowTheirPictureForEachState)
{
    Form form;
    const Ui::VeliraRuzivodiClass& ui = form.ui;
    // Play while off, stop while on, the plain picture while disabled.
    QAction* motion = ui.action_MotionStart;
    // The state is the on or off of a checkable action, and the mode is how it is being shown.
    // Each of the four combinations asked for here has a picture file of its own.
    EXPECT_EQ(Face(motion, QIcon::Normal, QIcon::Off), Picture("ToolBar/toolbar_3d_avt_01motion_play_none.png"));
    EXPECT_EQ(Face(motion, QIcon::Normal, QIcon::On), Picture("ToolBar/toolbar_3d_avt_01motion_stop_none.png"));
    EXPECT_EQ(Face(motion, QIcon::Disabled, QIcon::Off), Picture("ToolBar/toolbar_3d_avt_01motion_none.png"));
    EXPECT_EQ(Face(motion, QIcon::Active, QIcon::Off), Picture("ToolBar/toolbar_3d_avt_01motion_play_over.png"));
    // A set's files in the order Normal Off, Normal On, Active Off, Active On; the simulate button has
    // a hover picture of its own for the on state, the select button hovers on with its on picture.
    EXPECT_EQ(Face(ui.action_SimStop, QIcon::Normal, QIcon::Off), Picture("ToolBar/toolbar_3d_simul_none.png"));
    EXPECT_EQ(Face(ui.action_SimStop, QIcon::Normal, QIcon::On), Picture("ToolBar/toolbar_3d_simul_on.png"));
    EXPECT_EQ(Face(ui.action_SimStop, QIcon::Active, QIcon::Off), Picture("ToolBar/toolbar_3d_simul_over.png"));
    EXPECT_EQ(Face(ui.action_SimStop, QIcon::Active, QIcon::On), Picture("ToolBar/toolbar_3d_simul_onover.png"));
    EXPECT_EQ(Face(ui.actionMove_Pattern, QIcon::Active, QIcon::On), Picture("ToolBar/toolbar_3d_sel_on.png"));
    EXPECT_EQ(Face(ui.action_NewFile, QIcon::Normal, QIcon::Off), Picture("TitleBar/titlebar_menu_new.png"));

    // Both file menus show the one "open" picture object.
    EXPECT_FALSE(ui.menu_OpenFile->icon().isNull());
    // cacheKey identifies the icon data that copies share, so equal keys mean copies of one QIcon;
    // loading the same file twice would give two keys. The null check before it is needed because
    // two null icons have equal keys too.
    EXPECT_EQ(ui.menu_OpenFile->icon().cacheKey(), ui.menu_SaveFile->icon().cacheKey());

    // The pictures named for undo, redo, glue and the pins are drawn by the program too.
    const std::pair<QAction*, const char*> named[] = {
        {ui.action_EditUndo, "TitleBar/titlebar_btn_undo_over.png"},
        {ui.action_EditRedo, "TitleBar/titlebar_btn_redo_over.png"},
        {ui.actionGlue, "ToolBar/toolbar_3d_04gluepattern_none.png"},
        {ui.actionRemove_Pin, "menu_PinFixedAdd.png"},
        {ui.actionAttach_All_Pins_to_Avatar, "menu_PinFixedAttach.png"},
        {ui.actionDetach_All_Pins_from_Avatar, "menu_PinFixedRelease.png"}};
    for (const auto& [action, file] : named) {
        SCOPED_TRACE(file);
        // Without this assertion a missing file could go unnoticed: it and an icon with nothing to
        // draw would both give null images, and the comparison below would pass.
        ASSERT_FALSE(Picture(file).isNull());
        EXPECT_EQ(Face(action, QIcon::Normal, QIcon::Off), Picture(file));
    }
    EXPECT_EQ(Face(ui.actionGlue, QIcon::Normal, QIcon::On), Picture("ToolBar/toolbar_3d_04gluepattern_on.png"));
    for (QAction* action :
         {ui.action_EditCopy, ui.action_EditPaste, ui.actionPress, ui.actionFold_Pattern, ui.actionGlue,
          ui.actionInitialize_to_Arrange, ui.action_DrapePattern, ui.actionBox_Pinning_Tool,
          ui.actionLasso_Selecting_Tool, ui.action_AvatarStyle, ui.actionSurface_Circumference_Measure}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(action->icon().isNull());
        // An icon made from a file that cannot be read may be non-null and still yield no pixmap,
        // so the rendered picture is checked as well as the icon.
        EXPECT_FALSE(Face(action, QIcon::Normal, QIcon::Off).isNull());
        // This fails only when the off and on pictures are the same and the action is checkable.
        // For actionGlue and action_AvatarStyle, both checkable, the two pictures must therefore
        // differ; for an action that cannot be checked, equal pictures are accepted.
        EXPECT_FALSE(Face(action, QIcon::Normal, QIcon::Off) == Face(action, QIcon::Normal, QIcon::On) &&
                     action->isCheckable())
            << "a checkable tool shows when it is on";
    }
    // An action whose picture stays out of its menu still has one for its tool buttons.
    EXPECT_FALSE(ui.action_FilePrintPreview->isIconVisibleInMenu());
    // The visibility flag concerns menus only. The icon itself has to stay on the action, because
    // a tool button takes its picture from there.
    EXPECT_FALSE(Face(ui.action_FilePrintPreview, QIcon::Normal, QIcon::Off).isNull());
}

// The share of a picture's pixels that show something.
double Covered(const QImage& image)
{
    // Only opacity counts, not colour: a pixel is taken as shown when its alpha is above 64 of
    // 255, about a quarter, so faint edges are ignored.
    int shown = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64)
                ++shown;
    // A null image has neither width nor height, so the loops add nothing, and the test for null
    // avoids dividing zero by zero.
    return image.isNull() ? 0.0 : double(shown) / double(image.width() * image.height());
}

TEST(Form, EveryActionAndSubmenuShowsAPicture)
{
    Form form;
    // Every action of the form, whether a menu holds it or not, and every submenu's entry: a
    // picture of the program's own, of the program's resources or of the icon theme, which draws
    // something at the menus' size and at the tool buttons'.
    QList<QAction*> actions = form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    // The list starts with the window's own actions. A submenu's entry is a child of its menu and
    // not of the window, so the loop has to add these entries one by one.
    int submenus = 0;
    for (QMenu* menu : form.window.findChildren<QMenu*>()) {
        if (menu->parent() == form.ui.myMenuBar)
            continue; // the menu bar shows its menus by title
        actions << menu->menuAction();
        ++submenus;
    }
    // An exact count, so a submenu added to the form or taken from it has to be reflected here.
    // The looser bound on the next line covers actions and submenu entries together and keeps the
    // loop below from passing on a nearly empty list.
    EXPECT_EQ(submenus, 46);
    EXPECT_GT(actions.size(), 500);
    for (QAction* action : actions) {
        // A submenu's entry has no object name, so the trace uses the name of its menu; otherwise
        // a failure could not be traced to an entry.
        SCOPED_TRACE((action->menu() != nullptr ? action->menu()->objectName() : action->objectName()).toStdString());
        ASSERT_FALSE(action->icon().isNull());
        for (const int size : {16, 24}) {
            const QImage face = action->icon().pixmap(QSize(size, size)).toImage();
            // A full 16 by 16 picture has 256 pixels, so at least 11 must show (more than 10.24)
            // and at most 243 (less than 243.2). For 24 by 24, with 576 pixels, the limits are 24
            // and 547. A null pixmap counts as 0 and fails the lower limit.
            EXPECT_GT(Covered(face), 0.04) << size << " pixels";
            EXPECT_LT(Covered(face), 0.95) << size << " pixels: a picture, not a filled square";
        }
    }
}

// A translator that renames "Save" and moves its shortcut.
class Relabelling : public QTranslator
{
public:
    // A null string means "no translation here", after which Qt asks any other translator and
    // finally falls back to the source text. Three texts are therefore enough to test with, and
    // the rest of the form keeps its captions.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // Texts looked up under another context, such as those of Qt's own widgets, are left alone
        // even when they read the same.
        if (QLatin1String(context) != QLatin1String("VeliraRuzivodiClass"))
            return QString();
        // The whole source text has to match, so "Save As" is not affected, while every text of
        // the form whose source is exactly "Save" would be.
        if (QLatin1String(source) == QLatin1String("Save"))
            return QStringLiteral("Sichern");
        // A shortcut is looked up like a caption, with its key text as the source, so a
        // translation can move it to other keys.
        if (QLatin1String(source) == QLatin1String("Ctrl+S"))
            return QStringLiteral("Ctrl+Alt+S");
        if (QLatin1String(source) == QLatin1String("File"))
            return QStringLiteral("Datei");
        return QString();
    }
    // This translator has loaded no file, so the inherited isEmpty would return true and
    // installTranslator would report a failed installation.
    bool isEmpty() const override { return false; }
};

// The later menus and the actions outside them: the entries' states at start, their texts where
// they differ from the caption, the captions that are easy to get wrong, and the icon objects two
// tools share.
TEST(Form, TheLaterMenusAndTheActionsOutsideThemStartAsTheFormSays)
{
    Form form;
    const Ui::VeliraRuzivodiClass& ui = form.ui;
    // Every checkable action that starts on, and nothing else.
    QStringList checked;
    for (QAction* action : form.window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (action->isChecked())
            checked << action->objectName();
    // Both lists are sorted, so the order in which the form creates its actions does not matter.
    // They are then compared as wholes: an extra checked action fails just as a missing one does,
    // and a new action that starts on has to be entered below.
    checked.sort();
    QStringList expected = {"action_Show_3D_Grid", "action_ViewGrid", "action_ShowShadow", "action_ShowCloth",
                            "action_ShowClothFixedPoint", "actionShow_Base_Line", "actionShow_PickedPoint",
                            "action_Show2DSeamLine", "action_ShowClothSeamLine", "actionShow_Seam_Spring",
                            // as the buttons start shown
                            "action_ShowButton", "action_AvatarHide", "action_ShowPatternTexture", "action_AvatarFill",
                            "action_ToolBarSimulation", "action_ToolBarAvatar", "action_WindowCloth",
                            "action_WindowPattern", "action_normalTime", "action_ActivateGrid",
                            "action_Screen_Coordinate_Gizmo", "actionNormal_Simulation", "action_ToolBarPatternDesign",
                            "action_ToolBar3DPattern", "action_ModeChange"};
    expected.sort();
    EXPECT_EQ(checked, expected);
    for (QAction* action : {ui.action_MovieRecord, ui.action_EditPlacementOnFabric, ui.action_Import_2DCAD_Menu,
                            ui.action_Import_Add_TRZ, ui.action_Import_Update_DXF})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    // The Gerber update starts enabled although the DXF update in the list above does not.
    EXPECT_TRUE(ui.action_Import_Update_Gerber->isEnabled());
    EXPECT_FALSE(ui.actionDefine_as_a_Preset_Button->isVisible());
    EXPECT_EQ(ui.actionAnimation_Play->shortcutContext(), Qt::WidgetShortcut);

    // Captions, tool tips, icon texts and shortcuts that differ from the plain case.
    const struct
    {
        // A null toolTip or iconText leaves that text unchecked for the row, whereas caption and
        // shortcut are compared in every row.
        QAction* action;
        const char* caption;
        const char* toolTip;
        const char* iconText;
        const char* shortcut;
    } rows[] = {
        {ui.actionTurn_Right_in_45, "    Clockwise (45\u00BA)", nullptr, nullptr, ""},
        {ui.actionCutAndSewPattern2D, "Cut && Sew", nullptr, "Cut & Sew", ""},
        {ui.action_InnerShapeLock, "Lock All Internal Lines", "Lock All Internal Shapes", nullptr, ""},
        {ui.actionShow_Frame_Rate, "Show Frame Rate ", nullptr, nullptr, ""},
        {ui.actionShow_3D_Cloth_Window_Size, "Show 3D Garment Window Size", nullptr, nullptr, "F9"},
        {ui.actionShow_All_Patterns_in_Window, "Zoom Extents All", nullptr, nullptr, ")"},
        {ui.action_ClothWireFrame, "Mesh", nullptr, nullptr, "Alt+4"},
        {ui.action_ToolBar3DCloth, "Arrangement Toolbar", "3D Cloth", nullptr, ""},
        {ui.actionRussian, "\u0440\u0443\u0301\u0441\u0441\u043A\u0438\u0439", "Russian", "Russian", ""},
        {ui.actionPortuguese_Brazil, "Portugu\u00EAs", "Portugues", "Portugues", ""},
        {ui.actionTaiwan, "Taiwan", "Taiwan", "Taiwan", ""},
        {ui.action_QA, "Q&&A", nullptr, "Q&A", ""},
        {ui.actionPattern_Editor_Property, "2D Pattern Window Properties", nullptr, nullptr, "F12"},
        {ui.actionMultiple_Selection, "Multiple Selection", "Select Mesh (Box)", nullptr, ""},
        {ui.action_FileOpen, "FileOpen", "File Open", nullptr, ""},
        {ui.actionActivate_Only_Shown_Seam_Lines, "Activate Shown Seam Lines Only ", nullptr, nullptr, ""},
        {ui.actionFree_Hem, "Free Hem", nullptr, nullptr, "L"},
        {ui.actionSeamLine_Stitching, "Seam Line Topstitch", nullptr, nullptr, ";"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action->objectName().toStdString());
        // Captions are compared exactly, including the space at the end of "Show Frame Rate " and
        // the sign after 45, which is U+00BA and not the degree sign U+00B0. fromUtf8 is needed
        // for that sign and for the Russian and Portuguese captions.
        EXPECT_EQ(row.action->text(), QString::fromUtf8(row.caption));
        if (row.toolTip != nullptr) {
            EXPECT_EQ(row.action->toolTip(), QString::fromUtf8(row.toolTip));
        }
        if (row.iconText != nullptr) {
            EXPECT_EQ(row.action->iconText(), QString::fromUtf8(row.iconText));
        }
        // Latin-1 is enough here because the key texts are plain ASCII. Some are a single
        // character written without a modifier, such as ")", "L" and ";".
        EXPECT_EQ(row.action->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // The Russian caption keeps its combining accent as its own code point.
    EXPECT_EQ(ui.actionRussian->text().toUtf8().toHex(), QByteArray("d180d183cc81d181d181d0bad0b8d0b9"));

    // One action in two menus; one icon object for two tools; the one antialiased entry.
    EXPECT_TRUE(ui.menu_Display_2DPattern->actions().contains(ui.actionShow_UVGuide));
    // Both menus hold the same QAction object, so a change of its text or checked state shows in
    // both at once.
    EXPECT_TRUE(ui.menu_Display_Materials->actions().contains(ui.actionShow_UVGuide));
    // Equal keys show that the two actions were given copies of one icon, not two icons loaded
    // from the same file.
    EXPECT_EQ(ui.actionEdit_Texture_3D->icon().cacheKey(), ui.action_EditTexture->icon().cacheKey());
    EXPECT_EQ(ui.actionCreate_Print_Overlay_3D->icon().cacheKey(), ui.action_InsertPrintTexture->icon().cacheKey());
    EXPECT_TRUE(ui.actionShow_Base_Line->font().kerning());
    EXPECT_EQ(ui.actionShow_Base_Line->font().styleStrategy(), QFont::PreferAntialias);
    EXPECT_TRUE(ui.menuPlay_Speed->acceptDrops());
    // The Windows submenu keeps its two separators in a row for the docks the window adds.
    QStringList windows;
    for (QAction* action : ui.menu_Display_Window->actions())
        windows << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    // actions() returns both separators, although QMenu by default draws neighbouring ones as a
    // single line. The pair therefore has to be checked in this list, since it cannot be told
    // apart from one separator in the opened menu.
    EXPECT_EQ(windows, (QStringList{"action_WindowCloth", "action_WindowPattern", "action_WindowHQRenderer", "-", "-",
                                    "action_Window_Default_Layout"}));
    // Submenus belong to the menu that holds them.
    EXPECT_EQ(ui.menuArrangement->parent(), ui.menu_2DPattern);
    // Being the parent also means ownership: a submenu is deleted together with the menu that
    // holds it.
    EXPECT_EQ(ui.menu_2DPattern_Rotate->parent(), ui.menu_2DPattern);
    EXPECT_EQ(ui.menu_Display_Filter->parent(), ui.menuDisplay);
    EXPECT_EQ(ui.menuManual->parent(), ui.menu_Help);
}

TEST(Form, TheLoadedTranslationGivesTheTextsAndMayMoveAShortcut)
{
    Relabelling translator;
    // This has to come before the Form is built, because setupUi fetches the texts as it runs. The
    // application does not take ownership of the translator, which therefore stays a local object
    // that outlives its use.
    QCoreApplication::installTranslator(&translator);
    {
        Form form;
        EXPECT_EQ(form.ui.actionSave_Over->text(), QStringLiteral("Sichern"));
        EXPECT_EQ(form.ui.actionSave_Over->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        EXPECT_EQ(form.ui.menu_File->title(), QStringLiteral("Datei"));
        // "Ctrl+Shift+S" is not among the translator's texts, so this shortcut comes back
        // untranslated although the similar "Ctrl+S" has moved.
        EXPECT_EQ(form.ui.action_FileSaveCloth->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    }
    // The translated form lived in its own block and is gone by now. Taking the translator out
    // also keeps it from changing the texts of a form built afterwards in the same process.
    QCoreApplication::removeTranslator(&translator);
    // A form built after the removal reads the source text again, which shows that no translated
    // text is kept from one form to the next.
    Form later;
    EXPECT_EQ(later.ui.actionSave_Over->text(), QStringLiteral("Save"));
}

} // namespace form_test
