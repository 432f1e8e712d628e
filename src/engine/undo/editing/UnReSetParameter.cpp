/*
 * Carries out the steps that follow a change of parameters and holds the undo record for puckering
 * properties. AfterApply refreshes the display, while MarkUsers finds the shapes that depend on
 * the changed elements and marks them modified. The puckering record keeps two sets of snapshots,
 * one to write next and one to hold back, and exchanges their roles on each run. In these
 * functions the first element stands for the whole list, so it must not be null.
 */
#include "engine/undo/editing/UnReSetParameter.h"

#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementType.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/editing/TopStitchRefresh.h"

namespace Velira::SetParameterSteps {

namespace {

void Mark(Shape2D* shape, int level)
{
    if (shape != nullptr)
        shape->MarkModified(level);
}

// Visits the elements of one kind in list order. A null entry fails the cast like an element of
// another kind, so mixed lists and gaps need no check in the visitors.
template <typename Kind, typename Visit>
void ForEach(const std::vector<Element*>& elements, Visit&& visit)
{
    for (Element* element : elements) {
        if (auto* kind = dynamic_cast<Kind*>(element))
            visit(*kind);
    }
}

} // namespace

void AfterApply(Editor2D* editor, Element* first, bool styleRefresh)
{
    if (first == nullptr)
        return;
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    // This part depends on the flag alone and runs for a first element of any type; the steps
    // further down run only when that element is part of a style.
    if (styleRefresh) {
        RefreshAllTopStitchStyles();
        // Style previews show in the colorway list's stitch entries.
        if (frame != nullptr)
            frame->RefreshColorwayList(true);
    }
    const bool stylePart = dynamic_cast<TopStitchStyleProperty*>(first) != nullptr ||
                           dynamic_cast<MultiStitchProperty*>(first) != nullptr ||
                           dynamic_cast<SewingStyleStitchProperty*>(first) != nullptr ||
                           dynamic_cast<SeamAllowanceProperty*>(first) != nullptr ||
                           dynamic_cast<PuckeringProperty*>(first) != nullptr;
    if (!stylePart)
        return;
    RefreshSelectedTopStitchStyles(editor);
    if (frame != nullptr)
        frame->RefreshTopStitchStyleItems();
    if (editor != nullptr)
        editor->RefreshAllStitchLines(false);
    if (frame != nullptr)
        frame->RefreshPropertyWidget();
}

void MarkUsers(const std::vector<Element*>& elements, int level)
{
    if (elements.empty() || elements.front() == nullptr || level == 0)
        return;
    Element* first = elements.front();
    // The kind of the first element opens a branch, and ForEach then picks the matching elements.
    // The branches are separate tests, not an else chain, so an element that fits several kinds is
    // handled by each of them. Elements of a kind the first one lacks are not marked through a
    // branch of their own.
    if (dynamic_cast<Shape2D*>(first) != nullptr) {
        ForEach<Shape2D>(elements, [level](Shape2D& shape) {
            // Mark accepts null, so a shape without a pattern is harmless here. An internal shape
            // is marked itself in addition to its pattern.
            Mark(shape.GetPattern(), level);
            if (shape.type == ElementType::InternalShape)
                Mark(&shape, level);
        });
    }
    if (dynamic_cast<Piping*>(first) != nullptr) {
        ForEach<Piping>(elements, [level](Piping& piping) {
            if (vlAssert(piping.pipingPattern != nullptr, __FILE__, __LINE__))
                Mark(piping.pipingPattern, level);
        });
    }
    if (dynamic_cast<ThickParametricLine*>(first) != nullptr) {
        ForEach<ThickParametricLine>(elements, [level](ThickParametricLine& line) {
            if (vlAssert(line.shape != nullptr, __FILE__, __LINE__))
                Mark(line.shape, level);
        });
    }
    if (dynamic_cast<SeamLinePair*>(first) != nullptr) {
        ForEach<SeamLinePair>(elements, [level](SeamLinePair& pair) {
            // Both sides are needed: if either shape is missing, neither is marked.
            if (vlAssert(pair.first.shape != nullptr && pair.second.shape != nullptr, __FILE__, __LINE__)) {
                Mark(pair.first.shape, level);
                Mark(pair.second.shape, level);
            }
        });
    }
    if (dynamic_cast<SeamLineStitchPair*>(first) != nullptr) {
        ForEach<SeamLineStitchPair>(elements, [level](SeamLineStitchPair& pair) {
            for (const auto& line : pair.lines) {
                if (line != nullptr)
                    Mark(line->shape, level);
            }
        });
    }
    if (dynamic_cast<PuckeringProperty*>(first) != nullptr) {
        std::vector<PuckeringProperty*> puckerings;
        // Collected into a typed list because MarkPuckeringUsersModified takes all the properties
        // in one call.
        ForEach<PuckeringProperty>(elements, [&puckerings](PuckeringProperty& p) { puckerings.push_back(&p); });
        MarkPuckeringUsersModified(level, puckerings);
    }
}

} // namespace Velira::SetParameterSteps

namespace Velira {

// Must be made after the new values are in the targets: the snapshots taken here from the live
// elements become the values to put back after an undo.
UnReSetParameter<PuckeringProperty, PuckeringProperty>::UnReSetParameter(
    Editor2D* editor, std::vector<PuckeringProperty*> targets,
    std::vector<std::unique_ptr<PuckeringProperty>> valuesBefore)
    : UnReFunctionCloth(editor), m_Elements(std::move(targets)), m_ValuesToApply(std::move(valuesBefore))
{
    m_RefreshMeasures = true;
    vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__);
    vlAssert(m_ValuesToApply.size() == m_Elements.size(), __FILE__, __LINE__);
    // A null element still gets a null slot, which keeps both value lists aligned with the
    // elements by index.
    for (PuckeringProperty* element : m_Elements)
        m_ValuesToKeep.push_back(element != nullptr ? std::make_unique<PuckeringProperty>(*element) : nullptr);
}

// The unique_ptrs free both sets of snapshots; the elements are plain pointers and are not
// deleted.
UnReSetParameter<PuckeringProperty, PuckeringProperty>::~UnReSetParameter() = default;

void UnReSetParameter<PuckeringProperty, PuckeringProperty>::Undo(Editor2D* editor)
{
    if (!vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__))
        return;
    for (std::size_t i = 0; i < m_Elements.size() && i < m_ValuesToApply.size(); ++i) {
        // An element without a snapshot keeps its present values.
        if (m_Elements[i] != nullptr && m_ValuesToApply[i] != nullptr)
            m_Elements[i]->CopyFrom(*m_ValuesToApply[i]);
    }
    // Swapping turns the next run into the opposite step. With old value A to apply and new value
    // B kept, this run writes A and leaves B to apply next. It has to follow the loop, or B would
    // be written again.
    std::swap(m_ValuesToApply, m_ValuesToKeep);
    SetParameterSteps::AfterApply(editor, m_Elements.front(), m_StyleRefresh);
}

int UnReSetParameter<PuckeringProperty, PuckeringProperty>::MarkShapesModified()
{
    if (!vlAssert(!m_Elements.empty() && m_Elements.front() != nullptr, __FILE__, __LINE__))
        return kLevel;
    // The whole element list goes in at once, and the level is returned whether or not the check
    // above passed.
    MarkPuckeringUsersModified(kLevel, m_Elements);
    return kLevel;
}

} // namespace Velira
