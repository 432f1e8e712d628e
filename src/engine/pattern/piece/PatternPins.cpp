/*
 * Adds, finds, removes and renumbers the pins that hold mesh vertices of a piece. A pin lives
 * either in the pin list of an outline line, placed by a parameter along that line, or in the
 * piece's own Pins, placed by a 2D position; lookups by vertex try the lines first. Adding and
 * removing keep PinnedVertexFlags in step with the lists, and the vertex-based versions also hand
 * back a copy of the list as it was before the change.
 */
#include "engine/core/Assert.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <map>

namespace Velira {

namespace detail_pattern_pins {

void ClearPinnedFlag(PatternVertexFlags& flags, qint32 vertex)
{
    if (vertex >= 0 && static_cast<std::size_t>(vertex) < flags.size())
        flags[static_cast<std::size_t>(vertex)] = 0;
}

void CopyPinList(const PinList& source, PinList& target)
{
    // The pointers are copied, not the pins, so both lists then refer to the same Pin objects; the
    // owning flag goes along with them.
    target.assign(source.begin(), source.end());
    target.owning = source.owning;
}

} // namespace detail_pattern_pins

Pin* Pattern::AddPin(qint32 vertex, Line*& pinnedLine, PinList& patternPinsBefore, PinList& linePinsBefore,
                     qint32 group)
{
    using detail_pattern_pins::CopyPinList;
    // Tells the caller which list changed: a line here means linePinsBefore was filled, null after
    // a successful call means patternPinsBefore was.
    pinnedLine = nullptr;
    if (!vlAssert(vertex >= 0 && static_cast<quint32>(vertex) < GetVertexCount(), __FILE__, __LINE__))
        return nullptr;
    // Mesh positions lie in the global 2D frame, while lines and pins work in the piece's own,
    // hence the inverse matrix.
    const vec2 local = GetInverseGlobalMatrix().TransformPoint(positions[static_cast<std::size_t>(vertex)]);
    Pin* pin = nullptr;
    for (Line* line : m_LineList) {
        const auto& indexes = line->m_MeshPointIndexes;
        // A vertex on an outline line gets a line pin, on the first line whose mesh points include
        // it. At a corner shared by two lines, the earlier one in m_LineList takes the pin.
        if (std::find(indexes.begin(), indexes.end(), static_cast<quint32>(vertex)) == indexes.end())
            continue;
        pinnedLine = line;
        CopyPinList(line->m_Pins, linePinsBefore);
        vec2 nearest;
        float parameter = 0.f;
        line->FindNearestPoint(local, nearest, parameter);
        // A line pin is placed by its parameter alone and its 2D position stays at the default; a
        // pin of the piece does the reverse, with parameter 0 and the local point.
        // AttachPinsToMesh reads back the matching value for each kind.
        pin = new Pin(parameter, vec2(), vertex, group, static_cast<qint32>(id));
        line->m_Pins.push_back(pin);
        break;
    }
    if (pin == nullptr) {
        CopyPinList(*Pins, patternPinsBefore);
        pin = new Pin(0.f, local, vertex, group, static_cast<qint32>(id));
        Pins->push_back(pin);
    }
    PinnedVertexFlags[static_cast<std::size_t>(vertex)] = 1;
    pin->Select();
    return pin;
}

void Pattern::RemovePinAtVertex(qint32 vertex, Line*& pinnedLine, PinList& patternPinsBefore, PinList& linePinsBefore)
{
    using detail_pattern_pins::ClearPinnedFlag;
    using detail_pattern_pins::CopyPinList;
    pinnedLine = nullptr;
    if (!vlAssert(vertex >= 0 && static_cast<quint32>(vertex) < GetVertexCount(), __FILE__, __LINE__))
        return;
    const auto holdsVertex = [vertex](const Pin* pin) { return pin != nullptr && pin->vertexIndex == vertex; };
    for (Line* line : m_LineList) {
        auto found = std::find_if(line->m_Pins.begin(), line->m_Pins.end(), holdsVertex);
        if (found == line->m_Pins.end())
            continue;
        pinnedLine = line;
        // The copy has to come before the erase, or the list handed back would already lack the
        // pin.
        CopyPinList(line->m_Pins, linePinsBefore);
        line->m_Pins.erase(found);
        ClearPinnedFlag(PinnedVertexFlags, vertex);
        return;
    }
    // Reached when no line holds the vertex. The copy is made before the search, so
    // patternPinsBefore is filled even when no pin is found and nothing changes.
    CopyPinList(*Pins, patternPinsBefore);
    auto found = std::find_if(Pins->begin(), Pins->end(), holdsVertex);
    if (found == Pins->end())
        return;
    Pins->erase(found);
    ClearPinnedFlag(PinnedVertexFlags, vertex);
}

Pin* Pattern::FindPinAtVertex(qint32 vertex) const
{
    if (!vlAssert(vertex >= 0 && static_cast<quint32>(vertex) < GetVertexCount(), __FILE__, __LINE__))
        return nullptr;
    const auto holdsVertex = [vertex](const Pin* pin) { return pin != nullptr && pin->vertexIndex == vertex; };
    // Same search order as RemovePinAtVertex, so the pin returned here is the one that method
    // would take out.
    for (const Line* line : m_LineList) {
        auto found = std::find_if(line->m_Pins.begin(), line->m_Pins.end(), holdsVertex);
        if (found != line->m_Pins.end())
            return *found;
    }
    auto found = std::find_if(Pins->begin(), Pins->end(), holdsVertex);
    return found != Pins->end() ? *found : nullptr;
}

void Pattern::CollectSelectedPins(std::vector<SelectedElement>& selection)
{
    // Pins of the piece are asked before those of its lines.
    for (Pin* pin : *Pins) {
        if (pin != nullptr)
            pin->GetSelection(selection);
    }
    for (Line* line : m_LineList) {
        for (Pin* pin : line->m_Pins) {
            if (pin != nullptr)
                pin->GetSelection(selection);
        }
    }
}

void Pattern::RemovePatternPinAt(std::size_t position)
{
    if (position >= Pins->size())
        return;
    // The vertex has to be read from the pin before the entry is erased. A null entry has no flag
    // to clear, but its slot still goes.
    if (const Pin* pin = (*Pins)[position])
        detail_pattern_pins::ClearPinnedFlag(PinnedVertexFlags, pin->vertexIndex);
    Pins->erase(Pins->begin() + static_cast<std::ptrdiff_t>(position));
}

void Pattern::RemoveLinePinAt(std::size_t linePosition, std::size_t position)
{
    // A position outside the line list, or a null line, changes nothing.
    if (linePosition >= m_LineList.size() || m_LineList[linePosition] == nullptr)
        return;
    PinList& pins = m_LineList[linePosition]->m_Pins;
    if (position >= pins.size())
        return;
    if (const Pin* pin = pins[position])
        detail_pattern_pins::ClearPinnedFlag(PinnedVertexFlags, pin->vertexIndex);
    pins.erase(pins.begin() + static_cast<std::ptrdiff_t>(position));
}

// Gives the pin groups of all the pieces new consecutive numbers after lastUsed. Pins that shared
// a group before still share one afterwards, also across pieces, because a single map serves the
// whole collection.
void Pattern::RenumberPinGroupsAfter(const std::vector<Pattern*>& pieces, qint32 lastUsed)
{
    std::vector<Pin*> pins;
    for (Pattern* piece : pieces) {
        if (piece == nullptr)
            continue;
        if (piece->Pins != nullptr)
            pins.insert(pins.end(), piece->Pins->begin(), piece->Pins->end());
        for (Line* line : piece->m_LineList) {
            if (line != nullptr)
                pins.insert(pins.end(), line->m_Pins.begin(), line->m_Pins.end());
        }
    }
    // The numbers run on in unsigned arithmetic, as the counter does when a copy continues it.
    std::map<qint32, quint32> numbers;
    for (const Pin* pin : pins) {
        if (pin != nullptr)
            numbers.emplace(pin->groupId, 0u);
    }
    // With no pins at all, the group counter keeps its value.
    if (numbers.empty())
        return;
    quint32 next = static_cast<quint32>(lastUsed);
    // The map is sorted, so the old order of groups is kept. With lastUsed 4 and groups 7, 2 and
    // 7, group 2 becomes 5, group 7 becomes 6, and the counter ends at 7.
    for (auto& [group, number] : numbers)
        number = ++next;
    // Pins change only after the map is complete, since their old group is the key by which the
    // new number is looked up.
    for (Pin* pin : pins) {
        if (pin != nullptr)
            pin->groupId = static_cast<qint32>(numbers[pin->groupId]);
    }
    Pin::groupCounter = static_cast<qint32>(next + 1);
}

} // namespace Velira
