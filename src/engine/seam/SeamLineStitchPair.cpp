/*
 * Keeps two stitch lines, one for each seam line of the owning pair, in step as a single stitch. A
 * range of fractions along the seam is turned into a place on each side's outline, and the style
 * found on either line is shared out by sideMode, which picks the side that shows it. Placing
 * comes before sharing, because sharing ends by rebuilding the band regions where the lines then
 * lie. The record stores the lines as well as the fractions, so a stitch opens where it was saved.
 */
#include "engine/seam/SeamLineStitchPair.h"

#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitchPairList.h"

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_seam_line_stitch_pair {

// Wraps an outline position once into 0..1.
float WrapOnce(float x)
{
    // A value of exactly 1 stays 1 and is not turned into 0. One step is enough for a start in
    // 0..1 moved by at most one full turn, which lies between -1 and 2.
    if (x > 1.f)
        return x - 1.f;
    if (x < 0.f)
        return x + 1.f;
    return x;
}

// Places stitch exactly along seam.
void PlaceAlong(SeamLineStitch& stitch, const SeamLine& seam)
{
    // The positions are copied as they are, without a detour through outline positions, so the
    // ends don't move by rounding.
    stitch.Set(seam.shape, seam.startLine, seam.endLine, seam.startPosition, seam.endPosition, seam.isForward);
}

} // namespace detail_seam_line_stitch_pair

SeamLineStitchPair::SeamLineStitchPair()
{
    SetDefaults();
}

SeamLineStitchPair::SeamLineStitchPair(SeamLinePair* ownerPair, const SeamLineStitchPair* source, bool rebuild)
{
    SetDefaults();
    if (ownerPair == nullptr || source == nullptr)
        return;
    CopyFrom(source);
    // CopyFrom has just set the source's owner, so the new one must be set after it.
    owner = ownerPair;
    for (int side = 0; side < 2; ++side) {
        const SeamLineStitch* from = source->lines[side].get();
        if (from != nullptr && lines[side] != nullptr) {
            // The copy lies on the source's shape and lines, not on the seam lines of the new
            // owner; SetRange with the new owner moves it there.
            lines[side]->Set(from->shape, from->startLine, from->endLine, from->startPosition, from->endPosition,
                             from->isForward);
        }
    }
    ShareStitchProperty(true);
    if (rebuild && HasBothLines())
        UpdateRegions();
}

SeamLineStitchPair::~SeamLineStitchPair()
{
    lines[0].reset();
    lines[1].reset();
    owner = nullptr;
}

// Leaves the pair without lines or owner, so a new pair has to go through EnsureLines, directly or
// by a placing or copying method, or through Read before its lines can be used.
void SeamLineStitchPair::SetDefaults()
{
    type = ElementType::SeamLineStitchPair;
    name = QStringLiteral("SeamLine_Stitch_%1").arg(id);
    startFraction = 0.f;
    endFraction = 1.f;
    extendStart = false;
    extendEnd = false;
    flip = false;
    reserved = 0;
    curved = false;
    sideMode = 0;
    owner = nullptr;
    lines[0].reset();
    lines[1].reset();
}

void SeamLineStitchPair::EnsureLines()
{
    for (std::unique_ptr<SeamLineStitch>& line : lines) {
        if (line == nullptr)
            line = std::make_unique<SeamLineStitch>();
    }
}

bool SeamLineStitchPair::HasBothLines() const
{
    // A missing line is reported as a failed assertion, so this is for callers that expect both
    // lines. Methods that accept a missing line test the pointers themselves.
    return vlAssert(lines[0] != nullptr && lines[1] != nullptr, __FILE__, __LINE__);
}

SeamLine* SeamLineStitchPair::SeamLineOf(int side) const
{
    if (owner == nullptr)
        return nullptr;
    return side == 0 ? &owner->first : &owner->second;
}

void SeamLineStitchPair::CopyFrom(const SeamLineStitchPair* source)
{
    if (source == nullptr) {
        lines[0].reset();
        lines[1].reset();
        owner = nullptr;
        return;
    }
    // Copying a pair onto itself must stop here, as the loop below clears the bands of the target
    // line before it reads the source line.
    if (source == this)
        return;
    owner = source->owner;
    EnsureLines();
    for (int side = 0; side < 2; ++side) {
        const SeamLineStitch* from = source->lines[side].get();
        // EnsureLines has already made the target line, so a side missing in the source still has
        // a line here, with no placement copied to it.
        if (from == nullptr)
            continue;
        SeamLineStitch& to = *lines[side];
        to.ClearBands();
        to.CopyFrom(from, false);
        to.m_Regions.Clear(true);
        to.m_DiscardedRegions.Clear(true);
        to.UpdateStitches(true, true);
    }
    startFraction = source->startFraction;
    endFraction = source->endFraction;
    extendStart = source->extendStart;
    extendEnd = source->extendEnd;
    flip = source->flip;
    curved = source->curved;
    sideMode = source->sideMode;
}

// The fractions are left alone, so this suits a pair fresh from SetDefaults, whose range of 0 to 1
// already means the whole seam. With a null pair the lines are made but not placed.
void SeamLineStitchPair::PlaceOnSeam(SeamLinePair* pair)
{
    owner = pair;
    EnsureLines();
    if (pair == nullptr)
        return;
    detail_seam_line_stitch_pair::PlaceAlong(*lines[0], pair->first);
    detail_seam_line_stitch_pair::PlaceAlong(*lines[1], pair->second);
}

void SeamLineStitchPair::SetRange(SeamLinePair* pair, float a, float b, bool keep)
{
    using namespace detail_seam_line_stitch_pair;
    if (pair == nullptr || pair->first.shape == nullptr || pair->second.shape == nullptr)
        return;
    owner = pair;
    EnsureLines();
    // The ends may come in either order: 0.75 and 0.25 give the range 0.25 to 0.75.
    startFraction = std::min(a, b);
    endFraction = std::max(a, b);
    // The whole seam is copied exactly and not computed from fractions. The test looks at the
    // arguments as passed, so 1 and 0 take the computed way.
    if (a == 0.f && b == 1.f) {
        PlaceAlong(*lines[0], pair->first);
        PlaceAlong(*lines[1], pair->second);
    } else {
        for (int side = 0; side < 2; ++side) {
            const SeamLine& seam = side == 0 ? pair->first : pair->second;
            // A side whose seam line lacks an end line keeps the placement it had, while the other
            // side is still placed.
            if (seam.startLine == nullptr || seam.endLine == nullptr)
                continue;
            const float d = seam.startLine->ToOutlineParameter(seam.startPosition);
            const float e = seam.endLine->ToOutlineParameter(seam.endPosition);
            // The span is the length from start to end in the seam's own direction, as a part of
            // the outline. Forward from 0.9 to 0.2 gives -0.7, which becomes 0.3 because the way
            // passes the outline's origin; backward from 0.2 to 0.9 gives 0.3 in the same way.
            float span = seam.isForward ? e - d : d - e;
            if (span < 0.f)
                span += 1.f;
            // Equal start and end mean a seam round the whole outline, not an empty one.
            if (span == 0.f)
                span = 1.f;
            const float sign = seam.isForward ? 1.f : -1.f;
            // With d = 0.9, a forward span of 0.3 and a fraction of 0.5, the sum is 1.05 and wraps
            // to 0.05. Backward from 0.2 with fraction 1 it is -0.1 and wraps to 0.9.
            const float p0 = WrapOnce(d + sign * span * startFraction);
            const float p1 = WrapOnce(d + sign * span * endFraction);
            float local0 = 0.f;
            float local1 = 0.f;
            Line* line0 = seam.shape->m_LineList.FindLineAt(p0, local0);
            Line* line1 = seam.shape->m_LineList.FindLineAt(p1, local1);
            lines[side]->Set(seam.shape, line0, line1, local0, local1, seam.isForward);
        }
    }
    // SeamLineStitch::Set has already rebuilt the regions of the lines it placed, so keep leaves
    // out just this last pass over both.
    if (!keep)
        UpdateRegions();
}

TopStitchStyleProperty* SeamLineStitchPair::GetStyle() const
{
    // The first line's style wins when the two differ.
    if (lines[0] != nullptr && lines[0]->style != nullptr)
        return lines[0]->style;
    return lines[1] != nullptr ? lines[1]->style : nullptr;
}

void SeamLineStitchPair::SetStitchProperty(TopStitchStyleProperty* style, bool buildNow)
{
    if (style == nullptr || !HasBothLines())
        return;
    // Both lines take the style, even the one that will not show it: GetStyle asks the first line
    // first, so an old style left there would be shared out in place of the new one.
    for (const std::unique_ptr<SeamLineStitch>& line : lines)
        line->SetStyle(style, true);
    ShareStitchProperty(buildNow);
}

void SeamLineStitchPair::ShareStitchProperty(bool buildNow)
{
    TopStitchStyleProperty* style = GetStyle();
    // Without a style on either line there is nothing to show, so the regions go and the sides are
    // not looked at.
    if (style == nullptr) {
        for (const std::unique_ptr<SeamLineStitch>& line : lines) {
            if (line != nullptr)
                line->DiscardRegions();
        }
        return;
    }
    if (!HasBothLines())
        return;
    lines[0]->m_FirstOfPair = true;
    lines[1]->m_FirstOfPair = false;
    // Mode 0 shows the stitches on the first seam line, 1 on the second and another value on both.
    // The line that doesn't show them still carries the style, so a later change of side finds it
    // there.
    if (sideMode == 0) {
        lines[0]->ShowStyle(style, buildNow);
        lines[1]->CarryStyle(style);
    } else if (sideMode == 1) {
        lines[1]->ShowStyle(style, buildNow);
        lines[0]->CarryStyle(style);
    } else {
        lines[0]->ShowStyle(style, buildNow);
        lines[1]->ShowStyle(style, buildNow);
    }
    UpdateRegions();
}

void SeamLineStitchPair::UpdateRegions()
{
    if (!HasBothLines())
        return;
    for (const std::unique_ptr<SeamLineStitch>& line : lines)
        line->UpdateRegions(0);
}

void SeamLineStitchPair::DrawLines(bool drawRegions, bool drawLine) const
{
    for (const std::unique_ptr<SeamLineStitch>& line : lines) {
        if (line != nullptr)
            line->Draw2D(drawRegions, drawLine);
    }
}

bool SeamLineStitchPair::IsSelected() const
{
    // The lines decide, not the state that Element keeps for the pair: one selected line is enough
    // to make the whole stitch count as selected.
    return std::any_of(std::begin(lines), std::end(lines), [](const std::unique_ptr<SeamLineStitch>& line) {
        return line != nullptr && line->IsSelected();
    });
}

void SeamLineStitchPair::Select()
{
    Element::Select();
    for (const std::unique_ptr<SeamLineStitch>& line : lines) {
        if (line != nullptr)
            line->Select();
    }
}

void SeamLineStitchPair::Deselect()
{
    Element::Deselect();
    for (const std::unique_ptr<SeamLineStitch>& line : lines) {
        if (line != nullptr)
            line->Deselect();
    }
}

bool SeamLineStitchPair::IsOnInternalShapes() const
{
    if (lines[0] == nullptr || lines[1] == nullptr)
        return false;
    // Both lines must qualify: a stitch with one side on a pattern outline or a hole, or with no
    // shape there, gives false.
    return std::all_of(std::begin(lines), std::end(lines), [](const std::unique_ptr<SeamLineStitch>& line) {
        const Shape2D* shape = line->shape;
        return shape != nullptr && shape->type != ElementType::PatternOutline && !shape->m_IsHole;
    });
}

// ---- Page check boxes ---------------------------------------------------------------------------

bool SeamLineStitchPair::ReadBothFlags(bool ThickParametricLine::*flag, bool& mirror)
{
    if (!HasBothLines())
        return false;
    // A mixed state reads as off: true on one line and false on the other gives false. When a line
    // is missing, mirror keeps its old value.
    mirror = (*lines[0]).*flag && (*lines[1]).*flag;
    return mirror;
}

void SeamLineStitchPair::WriteBothFlags(bool ThickParametricLine::*flag, bool& mirror, bool value)
{
    if (!HasBothLines())
        return;
    (*lines[0]).*flag = (*lines[1]).*flag = mirror = value;
}

void SeamLineStitchPair::SetCurved(bool value)
{
    // The value is kept even when there are no lines yet. Nothing is rebuilt here, so new bands
    // need a separate update.
    curved = value;
    for (const std::unique_ptr<SeamLineStitch>& line : lines) {
        if (line != nullptr)
            line->m_Curved = value;
    }
}

void SeamLineStitchPair::SetSideMode(qint32 value)
{
    // Choosing the present side again changes nothing, so a spare byte kept from a file also
    // survives.
    if (value == sideMode)
        return;
    sideMode = value;
    // The side chosen now is what the record's spare byte keeps, over a byte of unknown meaning.
    reserved = 0;
    ShareStitchProperty(true);
}

// ---- Record -------------------------------------------------------------------------------------

void SeamLineStitchPair::Write(FILE* stream) const
{
    // Read takes the fields in this same order, with a presence flag ahead of each line, so a
    // change here has to be matched there.
    for (const std::unique_ptr<SeamLineStitch>& line : lines) {
        BinaryRecord::WriteFlag(stream, line != nullptr);
        if (line != nullptr)
            line->Write(stream, true);
    }
    BinaryRecord::Write(stream, startFraction);
    BinaryRecord::Write(stream, endFraction);
    BinaryRecord::WriteFlag(stream, extendStart);
    BinaryRecord::WriteFlag(stream, extendEnd);
    BinaryRecord::WriteFlag(stream, flip);
    // The record has no field of its own for the side: the spare byte carries it, so that a stitch
    // shown on the second seam line (or on both) opens as it was saved. A byte of another meaning
    // read from a file is written back as it was.
    BinaryRecord::Write(stream, reserved != 0 ? reserved : static_cast<unsigned char>(sideMode));
    BinaryRecord::WriteFlag(stream, curved);
}

// The owner must be set before the call, because each line is read on the shape of its owner's
// seam line; without an owner that shape is null. After a false result the pair may be partly
// filled.
bool SeamLineStitchPair::Read(FILE* stream, unsigned int fileVersion)
{
    for (int side = 0; side < 2; ++side) {
        bool present = false;
        if (!BinaryRecord::ReadFlag(stream, present))
            return false;
        if (!present) {
            // A side without a line is valid in the record. SeamLinePair::Read later makes the
            // line by calling SetRange with the fractions read below.
            lines[side].reset();
            continue;
        }
        if (lines[side] == nullptr)
            lines[side] = std::make_unique<SeamLineStitch>();
        const SeamLine* seam = SeamLineOf(side);
        if (!lines[side]->Read(stream, fileVersion, seam != nullptr ? seam->shape : nullptr, true))
            return false;
    }
    // Fractions outside the seam, or no numbers, would place the lines off their seam lines.
    const auto fraction = [stream](float& value) {
        return BinaryRecord::Read(stream, value) && std::isfinite(value) && value >= 0.f && value <= 1.f;
    };
    // A start beyond the end is accepted here, since SetRange puts the two in order.
    if (!fraction(startFraction) || !fraction(endFraction) || !BinaryRecord::ReadFlag(stream, extendStart) ||
        !BinaryRecord::ReadFlag(stream, extendEnd) || !BinaryRecord::ReadFlag(stream, flip) ||
        !BinaryRecord::Read(stream, reserved) || !BinaryRecord::ReadFlag(stream, curved))
        return false;
    // The spare byte holds the side (0 in files that never set it); another value is kept as read.
    if (reserved <= kLastSideMode) {
        // The byte is moved, not copied: with reserved back at 0, Write stores whatever side is
        // set by then. A byte above kLastSideMode leaves sideMode as it was.
        sideMode = reserved;
        reserved = 0;
    }
    return true;
}

std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>> CollectSeamLineStitches(const SeamLinePairList& pairs)
{
    // The pointers are borrowed and hold just as long as the stitches and their lines exist.
    // Entries follow the order of pairs, then stitches, then sides, so a stitch with both lines
    // appears twice in a row.
    std::vector<std::pair<SeamLineStitchPair*, SeamLineStitch*>> lines;
    for (const SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        for (SeamLineStitchPair* stitch : pair->stitches) {
            if (stitch == nullptr)
                continue;
            for (const std::unique_ptr<SeamLineStitch>& line : stitch->lines) {
                if (line != nullptr)
                    lines.emplace_back(stitch, line.get());
            }
        }
    }
    return lines;
}

} // namespace Velira
