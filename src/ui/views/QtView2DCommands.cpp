// The 2D tool, display and command slots that the main window's actions trigger.
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/PlacementOnFabricAction.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/views/QtView2D.h"
#include "ui/views/ViewHost.h"

#include <QtGui/QAction>

#include <algorithm>

using namespace Velira;

namespace {

// The placement tool while the window lays pieces out on their fabric; null in every other mode.
PlacementOnFabricAction* PlacementTool(PatternEditor* editor)
{
    // Mode 3 is tested before the tool is looked at, so a tool the editor still holds in another
    // mode does not count. Callers take null to mean that the editor's own zoom or turn should run
    // instead.
    if (editor == nullptr || Library::GetState().applicationMode != 3)
        return nullptr;
    // The cast gives null both for an empty m_PlacementAction and for an action of another class.
    // The editor keeps ownership, so the pointer is for use within the current call and must not
    // be deleted.
    return dynamic_cast<PlacementOnFabricAction*>(editor->m_PlacementAction.get());
}

} // namespace

// Looks the action up by its Qt object name on each call, so no pointer to it is kept. A missing
// window, a missing action and an unchecked action all give false; a caller that has to tell them
// apart must look for the action itself, as OnShowGrainLine does.
bool QtView2D::IsActionChecked(const char* objectName) const
{
    QWidget* window = mainWindow != nullptr ? mainWindow->HostWindow() : nullptr;
    if (window == nullptr)
        return false;
    const QAction* action = window->findChild<QAction*>(QLatin1String(objectName));
    return action != nullptr && action->isChecked();
}

// A null actionName skips the button test and sets the mode unconditionally. With a name, the slot
// of a button that has just been switched off returns early, so it cannot overwrite the mode
// another button's slot has set, whichever of the two slots runs first. The flag both chooses
// RedrawBoth over Redraw.
void QtView2D::SwitchTool(const char* actionName, int mode, bool both)
{
    if (editor == nullptr)
        return;
    // A tool button being switched off does not switch modes.
    if (actionName != nullptr && !IsActionChecked(actionName))
        return;
    // The mode is set before the redraw is asked for, so the new picture is drawn with the new
    // tool in force.
    editor->SetEditMode(mode);
    if (both)
        RedrawBoth();
    else
        Redraw();
}

// Like most of the tool slots below, this one just pairs an action's object name with an edit
// mode. The name is a plain string that the compiler cannot check: if the action is renamed in the
// window and not here, IsActionChecked gives false and the tool no longer starts.
void QtView2D::OnPatternCreate()
{
    SwitchTool("action_PatternCreate", EditMode::CreatePattern, true);
}

void QtView2D::OnCreateRectanglePattern()
{
    SwitchTool("action_CreateRectanglePattern", EditMode::CreateRectanglePattern, true);
}

void QtView2D::OnCreateDart()
{
    SwitchTool("action_CreateDart", EditMode::CreateDart, true);
}

void QtView2D::OnCreateInnerPolygon()
{
    SwitchTool("action_CreateInnerPolygon", EditMode::CreateInnerPolygon, true);
}

void QtView2D::OnCreateInnerRectangle()
{
    SwitchTool("action_CreateInnerRectangle", EditMode::CreateInnerRectangle, true);
}

void QtView2D::OnSegmentSewing()
{
    SwitchTool("actionSegment_Sewing", EditMode::SegmentSewing, true);
}

void QtView2D::On1toNSegmentSewing()
{
    SwitchTool("action1_to_N_Segment_Sewing", EditMode::OneToNSegmentSewing, true);
}

void QtView2D::OnFreeSewing()
{
    SwitchTool("actionFree_Sewing", EditMode::FreeSewing, true);
}

void QtView2D::On1toNFreeSewing()
{
    SwitchTool("action1_to_N_Free_Sewing", EditMode::OneToNFreeSewing, true);
}

void QtView2D::OnPatternEdit()
{
    SwitchTool("action_PatternEdit", EditMode::PatternEdit, true);
}

void QtView2D::OnPointAdd()
{
    SwitchTool("action_PointAdd", EditMode::PointAdd, true);
}

void QtView2D::OnSeamModify()
{
    SwitchTool("action_SeamModify", EditMode::SeamModify, true);
}

void QtView2D::OnChangeToCurve()
{
    SwitchTool("action_ChangeToCurve", EditMode::ChangeToCurve, true);
}

void QtView2D::OnEditTexture()
{
    SwitchTool("action_EditTexture", EditMode::EditTexture, true);
}

void QtView2D::OnEditCurvePoint()
{
    SwitchTool("action_Edit_Curve_Point", EditMode::EditCurvePoint, true);
}

void QtView2D::OnCreateCirclePattern()
{
    SwitchTool("actionCreate_Circle_Pattern", EditMode::CreateCirclePattern, true);
}

void QtView2D::OnCreateInnerCircle()
{
    SwitchTool("actionCreate_Inner_Circle", EditMode::CreateInnerCircle, true);
}

void QtView2D::OnInsertMemo()
{
    SwitchTool("action_Insert_Memo", EditMode::InsertMemo, true);
}

// Makes the same checks as SwitchTool but is written out, because the transform box and the pivot
// must be set up after the mode change and before the redraw.
void QtView2D::OnTransformShape()
{
    if (editor == nullptr || !IsActionChecked("action_TransformShape"))
        return;
    editor->SetEditMode(EditMode::TransformShape);
    // The width is the one drawBackground stored when the window was last painted, so the box is
    // fitted to the picture the user currently sees.
    editor->FitTransformBoxToSelection(viewportWidth);
    // The tool starts turning and scaling about the middle of the selection, wherever a pivot was
    // dragged to before.
    editor->CenterPivotOnSelection();
    RedrawBoth();
}

void QtView2D::OnTraceShape()
{
    SwitchTool("action_Trace_Shape", EditMode::TraceShape, false);
}

// Has no button state to consult, hence the null name: calling it sets the mode even if it is
// already set. OnEditGrainLine and OnEditSeamTaping work the same way.
void QtView2D::OnSetSubLayer()
{
    SwitchTool(nullptr, EditMode::SetSubLayer, false);
}

void QtView2D::OnEditGrainLine()
{
    SwitchTool(nullptr, EditMode::EditGrainLine, false);
}

void QtView2D::OnRoundCorner()
{
    SwitchTool("action_Edit_Round_Corner", EditMode::RoundCorner, true);
}

void QtView2D::OnEditUVGuide()
{
    SwitchTool("actionEdit_UV", EditMode::EditUVGuide, true);
}

// Takes the editor from the Library and not from the member the other slots use. The guide box is
// updated before the guide becomes selectable, and calling the slot again leaves it selectable.
void QtView2D::OnActivateSelectUVGuide()
{
    PatternEditor* pattern = Library::GetPatternEditor();
    if (pattern == nullptr)
        return;
    UpdatePatternTransformBox(pattern->uvGuideBox, true);
    pattern->uvGuideSelectable = true;
}

// Flips the flag instead of setting it, and reads no action state: two calls in a row bring back
// the old state, and a call after OnActivateSelectUVGuide locks the guide.
void QtView2D::OnActivateLockUVGuide()
{
    if (PatternEditor* pattern = Library::GetPatternEditor())
        pattern->uvGuideSelectable = !pattern->uvGuideSelectable;
}

// ---- Display switches ----------------------------------------------------------------------------

namespace {

// The editor's display bits that the 2D window's actions switch.
constexpr std::uint32_t kTextureBit = 0x1;
constexpr std::uint32_t kMeshBit = 0x2;
// The three constants share the one word m_DisplayFlags, so a new switch needs a bit that none of
// the others uses.
constexpr std::uint32_t kPickedPointBit = 0x10;

// Changes one bit in place and leaves the rest as they are. With flags 0x11, switching kMeshBit on
// gives 0x13; switching it off again clears 0x2 and gives back 0x11. Setting a bit that is already
// set changes nothing.
void SetBit(std::uint32_t& flags, std::uint32_t bit, bool on)
{
    flags = on ? (flags | bit) : (flags & ~bit);
}

} // namespace

// The display slots copy the action's checked state instead of flipping the editor's flag, so
// button and flag agree even if the slot runs twice. Those ending in ShowSwitched also refresh the
// property page; those ending in Redraw leave the page alone.
void QtView2D::OnShowLineLength()
{
    if (editor == nullptr)
        return;
    editor->m_ShowLineLength = IsActionChecked("action_ShowLineLength");
    ShowSwitched();
}

void QtView2D::OnShowSeamLineLength()
{
    if (editor == nullptr)
        return;
    editor->m_ShowSeamLineLength = IsActionChecked("actionShow_Seam_Line_Length");
    ShowSwitched();
}

void QtView2D::OnCheckSewingLength()
{
    if (editor == nullptr)
        return;
    editor->m_CheckSewingLength = IsActionChecked("actionCheck_Sewing_Length");
    Redraw();
}

void QtView2D::OnShowMesh()
{
    if (editor == nullptr)
        return;
    SetBit(editor->m_DisplayFlags, kMeshBit, IsActionChecked("action_ShowMesh"));
    ShowSwitched();
}

void QtView2D::OnShowPatternTexture()
{
    if (editor == nullptr)
        return;
    SetBit(editor->m_DisplayFlags, kTextureBit, IsActionChecked("action_ShowPatternTexture"));
    Redraw();
}

void QtView2D::OnShow2dSeamline()
{
    if (editor == nullptr)
        return;
    editor->m_Show2DSeamLine = IsActionChecked("action_Show2DSeamLine");
    Redraw();
}

void QtView2D::OnShowPickedPoint()
{
    if (editor == nullptr)
        return;
    SetBit(editor->m_DisplayFlags, kPickedPointBit, IsActionChecked("actionShow_PickedPoint"));
    ShowSwitched();
}

// The editor itself becomes the selected element, so its own settings appear on the property page.
// DeselectAll has to come first, or it would undo the selection just made. Without a main frame
// the selection still changes and the view is redrawn.
void QtView2D::OnPatterneditorProperty()
{
    if (editor == nullptr)
        return;
    Library::DeselectAll();
    editor->Select();
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->ShowPropertyPageFor(editor);
    Redraw();
}

void QtView2D::OnViewGrid()
{
    if (editor == nullptr)
        return;
    editor->m_ShowGrid = IsActionChecked("action_ViewGrid");
    ShowSwitched();
}

void QtView2D::OnActivateGrid()
{
    if (editor == nullptr)
        return;
    editor->m_SnapToGrid = IsActionChecked("action_ActivateGrid");
    ShowSwitched();
}

void QtView2D::OnShowPatternName()
{
    if (editor == nullptr)
        return;
    editor->m_ShowPatternName = IsActionChecked("actionShow_Pattern_Name");
    ShowSwitched();
}

void QtView2D::OnShowAnnotation()
{
    if (editor == nullptr)
        return;
    editor->m_ShowAnnotation = IsActionChecked("actionShow_Annotation");
    Redraw();
}

void QtView2D::OnShowSeamAllowance()
{
    if (editor == nullptr)
        return;
    editor->m_ShowSeamAllowance = IsActionChecked("actionShow_SeamAllowance");
    Redraw();
}

void QtView2D::OnShowStitchLines()
{
    if (editor == nullptr)
        return;
    editor->m_ShowStitchLines = IsActionChecked("actionShow_Stitch_Lines");
    Redraw();
}

void QtView2D::OnShowUVGuide()
{
    if (editor == nullptr)
        return;
    editor->showUVGuide = IsActionChecked("actionShow_UVGuide");
    Redraw();
}

void QtView2D::OnShowGrainLine()
{
    // IsActionChecked gives false for a missing action as well as for an unchecked one. Looking
    // for the action first makes a missing one leave the grain line setting as it was instead of
    // switching it off.
    if (editor == nullptr || mainWindow == nullptr || mainWindow->HostWindow() == nullptr ||
        mainWindow->HostWindow()->findChild<QAction*>(QStringLiteral("actionShow_GrainLine")) == nullptr)
        return;
    editor->SetShowGrainLine(IsActionChecked("actionShow_GrainLine"));
    Redraw();
}

void QtView2D::OnActivateSnapping()
{
    if (editor == nullptr)
        return;
    editor->m_Snapping = IsActionChecked("action_ActivateSnapping");
    // Switched on in the middle of an edit: the picked piece's outline becomes the snap target.
    if (editor->m_Snapping && editor->m_PickedShape != nullptr && editor->m_SnapTargets.empty()) {
        // Targets are built just when none exist yet, so those already collected for the current
        // edit are kept. If the pick belongs to no piece, the list stays empty. Switching snapping
        // off does not touch the list here.
        if (Shape2D* pattern = editor->GetPickedPattern())
            editor->BuildSnapTargets(pattern, false);
    }
    ShowSwitched();
}

// Common end of the display slots whose change has to reach the property page too. The redraw does
// not depend on the main frame, so it happens even when there is no page to refresh.
void QtView2D::ShowSwitched()
{
    Redraw();
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->RefreshPropertyPage();
}

// ---- Commands ------------------------------------------------------------------------------------

void QtView2D::OnPatternLock(bool lock)
{
    if (editor == nullptr)
        return;
    editor->SetPatternsLocked(lock);
}

void QtView2D::OnInnerShapeLock(bool lock)
{
    if (editor == nullptr)
        return;
    editor->SetInternalShapesLocked(lock);
}

// The four order slots differ just in the code they pass to ChangeDrawingOrder: 0 for forward, 1
// for the front, 2 for backward and 3 for the back. The numbers must stay in step with the
// editor's reading of them.
void QtView2D::OnBringForward()
{
    if (editor != nullptr)
        editor->ChangeDrawingOrder(0);
}

void QtView2D::OnBringToFront()
{
    if (editor != nullptr)
        editor->ChangeDrawingOrder(1);
}

void QtView2D::OnSendBackward()
{
    if (editor != nullptr)
        editor->ChangeDrawingOrder(2);
}

void QtView2D::OnSendToBack()
{
    if (editor != nullptr)
        editor->ChangeDrawingOrder(3);
}

void QtView2D::OnConvertToCurvePoint()
{
    if (editor == nullptr)
        return;
    editor->ConvertPickedPoint();
    Redraw();
}

// Does exactly what OnConvertToCurvePoint does: ConvertPickedPoint is told no direction, so
// neither command can ask for a particular kind of point. A change to one slot therefore changes
// both menu commands.
void QtView2D::OnConvertToSegmentPoint()
{
    OnConvertToCurvePoint();
}

void QtView2D::OnEditSeamTaping()
{
    SwitchTool(nullptr, EditMode::EditSeamTaping, false);
}

void QtView2D::OnEditStitch()
{
    SwitchTool("actionEdit_Stitch", EditMode::EditStitch, false);
}

void QtView2D::OnSegmentStitching()
{
    SwitchTool("actionSegment_Stitching", EditMode::SegmentStitching, false);
}

void QtView2D::OnFreeStitching()
{
    SwitchTool("actionFree_Stitching", EditMode::FreeStitching, false);
}

void QtView2D::OnSeamLineStitching()
{
    SwitchTool("actionSeamLine_Stitching", EditMode::SeamLineStitching, false);
}

void QtView2D::OnDeleteSeamTaping()
{
    if (editor == nullptr)
        return;
    editor->SetSeamTapingOfSelectedLines(false);
    Redraw();
}

void QtView2D::OnUnfold()
{
    if (editor == nullptr)
        return;
    editor->UnfoldOrMirrorShape(nullptr, nullptr, true);
    Redraw();
}

void QtView2D::OnSymmetricMerge()
{
    if (editor == nullptr)
        return;
    editor->MergeSymmetricPair();
    Redraw();
}

void QtView2D::OnDuplicateToSymmetricPattern()
{
    if (editor == nullptr)
        return;
    editor->DuplicateGraphicsToTwin();
    Redraw();
}

void QtView2D::OnCutPattern()
{
    if (editor == nullptr)
        return;
    editor->CutPattern(false);
    Redraw();
}

// Differs from OnCutPattern in the flag alone: true asks for the cut edges to be sewn together as
// well.
void QtView2D::OnCutAndSewPattern()
{
    if (editor == nullptr)
        return;
    editor->CutPattern(true);
    Redraw();
}

// Shares ConvertInternalShapes with OnConvertToInternalShape; true turns shapes into holes and
// false turns them back.
void QtView2D::OnConvertToHole()
{
    if (editor == nullptr)
        return;
    editor->ConvertInternalShapes(true);
    Redraw();
}

void QtView2D::OnConvertToInternalShape()
{
    if (editor == nullptr)
        return;
    editor->ConvertInternalShapes(false);
    Redraw();
}

void QtView2D::OnCopyAsInnerShapeFromShapeAndPattern()
{
    if (editor == nullptr)
        return;
    editor->CopyAsInternalShape();
    Redraw();
}

void QtView2D::OnCopyAsPatternFromShapeAndPattern()
{
    if (editor == nullptr)
        return;
    editor->CopyAsPattern();
    Redraw();
}

void QtView2D::OnShowSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ShowSelectedSeamLines(true);
    Redraw();
}

void QtView2D::OnHideSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ShowSelectedSeamLines(false);
    Redraw();
}

void QtView2D::OnShowSeam()
{
    if (editor == nullptr)
        return;
    editor->ShowSelectedSeams(true);
    Redraw();
}

void QtView2D::OnHideSeam()
{
    if (editor == nullptr)
        return;
    editor->ShowSelectedSeams(false);
    Redraw();
}

// Works from the picked piece, whereas OnShowSeamLine works from the selected seam lines. The two
// activation pairs further down are divided in the same way.
void QtView2D::OnShowSeamLineConnectedToPattern()
{
    if (editor == nullptr)
        return;
    editor->ShowSeamLinesOfPickedPattern(true);
    Redraw();
}

void QtView2D::OnHideSeamLineConnectedToPattern()
{
    if (editor == nullptr)
        return;
    editor->ShowSeamLinesOfPickedPattern(false);
    Redraw();
}

void QtView2D::OnShowAllSeamLines()
{
    if (editor == nullptr)
        return;
    editor->ShowAllSeamLines();
    Redraw();
}

void QtView2D::OnActivateSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ActivateSelectedSeamLines(true);
    Redraw();
}

void QtView2D::OnDeActivateSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ActivateSelectedSeamLines(false);
    Redraw();
}

void QtView2D::OnActivateAllConnectedSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ActivateSeamLinesOfPickedPattern(true);
    Redraw();
}

void QtView2D::OnDeActivateAllConnectedSeamLine()
{
    if (editor == nullptr)
        return;
    editor->ActivateSeamLinesOfPickedPattern(false);
    Redraw();
}

void QtView2D::OnActivateAllSeamLinePairList()
{
    if (editor == nullptr)
        return;
    editor->ActivateAllSeamLines();
    Redraw();
}

void QtView2D::OnDeleteStitchLines()
{
    if (editor == nullptr)
        return;
    editor->DeleteStitchLinesOfPickedPattern();
    Redraw();
}

void QtView2D::OnDeleteStitchLine()
{
    if (editor == nullptr)
        return;
    editor->DeleteSelectedStitchLines();
    Redraw();
}

void QtView2D::OnPatternFitScreen()
{
    if (editor == nullptr)
        return;
    // In mode 3 the zoom belongs to the placement tool. The branch returns after its own redraw,
    // because going on to FitViewToPatterns would apply a second fit on top of the tool's.
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->ZoomToCurrentFabric();
        Redraw();
        return;
    }
    editor->FitViewToPatterns();
    Redraw();
}

void QtView2D::OnSelectedPatternFitScreen()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->ZoomToSelectedPatterns();
        Redraw();
        return;
    }
    editor->FitViewToSelection();
    Redraw();
}

void QtView2D::OnZoomToSelected()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->ZoomToSelectedPatterns();
        Redraw();
        return;
    }
    editor->FitViewToSelection();
}

void QtView2D::OnViewPrintLayoutGrid()
{
    if (editor == nullptr)
        return;
    // Casts directly instead of calling PlacementTool, so the application mode is not tested: the
    // grid can be switched whenever the editor holds a placement tool.
    auto* tool = dynamic_cast<PlacementOnFabricAction*>(editor->m_PlacementAction.get());
    if (tool == nullptr)
        return;
    tool->SetShowTextureRepeatGrid(IsActionChecked("actionShow_PrintLayout_Grid"));
    Redraw();
}

void QtView2D::OnRemoveSymmetryOnSelectedPattern()
{
    if (editor == nullptr || Library::GetState().applicationMode != 1)
        return;
    editor->RemoveSymmetryOfSelection();
    Redraw();
}

// The flag chooses what the trace becomes: true makes a piece of its own, false
// (OnCreateTraceInnerShape) an internal shape.
void QtView2D::OnCreateTracePattern()
{
    if (editor == nullptr)
        return;
    editor->CreateTraceShape(true);
}

void QtView2D::OnCreateTraceInnerShape()
{
    if (editor == nullptr)
        return;
    editor->CreateTraceShape(false);
}

// Left turns pass positive angles and right turns negative ones, in degrees. While pieces are laid
// out on fabric the placement tool turns its own selection, and the early return keeps the editor
// from turning its selection as well.
void QtView2D::OnTurnLeftIn45()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->RotateSelection(45.f);
        Redraw();
        return;
    }
    editor->RotateSelection(45.f);
    Redraw();
}

void QtView2D::OnTurnLeftIn90()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->RotateSelection(90.f);
        Redraw();
        return;
    }
    editor->RotateSelection(90.f);
    Redraw();
}

void QtView2D::OnTurnRightIn45()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->RotateSelection(-45.f);
        Redraw();
        return;
    }
    editor->RotateSelection(-45.f);
    Redraw();
}

void QtView2D::OnTurnRightIn90()
{
    if (editor == nullptr)
        return;
    if (PlacementOnFabricAction* tool = PlacementTool(editor)) {
        tool->RotateSelection(-90.f);
        Redraw();
        return;
    }
    editor->RotateSelection(-90.f);
    Redraw();
}

void QtView2D::OnReflectLr()
{
    if (editor == nullptr)
        return;
    // A mirror is a scaling by -1 along one axis: a point at (3, 2) from the centre of scaling
    // goes to (-3, 2). OnReflectUd negates y instead and sends it to (3, -2); doing both comes to
    // a half turn.
    editor->ScaleSelection(10, vec2{-1.f, 1.f});
    Redraw();
}

void QtView2D::OnReflectUd()
{
    if (editor == nullptr)
        return;
    editor->ScaleSelection(10, vec2{1.f, -1.f});
    Redraw();
}

void QtView2D::OnCreateStitchOnSelectedShapes()
{
    if (editor == nullptr)
        return;
    editor->CreateStitchOnSelectedShapes();
}

void QtView2D::OnDeletePattern()
{
    // The state comes from the Library, so it can be read before the editor is checked. The test
    // below names the modes that allow deleting, so a mode added later is refused until it is
    // listed there.
    const int mode = static_cast<int>(Library::GetState().applicationMode);
    // In the sketch, placement-on-fabric and colorway modes the 2D window shows nothing to delete.
    if (editor == nullptr || (mode != 0 && mode != 1))
        return;
    editor->DeleteSelection();
    Redraw();
}

// Deletes whatever is selected, through the same DeleteSelection as OnDeletePattern, but without
// the test of the application mode.
void QtView2D::OnDeleteBaseLine()
{
    if (editor != nullptr)
        editor->DeleteSelection();
}

void QtView2D::OnAddPointSplitLineOnStartPoint()
{
    AddPointAtSeamLineEnd(true);
}

void QtView2D::OnAddPointSplitLineOnEndPoint()
{
    AddPointAtSeamLineEnd(false);
}

// The pick moves to the seam line's end on its outline line for the insertion and comes back after
// it; a picked line the insertion split is gone from the outline, so the pick keeps no line then.
void QtView2D::AddPointAtSeamLineEnd(bool atStart)
{
    if (editor == nullptr || editor->seamLinePairs.pickedPair == nullptr)
        return;
    Shape2D* shape = editor->m_PickedShape;
    const SeamLine* seam = editor->seamLinePairs.pickedLine;
    if (shape == nullptr || seam == nullptr)
        return;
    // A seam line can start on one outline line and end on another, so line and position must be
    // taken from the same end.
    Line* line = atStart ? seam->startLine : seam->endLine;
    // This has to stay a reference: the search after the insertion must see the changed outline,
    // and a copy would still list a line that the split has removed.
    const LineList& outline = shape->m_LineList;
    // The seam line may lie on a shape other than the picked one. Making a foreign line this
    // shape's picked line would break the rule that m_PickedLine belongs to the shape's own
    // outline, so nothing is done then.
    if (line == nullptr || std::find(outline.begin(), outline.end(), line) == outline.end())
        return;
    Line* pickedLine = shape->m_PickedLine;
    const vec2 pickedPosition = shape->m_PickedPosition;
    shape->m_PickedLine = line;
    // The seam line stores its end as a position along the line; the pick needs the point itself,
    // so GetPointAt converts it. This has to happen before the insertion, which may split that
    // line.
    shape->m_PickedPosition = line->GetPointAt(atStart ? seam->startPosition : seam->endPosition);
    editor->AddPointOnPickedLine();
    // The old pick is compared by address and not dereferenced, so this works even if the
    // insertion has destroyed the line. With outline A, B, C and B picked, splitting A leaves B to
    // be found and picked again; splitting B leaves the pick null.
    const bool stillThere = std::find(outline.begin(), outline.end(), pickedLine) != outline.end();
    shape->m_PickedLine = stillThere ? pickedLine : nullptr;
    shape->m_PickedPosition = pickedPosition;
    RedrawBoth();
}

// ---- Select all with the same value --------------------------------------------------------------

void QtView2D::SelectAllLike(const Element* reference, const std::function<bool(Element*)>& matches)
{
    // A null reference must be turned away here, before the selection is touched: the matchers
    // built by SameValue hold that same pointer and would dereference it.
    if (editor == nullptr || reference == nullptr)
        return;
    // Taken before DeselectAll, since it is the state that undo has to bring back.
    SelectionList before;
    Library::CollectSelectedElements(before);
    Library::DeselectAll();
    // Selecting changes no registration, so the map can be walked while selecting.
    for (const auto& [id, element] : ElementIdMap::Entries()) {
        // The type test comes first and is stricter than the cast inside the matcher. For a
        // Shape2D reference the cast would also let through a Pattern, which is a Shape2D too;
        // comparing type keeps the result to elements of the reference's own kind. The reference
        // was deselected above and is selected again here, as it matches itself.
        if (element->type == reference->type && matches(element))
            element->Select();
    }
    SelectionList after;
    Library::CollectSelectedElements(after);
    // Without this test, choosing the command twice would leave an undo step that changes nothing.
    // If pieces A and B were selected and are again the ones that match, no step is pushed.
    if (!IsSameSelection(before, after))
        editor->PushBackUndoStack(std::make_unique<UnReSelection>(editor, before, after));
    RedrawBoth();
}

namespace {

// The picked shape when it is a whole piece (an internal shape is no piece).
Pattern* PickedPiece(const PatternEditor* editor)
{
    // Gives null for a missing editor, for no pick and for an internal shape alike; SelectAllLike
    // then leaves the selection as it is.
    return editor != nullptr ? dynamic_cast<Pattern*>(editor->m_PickedShape) : nullptr;
}

// Null stands for no fabric and compares like any other value, so starting from a piece without
// fabric selects the other pieces that have none.
Fabric* FabricOf(const Pattern& piece)
{
    return piece.HasFabric() ? piece.GetFabric() : nullptr;
}

// Matches the elements of class T whose value equals the reference's; floats compare exactly, so a
// value that is not a number matches nothing.
template <class T, class Value>
std::function<bool(Element*)> SameValue(const T* reference, Value (*value)(const T&))
{
    // The pointer is captured, not the element, and the reference's value is read anew at each
    // comparison. The matcher must therefore not outlive the reference; here it is used up within
    // the SelectAllLike call.
    return [reference, value](Element* element) {
        const T* other = dynamic_cast<const T*>(element);
        return other != nullptr && value(*other) == value(*reference);
    };
}

} // namespace

void QtView2D::OnSelectAllWithSameParticleDistance()
{
    const Pattern* reference = PickedPiece(editor);
    // The template arguments are spelled out because a lambda turns into a function pointer only
    // when the parameter type is already known; the compiler could not deduce Value from the
    // lambda.
    SelectAllLike(reference,
                  SameValue<Pattern, float>(reference, [](const Pattern& piece) { return piece.GetMeshResolution(); }));
}

void QtView2D::OnSelectAllWithSameLayer()
{
    const Pattern* reference = PickedPiece(editor);
    SelectAllLike(reference, SameValue<Pattern, qint32>(reference, [](const Pattern& piece) { return piece.Layer; }));
}

void QtView2D::OnSelectAllWithSameFabric()
{
    const Pattern* reference = PickedPiece(editor);
    // Fabrics are compared by address: two separate fabrics with identical settings count as
    // different.
    SelectAllLike(reference, SameValue<Pattern, Fabric*>(reference, FabricOf));
}

void QtView2D::OnSelectAllShapeWithSameFoldStrength()
{
    // Takes the pick as it is, whole piece or internal shape, where the slots above accept pieces
    // alone.
    const Shape2D* reference = editor != nullptr ? editor->m_PickedShape : nullptr;
    SelectAllLike(reference,
                  SameValue<Shape2D, float>(reference, [](const Shape2D& shape) { return shape.GetBendingScale(); }));
}

void QtView2D::OnSelectAllShapeWithSameFoldAngle()
{
    const Shape2D* reference = editor != nullptr ? editor->m_PickedShape : nullptr;
    SelectAllLike(reference,
                  SameValue<Shape2D, float>(reference, [](const Shape2D& shape) { return shape.GetFoldValue(); }));
}

// The value is a plain on or off, so a picked shape that does not render its fold selects the
// shapes that do not either.
void QtView2D::OnSelectAllShapeWithSameFoldRendering()
{
    const Shape2D* reference = editor != nullptr ? editor->m_PickedShape : nullptr;
    SelectAllLike(reference,
                  SameValue<Shape2D, bool>(reference, [](const Shape2D& shape) { return shape.GetRenderFold(); }));
}

void QtView2D::OnSelectAllSeamWithSameFoldStrength()
{
    // The seam slots start from the picked seam pair and compare values stored on the pair,
    // independent of which shape is picked.
    const SeamLinePair* reference = editor != nullptr ? editor->seamLinePairs.pickedPair : nullptr;
    SelectAllLike(reference, SameValue<SeamLinePair, float>(
                                 reference, [](const SeamLinePair& pair) { return pair.bendingScale; }));
}

void QtView2D::OnSelectAllSeamWithSameFoldAngle()
{
    const SeamLinePair* reference = editor != nullptr ? editor->seamLinePairs.pickedPair : nullptr;
    SelectAllLike(reference,
                  SameValue<SeamLinePair, float>(reference, [](const SeamLinePair& pair) { return pair.foldValue; }));
}
