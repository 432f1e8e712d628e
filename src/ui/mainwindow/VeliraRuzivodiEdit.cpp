// The Print menu's commands, which print the 2D pattern window's drawing, and the Edit menu's,
// which go to the editor the mode and the keyboard focus name: the pattern editor, the 3D window's
// current tool or the cloth controller.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/cloth/ClothController.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Services.h"
#include "engine/core/VLProgressManager.h"
#include "engine/editor/EditMode.h"
#include "engine/editor/PatternEditor.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/ISketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/tools/AvatarWindowMeasureAction.h"
#include "engine/tools/AvatarWindowPickingAction.h"
#include "engine/view/AvatarWindowAction.h"
#include "engine/view/View3DBase.h"
#include "ui/views/QtView2D.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View2DWidget.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <vector>

using namespace Velira;

// ---- Printing ----------------------------------------------------------------------------------------

QPrinter& VeliraRuzivodi::GetPrinter()
{
    // One printer for the window's life: page set-up and printing share its page.
    if (printer == nullptr)
        printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    return *printer;
}

void VeliraRuzivodi::OnPrint()
{
    QPrintDialog dialog(&GetPrinter(), this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setWindowTitle(tr("Print"));
    if (dialog.exec() == QDialog::Accepted)
        OnRealPrint(printer.get());
}

void VeliraRuzivodi::OnPrintPreview()
{
    QPrintPreviewDialog preview(&GetPrinter(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &VeliraRuzivodi::OnRealPrint);
    preview.exec();
}

void VeliraRuzivodi::OnPageSetup()
{
    QPageSetupDialog dialog(&GetPrinter(), nullptr);
    dialog.exec();
}

void VeliraRuzivodi::OnRealPrint(QPrinter* target)
{
    if (target == nullptr)
        return;
    QPainter painter(target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect page = painter.viewport();
    painter.eraseRect(page);
    if (const PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && view2DWidget != nullptr)
        editor->PrintPatterns(painter, page.width(), page.height());
}

// ---- Cancelling the tools ----------------------------------------------------------------------------

void VeliraRuzivodi::CancelCurrentTools()
{
    View3DBase* view3D = GetView3D();
    // A sketch page waiting for its paste goes back to selecting, one drawing an arrow from a
    // balloon to the tool the arrow was started from; any other sketch drops what it was drawing
    // or dragging.
    if (GetPlayMode() == PlayModeSketch) {
        if (ISketchEditor* sketch = Library::GetCurrent2DEditor()) {
            const auto* arrowFrom = dynamic_cast<const SketchEditor*>(sketch);
            if (arrowFrom != nullptr && arrowFrom->m_DrawingCommentArrow)
                Library::SetEditMode(arrowFrom->m_PreviousEditMode);
            else if (sketch->GetEditMode() == EditMode::PastePlacement)
                Library::SetEditMode(EditMode::SketchSelect);
            else
                sketch->ResetInteraction();
            if (view3D != nullptr)
                view3D->Redraw(false);
        }
    }
    if (view3D != nullptr)
        ReleaseView3DTool(*view3D);
    if (GetView2D() != nullptr)
        if (PatternEditor* editor = Library::GetPatternEditor())
            CancelPatternEditorAction(*editor);
    Redraw3DView();
    Redraw2DView();
}

void VeliraRuzivodi::ReleaseView3DTool(View3DBase& view3D)
{
    // The 3D tool lets go of its drag and its pick, and no button counts as held any more.
    view3D.buttonsPressed = {};
    if (view3D.currentTool != nullptr)
        view3D.currentTool->CancelOperation();
}

void VeliraRuzivodi::ReleaseViewInteraction()
{
    if (View3DBase* view3D = GetView3D())
        ReleaseView3DTool(*view3D);
    if (GetView2D() != nullptr) {
        if (GetPlayMode() == PlayModeSketch) {
            if (ISketchEditor* sketch = Library::GetCurrent2DEditor())
                sketch->ResetInteraction();
        } else if (PatternEditor* editor = Library::GetPatternEditor()) {
            editor->ResetInteraction();
        }
    }
    // Only a display can show a bar: without one, open levels are no sign of a progress gone wrong.
    if (Services::Get<IProgressDisplay>() != nullptr &&
        (VLProgressManager::GetDepth() > 0) != VLProgressManager::HasProgressBar())
        VLProgressManager::Reset();
}

void VeliraRuzivodi::CancelPatternEditorAction(PatternEditor& editor)
{
    switch (editor.editMode) {
    case EditMode::PastePlacement:
        // The paste waiting for its click is dropped; the mode before it comes back.
        editor.SetEditMode(editor.m_ModeBeforePaste);
        break;
    case EditMode::SetSubLayer:
    case EditMode::RoundCorner:
        if (editor.m_ToolAction != nullptr)
            editor.m_ToolAction->CancelOperation();
        break;
    default:
        // A drag, a rubber band, a polygon or a seam under way is dropped.
        editor.ResetInteraction();
        break;
    }
}

// ---- Undo and redo -----------------------------------------------------------------------------------

namespace {

// The pattern editor's elements that the scene tree gives a row of their own, in the tree's order.
std::vector<const Element*> EditorElementsWithRows(const PatternEditor& editor)
{
    std::vector<const Element*> elements;
    const auto addLines = [&elements](const Shape2D& shape) {
        for (const ThickParametricLine* line : shape.m_ThickLineList)
            elements.push_back(line);
    };
    for (const Pattern* pattern : editor.patterns) {
        elements.push_back(pattern);
        if (pattern == nullptr)
            continue;
        addLines(*pattern);
        for (const Shape2D* inner : pattern->InternalShapes)
            if (inner != nullptr)
                addLines(*inner);
    }
    elements.insert(elements.end(), editor.pipings.begin(), editor.pipings.end());
    elements.insert(elements.end(), editor.seamLinePairs.begin(), editor.seamLinePairs.end());
    return elements;
}

} // namespace

Editor2D* VeliraRuzivodi::UndoEditor() const
{
    // In sketch mode the steps are the current sketch's own, not the pattern editor's. Before a sketch
    // page is made there is none: the pattern editor's last step is the switch into the mode, which
    // undo takes back.
    if (GetPlayMode() == PlayModeSketch)
        if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
            return sketch;
    return Library::GetPatternEditor();
}

void VeliraRuzivodi::ShowUndoRedoState(bool menuShown)
{
    const Editor2D* editor = UndoEditor();
    ui.action_EditUndo->setEnabled(!menuShown || (editor != nullptr && editor->CanUndo()));
    ui.action_EditRedo->setEnabled(!menuShown || (editor != nullptr && editor->CanRedo()));
}

void VeliraRuzivodi::UndoOrRedo(bool undo)
{
    View3DBase* view3D = GetView3D();
    View2DBase* view2D = GetView2D();
    if (view3D == nullptr || view2D == nullptr)
        return;
    if (Editor2D* sketch = UndoEditor(); sketch != nullptr && sketch != Library::GetPatternEditor()) {
        if (undo)
            sketch->Undo();
        else
            sketch->Redo();
    } else {
        if (PatternEditor* editor = Library::GetPatternEditor()) {
            // A half-done operation is cancelled; nothing is undone under it. With none under way
            // the tools keep their picks: cancelling the 3D tool drops the cloth's picked vertices
            // and pins, which a step that does not give its selection back (a turn with the gizmo's
            // ring) then left unselected.
            const bool busy =
                (view3D->currentTool != nullptr && view3D->currentTool->IsBusy()) || editor->IsOperationInProgress();
            if (busy) {
                CancelCurrentTools();
            } else {
                // A step that brings pieces, their topstitches, seams or pipings back or takes them
                // away changes the scene tree's rows, which the records' own refreshes leave as they
                // were.
                const std::vector<const Element*> rowsBefore = EditorElementsWithRows(*editor);
                browserRowsChosen = false;
                if (undo)
                    editor->Undo();
                else
                    editor->Redo();
                if (EditorElementsWithRows(*editor) != rowsBefore)
                    UpdateSelectionViews(nullptr);
                // The records give the selection back to the elements, and select the rows of the
                // first one, but leave the rows of the elements they deselect selected: a click on
                // such a row changed no row's selection, so it selected nothing. A record that chose
                // the object browser's rows itself keeps them.
                for (SelectTreeCtrl* tree : {objectBrowserTree, arrangementTree, boundingVolumeTree, measureTree})
                    if (tree != nullptr && !(tree == objectBrowserTree && browserRowsChosen))
                        tree->SyncSelection(nullptr);
            }
        }
    }
    // Whatever happened (an undo, a redo, a cancelled tool or nothing), the page shows again what it
    // showed, as the selection and the garment have it now, and both windows draw.
    ShowTheWorkAsItIs();
    if (view3D->currentTool != nullptr)
        view3D->currentTool->SetHandleState(false);
}

void VeliraRuzivodi::OnEditUndo()
{
    UndoOrRedo(true);
}

void VeliraRuzivodi::OnEditRedo()
{
    UndoOrRedo(false);
}

// ---- Delete, cut and select all ----------------------------------------------------------------------

void VeliraRuzivodi::OnDelete()
{
    std::vector<SelectedElement> selection;
    Library::CollectSelectedElements(selection);
    Element* first = nullptr;
    bool buttonSelected = false;
    for (const SelectedElement& entry : selection) {
        Element* element = entry.GetElement();
        if (element == nullptr)
            continue;
        if (first == nullptr)
            first = element;
        if (dynamic_cast<ButtonHead*>(element) != nullptr || dynamic_cast<ButtonHole*>(element) != nullptr)
            buttonSelected = true;
    }
    // In sketch mode the selected strokes of the current page go (a comment's text editor takes the
    // key itself before it becomes a shortcut).
    if (GetPlayMode() == PlayModeSketch) {
        if (QtView3D* scene = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
            scene->OnDeleteSketchShape();
        return;
    }
    View3DBase* view3D = GetView3D();
    // A press in the 3D window gives the focus to the frame that holds its widget (FocusView3D), so the
    // focus anywhere in that frame is the 3D window's.
    const QWidget* frame3D = view3DWidget != nullptr ? view3DWidget->parentWidget() : nullptr;
    const QWidget* focus = QApplication::focusWidget();
    const bool focus3D = view3D != nullptr && frame3D != nullptr && focus != nullptr &&
                         (focus == frame3D || frame3D->isAncestorOf(focus));
    const auto deleteIn3D = [&] {
        if (view3D != nullptr && view3D->currentTool != nullptr && view3D->currentTool->DeleteSelection())
            view3D->Redraw(false);
    };
    if (focus3D && dynamic_cast<Pin*>(first) != nullptr) {
        // The picking tools let go of the deleted pins: the gizmo is not left over where they were.
        ClothController* cloth = Library::GetClothController();
        if (cloth != nullptr && cloth->DeleteSelectedPins() &&
            dynamic_cast<AvatarWindowPickingAction*>(view3D->currentTool.get()) != nullptr)
            view3D->currentTool->ResetState();
        if (View2DBase* view2D = GetView2D())
            view2D->Redraw();
        view3D->Redraw(false);
    } else if (dynamic_cast<Piping*>(first) != nullptr || buttonSelected) {
        deleteIn3D();
    } else if (focus3D) {
        // The measure tool's last click and the selected measures are taken back by the Delete
        // entry's measure commands, which follow this one: once is enough.
        if (dynamic_cast<AvatarWindowMeasureAction*>(view3D->currentTool.get()) == nullptr)
            deleteIn3D();
    } else if (View2DBase* view2D = GetView2D()) {
        view2D->DeleteSelection();
    }
}

void VeliraRuzivodi::OnEditCut()
{
    if (GetView3D() == nullptr || GetView2D() == nullptr)
        return;
    // In sketch mode the current sketch cuts to its own clipboard.
    if (GetPlayMode() == PlayModeSketch) {
        if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor())) {
            sketch->CopySelectedShapes();
            sketch->DeleteSelection();
            GetView3D()->Redraw(false);
        }
        OnUpdateCopyPasteMenu();
        return;
    }
    if (PatternEditor* editor = Library::GetPatternEditor()) {
        editor->CopySelection();
        editor->DeleteSelection();
    }
}

void VeliraRuzivodi::OnEditCopy()
{
    if (GetView3D() == nullptr || GetView2D() == nullptr)
        return;
    // Each sketch page copies to a clipboard of its own.
    if (GetPlayMode() == PlayModeSketch) {
        if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
            sketch->CopySelectedShapes();
        OnUpdateCopyPasteMenu();
        return;
    }
    if (PatternEditor* editor = Library::GetPatternEditor())
        editor->CopySelection();
    // The paste entries follow the buffer at once, not at the next tick.
    OnUpdateCopyPasteMenu();
}

void VeliraRuzivodi::OnSelectAll()
{
    if (view2DWidget != nullptr && view2DWidget->GetScene() != nullptr && view2DWidget->hasFocus())
        view2DWidget->GetScene()->SelectAll();
    else if (QtView3D* scene3D = view3DWidget != nullptr ? view3DWidget->GetScene() : nullptr)
        scene3D->SelectAll();
}

// ---- The three pastes --------------------------------------------------------------------------------

void VeliraRuzivodi::PreparePaste(bool mirror, bool symmetric, bool sketchBranch)
{
    if (GetView3D() == nullptr || GetView2D() == nullptr)
        return;
    PatternEditor* editor = Library::GetPatternEditor();
    if (editor == nullptr)
        return;
    editor->m_MirrorPaste = mirror;
    editor->m_SymmetricPaste = symmetric;
    // In sketch mode every 2D editor waits for the paste's click.
    if (sketchBranch && GetPlayMode() == PlayModeSketch) {
        if (auto* sketch = dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()))
            sketch->m_MirrorPaste = mirror;
        Library::SetEditMode(EditMode::PastePlacement);
    } else
        editor->SetEditMode(EditMode::PastePlacement);
}

void VeliraRuzivodi::OnEditPaste()
{
    PreparePaste(false, false, true);
}

void VeliraRuzivodi::OnEditMirrorpaste()
{
    PreparePaste(true, false, true);
}

void VeliraRuzivodi::OnEditSymmetricpaste()
{
    // No sketch branch: a symmetric paste is always the pattern editor's.
    PreparePaste(false, true, false);
}
