/*
 * Switches the pattern editor between edit modes, passes mouse and key events on to the tool of
 * the current mode, and drops input that is half done. A switch discards the old tool, resets the
 * interaction, creates the new tool and then sets seam, stitch and guide visibility, the main
 * window's tab and the display bits. The order matters, because the reset clears state that the
 * new mode may set again. The event functions share m_ToolAction, which may be null, and act only
 * while the mode lies in their range.
 */
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/editor/IPatternWindowToolFactory.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/ShowSelection.h"

namespace Velira {

namespace detail_editor_modes {

// The tests compare enumerator values, so a mode inserted between two range ends in EditMode joins
// the group without any change here.
bool IsSewingStyleMode(int mode)
{
    return (mode >= EditMode::SegmentSewing && mode <= EditMode::OneToNFreeSewing) || mode == EditMode::SeamModify ||
           (mode >= EditMode::SegmentStitching && mode <= EditMode::SeamLineStitching);
}

constexpr std::uint32_t kOutlinePoints = 0x4;
constexpr std::uint32_t kControlPoints = 0x8;
constexpr std::uint32_t kGrainHandles = 0x100;

} // namespace detail_editor_modes

using namespace detail_editor_modes;

void PatternEditor::SetEditMode(int mode)
{
    if (mode == editMode)
        return;
    // The old tool goes before ResetInteraction, so on a mode switch the reset finds no tool on
    // which to call CancelOperation.
    m_ToolAction.reset();
    if (mode == EditMode::PastePlacement)
        m_ModeBeforePaste = editMode;
    ResetInteraction();
    editMode = mode;
    // The stitch tools start from nothing selected; whether that took a selection away decides
    // below whether the main window's browser and page must be told.
    bool selectionCleared = false;
    const auto deselectAll = [&] {
        // Asked before DeselectAll, after which the answer would be lost.
        selectionCleared = Library::IsAnySelected();
        DeselectAll();
    };
    if (IPatternWindowToolFactory* tools = Services::Get<IPatternWindowToolFactory>(); tools != nullptr)
        m_ToolAction = tools->CreateTool(mode, *this);

    switch (mode) {
    case EditMode::SegmentSewing:
    case EditMode::OneToNSegmentSewing:
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
    case EditMode::SeamModify:
        m_Show2DSeamLine = true;
        m_ShowStitchLines = true;
        break;
    case EditMode::PastePlacement:
        m_Show2DSeamLine = false;
        m_ShowStitchLines = false;
        // Has to come after ResetInteraction, which sets this flag to false.
        m_InputInsidePattern = true;
        break;
    case EditMode::SegmentStitching:
    case EditMode::FreeStitching:
    case EditMode::FreeHem:
        m_Show2DSeamLine = false;
        m_ShowStitchLines = true;
        deselectAll();
        break;
    case EditMode::EditStitch:
    case EditMode::SeamLineStitching:
        m_Show2DSeamLine = true;
        m_ShowStitchLines = true;
        deselectAll();
        break;
    case EditMode::EditUVGuide:
        // The seam and stitch flags are left alone here, so they stay as the previous mode had
        // them.
        showUVGuide = true;
        m_UVGuideShownByMode = true;
        break;
    default:
        m_Show2DSeamLine = false;
        m_ShowStitchLines = false;
        break;
    }
    // Only a guide that EditUVGuide switched on is hidden on leaving that mode; in other switches
    // showUVGuide is not touched.
    if (m_UVGuideShownByMode && mode != EditMode::EditUVGuide) {
        showUVGuide = false;
        m_UVGuideShownByMode = false;
    }

    if (MainFrameBase* frame = GetMainFrame()) {
        if (IsSewingStyleMode(mode))
            frame->ShowSewingStyleTab();
        else
            frame->ShowFabricTab();
        // The browser's rows, the property page and the style lists' marks still showed what the
        // switch deselected.
        if (selectionCleared) {
            frame->RefreshObjectBrowserForSelection();
            MarkStylesOfSelection();
        }
    }

    // Texture and grain line editing hide both kinds of points, the drawing and curve modes show
    // both, and the other modes show the outline points alone. In that last case flags of 0x108
    // become 0x104: the outline bit is added, the control bit removed, and the grain bit passes
    // through.
    if (mode == EditMode::EditTexture || mode == EditMode::EditGrainLine)
        m_DisplayFlags &= ~(kOutlinePoints | kControlPoints);
    else if ((mode >= EditMode::CreatePattern && mode <= EditMode::CreateInnerRectangle) ||
             (mode >= EditMode::EditCurvePoint && mode <= EditMode::CreateInnerCircle))
        m_DisplayFlags |= kOutlinePoints | kControlPoints;
    else
        m_DisplayFlags = (m_DisplayFlags | kOutlinePoints) & ~kControlPoints;
    SetDisplayBit(kGrainHandles, mode == EditMode::EditGrainLine || m_GrainLineSwitchedOn);
}

// The switch is remembered apart from the display bit, so that SetEditMode can restore the handles
// when EditGrainLine ends. While that mode is active, switching off changes only the remembered
// value and the handles stay visible.
void PatternEditor::SetShowGrainLine(bool on)
{
    m_GrainLineSwitchedOn = on;
    SetDisplayBit(kGrainHandles, on || editMode == EditMode::EditGrainLine);
}

bool PatternEditor::IsToolMode(int mode)
{
    return (mode >= EditMode::SetSubLayer && mode <= EditMode::LassoPinning) ||
           (mode >= EditMode::CreateButton && mode <= EditMode::EditUVGuide);
}

void PatternEditor::ToolMousePress(const vec2& point, bool doubleClick, int modifiers, int* cursorCode)
{
    if (m_ToolAction == nullptr || !IsToolMode(editMode))
        return;
    m_ToolAction->MousePress(point, doubleClick, modifiers, cursorCode);
    if (editMode == EditMode::SetSubLayer)
        *cursorCode = 112;
}

bool PatternEditor::ToolMouseMove(const vec2& point, bool buttonHeld, int modifiers, int* cursorCode)
{
    if (m_ToolAction == nullptr || !IsToolMode(editMode))
        return false;
    if (editMode == EditMode::RoundCorner)
        *cursorCode = 113;
    // m_DragStarted goes in by address, so the tool works on the editor's own drag state. Its wish
    // for a refresh is passed on only in the box and lasso modes; for other tool modes the result
    // is false and the caller has to decide about redrawing itself.
    const bool refresh = m_ToolAction->MouseMove(point, buttonHeld, modifiers, cursorCode, &m_DragStarted);
    return refresh && editMode >= EditMode::BoxSelection && editMode <= EditMode::LassoPinning;
}

void PatternEditor::ToolMouseRelease(const vec2& point, int* cursorCode)
{
    if (m_ToolAction == nullptr || !IsToolMode(editMode) || editMode == EditMode::SetSubLayer)
        return;
    m_ToolAction->MouseRelease(point, m_CurrentPoint - m_PressPoint, cursorCode);
}

bool PatternEditor::ToolKey(QKeyEvent& event, int* cursorCode)
{
    if (m_ToolAction == nullptr || editMode < EditMode::BoxSelection || editMode > EditMode::LassoPinning)
        return false;
    return m_ToolAction->KeyPress(event, cursorCode);
}

// An odd number of clicks means that a stretch has a start but no end yet, so a typed length can
// still apply: one or three clicks allow it, none or two do not. In SeamModify a drag must be
// under way on a picked line, with pick code 1 or 2.
bool PatternEditor::CanEnterSewingLength() const
{
    switch (editMode) {
    case EditMode::FreeSewing:
    case EditMode::OneToNFreeSewing:
        return m_SewingClicks.size() % 2 == 1 && m_HoverShape != nullptr;
    case EditMode::SeamModify:
        return m_PickedShape != nullptr && m_PickedShape->m_PickedLine != nullptr && m_IsDragging &&
               (seamLinePairs.pickCode == 1 || seamLinePairs.pickCode == 2);
    default:
        return false;
    }
}

void PatternEditor::ResetInteraction()
{
    Editor2D::ResetInteraction();
    if (m_ToolAction != nullptr)
        m_ToolAction->CancelOperation();
    // A sewing in progress ends: its unfinished pairs go.
    m_SewingClicks.clear();
    // DeleteAll frees the pairs, and pendingSeamLinePairs holds the same pointers, so that list is
    // only cleared and must not outlive this step.
    m_SewingPairs.DeleteAll();
    pendingSeamLinePairs.clear();
    m_FinishedLineCount = 0;
    m_SewingShape = nullptr;
    m_SewingDoubleClick = false;
    m_SewingDirectionLatched = false;
    m_PickedShape = nullptr;
    m_HoverShape = nullptr;
    m_DragStarted = false;
    m_CurveInput = false;
    m_RubberBandActive = false;
    m_IsNudging = false;
    m_InputPoints.clear();
    m_InputPointKinds.clear();
    m_GuideLines.clear();
    m_InputInsidePattern = false;
    StopAutoPan();
    // The scratch lines of the seam and stitch tools.
    m_WorkSeamLine.reset();
    m_WorkThickLine.reset();
    m_WorkStitchPair.reset();
    m_ShowThickLinePreview = false;
    m_ShowStitchPreview = false;
    m_StitchSeamPair = nullptr;
    m_HoveredSeamPair = nullptr;
    m_PickedSeamStitch = nullptr;
    m_PickedStitchPart = 0;
    m_DragStep = 0;
    m_DirectionFixed = false;
    ClearPreviews();
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->ClearHighlight();
    }
}

} // namespace Velira
