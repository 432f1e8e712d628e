// Free sewing in the 2D window: the click step that finishes seam lines, adds one-to-one seams and
// spreads the single line of a one-to-many seam, and the adding of new seams with their undo step.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/garment/ClothItems.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/scene/SeamColorPalette.h"
#include "engine/undo/HierarchyDeposit.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReChangePatternAndRelatedToPattern.h"

#include <algorithm>

namespace Velira {

namespace {

// The outline position of the line's start or end, from its end lines.
float StartOf(const ParametricLine& line)
{
    return line.startLine != nullptr ? line.startLine->ToOutlineParameter(line.startPosition) : 0.f;
}

float EndOf(const ParametricLine& line)
{
    return line.endLine != nullptr ? line.endLine->ToOutlineParameter(line.endPosition) : 0.f;
}

// Start and end at one place of a closed outline (0 and 1 included).
bool EndsMeetOnClosedOutline(const ParametricLine& line)
{
    if (line.shape == nullptr || !line.shape->m_LineList.IsClosed())
        return false;
    const float s = StartOf(line);
    const float e = EndOf(line);
    return s == e || (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f);
}

// A stretch closed by a double click is its whole outline. The double click's two presses are one
// point to the user, but each is picked on its own and the second may land a float step along the
// line: the end is put on the start itself, so that the stretch is a full loop and not a sliver.
void CloseAsFullLoop(SeamLine& line)
{
    line.m_FullLoopAllowed = true;
    if (line.startLine != nullptr)
        line.SetEnd(line.startLine, line.startPosition);
}

} // namespace

void PatternEditor::SewingPairList::DeleteAll()
{
    for (SeamLinePair* pair : *this)
        delete pair;
    clear();
}

QString PatternEditor::SewingRefusalText()
{
    return QCoreApplication::translate("PatternEditor", "The difference between the sewing lines is disproportionately "
                                                        "large, or there is an unusual overlapping of sewing lines.");
}

bool PatternEditor::RefuseSewing()
{
    ShowMessage(SewingRefusalText());
    ResetInteraction();
    return false;
}

SeamLine* PatternEditor::GetLineBeingSewn()
{
    if (m_SewingPairs.empty() || m_SewingPairs.front() == nullptr || m_SewingPairs.back() == nullptr)
        return nullptr;
    if (m_SewingPairs.size() >= 2)
        return &m_SewingPairs.back()->second;
    return m_FinishedLineCount == 0 ? &m_SewingPairs.front()->first : &m_SewingPairs.front()->second;
}

void PatternEditor::SpreadSingleSide(bool leaveLast, float tolerance, bool lastButOneEnd)
{
    if (m_SewingPairs.empty())
        return;
    const SeamLine& single = m_SewingPairs.front()->first;
    const SeamLinePair* endPair = m_SewingPairs.back();
    if (lastButOneEnd && m_SewingPairs.size() >= 2 && !endPair->first.IsValid(false))
        endPair = m_SewingPairs[m_SewingPairs.size() - 2];
    SeamLine line;
    line.Reset();
    line.m_FullLoopAllowed = single.m_FullLoopAllowed;
    line.Reposition(single.shape, single.startLine, endPair->first.endLine, single.startPosition,
                    endPair->first.endPosition, single.isForward);
    m_SewingPairs.DistributeSeamLine(seamLinePairs, line, leaveLast, tolerance);
}

bool PatternEditor::FreeSewingClick(bool manyToOne)
{
    const std::size_t n = m_SewingClicks.size();
    if (n <= 1)
        return true;
    // The move step gives the sewing its first pair before any line can be finished.
    if (m_SewingPairs.empty() || std::find(m_SewingPairs.begin(), m_SewingPairs.end(), nullptr) != m_SewingPairs.end())
        return RefuseSewing();
    SeamLinePair& first = *m_SewingPairs.front();

    if (n == 2) {
        if (m_SewingDoubleClick)
            CloseAsFullLoop(first.first);
        if (!first.first.IsValid(false))
            return RefuseSewing();
        ++m_FinishedLineCount;
        m_SewingShape = nullptr;
        return true;
    }

    if (n == 3) {
        // The second line may start at an end of the first, never inside it.
        if (first.second.shape != nullptr && first.second.shape == first.first.shape &&
            first.first.ContainsOutlinePosition(StartOf(first.second), false, false))
            return RefuseSewing();
        return true;
    }

    if (!manyToOne) {
        if (m_SewingDoubleClick)
            CloseAsFullLoop(first.second);
        if (!first.second.IsValid(false) || !m_SewingPairs.AreAllValid(true))
            return RefuseSewing();
        // The new pairs come with their creator's reference, which passes to the undo record.
        std::vector<SeamLinePair*> seams;
        for (const SeamLinePair* pair : m_SewingPairs) {
            seams.push_back(new SeamLinePair(pair->first, pair->second, 1));
            ++seams.back()->referCount;
        }
        if (!AddSeamLinePairsWithUndo(seams)) {
            for (SeamLinePair* pair : seams) {
                --pair->referCount;
                delete pair;
            }
        }
        ResetInteraction();
        return true;
    }

    if (n % 2 == 0) {
        // A line of the many side is finished.
        SeamLine& line = m_SewingPairs.back()->second;
        if (m_SewingDoubleClick) {
            CloseAsFullLoop(line);
            if (EndsMeetOnClosedOutline(line))
                line.isTooShort = false;
        }
        if (m_SewingPairs.size() == 1) {
            if (!first.IsValidPair(false, false) || m_SewingPairs.HasShortPiece())
                return RefuseSewing();
        } else {
            // A further line stays, marked when it cannot be sewn or overlaps another pair's line:
            // it shows in the warning colour and the finishing key refuses the whole sewing. The
            // editor's own sewing rules would drop such a line quietly and share the single side
            // over the others; with the mouse the person sees the line that will not be sewn, and
            // the sewing is refused in words rather than made of less than was drawn.
            SpreadSingleSide(false, 0.f, false);
            MarkLastSewingPair();
        }
        m_SewingShape = nullptr;
        ++m_FinishedLineCount;
        return true;
    }

    // A further line of the many side has just started.
    if (m_SewingPairs.size() >= m_FinishedLineCount)
        return true;
    if (m_SewingShape == nullptr || m_SewingShape->m_PickedLine == nullptr)
        return true;
    auto* pair = new SeamLinePair;
    m_SewingPairs.push_back(pair);
    const vec3 colour = SeamColorPalette::Get(int(m_SewingPairs.size()) + m_SeamColourCounter - 1);
    m_SewingDirectionLatched = false;
    SeamLine& line = pair->second;
    line.Reset();
    line.m_FullLoopAllowed = false;
    line.Reposition(m_SewingShape, m_SewingShape->m_PickedLine, m_SewingShape->m_PickedLine,
                    m_SewingShape->m_PickedParameter, m_SewingShape->m_PickedParameter, true);
    line.m_Color = colour;
    SpreadSingleSide(false, 0.55f, true);
    MarkLastSewingPair();
    return true;
}

void PatternEditor::MarkLastSewingPair()
{
    if (m_SewingPairs.empty() || m_SewingPairs.back() == nullptr)
        return;
    SeamLinePair& last = *m_SewingPairs.back();
    const bool fits = last.IsValidPair(false, true) && !m_SewingPairs.OverlapsLine(last.second);
    last.first.isOverlapMarked = !fits;
    last.second.isOverlapMarked = !fits;
}

bool PatternEditor::SetFreeSewingLength(const vec2& point, float length, bool manyToOne)
{
    SeamLine* line = GetLineBeingSewn();
    if (line == nullptr || line->shape == nullptr || line->endLine == nullptr)
        return false;
    LineList& outline = line->shape->m_LineList;
    const float outlineLength = outline.outlineLength;
    if (!(outlineLength > 0.f))
        return false;
    const float t = std::clamp(length / outlineLength, 0.f, 1.f);
    const float d = t - line->GetLength(false) / outlineLength;
    float e = EndOf(*line) + (line->isForward ? d : -d);
    const bool closed = outline.IsClosed();
    if (e >= 1.f)
        e = closed ? e - 1.f : 1.f;
    else if (e < 0.f)
        e = closed ? e + 1.f : 0.f;
    float local = 0.f;
    Line* at = outline.FindLineAt(e, local);
    if (at == nullptr)
        return false;
    line->endLine = at;
    line->endPosition = local;
    line->NormalizeEndPoints();
    m_SewingClicks.push_back(point);
    seamLinePairs.SnapSeamLine(*line, 0.55f);
    return FreeSewingClick(manyToOne);
}

bool PatternEditor::RejectOverlappingSeams(const SeamLinePairList& pairs)
{
    // A new seam line within a line of a seam already there would tie the new seam's other side to
    // both sides of that seam.
    for (const SeamLinePair* added : pairs) {
        for (const SeamLinePair* existing : seamLinePairs) {
            if (added == nullptr || existing == nullptr || !existing->IsValidPair(false, false))
                continue;
            for (const SeamLine* line : {&added->first, &added->second}) {
                if (line->IsCoveredBy(&existing->first) || line->IsCoveredBy(&existing->second)) {
                    ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line."));
                    return true;
                }
            }
        }
    }
    SeamLinePairList added(pairs);
    return CheckOverlappingSewing(seamLinePairs, added);
}

} // namespace Velira
