// The tool bars of the 3D and 2D windows: made and placed in their inner windows in fixed rows, then
// filled with one button per tool (some buttons hold several tools behind a long press), each shown
// and hidden by its entry of the Display menu; and the groups of tool and display actions of which
// only one is checked at a time.
#include "ui/mainwindow/DummyMainFrame.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/views/QtView2D.h"
#include "ui/views/View2DWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QIcon>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace {

// The tool bars of the 3D window ("dummyWin1") and of the 2D window ("dummyWin2"), row by row, with
// the mode in which each may show (only the sketch tool bar belongs to sketch mode, every other one to
// simulation) and the Display menu's entry that shows and hides it.
struct ToolBarRow
{
    bool window3D;
    int row;
    const char* caption;
    const char* objectName;
    int mode;
    const char* toggle;
};

const ToolBarRow kToolBars[] = {
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Simulation Toolbar"), "Simulation ToolBar", 1,
     "action_ToolBarSimulation"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Selection Toolbar"), "Pattern Select ToolBar", 1,
     "action_ToolBar3DPatternSelect"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Basting Toolbar"), "Basting ToolBar", 1, "action_ToolBarBasting"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Arrangement Toolbar"), "Cloth ToolBar", 1, "action_ToolBar3DCloth"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Motion Toolbar"), "Avatar ToolBar", 1, "action_ToolBarAvatar"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Avatar Tape Toolbar"), "Avatar Tape ToolBar", 1,
     "action_ToolBarAvatarTape"},
    {true, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Measurement Toolbar"), "Measure ToolBar", 1,
     "action_ToolBarMeasure"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Pattern Edit Toolbar"), "3D Pattern Edit ToolBar", 1,
     "action_ToolBar3DPatternEdit"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Sewing Toolbar"), "Sewing Edit ToolBar", 1,
     "action_ToolBar3DSeam"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Textures/Graphics Toolbar"), "Fabric Edit ToolBar", 1,
     "action_ToolBar3DFabric"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Press Toolbar"), "Press ToolBar", 1, "action_ToolBar3DPress"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Piping Toolbar"), "Piping ToolBar", 1, "action_ToolBar3DPiping"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Button Toolbar"), "Button ToolBar", 1, "action_ToolBar3DButton"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Capture Toolbar"), "Capture ToolBar", 1, nullptr},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "3D Baseline Toolbar"), "3D BaseLine ToolBar", 1,
     "action_ToolBar3DBaseLine"},
    {true, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sketch Toolbar"), "Sketch ToolBar", 2, "action_ToolBarSketch"},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Pattern Toolbar"), "Pattern Edit ToolBar", 1,
     "action_ToolBar2DPatternEdit"},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sublayer Toolbar"), "Sublayer ToolBar", 1,
     "action_Toolbar2D_SubLayer"},
    {false, 1, QT_TRANSLATE_NOOP("VeliraRuzivodi", "UV Toolbar"), "UV ToolBar", 1, "actionUV_Toolbar"},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Sewing Toolbar"), "Sewing ToolBar", 1, "action_ToolBar2DSeam"},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Seam Tape Toolbar"), "Seam Tape ToolBar", 1,
     "action_ToolBar2D_SeamTaping"},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Topstitch Toolbar"), "Stitch ToolBar", 1, "action_ToolBar2DStitch"},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Texture/Graphics Toolbar"), "Fabric ToolBar", 1,
     "action_ToolBar2DFabric"},
    {false, 2, QT_TRANSLATE_NOOP("VeliraRuzivodi", "Change Size Toolbar"), "ChangeSize ToolBar", 1, nullptr},
};

// The plain buttons of each tool bar, in order; the drop-down and single buttons of the selection,
// arrangement, motion, measurement, simulation and sewing bars are made apart.
struct ToolBarButtons
{
    const char* toolBar;
    std::initializer_list<const char*> actions;
};

} // namespace

void VeliraRuzivodi::CreateToolBars()
{
    for (const ToolBarRow& row : kToolBars) {
        DummyMainFrame* inner = row.window3D ? dummyWin1 : dummyWin2;
        auto* bar = new VLToolBar(tr(row.caption), inner, this, row.mode);
        bar->setObjectName(QLatin1String(row.objectName));
    }
    AddToolBarToMainWindow();
    // The playback speed of the motion tool bar: its button shows the chosen speed's picture.
    if (auto* motion = dummyWin1->findChild<VLToolBar*>(QStringLiteral("Avatar ToolBar"))) {
        playbackSpeedButton = new QToolButton(motion);
        playbackSpeedButton->setObjectName(QStringLiteral("playbackSpeedButton"));
        // The normal speed is the one chosen at start.
        QIcon normalSpeed;
        normalSpeed.addFile(QStringLiteral(":VeliraRuzivodi/Resources/Icon/1x.png"), QSize(), QIcon::Normal);
        normalSpeed.addFile(QStringLiteral(":VeliraRuzivodi/Resources/Icon/1xb.png"), QSize(), QIcon::Active);
        playbackSpeedButton->setIcon(normalSpeed);
        motion->insertWidget(motion->rightCapAction, playbackSpeedButton);
    }
    CreateSizeList();
    // Every bar's remembered visibility follows its user; the program cuts the link while it changes
    // visibilities itself.
    ConnectToolBarVisibility(FindToolBars(), true);
}

void VeliraRuzivodi::AddToolBarToMainWindow()
{
    int previousRow[2] = {1, 1};
    for (const ToolBarRow& row : kToolBars) {
        DummyMainFrame* inner = row.window3D ? dummyWin1 : dummyWin2;
        auto* bar = inner->findChild<VLToolBar*>(QLatin1String(row.objectName), Qt::FindDirectChildrenOnly);
        if (bar == nullptr)
            continue;
        int& previous = previousRow[row.window3D ? 0 : 1];
        if (row.row != previous) {
            inner->addToolBarBreak(Qt::TopToolBarArea);
            previous = row.row;
        }
        inner->addToolBar(Qt::TopToolBarArea, bar);
    }
}

void VeliraRuzivodi::CreateToolBarButtons()
{
    // The 3D tools' group comes first, so that the drop-down buttons' alternatives join it.
    auto* tools3D = new QActionGroup(this);
    tools3D->setExclusive(true);
    FillToolBars(tools3D);
    CreateActionGroups(tools3D);
    ConnectToolBarToggles();
    // The topstitch tools of the topstitch tool bar.
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr) {
        const std::pair<const char*, void (QtView2D::*)()> stitchTools[] = {
            {"actionEdit_Stitch", &QtView2D::OnEditStitch},
            {"actionFree_Stitching", &QtView2D::OnFreeStitching},
            {"actionSegment_Stitching", &QtView2D::OnSegmentStitching},
            {"actionSeamLine_Stitching", &QtView2D::OnSeamLineStitching},
        };
        for (const auto& [name, slot] : stitchTools)
            if (QAction* action = FindAction(name))
                connect(action, &QAction::triggered, scene2D, slot);
    }
}

QToolButton* VeliraRuzivodi::AddDropDownButton(VLToolBar* bar, const char* face,
                                               std::initializer_list<const char*> alternatives, QActionGroup* group)
{
    QAction* faceAction = FindAction(face);
    if (faceAction == nullptr)
        return nullptr;
    auto* button = new VLToolButton(bar);
    auto* menu = new QMenu(this);
    for (const char* name : alternatives)
        if (QAction* action = FindAction(name)) {
            menu->addAction(action);
            if (group != nullptr)
                group->addAction(action);
        }
    button->setDefaultAction(faceAction);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::DelayedPopup);
    button->setChecked(false);
    bar->insertWidget(bar->rightCapAction, button);
    return button;
}

void VeliraRuzivodi::FillToolBars(QActionGroup* tools3D)
{
    const auto addButtons = [this](VLToolBar* bar, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (QAction* action = FindAction(name))
                bar->AddAction(action);
    };
    // A single button kept by the window, before the bar's closing piece (or before the given item).
    const auto single = [this](VLToolBar* bar, const char* name, QAction* before) -> QToolButton* {
        QAction* action = FindAction(name);
        if (action == nullptr)
            return nullptr;
        auto* button = new VLToolButton(this);
        button->setContentsMargins(0, 0, 0, 0);
        button->setDefaultAction(action);
        bar->insertWidget(before != nullptr ? before : bar->rightCapAction, button);
        return button;
    };

    if (VLToolBar* bar = FindToolBar("Simulation ToolBar"))
        simulationButton = single(bar, "action_SimStop", nullptr);
    if (VLToolBar* bar = FindToolBar("Pattern Select ToolBar")) {
        addButtons(bar, {"actionMove_Pattern"});
        multipleSelectionButton = AddDropDownButton(
            bar, "actionMultiple_Selection", {"actionBox_Selecting_Tool", "actionLasso_Selecting_Tool"}, tools3D);
        multiplePinningButton = AddDropDownButton(bar, "actionMultiple_Pinning",
                                                  {"actionBox_Pinning_Tool", "actionLasso_Pinning_Tool"}, tools3D);
        addButtons(bar, {"actionFold_Pattern"});
    }
    if (VLToolBar* bar = FindToolBar("Press ToolBar"))
        addButtons(bar, {"actionPress"});
    if (VLToolBar* bar = FindToolBar("Basting ToolBar"))
        addButtons(bar, {"actionEdit_Basting", "actionTack", "actionTack_on_Avatar"});
    if (VLToolBar* bar = FindToolBar("Cloth ToolBar")) {
        arrangeButton = single(bar, "actionInitialize_to_Arrange", nullptr);
        drapeButton = single(bar, "action_DrapePattern", nullptr);
    }
    if (VLToolBar* bar = FindToolBar("Avatar ToolBar")) {
        // Play comes before the playback speed.
        QAction* speed = nullptr;
        for (QAction* item : bar->actions())
            if (playbackSpeedButton != nullptr && bar->widgetForAction(item) == playbackSpeedButton)
                speed = item;
        if (QAction* play = FindAction("action_MotionStart")) {
            auto* button = new VLToolButton(bar);
            button->setDefaultAction(play);
            bar->insertWidget(speed != nullptr ? speed : bar->rightCapAction, button);
        }
    }
    if (VLToolBar* bar = FindToolBar("Measure ToolBar")) {
        addButtons(bar, {"actionEdit_Measure_Line"});
        measureCircumButton =
            AddDropDownButton(bar, "actionCreate_Circumference_Measure",
                              {"actionBasic_Circumference_Measure", "actionSurface_Circumference_Measure"}, tools3D);
        measureLengthButton = AddDropDownButton(
            bar, "actionCreate_Tape_Measure",
            {"actionBasic_Tape_Measure", "actionSurface_Tape_Measure", "actionBasic_Height_Measure"}, tools3D);
    }
    const ToolBarButtons plainBars[] = {
        {"Avatar Tape ToolBar",
         {"action_Edit_Avatar_Tape", "action_Circum_Avatar_Tape", "action_Linear_Avatar_Tape", "actionAdd_Line_Pin"}},
        {"3D Pattern Edit ToolBar", {"actionEdit_Pattern_in_3D"}},
        {"Sewing Edit ToolBar",
         {"actionEdit_Seam_Lines_in_3D", "actionSegment_Sewing_in_3D", "actionFree_Sewing_in_3D",
          "action_Show2DSeamLine"}},
        {"Piping ToolBar", {"action_EditPiping_3D", "actionCreate_Piping_3D"}},
        {"Button ToolBar",
         {"actionEdit_Button_Button_Hole", "actionCreate_Button", "actionCreate_ButtonHole", "actionButton_Lock"}},
        {"Fabric Edit ToolBar", {"actionEdit_Texture_3D", "actionCreate_Print_Overlay_3D"}},
        {"3D BaseLine ToolBar", {"actionEdit_Chalk_Shape", "actionCreate_Chalk_Shape"}},
        {"Pattern Edit ToolBar",
         {"action_PatternEdit", "action_TransformShape", "action_ChangeToCurve", "action_Edit_Curve_Point",
          "action_PointAdd", "action_Edit_Round_Corner", "action_PatternCreate", "action_CreateRectanglePattern",
          "actionCreate_Circle_Pattern", "action_CreateInnerPolygon", "action_CreateInnerRectangle",
          "actionCreate_Inner_Circle", "action_CreateDart", "action_Trace_Shape"}},
        {"UV ToolBar", {"actionEdit_UV", "actionShow_UVGuide"}},
    };
    for (const ToolBarButtons& row : plainBars)
        if (VLToolBar* bar = FindToolBar(row.toolBar))
            addButtons(bar, row.actions);
    if (VLToolBar* bar = FindToolBar("Sewing ToolBar")) {
        addButtons(bar, {"action_SeamModify"});
        segmentSewingButton = AddDropDownButton(bar, "actionSegment_Sewing",
                                                {"actionSegment_Sewing", "action1_to_N_Segment_Sewing"}, nullptr);
        freeSewingButton =
            AddDropDownButton(bar, "actionFree_Sewing", {"actionFree_Sewing", "action1_to_N_Free_Sewing"}, nullptr);
        addButtons(bar, {"action_Show2DSeamLine", "actionCheck_Sewing_Length"});
    }
    const ToolBarButtons laterBars[] = {
        {"Seam Tape ToolBar", {"action_Edit_Seam_Taping"}},
        {"Stitch ToolBar",
         {"actionEdit_Stitch", "actionSegment_Stitching", "actionFree_Stitching", "actionSeamLine_Stitching",
          "actionShow_Stitch_Lines"}},
        {"Fabric ToolBar",
         {"action_EditGrainLine", "action_EditTexture", "action_InsertPrintTexture", "actionTexture_Snapshot_2D",
          "action_ShowPatternTexture"}},
        {"Sublayer ToolBar", {"actionSet_Sublayer"}},
        {"Capture ToolBar", {"actionLoad_Background_Texture", "actionCapture_3D_Cloth_Window"}},
    };
    for (const ToolBarButtons& row : laterBars)
        if (VLToolBar* bar = FindToolBar(row.toolBar))
            addButtons(bar, row.actions);
    // The sketch tool bar's buttons come with the first visit to sketch mode (FillSketchToolBar).
}

void VeliraRuzivodi::CreateActionGroups(QActionGroup* tools3D)
{
    // Adds the actions that exist to the group (a new one of the window when none is given) and checks
    // its default unless that is checked already.
    const auto group = [this](std::initializer_list<const char*> names, const char* checked,
                              QActionGroup* into = nullptr) {
        QActionGroup* actions = into != nullptr ? into : new QActionGroup(this);
        actions->setExclusive(true);
        for (const char* name : names)
            if (QAction* action = FindAction(name))
                actions->addAction(action);
        if (QAction* action = checked != nullptr ? FindAction(checked) : nullptr; action != nullptr)
            SetActionChecked(action, true);
    };
    group({"action_ClothThick", "action_ClothTexture", "action_ClothFill", "actionTransparent_Surface",
           "action_ClothWireFrame", "action_ClothPressure", "actionStrain_Map", "actionFit_Map"},
          "action_ClothTexture");
    group({"action_AvatarFill", "action_AvatarOnlyFill", "action_AvatarWireFrame"}, "action_AvatarFill");
    group({"actionLight0", "actionLight1", "actionLight2", "actionLight3"}, nullptr);
    group({"action_World_Coordinate_Gizmo", "action_Local_Coordinate_Gizmo", "action_Screen_Coordinate_Gizmo",
           "actionScale_Gizmo"},
          nullptr);
    group({"action_PatternEdit",
           "action_TransformShape",
           "action_Edit_Curve_Point",
           "action_PatternCreate",
           "action_CreateRectanglePattern",
           "actionCreate_Circle_Pattern",
           "action_Trace_Shape",
           "actionCreate_Inner_Circle",
           "action_CreateDart",
           "action_PointAdd",
           "action_Edit_Round_Corner",
           "actionSegment_Sewing",
           "action1_to_N_Segment_Sewing",
           "action_SeamModify",
           "action_ChangeToCurve",
           "actionFree_Sewing",
           "action1_to_N_Free_Sewing",
           "action_EditGrainLine",
           "actionEdit_UV",
           "action_EditTexture",
           "action_CreateInnerPolygon",
           "action_CreateInnerRectangle",
           "action_Insert_Memo",
           "actionEdit_Stitch",
           "actionFree_Stitching",
           "actionSegment_Stitching",
           "actionSeamLine_Stitching",
           "actionSet_Sublayer",
           "action_Edit_Seam_Taping"},
          "action_PatternEdit");
    // The language group came with the language menu; the 3D tools the tool bars did not bring follow.
    group({"actionMove_Pattern", "actionEdit_Texture_3D", "actionCreate_Print_Overlay_3D", "actionPress",
           "actionEdit_Basting", "actionTack", "actionTack_on_Avatar", "actionCreate_Piping_3D", "action_EditPiping_3D",
           "actionEdit_Button_Button_Hole", "actionCreate_Button", "actionCreate_ButtonHole", "actionButton_Lock",
           "actionDefine_as_a_Preset_Button"},
          nullptr, tools3D);
    group({"actionNormal_Simulation", "actionComplete_Simulation", "actionBest_Simulation"}, "actionNormal_Simulation");
    group({"actionRed_Color", "actionSeam_Line_Color"}, "actionSeam_Line_Color");
    // One sketch tool at a time; none is chosen until sketch mode is entered.
    group({"actionFree_Pen", "actionPoly_Pen", "actionComment", "action_SketchEdit"}, nullptr);
}

void VeliraRuzivodi::ConnectToolBarToggles()
{
    for (const ToolBarRow& row : kToolBars) {
        QAction* toggle = row.toggle != nullptr ? FindAction(row.toggle) : nullptr;
        VLToolBar* bar = FindToolBar(row.objectName);
        if (toggle != nullptr && bar != nullptr)
            connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
    }
}

// The tool bar menus are the form's own: the start-up moves the menu bar into the title frame's bar,
// out of this window's children.
void VeliraRuzivodi::Get3DWindowToolBarMenuActions(QList<QAction*>& actions)
{
    if (ui.menu_Display_3DToolbars != nullptr)
        actions = ui.menu_Display_3DToolbars->actions();
}

void VeliraRuzivodi::Get2DWindowToolBarMenuActions(QList<QAction*>& actions)
{
    if (ui.menu_Display_2DToolbars != nullptr)
        actions = ui.menu_Display_2DToolbars->actions();
}
