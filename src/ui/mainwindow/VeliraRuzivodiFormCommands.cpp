#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"

#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <QtGui/QAction>

#include <utility>

// The menu entries and the actions outside the menus whose commands the window or its two work windows
// carry out: each entry's triggered() goes to its command. Entries whose command is not written yet
// stay unconnected here.
void VeliraRuzivodi::ConnectFormCommands()
{
    const std::pair<QAction*, void (VeliraRuzivodi::*)()> windowCommands[] = {
        {ui.action_DeletePiping, &VeliraRuzivodi::OnDelete},
        {ui.action_LoadAnimation, &VeliraRuzivodi::OnFileLoadAnimation},
        {ui.actionEnvironment, &VeliraRuzivodi::OnFileLoadEnvironment},
        {ui.actionMorph_Target, &VeliraRuzivodi::OnFileLoadMorphTarget},
        {ui.actionSTL, &VeliraRuzivodi::OnImportSTL},
        {ui.action_FileSaveAvatar, &VeliraRuzivodi::OnFileSaveAvatar},
        {ui.action_FileSavePose, &VeliraRuzivodi::OnFileSavePose},
        {ui.action_FileSaveMotion, &VeliraRuzivodi::OnFileSaveMotion},
        {ui.actionSave_Project, &VeliraRuzivodi::OnFileSaveProject},
        {ui.actionSave_Camera_Projection, &VeliraRuzivodi::OnFileSaveCameraProjection},
        {ui.actionSave_Camera_Transformation, &VeliraRuzivodi::OnFileSaveCameraTransformation},
        {ui.action_ImportDXF, &VeliraRuzivodi::OnImportDXF},
        {ui.action_MergeDXF, &VeliraRuzivodi::OnMergeDXF},
        {ui.actionPacx_Load, &VeliraRuzivodi::OnFileLoadPACX},
        {ui.actionAdd_PACX, &VeliraRuzivodi::OnPacxFileMergeCloth},
        {ui.actionPacx_Save, &VeliraRuzivodi::OnFileSavePACX},
    };
    for (const auto& [action, slot] : windowCommands)
        connect(action, &QAction::triggered, this, slot);
    connect(ui.action_PatternLock, &QAction::toggled, this, &VeliraRuzivodi::OnClickedPatternLockFunction);
    connect(ui.action_InnerShapeLock, &QAction::toggled, this, &VeliraRuzivodi::OnClickedInnerShapeLockFunction);
    // Two switches outside the menus show and hide their 3D tool bars.
    const std::pair<QAction*, const char*> barSwitches[] = {
        {ui.action_ToolBar3DSeam, "Sewing Edit ToolBar"},
        {ui.action_ToolBar3DPatternEdit, "3D Pattern Edit ToolBar"},
    };
    for (const auto& [action, name] : barSwitches)
        if (VLToolBar* bar = FindToolBar(name))
            connect(action, &QAction::toggled, bar, &QWidget::setVisible);

    if (QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr) {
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
            {ui.actionNormal_Simulation, &QtView3D::OnNormalSimulation},
            {ui.actionComplete_Simulation, &QtView3D::OnCompleteSimulation},
            {ui.actionSet_Simulation_Property, &QtView3D::OnSimulationProperty},
            {ui.actionEdit_Seam_Lines_in_3D, &QtView3D::OnEditSeamLinesIn3D},
            {ui.actionSegment_Sewing_in_3D, &QtView3D::OnSegmentSewingIn3D},
            {ui.actionFree_Sewing_in_3D, &QtView3D::OnFreeSewingIn3D},
            {ui.actionMultiple_Selection, &QtView3D::OnMultipleSelection},
            {ui.actionMultiple_Pinning, &QtView3D::OnMultiplePinning},
            {ui.actionRemove_All_Pins_on_Selected_Patterns, &QtView3D::OnRemoveAllPinsOnSelectedPatterns},
            {ui.actionCreate_Pin, &QtView3D::OnCreatePin},
            {ui.actionBest_Simulation, &QtView3D::OnBestSimulation},
            {ui.actionLight0, &QtView3D::OnLightPreset0},
            {ui.actionLight1, &QtView3D::OnLightPreset1},
            {ui.actionLight2, &QtView3D::OnLightPreset2},
            {ui.actionLight3, &QtView3D::OnLightPreset3},
            {ui.actionActivate_Pattern, &QtView3D::OnActivate3DPattern},
            {ui.actionSet_Avatar_Property, &QtView3D::OnAvatarProperty},
            {ui.action_CamFront, &QtView3D::OnCamFront},
            {ui.action_CamBack, &QtView3D::OnCamBack},
            {ui.action_CamRight, &QtView3D::OnCamRight},
            {ui.actionCam_Top, &QtView3D::OnCamTop},
            {ui.actionCam_Bottom, &QtView3D::OnCamBottom},
            {ui.actionFront_Right, &QtView3D::OnCamFrontRight},
            {ui.action_CamLeft, &QtView3D::OnCamLeft},
            {ui.action_ClothThick, &QtView3D::OnClothThick},
            {ui.action_ClothTexture, &QtView3D::OnClothTexture},
            {ui.action_ClothFill, &QtView3D::OnClothFill},
            {ui.actionTransparent_Surface, &QtView3D::OnClothTransparent},
            {ui.action_ClothWireFrame, &QtView3D::OnClothWireframe},
            {ui.actionStrain_Map, &QtView3D::OnStrainMap},
            {ui.actionHide_Pattern, &QtView3D::OnHide3DPattern},
            {ui.actionShow_All_Patterns, &QtView3D::OnShowAll3DPattern},
            {ui.actionFold_Pattern, &QtView3D::OnFold3DPattern},
        };
        for (const auto& [action, slot] : commands3D)
            connect(action, &QAction::triggered, scene3D, slot);
    }
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr) {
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
            {ui.actionDelete_Point, &QtView2D::OnDeletePattern},
            {ui.actionDelete_Line, &QtView2D::OnDeletePattern},
            {ui.action_Delete_SeamLine, &QtView2D::OnDeletePattern},
            {ui.actionShow_Selected_Patterns_in_Window, &QtView2D::OnSelectedPatternFitScreen},
            {ui.actionSelectAll_Particle_Distance, &QtView2D::OnSelectAllWithSameParticleDistance},
            {ui.actionSelectAll_Layer, &QtView2D::OnSelectAllWithSameLayer},
            {ui.actionSelectAll_Fabric, &QtView2D::OnSelectAllWithSameFabric},
            {ui.actionSelectAllShape_Fold_Strength, &QtView2D::OnSelectAllShapeWithSameFoldStrength},
            {ui.actionSelectAllShape_Fold_Angle, &QtView2D::OnSelectAllShapeWithSameFoldAngle},
            {ui.actionSelectAllShape_Fold_Rendering, &QtView2D::OnSelectAllShapeWithSameFoldRendering},
            {ui.actionSelectAllSeam_Fold_Strength, &QtView2D::OnSelectAllSeamWithSameFoldStrength},
            {ui.actionSelectAllSeam_Fold_Angle, &QtView2D::OnSelectAllSeamWithSameFoldAngle},
            {ui.action_Insert_Memo, &QtView2D::OnInsertMemo},
            {ui.actionSegment_Sewing, &QtView2D::OnSegmentSewing},
            {ui.action1_to_N_Segment_Sewing, &QtView2D::On1toNSegmentSewing},
            {ui.action_SeamModify, &QtView2D::OnSeamModify},
            {ui.action_Show2DSeamLine, &QtView2D::OnShow2dSeamline},
            {ui.actionFree_Sewing, &QtView2D::OnFreeSewing},
            {ui.action1_to_N_Free_Sewing, &QtView2D::On1toNFreeSewing},
            {ui.action_Convert_to_Curve_Point, &QtView2D::OnConvertToCurvePoint},
            {ui.action_Convert_to_Segment_Point, &QtView2D::OnConvertToSegmentPoint},
            {ui.action_InsertPrintTexture, &QtView2D::OnInsertPrintTexture},
            {ui.actionAdd_Point_Split_Line_On_Start_Point, &QtView2D::OnAddPointSplitLineOnStartPoint},
            {ui.actionAdd_Point_Split_Line_On_End_Point, &QtView2D::OnAddPointSplitLineOnEndPoint},
            {ui.action_SplitLine, &QtView2D::OnSplitLineByPopupMenu},
            {ui.action_FlipMirror, &QtView2D::OnUnfold},
            {ui.action_Convert_to_Hole, &QtView2D::OnConvertToHole},
            {ui.action_Convert_to_InternalShape, &QtView2D::OnConvertToInternalShape},
            {ui.action_Copy_As_Internal_Polygon, &QtView2D::OnCopyAsInnerShapeFromShapeAndPattern},
            {ui.action_Copy_As_Pattern, &QtView2D::OnCopyAsPatternFromShapeAndPattern},
            {ui.action_SymmetricMerge, &QtView2D::OnSymmetricMerge},
            {ui.action_DuplicateToSymmetricPattern, &QtView2D::OnDuplicateGraphicsToTwin},
            {ui.actionCutPattern2D, &QtView2D::OnCutPattern},
            {ui.actionCutAndSewPattern2D, &QtView2D::OnCutAndSewPattern},
            {ui.actionShow_Seam_Line, &QtView2D::OnShowSeamLine},
            {ui.actionHide_Seam_Line, &QtView2D::OnHideSeamLine},
            {ui.actionShow_All_Seam_Lines, &QtView2D::OnShowAllSeamLines},
            {ui.actionActivate_Seam_Line, &QtView2D::OnActivateSeamLine},
            {ui.actionDeactivate_Seam_Line, &QtView2D::OnDeActivateSeamLine},
            {ui.actionActivate_All_Seam_Line2D, &QtView2D::OnActivateAllSeamLinePairList},
            {ui.actionShow_All_Connected_Seam_Lines, &QtView2D::OnShowSeamLineConnectedToPattern},
            {ui.actionHide_All_Connected_Seam_Lines, &QtView2D::OnHideSeamLineConnectedToPattern},
            {ui.actionActivate_All_Connected_Seam_Lines2D, &QtView2D::OnActivateAllConnectedSeamLine},
            {ui.actionDeactivate_All_Connected_Seam_Lines2D, &QtView2D::OnDeActivateAllConnectedSeamLine},
            {ui.actionDelete_Stitch_Lines, &QtView2D::OnDeleteStitchLines},
            {ui.actionDelete_Stitch_Line, &QtView2D::OnDeleteStitchLine},
            {ui.action_Reverse_SeamLine, &QtView2D::OnReverseSeamLine},
            {ui.action_xAxisPointSort, &QtView2D::OnAlignPointToXAxis},
            {ui.action_yAxisPointSort, &QtView2D::OnAlignPointToYAxis},
            {ui.action_Flip_Texture_Horizontally, &QtView2D::OnFlipTextureHorizontally},
            {ui.action_Flip_Texture_Vertically, &QtView2D::OnFlipTextureVertically},
            {ui.actionDelete_Texture, &QtView2D::OnDeleteTexture},
            {ui.actionLayer_Pattern_Cloning, &QtView2D::OnLayerPatternCloning},
        };
        for (const auto& [action, slot] : commands2D)
            connect(action, &QAction::triggered, scene2D, slot);
        if (ui.action_RemoveSymmetry != nullptr)
            connect(ui.action_RemoveSymmetry, &QAction::triggered, this, &VeliraRuzivodi::OnRemoveSymmetry);
    }
}

// ---- File commands that give the save and import their kind ---------------------------------------------

void VeliraRuzivodi::OnFileSaveAvatar()
{
    SaveFileOfKind(4, false);
}

void VeliraRuzivodi::OnFileSavePose()
{
    SaveFileOfKind(3, false);
}

void VeliraRuzivodi::OnFileSaveMotion()
{
    SaveFileOfKind(2, false);
}

void VeliraRuzivodi::OnFileSaveProject()
{
    SaveFileOfKind(27, false);
}

void VeliraRuzivodi::OnFileSaveCameraProjection()
{
    SaveFileOfKind(36, false);
}

void VeliraRuzivodi::OnFileSaveCameraTransformation()
{
    SaveFileOfKind(37, false);
}

void VeliraRuzivodi::OnRemoveSymmetry()
{
    // Symmetry is dissolved only while garments are simulated.
    if (Velira::Library::GetState().applicationMode != 1)
        return;
    QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr;
    Velira::PatternEditor* editor = Velira::Library::GetPatternEditor();
    if (scene2D == nullptr || editor == nullptr)
        return;
    editor->RemoveSymmetryOfSelection();
    scene2D->Redraw();
}

void VeliraRuzivodi::OnClickedPatternLockFunction(bool lock)
{
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
        scene2D->OnPatternLock(lock);
}

void VeliraRuzivodi::OnClickedInnerShapeLockFunction(bool lock)
{
    if (QtView2D* scene2D = view2DWidget != nullptr ? view2DWidget->GetScene() : nullptr)
        scene2D->OnInnerShapeLock(lock);
}

// The DXF-AAMA and PacX entries of Import and Import (Add): the pattern import in place of the
// garment or added to it.
void VeliraRuzivodi::OnImportDXF()
{
    OpenFileDialog(15, 0, 0);
}

void VeliraRuzivodi::OnMergeDXF()
{
    OpenFileDialog(15, 1, 0);
}

void VeliraRuzivodi::OnFileLoadPACX()
{
    OpenFileDialog(31, 0, 0);
}

void VeliraRuzivodi::OnPacxFileMergeCloth()
{
    OpenFileDialog(31, 1, 0);
}

void VeliraRuzivodi::OnFileSavePACX()
{
    SaveFileOfKind(31, false);
}
