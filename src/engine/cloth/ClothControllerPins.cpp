// Pins on the 3D cloth: creating, toggling and removing them at mesh vertices, each command one undo
// step, and the lists of pinned vertices.

#include "engine/cloth/ClothController.h"
#include "engine/cloth/PatternPins.h"

#include "engine/cloth/ClothPinListChange.h"
#include "engine/cloth/IClothShapeUndo.h"
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/Services.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/scene/arrange/ArrangementLibrary.h"
#include "engine/solver/ConstraintCode.h"

#include <algorithm>

namespace Velira {

namespace detail_clothcontrollerpins {

// Notes each owner of a changed pin list once, in the order first met, with its list as it was
// before its first change.
class PinOwnerNotes
{
public:
    // The notes go straight into the given change, which therefore has to outlive this object.
    explicit PinOwnerNotes(ClothPinListChange& change) : change(change) {}

    void Note(Pattern* pattern, Line* line, const PinList& before)
    {
        // A line, when given, is the owner and the pattern is ignored. With both null nothing is
        // noted, which is the case after RemovePinAtVertex found no pin.
        if (line != nullptr) {
            // Only the first note of an owner counts. If a line loses pin A and then pin B, the
            // first call brings the list (A, B) and the second (B); keeping (A, B) preserves the
            // state before the whole command. The owner and its list are pushed together, so equal
            // positions in the two vectors belong together.
            if (std::find(change.lines.begin(), change.lines.end(), line) == change.lines.end()) {
                change.lines.push_back(line);
                change.lineListsBefore.push_back(before);
            }
        } else if (pattern != nullptr &&
                   std::find(change.patterns.begin(), change.patterns.end(), pattern) == change.patterns.end()) {
            change.patterns.push_back(pattern);
            change.patternListsBefore.push_back(before);
        }
    }

private:
    ClothPinListChange& change;
};

void CollectPinSelection(SelectionList& selection)
{
    // Whatever the library reports is taken, with no filter for pins. Without a library the
    // selection stays empty, which GetPinGroupForNewPins treats as no pin selected.
    selection.clear();
    if (ArrangementLibrary* library = Services::Get<ArrangementLibrary>())
        library->CollectSelectedElements(selection);
}

bool PinFlagSet(const PatternVertexFlags& flags, qint32 vertex)
{
    // A vertex outside the list counts as not flagged, so callers need no size check of their own.
    return vertex >= 0 && static_cast<std::size_t>(vertex) < flags.size() &&
           flags[static_cast<std::size_t>(vertex)] != 0;
}

// Without an undo stack nobody keeps the pins a command made: each owner list adopts its own.
void AdoptPins(const std::vector<Pin*>& pins)
{
    for (Pin* pin : pins) {
        Pattern* pattern = pin != nullptr ? pin->FindPattern() : nullptr;
        if (pattern == nullptr)
            continue;
        // The pattern's own list is asked before its lines, and the continue here and the break
        // below see to it that one list at most adopts the pin.
        if (std::find(pattern->Pins->begin(), pattern->Pins->end(), pin) != pattern->Pins->end()) {
            pattern->OwnedPins->push_back(pin);
            continue;
        }
        for (Line* line : pattern->m_LineList) {
            if (line != nullptr && std::find(line->m_Pins.begin(), line->m_Pins.end(), pin) != line->m_Pins.end()) {
                line->m_OwnedPins.push_back(pin);
                break;
            }
        }
    }
}

} // namespace detail_clothcontrollerpins

using namespace detail_clothcontrollerpins;

void ClothController::RecordPinListChange(ClothPinListChange&& change)
{
    // The pins the command made stay with the record that took the step, else with their lists.
    const std::vector<Pin*> added = change.addedPins;
    // The pins were copied out above because the change is moved into the recorder, and they are
    // still needed if it declines the step.
    IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>();
    if (recorder == nullptr || !recorder->RecordPinListChange(*this, std::move(change)))
        AdoptPins(added);
}

qint32 ClothController::GetPinGroupForNewPins(const SelectionList& selection)
{
    // Only the first selected element counts: if it is a pin, new pins join its group, otherwise
    // they take the present value of the counter, which is not advanced here. A pin in second
    // place has no influence.
    if (selection.empty())
        return Pin::groupCounter;
    Element* element = selection.front().GetElement();
    if (element == nullptr || element->type != ElementType::Pin)
        return Pin::groupCounter;
    const auto* pin = dynamic_cast<const Pin*>(element);
    if (!vlAssert(pin != nullptr, __FILE__, __LINE__))
        return Pin::groupCounter;
    return pin->groupId;
}

void ClothController::ReleasePinnedSolverVertex(const VertexKey& key)
{
    // Callers take away the pin or its flag first. What IsVertexFixed still reports after that is
    // fixed for another reason and must keep its constraint.
    if (!IsSolverReady() || IsVertexFixed(key.first, key.second, true, true))
        return;
    const qint32 solverVertex = patterns.LookupIndex(key);
    if (solverVertex < 0 || static_cast<uint32_t>(solverVertex) >= vertexCount ||
        static_cast<std::size_t>(solverVertex) >= state.constraintCodes.size() || state.vertexRecords.empty())
        return;
    state.constraintCodes[static_cast<std::size_t>(solverVertex)] = ConstraintCode::Free;
    if (static_cast<std::size_t>(solverVertex) < state.vertexRecords.size())
        state.vertexRecords[static_cast<std::size_t>(solverVertex)].contactBody = nullptr;
}

void ClothController::CreatePinAtVertex(const VertexKey& key, Pattern*& ownerPattern, Line*& ownerLine, Pin*& pin,
                                        PinList& before, qint32 group)
{
    // Emptied even when no pin gets made. The other results are written only on success, so
    // callers set them to null beforehand and test pin afterwards.
    before.clear();
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr || !pattern->IsActive())
        return;
    Line* line = nullptr;
    PinList patternBefore;
    PinList lineBefore;
    // AddPin tells through line where the pin went: to that line's list, or to the pattern's own
    // list when line stays null. Each case has its own copy of the list as it was before.
    Pin* made = pattern->AddPin(key.second, line, patternBefore, lineBefore, group);
    if (made == nullptr)
        return;
    // Once out of the selection, the pinned vertex is no longer among those HoldSelectedVertices
    // takes along.
    pattern->selectedVertices.erase(key.second);
    pin = made;
    // One owner is set and the other is null, which is the form PinOwnerNotes::Note tells lines
    // and patterns apart by.
    if (line != nullptr) {
        ownerLine = line;
        ownerPattern = nullptr;
        before = lineBefore;
    } else {
        ownerPattern = pattern;
        ownerLine = nullptr;
        before = patternBefore;
    }
    PinVertex(key.first, key.second);
}

void ClothController::RemovePinAtVertex(const VertexKey& key, Pattern*& ownerPattern, Line*& ownerLine, PinList& before)
{
    Pattern* pattern = PatternAtIndex(key.first);
    if (pattern == nullptr)
        return;
    // Pins are matched by vertex alone, and only the first match is removed. The pattern's own
    // list is searched before its lines, so a second pin at the same vertex survives this call.
    const auto holds = [&key](const Pin* pin) { return pin != nullptr && pin->vertexIndex == key.second; };
    PinList& own = *pattern->Pins;
    if (auto found = std::find_if(own.begin(), own.end(), holds); found != own.end()) {
        // The copy must be taken before the removal, since it stands for the list as it was.
        // assign brings over the elements only, so the owning flag is copied by itself.
        before.assign(own.begin(), own.end());
        before.owning = own.owning;
        ownerPattern = pattern;
        ownerLine = nullptr;
        pattern->RemovePatternPinAt(static_cast<std::size_t>(found - own.begin()));
        if (IsSolverReady()) {
            // The hold flag goes down before the release below, so that a hold on this vertex
            // cannot keep it fixed there.
            if (key.second >= 0 && static_cast<std::size_t>(key.second) < pattern->FixedVertexFlags.size())
                pattern->FixedVertexFlags[static_cast<std::size_t>(key.second)] = 0;
            ReleasePinnedSolverVertex(key);
        }
        return;
    }
    // Counted by index because RemoveLinePinAt wants the line's place in the list and the pin's
    // place within that line.
    for (std::size_t l = 0; l < pattern->m_LineList.size(); ++l) {
        Line* line = pattern->m_LineList[l];
        if (line == nullptr)
            continue;
        auto found = std::find_if(line->m_Pins.begin(), line->m_Pins.end(), holds);
        if (found == line->m_Pins.end())
            continue;
        before.assign(line->m_Pins.begin(), line->m_Pins.end());
        before.owning = line->m_Pins.owning;
        ownerLine = line;
        ownerPattern = nullptr;
        pattern->RemoveLinePinAt(l, static_cast<std::size_t>(found - line->m_Pins.begin()));
        // Needs no solver test here, as the function returns by itself when the solver is not
        // ready.
        ReleasePinnedSolverVertex(key);
        return;
    }
}

void ClothController::CreatePinsAtVertices(const VertexSet& vertices)
{
    ClothPinListChange change;
    // Read before the first pin is made: it is the record's earlier state and also decides the one
    // group that all new pins of this command share.
    CollectPinSelection(change.selectionBefore);
    const qint32 group = GetPinGroupForNewPins(change.selectionBefore);
    PinOwnerNotes notes(change);
    for (const VertexKey& key : vertices) {
        Pattern* pattern = PatternAtIndex(key.first);
        // Inactive patterns have to be left out here, because CreatePinAtVertex makes no pin on
        // them and the assert below would trip.
        if (pattern == nullptr || !pattern->IsActive() || pattern->IsButtonHead())
            continue;
        // Pinned vertices are passed over, so this command only ever adds pins;
        // TogglePinsAtVertices would remove them instead.
        if (PinFlagSet(pattern->PinnedVertexFlags, key.second))
            continue;
        // Sewn to a vertex that is not simulated: it stays where that one holds it, unless held.
        if (IsVertexFixed(key.first, key.second, false, false) && !PinFlagSet(pattern->FixedVertexFlags, key.second))
            continue;
        Pattern* ownerPattern = nullptr;
        Line* ownerLine = nullptr;
        Pin* pin = nullptr;
        PinList before;
        CreatePinAtVertex(key, ownerPattern, ownerLine, pin, before, group);
        if (!vlAssert(pin != nullptr, __FILE__, __LINE__))
            continue;
        notes.Note(ownerPattern, ownerLine, before);
        change.addedPins.push_back(pin);
    }
    CollectPinSelection(change.selectionAfter);
    // When every vertex was passed over, no step is recorded.
    if (change.addedPins.empty())
        return;
    RecordPinListChange(std::move(change));
}

void ClothController::TogglePinsAtVertices(const VertexSet& vertices)
{
    ClothPinListChange change;
    CollectPinSelection(change.selectionBefore);
    const qint32 group = GetPinGroupForNewPins(change.selectionBefore);
    PinOwnerNotes notes(change);
    // One key on an active pattern is enough to have the step recorded.
    bool handled = false;
    for (const VertexKey& key : vertices) {
        Pattern* pattern = PatternAtIndex(key.first);
        if (pattern == nullptr || !pattern->IsActive())
            continue;
        handled = true;
        Pattern* ownerPattern = nullptr;
        Line* ownerLine = nullptr;
        PinList before;
        // Each vertex is judged by its own flag: with vertex 3 pinned and vertex 5 not, one call
        // unpins 3 and pins 5.
        if (PinFlagSet(pattern->PinnedVertexFlags, key.second)) {
            RemovePinAtVertex(key, ownerPattern, ownerLine, before);
        } else {
            Pin* pin = nullptr;
            CreatePinAtVertex(key, ownerPattern, ownerLine, pin, before, group);
            if (!vlAssert(pin != nullptr, __FILE__, __LINE__))
                continue;
            change.addedPins.push_back(pin);
        }
        // A pin that was removed is remembered only through this list from before, while a new one
        // is also in addedPins.
        notes.Note(ownerPattern, ownerLine, before);
    }
    CollectPinSelection(change.selectionAfter);
    if (!handled)
        return;
    RecordPinListChange(std::move(change));
}

void ClothController::RemovePinsAtVertices(const VertexSet& vertices)
{
    ClothPinListChange change;
    CollectPinSelection(change.selectionBefore);
    // Gathered from the pin lists before the first removal, so keys without a pin can be passed
    // over in the loop.
    std::vector<std::set<qint32>> pinned;
    CollectPinnedVerticesByPattern(vertices, pinned);
    PinOwnerNotes notes(change);
    for (const VertexKey& key : vertices) {
        // A key may name a pattern index outside the list; the range test has to come before the
        // set is looked up.
        if (key.first < 0 || static_cast<std::size_t>(key.first) >= pinned.size() ||
            pinned[static_cast<std::size_t>(key.first)].count(key.second) == 0)
            continue;
        Pattern* ownerPattern = nullptr;
        Line* ownerLine = nullptr;
        PinList before;
        RemovePinAtVertex(key, ownerPattern, ownerLine, before);
        notes.Note(ownerPattern, ownerLine, before);
    }
    // A further pin at a vertex whose pin went leaves its list too (it is not destroyed).
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        // The vertex flag decides here, not the given keys: any pin in any pattern whose vertex is
        // no longer flagged is dropped. Null entries fail the test and stay.
        const auto unpinned = [pattern](const Pin* pin) {
            return pin != nullptr && !PinFlagSet(pattern->PinnedVertexFlags, pin->vertexIndex);
        };
        PinList& own = *pattern->Pins;
        own.erase(std::remove_if(own.begin(), own.end(), unpinned), own.end());
        for (Line* line : pattern->m_LineList) {
            if (line != nullptr)
                line->m_Pins.erase(std::remove_if(line->m_Pins.begin(), line->m_Pins.end(), unpinned),
                                   line->m_Pins.end());
        }
    }
    CollectPinSelection(change.selectionAfter);
    RecordPinListChange(std::move(change));
    // Comes last and also empties the vertex selection of the patterns.
    ClearPickedVertices();
}

void ClothController::RemoveAllPins(bool selectedPatternsOnly)
{
    // Unlike the other commands this one stores no selection in the change, and it hands the
    // change to a recorder call of its own.
    ClothPinListChange change;
    const bool solverReady = IsSolverReady();
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        Pattern* pattern = patterns[p];
        if (pattern == nullptr || pattern->IsButtonHead() || (selectedPatternsOnly && !pattern->IsSelected()))
            continue;
        const auto patternIndex = static_cast<qint32>(p);
        const auto unpin = [&](const Pin* pin) {
            if (pin == nullptr)
                return;
            // The flag has to be cleared before the release, which leaves alone any vertex that
            // IsVertexFixed still reports.
            if (pin->vertexIndex >= 0 && static_cast<std::size_t>(pin->vertexIndex) < pattern->PinnedVertexFlags.size())
                pattern->PinnedVertexFlags[static_cast<std::size_t>(pin->vertexIndex)] = 0;
            if (solverReady)
                ReleasePinnedSolverVertex({patternIndex, pin->vertexIndex});
        };
        bool hadPins = false;
        for (const Pin* pin : *pattern->Pins)
            unpin(pin);
        for (Line* line : pattern->m_LineList) {
            if (line == nullptr || line->m_Pins.empty())
                continue;
            for (const Pin* pin : line->m_Pins)
                unpin(pin);
            // The list is copied into the change before it is cleared, or the record would hold an
            // empty one.
            change.lines.push_back(line);
            change.lineListsBefore.push_back(line->m_Pins);
            line->m_Pins.clear();
            hadPins = true;
        }
        // A pattern is listed even if only its lines had pins; its own list is then stored empty.
        // One line with two pins thus gives one entry among the lines and one among the patterns.
        if (hadPins || !pattern->Pins->empty()) {
            change.patterns.push_back(pattern);
            change.patternListsBefore.push_back(*pattern->Pins);
            pattern->Pins->clear();
        }
    }
    // Testing the patterns is enough, since a line is never listed without its pattern.
    if (!change.patterns.empty()) {
        if (IClothShapeUndo* recorder = Services::Get<IClothShapeUndo>())
            recorder->RecordReleaseAllPins(*this, std::move(change));
    }
    ClearPickedVertices();
}

void ClothController::ExchangePinLists(ClothPinListChange& change)
{
    // The lists are exchanged first and the pinned vertices brought in line after them; if
    // Exchange returns false they are left alone.
    if (change.Exchange())
        UpdatePinnedVertices();
}

void ClothController::CollectPinnedVertices(qint32 patternIndex, std::set<qint32>& vertices) const
{
    // Emptied before the index is checked, so an unknown pattern yields an empty set and not the
    // caller's old one. Two pins at one vertex give a single entry.
    vertices.clear();
    Pattern* pattern = PatternAtIndex(patternIndex);
    if (pattern == nullptr)
        return;
    ForEachPatternPin(*pattern, [&](Pin& pin) { vertices.insert(pin.vertexIndex); });
}

void ClothController::CollectPinnedVerticesByPattern(const VertexSet& keys, std::vector<std::set<qint32>>& pinned) const
{
    // Each pattern is walked once however many keys name it: (1, 3), (1, 9) and (4, 0) lead to two
    // walks, not three.
    std::set<qint32> named;
    for (const VertexKey& key : keys)
        named.insert(key.first);
    // One set per pattern, so the result can be indexed by pattern index. Patterns that no key
    // names keep an empty set, whether they have pins or not.
    pinned.assign(patterns.size(), {});
    for (const qint32 patternIndex : named) {
        if (patternIndex >= 0 && static_cast<std::size_t>(patternIndex) < pinned.size())
            CollectPinnedVertices(patternIndex, pinned[static_cast<std::size_t>(patternIndex)]);
    }
}

} // namespace Velira
