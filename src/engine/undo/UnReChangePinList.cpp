/*
 * Undo records for pins: one for changed pin lists, one for releasing all pins, and two for
 * attaching and detaching them. The list records swap their stored lists with the live ones, while
 * the attachment records hand their data to the cloth controller and leave the pins alone without
 * one. UnReChangePinList also owns the pins its change added, and its destructor either passes
 * them to the pattern or line that holds them or deletes them. Apply notes in m_Done which state
 * is live, and the destructor relies on that.
 */
#include "engine/undo/UnReChangePinList.h"

#include "engine/cloth/ClothController.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/MainFrameBase.h"
#include "engine/garment/GarmentSelection.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ShowSelection.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_unrechangepinlist {

bool Holds(const PinList& list, const Pin* pin)
{
    return std::find(list.begin(), list.end(), pin) != list.end();
}

// The change's lists and the live ones trade places; with a cloth controller it also binds the
// pins to their meshes and refreshes the pinned vertices.
void ExchangeLists(ClothPinListChange& change)
{
    // Exactly one of the two calls runs, since a second swap would put the lists back as they
    // were.
    if (ClothController* cloth = ClothController::Current())
        cloth->ExchangePinLists(change);
    else
        change.Exchange();
}

QByteArray Count(std::size_t count)
{
    return QByteArray::number(static_cast<int>(count));
}

} // namespace detail_unrechangepinlist

using namespace detail_unrechangepinlist;

UnReChangePinList::UnReChangePinList(Editor2D* editor, ClothPinListChange change)
    : UnReFunctionCloth(editor), m_Change(std::move(change))
{}

UnReChangePinList::~UnReChangePinList()
{
    for (Pin* pin : m_Change.addedPins) {
        if (pin == nullptr)
            continue;
        // adopted stops both searches at the first holder, so a pin found in several lists gets
        // one owner and is not freed twice.
        bool adopted = false;
        // Patterns and lines are read here when the change is done, so they must still exist at
        // that point.
        if (m_Done) {
            for (std::size_t i = 0; i < m_Change.patterns.size() && !adopted; ++i) {
                Pattern* pattern = m_Change.patterns[i];
                if (pattern != nullptr && Holds(*pattern->Pins, pin)) {
                    pattern->OwnedPins->push_back(pin);
                    adopted = true;
                }
            }
            for (std::size_t i = 0; i < m_Change.lines.size() && !adopted; ++i) {
                Line* line = m_Change.lines[i];
                if (line != nullptr && Holds(line->m_Pins, pin)) {
                    line->m_OwnedPins.push_back(pin);
                    adopted = true;
                }
            }
        }
        // With the change undone no list is searched, and a pin added by it goes away with the
        // record.
        if (!adopted)
            delete pin;
    }
    m_Change.addedPins.clear();
}

void UnReChangePinList::Apply(Editor2D* editor, const SelectionList& selection, bool done)
{
    // One former list is needed per pattern and per line, for example 3 patterns with 3 lists; on
    // a mismatch nothing is exchanged and the selection stays as it is.
    if (!vlAssert(m_Change.patternListsBefore.size() == m_Change.patterns.size() &&
                      m_Change.lineListsBefore.size() == m_Change.lines.size(),
                  __FILE__, __LINE__))
        return;
    ExchangeLists(m_Change);
    m_Done = done;
    // The old selection goes before the recorded one is restored, otherwise the two would mix.
    if (editor != nullptr)
        editor->DeselectAll();
    else
        ElementIdMap::DeselectAll();
    for (const SelectedElement& entry : selection)
        RestoreSelection(entry);
    if (editor != nullptr)
        editor->UpdateView3D();
    ShowSelectionOnPage(editor, selection);
}

void UnReChangePinList::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    out += "- patternList size : " + Count(m_Change.patterns.size()) +
           ", lineList size : " + Count(m_Change.lines.size()) +
           ", prePatternPinList size : " + Count(m_Change.patternListsBefore.size()) +
           ", preLinePinList.size : " + Count(m_Change.lineListsBefore.size()) +
           ", BeforeSelectedElement size : " + Count(m_Change.selectionBefore.size()) +
           ", AfterSelectedElement size : " + Count(m_Change.selectionAfter.size()) +
           ", addedPinList size : " + Count(m_Change.addedPins.size()) + " \n";
}

UnReReleaseAllPins::UnReReleaseAllPins(Editor2D* editor, ClothPinListChange change)
    : UnReFunctionCloth(editor), m_Change(std::move(change))
{
    // Releasing makes no pin and keeps no selection.
    m_Change.addedPins.clear();
    m_Change.selectionBefore.clear();
    m_Change.selectionAfter.clear();
}

void UnReReleaseAllPins::Undo(Editor2D* /*editor*/)
{
    // The lists only trade places here: the pins keep the vertices they were bound to.
    for (std::size_t i = 0; i < m_Change.patterns.size() && i < m_Change.patternListsBefore.size(); ++i) {
        // Pins is a pointer, so the contents are swapped and the pattern keeps its list object. An
        // empty live list and a stored [a, b] become a live [a, b] and a stored empty list.
        if (m_Change.patterns[i] != nullptr)
            std::swap(*m_Change.patterns[i]->Pins, m_Change.patternListsBefore[i]);
    }
    for (std::size_t i = 0; i < m_Change.lines.size() && i < m_Change.lineListsBefore.size(); ++i) {
        if (m_Change.lines[i] != nullptr)
            std::swap(m_Change.lines[i]->m_Pins, m_Change.lineListsBefore[i]);
    }
    // Done after both loops, so that the update comes when pattern and line pins are both back.
    if (ClothController* cloth = ClothController::Current())
        cloth->UpdatePinnedVertices();
}

void UnReReleaseAllPins::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    out += "- patternList size : " + Count(m_Change.patterns.size()) +
           ", lineList size : " + Count(m_Change.lines.size()) +
           ", prePatternPinList size : " + Count(m_Change.patternListsBefore.size()) +
           ", preLinePinList.size : " + Count(m_Change.lineListsBefore.size()) + " \n";
}

UnReAttachPins::UnReAttachPins(Editor2D* editor, ClothPinAttachment attached)
    : UnReFunctionCloth(editor), m_Attached(std::move(attached))
{}

// Attaching moves the pins' vertices onto the body and letting go puts them back: the 3D tool's
// gizmo goes with them, and one that the undo key hid shows again there (the pins stay what it
// works on).
void UnReAttachPins::Undo(Editor2D* editor)
{
    if (ClothController* cloth = ClothController::Current())
        cloth->UndoAttachPins(m_Attached);
    if (editor != nullptr) {
        editor->UpdatePickCenterIn3D();
        editor->GiveGizmoBackIn3D();
    }
}

void UnReAttachPins::Redo(Editor2D* editor)
{
    if (ClothController* cloth = ClothController::Current())
        cloth->RedoAttachPins(m_Attached);
    if (editor != nullptr) {
        editor->UpdatePickCenterIn3D();
        editor->GiveGizmoBackIn3D();
    }
}

void UnReAttachPins::Print(QByteArray& out) const
{
    UnReFunction::Print(out);
    // The preLinePinList count is the literal 0 and is not read from the attachment.
    out += "- patternList size : " + Count(m_Attached.patterns.size()) +
           ", pinList size : " + Count(m_Attached.pins.size()) +
           ", positionList size : " + Count(m_Attached.positions.size()) + ", preLinePinList.size : 0 \n";
}

UnReDetachPins::UnReDetachPins(Editor2D* editor, ClothPinAttachment detached)
    : UnReFunctionCloth(editor), m_Detached(std::move(detached))
{}

// Undoing a detach attaches the pins again, hence the same controller call and the same gizmo
// steps as in UnReAttachPins::Redo.
void UnReDetachPins::Undo(Editor2D* editor)
{
    if (ClothController* cloth = ClothController::Current())
        cloth->RedoAttachPins(m_Detached);
    if (editor != nullptr) {
        editor->UpdatePickCenterIn3D();
        editor->GiveGizmoBackIn3D();
    }
}

void UnReDetachPins::Redo(Editor2D* /*editor*/)
{
    // Lets the pins go again with the same attachment data that Undo passes.
    if (ClothController* cloth = ClothController::Current())
        cloth->DetachPins(m_Detached);
}

} // namespace Velira
