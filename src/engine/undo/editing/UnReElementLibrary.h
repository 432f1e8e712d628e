#pragma once

#include "engine/core/Assert.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/garment/ElementLibraryFunction.h"
#include "engine/garment/ElementPointerLibrary.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Velira {

class Element;
class Shape2D;

// What the records of a library of shared elements (the topstitch style list) do around their
// change: views, the main window's list, stitch materials and the lines that use styles.
namespace element_library_undo {
// Redraws the 2D and 3D views when there is a main window.
void Redraw();
// The main window's list of the kind, through the editor's main window (nothing without editor):
// topstitch styles (42) and fabrics (34).
void RefreshList(Editor2D* editor, int elementType);
// The colorways' stitch materials, for topstitch styles only.
void UpdateStitchMaterials(int elementType);
// Deselects everything, then selects the entries whose elements are still alive; with fix, each
// alive element is made current as well.
void Reselect(const SelectionList& selection, bool fix);
// Unfixes every alive element of the selection.
void UnfixAll(const SelectionList& selection);
Element* FirstLiveOf(const SelectionList& selection);
void SetCurrentElement(Editor2D* editor, Element* element);
void ShowPropertyPage(Editor2D* editor, Element* element);
void RebuildColorwayPanel();
// The interaction of the editor starts afresh when it is the pattern editor.
void ResetPatternEditorInteraction(Editor2D* editor);
// The lines that use the styles take their stitches again (topstitch styles only).
void RefreshLinesOfStyles(int elementType, const std::vector<Element*>& elements);
// The shapes whose lines or seam stitches use the styles, appended to shapes.
void CollectShapesUsingElements(int elementType, const std::vector<Element*>& elements, std::vector<Shape2D*>& shapes);
// Raises the shapes to the level, or every pattern of the pattern editor for other kinds.
void MarkShapes(int elementType, const std::vector<Shape2D*>& shapes, int level);

template <typename T>
int TypeOf()
{
    const T probe;
    return probe.type;
}

template <typename T>
std::vector<Element*> AsElements(const std::vector<T*>& elements)
{
    return {elements.begin(), elements.end()};
}
} // namespace element_library_undo

// Elements added to the library's list. The record keeps the list that is not in effect and one
// reference on every added element; undo and redo exchange the kept list with the library's.
// When the record goes, the styles nobody references any more leave the store and the list.
template <typename T>
class UnReAddElement : public UnReFunctionCloth
{
public:
    UnReAddElement(Editor2D* editor, const ElementPointerLibrary<T>& listBefore, std::vector<T*> added,
                   SelectionList selectionBefore, SelectionList selectionAfter)
        : UnReFunctionCloth(editor), m_OtherState(listBefore), m_Added(std::move(added)),
          m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
    {
        using namespace element_library_undo;
        m_OtherState.owning = false;
        for (T* element : m_Added) {
            ++element->referCount;
            element->UpdatePreview();
        }
        if (!m_SelectionAfter.empty() && editor != nullptr)
            SetCurrentElement(editor, FirstLiveOf(m_SelectionAfter));
        UpdateStitchMaterials(TypeOf<T>());
    }
    ~UnReAddElement() override
    {
        for (T* element : m_Added)
            element->MinusRefer();
        if (!m_Added.empty())
            ElementLibraryFunction<T>().SyncFromLibrary();
    }

    void Undo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        Exchange();
        Redraw();
        Reselect({}, false);
        UnfixAll(m_SelectionBefore);
        UnfixAll(m_SelectionAfter);
        Reselect(m_SelectionBefore, true);
        if (editor != nullptr)
            SetCurrentElement(editor, FirstLiveOf(m_SelectionBefore));
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
        ResetInteractionForStyles(editor);
    }
    void Redo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        Exchange();
        Redraw();
        Reselect({}, false);
        UnfixAll(m_SelectionBefore);
        UnfixAll(m_SelectionAfter);
        Reselect(m_SelectionAfter, true);
        if (!m_SelectionAfter.empty()) {
            RefreshList(editor, TypeOf<T>());
            UpdateStitchMaterials(TypeOf<T>());
            if (editor != nullptr)
                SetCurrentElement(editor, FirstLiveOf(m_SelectionAfter));
        }
        ResetInteractionForStyles(editor);
    }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    ElementPointerLibrary<T> m_OtherState;
    std::vector<T*> m_Added;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;

private:
    void Exchange()
    {
        ElementPointerLibrary<T> kept = m_OtherState;
        m_OtherState.clear();
        ElementLibraryFunction<T> lists;
        lists.CollectElements(m_OtherState);
        lists.RestoreElements(kept);
    }
    static void ResetInteractionForStyles(Editor2D* editor)
    {
        if (element_library_undo::TypeOf<T>() == ElementType::TopStitchStyleProperty)
            element_library_undo::ResetPatternEditorInteraction(editor);
    }
};

// A new current element of a library: undo and redo swap the current element with the kept one.
template <typename T>
class UnReFixElement : public UnReFunctionCloth
{
public:
    // The snapshot of the list plays no part; library is the live library whose current element
    // changes, newCurrent a visible element of it.
    UnReFixElement(Editor2D* editor, const ElementPointerLibrary<T>& /*snapshot*/, ElementPointerLibrary<T>* library,
                   T* newCurrent)
        : UnReFunctionCloth(editor), m_New(newCurrent), m_Library(library)
    {
        vlAssert(newCurrent != nullptr && newCurrent->IsVisible(), __FILE__, __LINE__);
        if (!vlAssert(library != nullptr, __FILE__, __LINE__))
            return;
        m_Previous = library->GetFixedElement();
        library->UnfixAll();
        if (m_New != nullptr)
            m_New->Fix();
        element_library_undo::RefreshList(editor, element_library_undo::TypeOf<T>());
    }

    void Undo(Editor2D* editor) override
    {
        std::swap(m_Previous, m_New);
        if (m_Library != nullptr)
            m_Library->UnfixAll();
        if (m_New != nullptr)
            m_New->Fix();
        element_library_undo::Redraw();
        element_library_undo::RefreshList(editor, element_library_undo::TypeOf<T>());
    }
    void Redo(Editor2D* editor) override { Undo(editor); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    T* m_Previous = nullptr;
    T* m_New = nullptr;
    ElementPointerLibrary<T>* m_Library = nullptr; // not owned
};

// One element deleted from the library: it was hidden (deleting never destroys); undo shows it
// again with its former visibility and, when it was current, makes it current again.
template <typename T>
class UnReDeleteElement : public UnReFunctionCloth
{
public:
    UnReDeleteElement(Editor2D* editor, T* element, bool wasVisible, SelectionList selectionBefore,
                      SelectionList selectionAfter)
        : UnReFunctionCloth(editor), m_Element(element), m_WasVisible(wasVisible),
          m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
    {
        m_WasCurrent = element->IsFixed();
        element->Unfix();
        element_library_undo::RefreshList(editor, element->type);
        element_library_undo::UpdateStitchMaterials(element->type);
    }

    void Undo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        m_Element->Show();
        m_Element->SetVisible(m_WasVisible);
        if (m_WasCurrent)
            m_Element->Fix();
        Redraw();
        Reselect(m_SelectionBefore, false);
        UnfixAll(m_SelectionAfter);
        if (Element* first = FirstLiveOf(m_SelectionBefore))
            ShowPropertyPage(editor, first);
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
    }
    void Redo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        m_Element->Hide();
        m_Element->Unfix();
        Redraw();
        Reselect(m_SelectionAfter, true);
        if (Element* first = FirstLiveOf(m_SelectionAfter))
            ShowPropertyPage(editor, first);
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
    }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    T* m_Element = nullptr;
    bool m_WasVisible = true;
    bool m_WasCurrent = false;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

// Several elements deleted (hidden) at once.
template <typename T>
class UnReDeleteElementList : public UnReFunctionCloth
{
public:
    UnReDeleteElementList(Editor2D* editor, std::vector<T*> elements, std::vector<bool> wasVisible,
                          SelectionList selectionBefore, SelectionList selectionAfter)
        : UnReFunctionCloth(editor), m_Elements(std::move(elements)), m_WasVisible(std::move(wasVisible)),
          m_SelectionBefore(std::move(selectionBefore)), m_SelectionAfter(std::move(selectionAfter))
    {
        m_WasVisible.resize(m_Elements.size(), true);
        for (T* element : m_Elements) {
            m_WasCurrent.push_back(element->IsFixed());
            element->Unfix();
        }
        element_library_undo::RefreshList(editor, element_library_undo::TypeOf<T>());
        element_library_undo::UpdateStitchMaterials(element_library_undo::TypeOf<T>());
    }

    void Undo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        for (std::size_t i = 0; i < m_Elements.size(); ++i) {
            m_Elements[i]->Show();
            m_Elements[i]->SetVisible(m_WasVisible[i]);
            if (m_WasCurrent[i])
                m_Elements[i]->Fix();
        }
        Redraw();
        Reselect(m_SelectionBefore, false);
        UnfixAll(m_SelectionAfter);
        if (!m_SelectionBefore.empty()) {
            RefreshList(editor, TypeOf<T>());
            UpdateStitchMaterials(TypeOf<T>());
        }
    }
    void Redo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        for (T* element : m_Elements) {
            element->Hide();
            element->Unfix();
        }
        Redraw();
        Reselect(m_SelectionAfter, true);
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
    }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<T*> m_Elements;
    std::vector<bool> m_WasVisible;
    std::vector<bool> m_WasCurrent;
    SelectionList m_SelectionBefore;
    SelectionList m_SelectionAfter;
};

// Elements reset to their defaults. The record keeps a copy of every element as it was (one
// reference on each, taken by the creator) and the positions that were reset.
template <typename T>
class UnReResetElementList : public UnReFunctionCloth
{
public:
    UnReResetElementList(Editor2D* editor, std::vector<int> resetPositions, std::vector<T*> copies,
                         std::vector<T*> elements)
        : UnReFunctionCloth(editor), m_Copies(std::move(copies)), m_Elements(std::move(elements)),
          m_ResetPositions(std::move(resetPositions))
    {
        using namespace element_library_undo;
        vlAssert(!m_Elements.empty(), __FILE__, __LINE__);
        Redraw();
        for (T* element : m_Elements)
            element->UpdatePreview();
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
        RefreshLinesOfStyles(TypeOf<T>(), AsElements(m_Elements));
        if (TypeOf<T>() == ElementType::TopStitchStyleProperty)
            CollectShapesUsingElements(TypeOf<T>(), AsElements(m_Elements), m_Shapes);
    }
    ~UnReResetElementList() override
    {
        // The copies are in no store: each goes with the record's reference.
        for (T* copy : m_Copies) {
            copy->MinusRefer();
            if (copy->referCount == 0)
                delete copy;
        }
    }

    void Undo(Editor2D* editor) override
    {
        for (std::size_t i = 0; i < m_Elements.size() && i < m_Copies.size(); ++i) {
            m_Elements[i]->Assign(*m_Copies[i]);
            m_Elements[i]->UpdatePreview();
            m_Elements[i]->Apply();
        }
        Refresh(editor);
    }
    void Redo(Editor2D* editor) override
    {
        for (std::size_t i = 0; i < m_Elements.size(); ++i) {
            T* element = m_Elements[i];
            if (std::find(m_ResetPositions.begin(), m_ResetPositions.end(), int(i)) != m_ResetPositions.end()) {
                element->ReleaseParts();
                element->stitchDefinition = std::make_unique<MultiStitchProperty>();
                element->UpdatePreview();
            }
        }
        for (T* element : m_Elements) {
            element->UpdatePreview();
            element->Apply();
        }
        Refresh(editor);
    }
    int GetSyncLevel() const override { return 4; }
    int MarkShapesModified() override
    {
        element_library_undo::MarkShapes(element_library_undo::TypeOf<T>(), m_Shapes, GetSyncLevel());
        return GetSyncLevel();
    }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    std::vector<Shape2D*> m_Shapes;
    std::vector<T*> m_Copies;
    std::vector<T*> m_Elements;
    std::vector<int> m_ResetPositions;

private:
    void Refresh(Editor2D* editor)
    {
        using namespace element_library_undo;
        Redraw();
        RefreshList(editor, TypeOf<T>());
        UpdateStitchMaterials(TypeOf<T>());
        RefreshLinesOfStyles(TypeOf<T>(), AsElements(m_Elements));
    }
};

// A preset file loaded into existing elements. The record owns copies of the targets' former
// contents; undo and redo exchange each target's contents with its copy.
template <typename T>
class UnReLoadElement : public UnReFunctionCloth
{
public:
    UnReLoadElement(Editor2D* editor, std::vector<T*> copies, std::vector<T*> targets)
        : UnReFunctionCloth(editor), m_Copies(std::move(copies)), m_Targets(std::move(targets))
    {
        using namespace element_library_undo;
        if (m_Targets.empty() || m_Targets.front() == nullptr)
            return;
        Redraw();
        RefreshList(editor, m_Targets.front()->type);
        ShowPropertyPage(editor, m_Targets.front());
        RefreshLinesOfStyles(TypeOf<T>(), AsElements(m_Targets));
        if (TypeOf<T>() == ElementType::TopStitchStyleProperty)
            CollectShapesUsingElements(TypeOf<T>(), AsElements(m_Targets), m_Shapes);
        RebuildColorwayPanel();
    }
    ~UnReLoadElement() override
    {
        for (T* copy : m_Copies)
            delete copy;
    }

    void Undo(Editor2D* editor) override
    {
        using namespace element_library_undo;
        for (std::size_t i = 0; i < m_Targets.size() && i < m_Copies.size(); ++i) {
            auto temporary = std::make_unique<T>();
            temporary->Assign(*m_Targets[i]);
            m_Targets[i]->Assign(*m_Copies[i]);
            m_Copies[i]->Assign(*temporary);
        }
        if (m_Targets.empty() || m_Targets.front() == nullptr)
            return;
        Redraw();
        RefreshList(editor, TypeOf<T>());
        ShowPropertyPage(editor, m_Targets.front());
        RefreshLinesOfStyles(TypeOf<T>(), AsElements(m_Targets));
        RebuildColorwayPanel();
    }
    void Redo(Editor2D* editor) override { Undo(editor); }
    int GetSyncLevel() const override { return m_SyncLevel; }
    int MarkShapesModified() override
    {
        const int type = !m_Targets.empty() && m_Targets.front() != nullptr ? m_Targets.front()->type : 0;
        element_library_undo::MarkShapes(type, m_Shapes, m_SyncLevel);
        return m_SyncLevel;
    }

    int m_SyncLevel = 4;
    std::vector<T*> m_Copies;
    std::vector<T*> m_Targets;
    std::vector<Shape2D*> m_Shapes;
};

} // namespace Velira
