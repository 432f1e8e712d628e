/*
 * Connects menu and tool actions to the window, its 2D and 3D scenes, the animation editor and the
 * measure tree, and implements the small window commands behind some of them. Most connections
 * come from tables that pair an action with a member function, so a click goes straight to its
 * receiver. The window's own file commands pass a kind number on to SaveFileOfKind() or
 * OpenFileDialog(), while the lock and symmetry commands work through the 2D scene or the pattern
 * editor. The scenes and panels must exist before the two connecting methods run, because entries
 * of a missing receiver are left unconnected. Run each of those methods once per window: Qt keeps
 * repeated connections, and a command would then run twice per click.
 */
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/avatar/Avatar.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include "ui/views/AnimationEditor.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/SelectTreeCtrl.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>

#include <utility>

// The menu entries and the actions outside the menus whose commands the window or its two work windows
// carry out: each entry's triggered() goes to its command. Entries whose command is not written yet
// stay unconnected here.
void VeliraRuzivodi::ConnectFormCommands()
{
    // The table's type admits only member functions without parameters. triggered() carries the
    // checked state, but Qt drops it for such slots, so a command that needs the state has to read
    // it from its action.
    const std::pair<QAction*, void (VeliraRuzivodi::*)()> windowCommands[] = {
        {ui.action_DeletePiping, &VeliraRuzivodi::OnDelete},
        {ui.action_LoadAnimation, &VeliraRuzivodi::OnFileLoadAnimation},
        {ui.action_FileSaveMotion, &VeliraRuzivodi::OnFileSaveMotion},
        {ui.action_ImportDXF, &VeliraRuzivodi::OnImportDXF},
        {ui.action_MergeDXF, &VeliraRuzivodi::OnMergeDXF},
        {ui.actionPacx_Load, &VeliraRuzivodi::OnFileLoadPACX},
        {ui.actionAdd_PACX, &VeliraRuzivodi::OnPacxFileMergeCloth},
        {ui.actionPacx_Save, &VeliraRuzivodi::OnFileSavePACX},
    };
    // There is no null test here, so the form must provide all of these actions; for a null sender
    // connect() merely logs a warning and makes no connection.
    for (const auto& [action, slot] : windowCommands)
        connect(action, &QAction::triggered, this, slot);

    // The scene is the receiver, so Qt ends these connections when it is destroyed. A scene
    // created later in its place would receive none of these commands until it is connected
    // itself.
    if (QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr) {
        connect(ui.action_MotionStart, &QAction::triggered, scene3D, &QtView3D::OnToggleMotionPlay);
        // Three sketch entries share OnDeleteSketchShape(). The slot gets no argument, so the call
        // itself does not say whether the shape, line or point entry was clicked.
        const std::pair<QAction*, void (QtView3D::*)()> arrangementAndToolCommands[] = {
            {ui.actionFlip_Normal, &QtView3D::OnFlipNormal},
            {ui.actionSuperimpose_Over, &QtView3D::OnSuperimposeOver},
            {ui.actionSuperimpose_Under, &QtView3D::OnSuperimposeUnder},
            {ui.actionSuperimpose_Side, &QtView3D::OnSuperimposeSide},
            {ui.actionPress, &QtView3D::OnPress},
            {ui.actionEdit_Measure_Line, &QtView3D::OnMeasureEdit},
            {ui.actionBasic_Tape_Measure, &QtView3D::OnCreateBasicTapeMeasure},
            {ui.actionSurface_Tape_Measure, &QtView3D::OnCreateSurfaceTapeMeasure},
            {ui.actionBasic_Circumference_Measure, &QtView3D::OnCreateBasicCircumMeasure},
            {ui.actionSurface_Circumference_Measure, &QtView3D::OnCreateSurfaceCircumMeasure},
            {ui.actionBasic_Height_Measure, &QtView3D::OnCreateHeightMeasure},
            {ui.action_Edit_Avatar_Tape, &QtView3D::OnEditAvatarTape},
            {ui.action_Circum_Avatar_Tape, &QtView3D::OnCircumAvatarTape},
            {ui.action_Linear_Avatar_Tape, &QtView3D::OnLinearAvatarTape},
            {ui.action_Update_Avatar_Tape, &QtView3D::OnUpdateAvatarTape},
            {ui.actionFree_Pen, &QtView3D::OnFreePen},
            {ui.actionPoly_Pen, &QtView3D::OnPolyPen},
            {ui.actionComment, &QtView3D::OnComment},
            {ui.action_SketchEdit, &QtView3D::OnSketchEdit},
            {ui.actionDelete_Sketch, &QtView3D::OnDeleteSketchShape},
            {ui.actionDelete_Line_Sketch, &QtView3D::OnDeleteSketchShape},
            {ui.actionDelete_Point_Sketch, &QtView3D::OnDeleteSketchShape},
        };
        // Unlike the window commands above, an entry of this table may be null and is then
        // skipped, leaving the rest connected.
        for (const auto& [action, slot] : arrangementAndToolCommands)
            if (action != nullptr)
                connect(action, &QAction::triggered, scene3D, slot);
        // The commands whose actions the tool bars and context menus bring.
        const std::pair<const char*, void (QtView3D::*)()> namedCommands[] = {
            {"action_RefreshPiping", &QtView3D::OnRefreshSelectedPiping},
            {"actionActivate_Wind", &QtView3D::OnActivateWind},
            {"actionZoom_Extents_All_3D", &QtView3D::OnPatternFit3DScreen},
            {"actionShow_Bond_Skive", &QtView3D::OnShowInternalPolygon},
            {"action_ShowAllPiping", &QtView3D::OnHideAllPiping},
            {"action_ShowButton", &QtView3D::OnShowButton},
            {"actionRender_in_3D_Stereo", &QtView3D::OnRenderStereo},
            {"actionCartoon_Rendering", &QtView3D::OnCartoonRendering},
            {"actionShow_Wind", &QtView3D::OnShowWind},
            {"actionSet_Wind_Property", &QtView3D::OnSetWindProperty},
            {"actionShow_Camera", &QtView3D::OnShowCamera},
            {"actionButton_Unlock", &QtView3D::OnUnlockDanchu},
        };
        // Looked up without FindAction, which would remember a name whose action comes later.
        for (const auto& [name, slot] : namedCommands)
            if (QAction* action = HostAction(name))
                connect(action, &QAction::triggered, scene3D, slot);
    }
    // The animation editor's first and last frame buttons are the form's.
    if (animationEditor != nullptr) {
        // Each button is tested by itself, so a form with only one of the two still gets that one
        // connected.
        if (ui.actionGo_to_Start != nullptr)
            connect(ui.actionGo_to_Start, &QAction::triggered, animationEditor, &AnimationEditor::OnMoveFirstFrame);
        if (ui.actionGo_to_End != nullptr)
            connect(ui.actionGo_to_End, &QAction::triggered, animationEditor, &AnimationEditor::OnMoveLastFrame);
    }
    // The display switches of the measures and avatar tapes start as the avatar shows them.
    SetActionChecked(ui.actionShow_Measure, Velira::Library::GetAvatar().measuresShown);
    // Both switches are set before the table below connects them to OnMeasureHide() and
    // OnAvatarTapeHide(), so giving them their starting state cannot run those commands.
    SetActionChecked(ui.action_Show_Avatar_Tape, Velira::Library::GetAvatar().avatarTapesShown);
    if (QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr) {
        // An action belongs in one row of one table. Were it listed here and also in the table
        // above, both connections would stand and a single click would run both commands, or the
        // same one twice, which would cancel out a toggle.
        const std::pair<QAction*, void (QtView3D::*)()> commands3D[] = {
            {ui.action_HidePiping, &QtView3D::OnShowOrHideSelectedPiping},
            {ui.action_ShowAll3DPipings, &QtView3D::OnShowAll3DPipings},
            {ui.actionCreate_Piping_3D, &QtView3D::OnCreatePiping},
            {ui.action_EditPiping_3D, &QtView3D::OnEditPiping},
            {ui.actionAdd_Line_Pin, &QtView3D::OnAddLinePin},
            {ui.actionDraw_Cut_Line, &QtView3D::OnDrawCutLine},
            {ui.actionEdit_Cut_Line, &QtView3D::OnEditCutLine},
            {ui.actionEdit_Button_Button_Hole, &QtView3D::OnEditButton},
            {ui.actionCreate_Button, &QtView3D::OnCreateButton},
            {ui.actionCreate_ButtonHole, &QtView3D::OnCreateButtonHole},
            {ui.actionButton_Lock, &QtView3D::OnButtonLock},
            {ui.actionAnimation_Play, &QtView3D::OnClickedPlayButton},
            {ui.actionRepeat, &QtView3D::OnMotionRepeat},
            {ui.action_RecordAnimation, &QtView3D::OnRecordAnimation},
            {ui.action_ClothPressure, &QtView3D::OnClothPressure},
            {ui.actionFit_Map, &QtView3D::OnFitMap},
            {ui.actionCreate_Tape_Measure, &QtView3D::OnCreateTapeMeasure},
            {ui.actionCreate_Circumference_Measure, &QtView3D::OnCreateCircumMeasure},
            {ui.actionEdit_Basting, &QtView3D::OnEditBasting},
            {ui.actionTack, &QtView3D::OnTack},
            {ui.actionTack_on_Avatar, &QtView3D::OnTackOnAvatar},
            {ui.actionEdit_Chalk_Shape, &QtView3D::OnEditChalkShape},
            {ui.actionCreate_Chalk_Shape, &QtView3D::OnCreateChalkShape},
            {ui.actionShow_Measure, &QtView3D::OnMeasureHide},
            {ui.action_Show_Avatar_Tape, &QtView3D::OnAvatarTapeHide},
            {ui.action_Show_BasePolyLine, &QtView3D::OnBasePolylineHide},
        };
        // These actions are used without a null test, so a row may be added only for an action the
        // form creates; one that may be absent belongs in the table above that tests for it.
        for (const auto& [action, slot] : commands3D)
            connect(action, &QAction::triggered, scene3D, slot);
    }
    // Gluing is offered by no menu or tool bar: the tack tools took its place, so its entry goes.
    delete ui.actionGlue;
    // Destroying a QAction also takes it out of the menus and tool bars that held it, but the
    // form's pointer would keep the old address. Clearing it lets a later null test work and makes
    // a repeated delete do nothing.
    ui.actionGlue = nullptr;
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr) {
        // action_PatternEdit is connected through triggered(), which a click emits and
        // setChecked() does not. Code that only checks the action, as OnSwichingWindow() does,
        // must therefore call the scene's OnPatternEdit() itself.
        const std::pair<QAction*, void (QtView2D::*)()> commands2D[] = {
            {ui.action_PatternEdit, &QtView2D::OnPatternEdit},
            {ui.action_TransformShape, &QtView2D::OnTransformShape},
            {ui.action_ChangeToCurve, &QtView2D::OnChangeToCurve},
            {ui.action_Edit_Curve_Point, &QtView2D::OnEditCurvePoint},
            {ui.action_PatternCreate, &QtView2D::OnPatternCreate},
            {ui.action_CreateRectanglePattern, &QtView2D::OnCreateRectanglePattern},
            {ui.actionCreate_Circle_Pattern, &QtView2D::OnCreateCirclePattern},
            {ui.action_CreateInnerPolygon, &QtView2D::OnCreateInnerPolygon},
            {ui.action_CreateInnerRectangle, &QtView2D::OnCreateInnerRectangle},
            {ui.actionCreate_Inner_Circle, &QtView2D::OnCreateInnerCircle},
            {ui.action_CreateDart, &QtView2D::OnCreateDart},
            {ui.action_PointAdd, &QtView2D::OnPointAdd},
            {ui.action_Edit_Round_Corner, &QtView2D::OnRoundCorner},
            {ui.action_ReflectLR, &QtView2D::OnReflectLr},
            {ui.action_ReflectUD, &QtView2D::OnReflectUd},
            {ui.actionTurn_Left_in_45, &QtView2D::OnTurnLeftIn45},
            {ui.actionTurn_Left_in_90, &QtView2D::OnTurnLeftIn90},
            {ui.actionTurn_Right_in_45, &QtView2D::OnTurnRightIn45},
            {ui.actionTurn_Right_in_90, &QtView2D::OnTurnRightIn90},
            {ui.actionShow_PrintLayout_Grid, &QtView2D::OnViewPrintLayoutGrid},
            {ui.actionShow_Pattern_Name, &QtView2D::OnShowPatternName},
            {ui.actionShow_Annotation, &QtView2D::OnShowAnnotation},
            {ui.actionShow_UVGuide, &QtView2D::OnShowUVGuide},
            {ui.actionEdit_UV, &QtView2D::OnEditUVGuide},
            {ui.action_ShowLineLength, &QtView2D::OnShowLineLength},
            {ui.actionShow_Seam_Line_Length, &QtView2D::OnShowSeamLineLength},
            {ui.action_ShowMesh, &QtView2D::OnShowMesh},
            {ui.actionShow_PickedPoint, &QtView2D::OnShowPickedPoint},
            {ui.action_ActivateSnapping, &QtView2D::OnActivateSnapping},
            {ui.action_Bring_Forward, &QtView2D::OnBringForward},
            {ui.action_Bring_To_Front, &QtView2D::OnBringToFront},
            {ui.action_Send_Backward, &QtView2D::OnSendBackward},
            {ui.action_Send_To_Back, &QtView2D::OnSendToBack},
            {ui.actionShow_All_Patterns_in_Window, &QtView2D::OnPatternFitScreen},
            {ui.action_EditTexture, &QtView2D::OnEditTexture},
            {ui.actionDelete_Print_Overlay, &QtView2D::OnDeletePattern},
            {ui.action_ShowPatternTexture, &QtView2D::OnShowPatternTexture},
            {ui.actionTexture_Snapshot_2D, &QtView2D::OnTextureSnapshot},
            {ui.action_ViewGrid, &QtView2D::OnViewGrid},
            {ui.actionPattern_Editor_Property, &QtView2D::OnPatterneditorProperty},
            {ui.action_ActivateGrid, &QtView2D::OnActivateGrid},
            {ui.actionShow_Stitch_Lines, &QtView2D::OnShowStitchLines},
            {ui.actionCreate_Stitch_On_Selected_Shapes, &QtView2D::OnCreateStitchOnSelectedShapes},
            {ui.action_Trace_Shape, &QtView2D::OnTraceShape},
            {ui.actionCreate_Trace_Pattern, &QtView2D::OnCreateTracePattern},
            {ui.actionCreate_Trace_Inner_Shape, &QtView2D::OnCreateTraceInnerShape},
            {ui.actionSet_Sublayer, &QtView2D::OnSetSubLayer},
            {ui.action_EditGrainLine, &QtView2D::OnEditGrainLine},
            {ui.actionShow_GrainLine, &QtView2D::OnShowGrainLine},
            {ui.actionShow_SeamAllowance, &QtView2D::OnShowSeamAllowance},
            {ui.action_Edit_Seam_Taping, &QtView2D::OnEditSeamTaping},
            {ui.action_Delete_Seam_Taping, &QtView2D::OnDeleteSeamTaping},
            {ui.actionCheck_Sewing_Length, &QtView2D::OnCheckSewingLength},
            {ui.action_Copy_As_Internal_Polygon_With_Offset, &QtView2D::OnOffsetAsInternalLine},
            {ui.action_Convert_to_Hole, &QtView2D::OnConvertToHole},
            {ui.action_Convert_to_InternalShape, &QtView2D::OnConvertToInternalShape},
            {ui.action_Copy_As_Internal_Polygon, &QtView2D::OnCopyAsInnerShapeFromShapeAndPattern},
            {ui.action_Copy_As_Pattern, &QtView2D::OnCopyAsPatternFromShapeAndPattern},
            {ui.actionDelete_Stitch_Lines, &QtView2D::OnDeleteStitchLines},
            {ui.actionDelete_Stitch_Line, &QtView2D::OnDeleteStitchLine},
            {ui.action_Flip_Texture_Horizontally, &QtView2D::OnFlipTextureHorizontally},
            {ui.action_Flip_Texture_Vertically, &QtView2D::OnFlipTextureVertically},
            {ui.actionDelete_Texture, &QtView2D::OnDeleteTexture},
            {ui.actionLayer_Pattern_Cloning, &QtView2D::OnLayerPatternCloning},
        };
        // As with the second 3D table, the actions are not tested for null and must all come from
        // the form.
        for (const auto& [action, slot] : commands2D)
            connect(action, &QAction::triggered, scene2D, slot);
        // This entry goes to the window instead of the scene, because OnRemoveSymmetry() checks
        // the application mode and changes the garment through the pattern editor. It is still
        // connected only when a 2D scene exists, since the command does nothing without one.
        if (ui.action_RemoveSymmetry != nullptr)
            connect(ui.action_RemoveSymmetry, &QAction::triggered, this, &VeliraRuzivodi::OnRemoveSymmetry);
    }
}

// Qt calls the slots of a signal in the order they were connected. The window's own deletion must
// therefore already be connected to this entry when the method runs, or the measures and tapes
// below would be handled first.
void VeliraRuzivodi::ConnectDeleteEntry()
{
    // Without the entry there is nothing to carry the two keys or the connections, so the method
    // leaves everything as it is. With it, setShortcuts() replaces any shortcuts the form had
    // given the action.
    QAction* erase = ui.actionDelete;
    if (erase == nullptr)
        return;
    // Either key deletes, whichever the keyboard offers.
    erase->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    // After the window's own deletion: the measure tool's last click, the selected measures of the
    // measure panel, the selected avatar tapes.
    QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr;
    // One press runs all the connected slots in turn; none of them can stop the next. Each slot
    // has to decide for itself whether there is something for it to delete.
    if (scene3D != nullptr)
        connect(erase, &QAction::triggered, scene3D, &QtView3D::OnCancelGhostMeasure);
    // The measure tree may be missing while the 3D scene is there, or the other way round, so each
    // receiver is tested alone.
    if (measureTree != nullptr)
        connect(erase, &QAction::triggered, measureTree, &SelectTreeCtrl::OnDeleteMeasure);
    // The scene is tested a second time to keep the order. Moving this connection up into the
    // first test would delete avatar tapes before the measures selected in the tree.
    if (scene3D != nullptr)
        connect(erase, &QAction::triggered, scene3D, &QtView3D::OnDeleteAvatarTape);
}

// ---- File commands that give the save and import their kind ---------------------------------------------

void VeliraRuzivodi::OnFileSaveAvatar()
{
    // The kind is a bare number that must agree with what SaveFileOfKind() understands; nothing at
    // compile time catches a wrong one. Unlike OnFileSave() and OnExport(), the single-kind saves
    // here do not set saveFilterList.
    SaveFileOfKind(4, false);
}

void VeliraRuzivodi::OnFileSavePose()
{
    SaveFileOfKind(3, false);
}

void VeliraRuzivodi::OnFileSaveMotion()
{
    // Reached from action_FileSaveMotion through the window table in ConnectFormCommands(), so the
    // method has to stay without parameters.
    SaveFileOfKind(2, false);
}

void VeliraRuzivodi::OnFileSaveAnimation()
{
    SaveFileOfKind(8, false);
}

void VeliraRuzivodi::OnFileSaveProject()
{
    SaveFileOfKind(27, false);
}

void VeliraRuzivodi::OnFileSaveCameraProjection()
{
    // The projection and the transformation of the camera are separate kinds, 36 here and 37 in
    // the next command, and so are saved by separate calls.
    SaveFileOfKind(36, false);
}

void VeliraRuzivodi::OnFileSaveCameraTransformation()
{
    SaveFileOfKind(37, false);
}

// Any failed test below ends the command quietly: the garment stays unchanged and no message is
// shown.
void VeliraRuzivodi::OnRemoveSymmetry()
{
    // Symmetry is dissolved only while garments are simulated.
    if (Velira::Library::GetState().applicationMode != 1)
        return;
    // Scene and editor are both looked up before anything is changed, so symmetry is never removed
    // when there is no 2D scene to redraw afterwards.
    QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
    Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
    if (scene2D == nullptr || editor == nullptr)
        return;
    // The editor works on its own selection, so no pieces are passed in.
    editor->RemoveSymmetryOfSelection();
    // The redraw has to follow the removal, or the 2D window would be drawn from the state before
    // it. This method itself asks only the 2D scene to redraw.
    scene2D->Redraw();
}

// Takes the wanted state instead of toggling, so repeating a call asks for the same state again.
// The parameter also keeps this method out of the tables above, whose slots take none. With no 2D
// scene the request is dropped, not kept for later.
void VeliraRuzivodi::OnClickedPatternLockFunction(bool lock)
{
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
        scene2D->OnPatternLock(lock);
}

// The counterpart of OnClickedPatternLockFunction() for inner shapes. The two locks are passed on
// separately, so setting one here does not ask for the other.
void VeliraRuzivodi::OnClickedInnerShapeLockFunction(bool lock)
{
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
        scene2D->OnInnerShapeLock(lock);
}

// The DXF-AAMA, TRZ and PacX entries of Import and Import (Add): the pattern import in place of the
// garment or added to it.
void VeliraRuzivodi::OnImportDXF()
{
    // The second argument picks between replacing and adding: 0 here reads the DXF in place of the
    // garment, while OnMergeDXF() passes 1 with the same kind 15 to add to it.
    OpenFileDialog(15, 0, 0);
}

void VeliraRuzivodi::OnMergeDXF()
{
    // Only the second argument differs from OnImportDXF(); if the kind number changes, both calls
    // must change.
    OpenFileDialog(15, 1, 0);
}

void VeliraRuzivodi::OnImportTRZ()
{
    // TRZ patterns are AMX files: the pattern import reads them in place of the garment.
    OpenFileDialog(16, 0, 0);
}

void VeliraRuzivodi::OnFileLoadPACX()
{
    // Follows the DXF pair: (31, 0, 0) loads in place of the garment and (31, 1, 0) in
    // OnPacxFileMergeCloth() adds to it.
    OpenFileDialog(31, 0, 0);
}

void VeliraRuzivodi::OnPacxFileMergeCloth()
{
    // The 1 is what keeps the present garment; with 0 this entry would do the same as
    // OnFileLoadPACX().
    OpenFileDialog(31, 1, 0);
}

void VeliraRuzivodi::OnFileSavePACX()
{
    // Loading, merging and saving PACX share kind 31, so the number has to stay the same in all
    // three methods.
    SaveFileOfKind(31, false);
}
