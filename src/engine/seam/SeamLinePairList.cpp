/*
 * Answers questions about a whole list of seam pairs and edits it: validity, hit testing, picking,
 * snapping of line ends and sharing one line out among several pairs. Picking leaves its result in
 * pickedPair, pickedLine and pickCode, and the isChosen marks on the lines let a repeated pick
 * keep an earlier choice. The snapping methods gather line ends on the same shape as markers and
 * let the outline's SnapParameter adjust a position against them. Null entries are mostly skipped,
 * but they make AreAllValid fail and stop DistributeSeamLine.
 */
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"

#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/ISeamLineChooser.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Velira {

bool SeamLinePairList::AreAllValid(bool ratio) const
{
    // all_of is true for an empty range, so a list without pairs has to be rejected separately.
    if (empty())
        return false;
    return std::all_of(begin(), end(), [ratio](const SeamLinePair* pair) {
        return pair != nullptr && pair->IsValidPair(false, ratio);
    });
}

bool SeamLinePairList::OverlapsLine(const SeamLine& line) const
{
    // The last pair is not tested: with three pairs only the first two are. Writing i + 1 < size()
    // also avoids the wrap of size() - 1 on an empty list.
    for (std::size_t i = 0; i + 1 < size(); ++i) {
        const SeamLinePair* pair = (*this)[i];
        if (pair != nullptr && (line.Overlaps(&pair->first, false) || line.Overlaps(&pair->second, false)))
            return true;
    }
    return false;
}

// Reports the direction of the first valid second line on the shape. The forward argument is
// written only when the result is true.
bool SeamLinePairList::FindSecondLineOnShape(const Shape2D* shape, bool& forward, bool skipLast) const
{
    // The emptiness test keeps size() - 1 from wrapping to a huge count.
    const std::size_t count = skipLast && !empty() ? size() - 1 : size();
    for (std::size_t i = 0; i < count; ++i) {
        const SeamLinePair* pair = (*this)[i];
        if (pair != nullptr && pair->second.IsValid(false) && pair->second.shape == shape) {
            forward = pair->second.isForward;
            return true;
        }
    }
    return false;
}

void SeamLinePairList::HighlightAt(const Shape2D* shape, const vec2& point, float x, float radius)
{
    // Highlights are cleared on hidden pairs too, before any is set, so none survives from an
    // earlier position.
    for (SeamLinePair* pair : *this) {
        if (pair != nullptr)
            pair->Unhighlight();
    }
    // Overlapping pairs under the point are all highlighted; one hit line is enough for its pair.
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr || !pair->show)
            continue;
        for (const SeamLine* line : {&pair->first, &pair->second}) {
            if (line->shape == shape && line->HitTest(point, x, radius) != 0) {
                pair->Highlight();
                break;
            }
        }
    }
}

// Appends to out without clearing it and shares the pair pointers. Both patterns must be in the
// given list, but with selectedOnly it is enough that one of them is selected.
void SeamLinePairList::CollectPairsBetween(const PatternList& patterns, SeamLinePairList& out, bool selectedOnly) const
{
    const auto patternOf = [](const SeamLine& line) -> Pattern* {
        return line.shape != nullptr ? line.shape->GetPattern() : nullptr;
    };
    const auto listed = [&patterns](const Pattern* pattern) {
        return pattern != nullptr && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
    };
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr)
            continue;
        Pattern* a = patternOf(pair->first);
        Pattern* b = patternOf(pair->second);
        if (!listed(a) || !listed(b))
            continue;
        if (selectedOnly && !a->IsSelected() && !b->IsSelected())
            continue;
        out.push_back(pair);
    }
}

namespace {

// Snap markers: outline lines with a local position on each.
struct SnapMarkers
{
    // The two vectors run in parallel: entry i of one belongs to entry i of the other. Add extends
    // both, so they must not be filled separately.
    std::vector<Line*> lines;
    std::vector<float> positions;

    void Add(Line* line, float position)
    {
        lines.push_back(line);
        positions.push_back(position);
    }
    void AddEnds(const ParametricLine& line)
    {
        Add(line.startLine, line.startPosition);
        Add(line.endLine, line.endPosition);
    }
};

// A colour component (0 to 1) on the 0-255 scale, truncated; out-of-range values clamp.
std::uint8_t ColourByte(float component)
{
    const float scaled = component * 255.f;
    // The negated comparison also catches NaN, which would fail any ordinary test and reach the
    // cast. A component of 0.5 scales to 127.5 and becomes 127.
    if (!(scaled > 0.f))
        return 0;
    return scaled >= 255.f ? std::uint8_t{255} : static_cast<std::uint8_t>(scaled);
}

// A screen coordinate truncated to an integer; what cannot be one gives 0 or the nearest limit.
int ScreenCoordinate(float value)
{
    if (std::isnan(value))
        return 0;
    // The limit lies below the largest 32-bit integer, so the cast cannot overflow.
    constexpr float limit = 2.0e9f;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace

bool SeamLinePairList::HasShortPiece() const
{
    return std::any_of(begin(), end(), [](const SeamLinePair* pair) {
        return pair != nullptr && (pair->first.isTooShort || pair->second.isTooShort);
    });
}

bool SeamLinePairList::HasMarkedSeamLine() const
{
    return std::any_of(begin(), end(), [](const SeamLinePair* pair) {
        return pair != nullptr && (pair->first.isOverlapMarked || pair->second.isOverlapMarked);
    });
}

// Clears the mark on the lines of this list except the one to keep; a null argument keeps none.
void SeamLinePairList::ClearChosenMarks(const SeamLine* keep)
{
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr)
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (line != keep)
                line->isChosen = false;
        }
    }
}

bool SeamLinePairList::CollectSeamLinesInRect(const vec2& corner, const vec2& oppositeCorner,
                                              std::vector<SeamLine*>& out) const
{
    // Earlier contents of out are dropped, so its emptiness at the end tells whether anything was
    // found.
    out.clear();
    // The corners may come in any order: (5, 1) and (2, 8) become least (2, 1) and most (5, 8).
    const vec2 least(std::min(corner.x, oppositeCorner.x), std::min(corner.y, oppositeCorner.y));
    const vec2 most(std::max(corner.x, oppositeCorner.x), std::max(corner.y, oppositeCorner.y));
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr || !pair->userSeam || !pair->show)
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (line->IsInsideRect(least, most))
                out.push_back(line);
        }
    }
    return !out.empty();
}

// Cuts the given line into consecutive pieces, one for the first line of each pair taking part,
// with lengths in proportion to the pairs' second lines. Checks come before changes, except that
// an outline lookup failing midway leaves the earlier pairs already updated.
void SeamLinePairList::DistributeSeamLine(const SeamLinePairList& allPairs, const SeamLine& line, bool leaveLast,
                                          float snapDistance)
{
    if (size() < 2)
        return;
    Shape2D* shape = line.shape;
    if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
        return;
    // Index of the last pair that takes part. With four pairs it is 3, or 2 when the last is to be
    // left alone.
    const std::size_t last = size() - (leaveLast ? 2 : 1);
    if (std::any_of(begin(), begin() + std::ptrdiff_t(last + 1), [](const SeamLinePair* p) { return p == nullptr; }))
        return;

    // Cut fractions in proportion to the second lines; the last is exactly the end.
    std::vector<float> lengths;
    for (std::size_t k = 0; k <= last; ++k)
        lengths.push_back((*this)[k]->second.GetLength(false));
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.f);
    // Without any length on the other side there is nothing to share out.
    if (!(total > 0.f) || !std::isfinite(total))
        return;
    std::vector<float> cuts(last + 1);
    float sum = 0.f;
    // Second lines of 10, 30 and 60 put the cuts at fractions 0.1, 0.4 and 1. The last is set to 1
    // directly, since a rounded sum could miss the end of the line.
    for (std::size_t k = 0; k <= last; ++k) {
        sum += lengths[k];
        cuts[k] = line.ToOutlineParameter(k == last ? 1.f : sum / total, false);
    }

    // The markers are collected before the first pair changes, so the pieces set below do not
    // become snap targets for the later ones.
    SnapMarkers markers;
    markers.AddEnds(line);
    for (const SeamLinePair* pair : allPairs) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* other : {&pair->first, &pair->second}) {
            if (other->shape == shape)
                markers.AddEnds(*other);
        }
    }

    // The line may itself be one of the pairs' lines: everything of it is taken before any change.
    Line* const lineStart = line.startLine;
    Line* const lineEnd = line.endLine;
    const float lineStartPosition = line.startPosition;
    const float lineEndPosition = line.endPosition;
    const bool forward = line.isForward;
    // Read now because the loop overwrites the first pair's line in its first step.
    const bool full = (*this)[0]->first.IsFullLoop(false);
    const LineList& outline = shape->m_LineList;
    const bool snapping = snapDistance != 0.f;

    // Holds the start of the current piece as an outline parameter and moves on to the piece's
    // unsnapped cut after each step.
    float b = line.ToOutlineParameter(0.f, false);
    for (std::size_t k = 0; k <= last; ++k) {
        SeamLinePair& pair = *(*this)[k];
        const float e = cuts[k];
        Line* from = lineStart;
        float fromPosition = lineStartPosition;
        // An inner start repeats the lookup and snapping that gave the previous piece its end, so
        // neighbouring pieces meet at the same place. The outer ends come straight from the line
        // and are not snapped.
        if (k > 0) {
            from = outline.FindLineAt(b, fromPosition);
            if (snapping)
                outline.SnapParameter(markers.lines, markers.positions, from, fromPosition, snapDistance, false);
        }
        Line* to = lineEnd;
        float toPosition = lineEndPosition;
        if (k < last) {
            to = outline.FindLineAt(e, toPosition);
            if (snapping)
                outline.SnapParameter(markers.lines, markers.positions, to, toPosition, snapDistance, false);
        }
        if (from == nullptr || to == nullptr)
            return;
        // The first line takes the colour of its partner, so both sides of the pair look alike.
        pair.first.Set(shape, pair.second.m_Color, from, to, fromPosition, toPosition, forward);
        const float length = pair.first.GetLength(false);
        // A piece as long as the whole outline may not act as a full loop, unless it is the first
        // piece and that pair's line was a full loop before.
        if (length == outline.outlineLength && !(k == 0 && full))
            pair.first.m_FullLoopAllowed = false;
        // A piece shorter than the snap distance is marked on both sides of the pair: with a
        // distance of 5, a length of 3 is too short. A distance of zero marks nothing.
        const bool tooShort = snapDistance > pair.first.GetLength(false);
        pair.first.isTooShort = tooShort;
        pair.second.isTooShort = tooShort;
        b = e;
    }
}

// Finds the seam line under the point and stores it as the pick. When several lines are hit, a
// line chosen earlier is preferred; failing that, the user is asked. On a false result the pick is
// empty.
bool SeamLinePairList::PickSeamLine(const Shape2D* shape, const vec2& point, float x, float radius, float screenX,
                                    float screenY)
{
    // Remembered before the reset, since the old pick decides below whether the user must be asked
    // again.
    const SeamLine* previousLine = pickedLine;
    pickedPair = nullptr;
    pickedLine = nullptr;
    pickCode = 0;

    struct Candidate
    {
        SeamLinePair* pair;
        SeamLine* line;
        int code;
    };
    std::vector<Candidate> candidates;
    for (SeamLinePair* pair : *this) {
        if (pair == nullptr || !pair->userSeam)
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (line->shape != shape)
                continue;
            const int code = line->HitTest(point, x, radius);
            if (code != 0 && pair->show)
                candidates.push_back({pair, line, code});
        }
    }
    const auto take = [this](const Candidate& candidate) {
        pickedPair = candidate.pair;
        pickedLine = candidate.line;
        pickCode = candidate.code;
    };
    if (candidates.empty())
        return false;
    // With a single hit there is nothing to ask; marks on lines other than the previous pick are
    // dropped.
    if (candidates.size() == 1) {
        ClearChosenMarks(previousLine);
        take(candidates.front());
        return true;
    }
    if (previousLine != nullptr) {
        ClearChosenMarks(previousLine);
        for (const Candidate& candidate : candidates) {
            // A repeated pick over overlapping lines returns the line marked by an earlier choice,
            // so the chooser does not open each time.
            if (candidate.line == previousLine && candidate.line->isChosen) {
                take(candidate);
                return true;
            }
        }
    }

    ISeamLineChooser* chooser = Services::Get<ISeamLineChooser>();
    if (chooser == nullptr)
        return false;
    std::vector<SeamLineChoice> entries;
    for (const Candidate& candidate : candidates) {
        const vec3& colour = candidate.line->m_Color;
        entries.push_back(
            {candidate.pair->GetName(), ColourByte(colour.x), ColourByte(colour.y), ColourByte(colour.z), 178});
    }
    const int chosen = chooser->Choose(entries, ScreenCoordinate(screenX), ScreenCoordinate(screenY));
    // An answer outside the entries counts as no choice and leaves the pick empty.
    if (chosen < 0 || std::size_t(chosen) >= entries.size())
        return false;
    const QString text = entries[std::size_t(chosen)].text;
    for (const Candidate& candidate : candidates) {
        // Matching is by name, not by index, so both lines of one pair can match. Each match is
        // marked, and the last one stays as the pick.
        if (candidate.pair->GetName() == text) {
            candidate.line->isChosen = true;
            take(candidate);
        }
    }
    return pickedLine != nullptr;
}

// Pulls line ends together across the list. Order matters: a line snaps only to lines before it,
// so earlier lines serve as the reference for later ones.
void SeamLinePairList::SnapSeamLineEnds(float snapDistance)
{
    std::vector<SeamLine*> lines;
    for (SeamLinePair* pair : *this) {
        if (pair != nullptr) {
            lines.push_back(&pair->first);
            lines.push_back(&pair->second);
        }
    }
    for (std::size_t j = 0; j < lines.size(); ++j) {
        SeamLine& line = *lines[j];
        if (line.shape == nullptr)
            continue;
        // Rebuilt for each line so that the markers hold the already snapped positions of the
        // earlier lines.
        SnapMarkers markers;
        for (std::size_t i = 0; i < j; ++i) {
            if (lines[i]->shape == line.shape)
                markers.AddEnds(*lines[i]);
        }
        const LineList& outline = line.shape->m_LineList;
        outline.SnapParameter(markers.lines, markers.positions, line.startLine, line.startPosition, snapDistance, true);
        // Added after the start has been snapped, so the line's own end can land on it.
        markers.Add(line.startLine, line.startPosition);
        outline.SnapParameter(markers.lines, markers.positions, line.endLine, line.endPosition, snapDistance, true);
        line.NormalizeEndPoints();
    }
}

// Unlike SnapSeamLineEnds, this moves only the given line, against the ends of the other lines on
// its shape whatever their order.
void SeamLinePairList::SnapSeamLine(SeamLine& line, float snapDistance) const
{
    if (line.shape == nullptr)
        return;
    SnapMarkers others;
    for (const SeamLinePair* pair : *this) {
        if (pair == nullptr)
            continue;
        for (const SeamLine* other : {&pair->first, &pair->second}) {
            // The line may belong to this list; its own old ends must not be targets, or each end
            // would find itself at distance zero.
            if (other != &line && other->shape == line.shape)
                others.AddEnds(*other);
        }
    }
    const LineList& outline = line.shape->m_LineList;
    // Each end gets its own copy of the markers, holding the line's opposite end but not itself.
    // The copy for the end is made after the start has moved, so it contains the new start.
    SnapMarkers forStart = others;
    forStart.Add(line.endLine, line.endPosition);
    outline.SnapParameter(forStart.lines, forStart.positions, line.startLine, line.startPosition, snapDistance, true);
    SnapMarkers forEnd = others;
    forEnd.Add(line.startLine, line.startPosition);
    outline.SnapParameter(forEnd.lines, forEnd.positions, line.endLine, line.endPosition, snapDistance, true);
    line.NormalizeEndPoints();
}

void SeamLinePairList::Draw2D(int mode, int option, bool flag, const Camera* camera) const
{
    // Hidden pairs are left out here; pairs that are not user seams return at once from their own
    // Draw2D.
    for (SeamLinePair* pair : *this) {
        if (pair != nullptr && pair->show)
            pair->Draw2D(mode, option, flag, camera);
    }
}

} // namespace Velira

namespace Velira {

bool SeamLinePairList::UsesLine(const Shape2D* shape, const Line* line, bool skipLast) const
{
    // With skipLast the newest entry at the back is ignored, so three pairs leave two to test; an
    // empty list stays at zero.
    const std::size_t count = skipLast && !empty() ? size() - 1 : size();
    for (std::size_t i = 0; i < count; ++i) {
        const SeamLinePair* pair = (*this)[i];
        if (pair != nullptr && (pair->first.CoversLine(shape, line) || pair->second.CoversLine(shape, line)))
            return true;
    }
    return false;
}

} // namespace Velira
