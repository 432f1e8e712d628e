/*
 * Shared steps that the element library records run around a change: redrawing, list refresh,
 * selection, current element and marking of shapes. Helpers that reach the main window through an
 * editor do nothing when either is missing, while the redraw and the colorway panel use the
 * library's main window. The element type picks the work: stitch materials, line refresh and shape
 * collection apply to topstitch styles alone.
 */
#include "engine/undo/editing/UnReElementLibrary.h"

#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/TopStitchRefresh.h"

namespace Velira::element_library_undo {

namespace {

MainFrameBase* MainFrameOf(Editor2D* editor)
{
    return editor != nullptr ? editor->GetMainFrame() : nullptr;
}

// The type test makes the static_cast valid; nulls and elements of other kinds are dropped, so the
// result may be shorter than the input.
std::vector<TopStitchStyleProperty*> AsStyles(const std::vector<Element*>& elements)
{
    std::vector<TopStitchStyleProperty*> styles;
    for (Element* element : elements)
        if (element != nullptr && element->type == ElementType::TopStitchStyleProperty)
            styles.push_back(static_cast<TopStitchStyleProperty*>(element));
    return styles;
}

} // namespace

void Redraw()
{
    if (MainFrameBase* frame = Library::GetMainFrame()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

void RefreshList(Editor2D* editor, int elementType)
{
    MainFrameBase* frame = MainFrameOf(editor);
    if (frame == nullptr)
        return;
    if (elementType == ElementType::TopStitchStyleProperty)
        frame->RefreshTopStitchStyleList();
    else if (elementType == ElementType::Fabric)
        frame->RefreshFabricList();
}

void UpdateStitchMaterials(int elementType)
{
    if (elementType == ElementType::TopStitchStyleProperty)
        Library::UpdateColorwayStitchMaterials();
}

// The clearing comes first so that earlier selections do not mix with the given entries; an empty
// selection therefore only deselects. An entry whose element is gone yields null and is not fixed.
void Reselect(const SelectionList& selection, bool fix)
{
    Library::DeselectAll();
    for (const SelectedElement& entry : selection) {
        RestoreSelection(entry);
        if (Element* element = entry.GetElement(); fix && element != nullptr)
            element->Fix();
    }
}

void UnfixAll(const SelectionList& selection)
{
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement())
            element->Unfix();
}

// Null both for an empty selection and when the first entry's element is gone; later entries are
// not tried.
Element* FirstLiveOf(const SelectionList& selection)
{
    return selection.empty() ? nullptr : selection.front().GetElement();
}

void SetCurrentElement(Editor2D* editor, Element* element)
{
    if (MainFrameBase* frame = MainFrameOf(editor))
        frame->SetCurrentElement(element);
}

void ShowPropertyPage(Editor2D* editor, Element* element)
{
    if (MainFrameBase* frame = MainFrameOf(editor))
        frame->ShowPropertyPageFor(element);
}

void RebuildColorwayPanel()
{
    if (MainFrameBase* frame = Library::GetMainFrame())
        frame->RefreshColorwayList(true);
}

void ResetPatternEditorInteraction(Editor2D* editor)
{
    if (editor != nullptr && editor->IsPatternEditor())
        editor->ResetInteraction();
}

void RefreshLinesOfStyles(int elementType, const std::vector<Element*>& elements)
{
    RefreshTopStitchLinesOfStyles(elementType, elements);
}

// For other kinds shapes is left as it came; MarkShapes does not need it then, as it marks all
// patterns instead.
void CollectShapesUsingElements(int elementType, const std::vector<Element*>& elements, std::vector<Shape2D*>& shapes)
{
    if (elementType == ElementType::TopStitchStyleProperty)
        CollectShapesUsingStyles(AsStyles(elements), shapes);
}

void MarkShapes(int elementType, const std::vector<Shape2D*>& shapes, int level)
{
    if (elementType != ElementType::TopStitchStyleProperty) {
        MarkAllPatternsModified(level);
        return;
    }
    for (Shape2D* shape : shapes)
        if (shape != nullptr)
            shape->MarkModified(level);
}

} // namespace Velira::element_library_undo
