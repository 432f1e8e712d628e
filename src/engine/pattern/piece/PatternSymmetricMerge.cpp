#include "engine/core/Assert.h"
#include "engine/core/SeamLinePairList.h"
#include "engine/core/Services.h"
#include "engine/material/Fabric.h"
#include "engine/pattern/line/ISeamLinePairMaker.h"
#include "engine/pattern/line/ISeamLinePairSides.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/IPatternLibrary.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/IPatternEditorContext.h"
#include "engine/pattern/shape/IPatternHost.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Velira {

namespace detail_symmetric_merge {

// The global start of the line and its unit direction ((1, 0) for a line shorter than 0.00001).
void GlobalStartAndDirection(const Shape2D& shape, const Line& line, vec2& start, vec2& direction)
{
    const Matrix3 global = shape.GetGlobalMatrix();
    start = global.TransformPoint(line.m_StartPoint->position);
    direction = global.TransformPoint(line.m_EndPoint->position) - start;
    if (Length(direction) < 0.00001f)
        direction = vec2(1.f, 0.f);
    else
        Normalize2(direction);
}

int IndexOfLine(const LineList& lines, const Line* line)
{
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

int Wrap(int index, int count)
{
    return ((index % count) + count) % count;
}

// Whether a seam line on the twin's outline runs over outline line foldIndex: on a single line when
// it covers nothing, runs against its own positions or is that line; else when walking from its
// start line in its direction meets that line before (or as) its end line.
bool PassesOverLine(const SeamLine& seam, int startIndex, int endIndex, int foldIndex, int lineCount)
{
    const float ts = seam.startPosition;
    const float te = seam.endPosition;
    const bool forward = seam.isForward;
    if (startIndex == endIndex)
        return ts == te || (ts < te && !forward) || (ts > te && forward) || startIndex == foldIndex;
    if (endIndex == foldIndex)
        return true;
    int k = startIndex;
    for (int step = 0; step < lineCount && k != endIndex; ++step) {
        if (k == foldIndex)
            return true;
        k = Wrap(forward ? k + 1 : k - 1, lineCount);
    }
    return false;
}

// A seam line covering the whole closed outline of the twin.
bool CoversWholeOutline(const Shape2D& twin, const SeamLine& seam)
{
    if (!twin.m_LineList.IsClosed() || !seam.m_FullLoopAllowed)
        return false;
    const float s = seam.startLine->ToOutlineParameter(seam.startPosition);
    const float e = seam.endLine->ToOutlineParameter(seam.endPosition);
    return s == e || (s == 0.f && e == 1.f) || (s == 1.f && e == 0.f);
}

// A fresh seam line on shape between the two lines, with a new parametric line's defaults and the
// colour given.
void PlaceNewSeamLine(SeamLine& line, Shape2D* shape, Line* start, Line* end, float startPosition, float endPosition,
                      bool forward, const vec3& colour)
{
    line.Reset();
    line.m_FullLoopAllowed = true;
    line.m_SegmentOutlineStart = 0.f;
    line.m_SegmentOutlineEnd = 0.f;
    line.m_SelectionPart = 0;
    line.shape = shape;
    line.startLine = start;
    line.endLine = end;
    line.startPosition = startPosition;
    line.endPosition = endPosition;
    line.isForward = forward;
    line.NormalizeEndPoints();
    line.m_Color = colour;
}

} // namespace detail_symmetric_merge

Pattern* Pattern::FindSymmetricTwin() const
{
    if (auto* twin = dynamic_cast<Pattern*>(GetTwin()))
        return twin;
    if (const Shape2D* source = GetSourceShape(); source != nullptr && source != this)
        return dynamic_cast<Pattern*>(source->GetTwin());
    return nullptr;
}

bool Pattern::MergeSymmetricTwin(UndoShapePointLine& snapshot, Line* foldLine, ClothItems& removedItems,
                                 ClothItems& addedItems, Shape2DList& newShapes, PrintTextureList& newGraphics,
                                 DummyShape2DList& newDummyShapes, float& angle, vec2& translation,
                                 std::map<Line*, Line*>& lineMap)
{
    using namespace detail_symmetric_merge;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    if (!vlAssert(editor != nullptr, __FILE__, __LINE__) || foldLine == nullptr)
        return false;
    Pattern* twin = FindSymmetricTwin();
    if (twin == nullptr)
        return false;

    const int foldIndex = IndexOfLine(m_LineList, foldLine);
    if (!vlAssert(foldIndex >= 0 && static_cast<int>(twin->m_LineList.size()) > foldIndex, __FILE__, __LINE__))
        return false;
    vec2 foldStart;
    vec2 foldDirection;
    GlobalStartAndDirection(*this, *foldLine, foldStart, foldDirection);
    Line* twinFoldLine = twin->m_LineList[static_cast<std::size_t>(foldIndex)];
    vec2 twinStart;
    vec2 twinDirection;
    GlobalStartAndDirection(*twin, *twinFoldLine, twinStart, twinDirection);
    angle = GetAngleBetween2D(twinDirection, foldDirection);

    const std::size_t childrenBefore = children.size();
    if (!UnfoldAcrossLine(snapshot, foldLine, newShapes, newDummyShapes, removedItems, 1))
        return false;
    const Matrix3 global = GetGlobalMatrix();
    const vec2 axisStart = global.TransformPoint(foldLine->m_StartPoint->position);
    const vec2 axisEnd = global.TransformPoint(foldLine->m_EndPoint->position);

    // The twin laid against the fold line, so that its graphics come out where they belong.
    twin->Rotate2D(angle, vec2(0.f, 0.f), false);
    translation = foldStart - twin->GetGlobalMatrix().TransformPoint(twinFoldLine->m_StartPoint->position);
    twin->Translate2D(translation, false);

    // Graphics: each brought into this piece's frame at its place on the laid twin, then a
    // buttonhole copied and a printed graphic mirrored across the fold line.
    if (IPatternItems* items = Services::Get<IPatternItems>(); items != nullptr) {
        const Matrix3 toThis = GetInverseGlobalMatrix();
        std::vector<FabricShape2D*> made;
        for (FabricShape2D* graphic : twin->PrintTextures) {
            if (graphic == nullptr)
                continue;
            std::unique_ptr<FabricShape2D> placed(items->CopyGraphic(*graphic, *this));
            if (placed == nullptr)
                continue;
            placed->ApplyTransform(toThis * graphic->GetGlobalMatrix());
            placed->m_Matrix = Matrix3::Identity();
            placed->parent = this;
            for (Line* line : placed->m_LineList)
                line->RebuildPoints();
            placed->m_LineList.UpdateParameters(placed->GetGlobalMatrix());
            placed->UpdateBounds(true);
            FabricShape2D* kept = placed->StaysAboveGraphics()
                                      ? items->CopyGraphic(*placed, *this)
                                      : items->MirrorGraphic(*placed, axisStart, axisEnd, *this);
            if (kept != nullptr)
                made.push_back(kept);
        }
        for (FabricShape2D* graphic : made) {
            newGraphics.push_back(graphic);
            AddChild(graphic);
            PrintTextures.push_back(graphic);
            OwnedPrintTextures.push_back(graphic);
            OwnedPrintTextures.owning = true;
            if (Fabric* fabric = graphic->GetFabric())
                fabric->UpdatePreview();
        }
    }

    twin->Translate2D(-translation, false);
    twin->Rotate2D(-angle, vec2(0.f, 0.f), false);
    editor->AppendToItems(removedItems, twin);
    editor->RemovePattern(twin);

    // The twin's outline lines, walking away from the fold, paired with the lines of the unfolded
    // half that now stand in their place.
    lineMap.clear();
    const int twinLines = static_cast<int>(twin->m_LineList.size());
    const int ownLines = static_cast<int>(m_LineList.size());
    if (!vlAssert(ownLines > foldIndex, __FILE__, __LINE__))
        return false;
    Line* first = m_LineList[static_cast<std::size_t>(foldIndex)];
    vlAssert(first->m_StartPoint == foldLine->m_StartPoint, __FILE__, __LINE__);
    lineMap[twin->m_LineList[static_cast<std::size_t>(Wrap(foldIndex - 1, twinLines))]] = first;
    if (first->m_EndPoint != foldLine->m_EndPoint) {
        for (int m = 0; m < ownLines; ++m) {
            Line* own = m_LineList[static_cast<std::size_t>(Wrap(foldIndex + m, ownLines))];
            lineMap[twin->m_LineList[static_cast<std::size_t>(Wrap(foldIndex - 1 - m, twinLines))]] = own;
            if (own->m_EndPoint == foldLine->m_EndPoint)
                break;
        }
    }

    RebuildTwinSeams(*twin, foldIndex, childrenBefore, removedItems, addedItems, lineMap);

    editor->RemoveItems(removedItems);
    if (IPatternLibrary* library = Services::Get<IPatternLibrary>()) {
        library->UpdateColorwayFabricMaterials();
        library->UpdateColorwayPrintMaterials();
        library->UpdateColorwayButtonMaterials();
        library->UpdateColorwayButtonHoleMaterials();
        library->UpdateColorwayStitchMaterials();
    }
    IPatternHost::Get().RefreshColorwayPanel();
    return true;
}

void Pattern::RebuildTwinSeams(Pattern& twin, int foldIndex, std::size_t childrenBefore, ClothItems& removedItems,
                               ClothItems& addedItems, const std::map<Line*, Line*>& lineMap)
{
    using namespace detail_symmetric_merge;
    IPatternEditorContext* editor = Services::Get<IPatternEditorContext>();
    ISeamLinePairSides* sides = Services::Get<ISeamLinePairSides>();
    SeamLinePairList* pairs = editor != nullptr ? editor->GetSeamLinePairs() : nullptr;
    if (sides == nullptr || pairs == nullptr)
        return;
    ISeamLinePairMaker* maker = Services::Get<ISeamLinePairMaker>();
    IPatternLibrary* library = Services::Get<IPatternLibrary>();
    const int twinLines = static_cast<int>(twin.m_LineList.size());
    const auto lineFor = [&lineMap](Line* line) {
        const auto at = lineMap.find(line);
        return at == lineMap.end() ? nullptr : at->second;
    };

    // The pairs as they stand: new pairs join the editor's list while it is walked.
    const std::vector<SeamLinePair*> before(pairs->begin(), pairs->end());
    std::vector<SeamLinePair*> made;
    for (SeamLinePair* pair : before) {
        if (pair == nullptr)
            continue;
        int side = -1;
        int shapeIndex = -1; // -1: the twin's outline
        for (int s = 0; s < 2 && side < 0; ++s) {
            const SeamLine* line = sides->GetSeamLine(*pair, s);
            if (line == nullptr || line->shape == nullptr)
                continue;
            if (line->shape == &twin) {
                side = s;
            } else if (const int k = twin.IndexOfInternalShape(line->shape); k >= 0) {
                side = s;
                shapeIndex = k;
            }
        }
        if (side < 0)
            continue;
        editor->AppendToItems(removedItems, pair);
        const SeamLine& old = *sides->GetSeamLine(*pair, side);
        const SeamLine* other = sides->GetSeamLine(*pair, 1 - side);
        if (other == nullptr || old.startLine == nullptr || old.endLine == nullptr)
            continue;

        SeamLine rebuilt;
        if (shapeIndex < 0) {
            const int startIndex = IndexOfLine(twin.m_LineList, old.startLine);
            const int endIndex = IndexOfLine(twin.m_LineList, old.endLine);
            if (startIndex < 0 || endIndex < 0)
                continue;
            if (PassesOverLine(old, startIndex, endIndex, foldIndex, twinLines) || CoversWholeOutline(twin, old))
                continue;
            Line* start = lineFor(old.startLine);
            Line* end = lineFor(old.endLine);
            if (!vlAssert(start != nullptr && end != nullptr, __FILE__, __LINE__))
                continue;
            PlaceNewSeamLine(rebuilt, this, start, end, 1.f - old.startPosition, 1.f - old.endPosition, !old.isForward,
                             old.m_Color);
        } else {
            const std::size_t child = childrenBefore + static_cast<std::size_t>(shapeIndex);
            auto* shape = child < children.size() ? dynamic_cast<Shape2D*>(children[child]) : nullptr;
            if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
                continue;
            const auto& sourceLines = twin.InternalShapes[static_cast<std::size_t>(shapeIndex)]->m_LineList;
            const int startIndex = IndexOfLine(sourceLines, old.startLine);
            const int endIndex = IndexOfLine(sourceLines, old.endLine);
            const int count = static_cast<int>(shape->m_LineList.size());
            if (!vlAssert(startIndex >= 0 && endIndex >= 0 && startIndex < count && endIndex < count, __FILE__,
                          __LINE__))
                continue;
            PlaceNewSeamLine(rebuilt, shape, shape->m_LineList[static_cast<std::size_t>(startIndex)],
                             shape->m_LineList[static_cast<std::size_t>(endIndex)], old.startPosition, old.endPosition,
                             old.isForward, old.m_Color);
        }
        if (maker == nullptr)
            continue;
        SeamLinePair* replacement = maker->MakeSeamLinePair(rebuilt, *other, sides->GetSewingKind(*pair));
        if (replacement == nullptr)
            continue;
        // Seams on the twin's outline keep the old pair's settings; those on its internal shapes
        // start from the defaults.
        if (shapeIndex < 0)
            sides->CopyProperties(*replacement, *pair);
        made.push_back(replacement);
    }
    for (SeamLinePair* pair : made) {
        editor->AppendToItems(addedItems, pair);
        pairs->push_back(pair);
        if (library != nullptr)
            library->AddSeamLinePair(pair);
    }
}

} // namespace Velira
