// The rebuild of the seam-line pairs before the cloth is made again: piping lengths, the outline
// check, the segments with their boundary points and sets, the meshes and what is bound to them,
// and the mesh points of every seam.

#include "engine/editor/PatternEditor.h"

#include "engine/cloth/trim/ButtonBase.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/Assert.h"
#include "engine/pattern/line/Basting.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Pin.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/line/Segment.h"
#include "engine/pattern/line/SegmentSet.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/seam/SeamLinePair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace Velira {

namespace {

// Level from which an edit of a pattern asks for its seams to be rebuilt.
constexpr int kSeamRebuildLevel = 5;

// The pattern, then its internal shapes.
std::vector<Shape2D*> ShapesOf(Pattern& pattern)
{
    std::vector<Shape2D*> shapes{&pattern};
    for (Shape2D* inner : pattern.InternalShapes) {
        if (inner != nullptr)
            shapes.push_back(inner);
    }
    return shapes;
}

void ClearAllSegments(const std::vector<Pattern*>& patternList)
{
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->ClearSegments();
    }
}

// The seam line lies on a pattern that an edit changed at the rebuild's level.
bool IsOnChangedPattern(const SeamLine& line)
{
    const Pattern* pattern = line.shape != nullptr ? line.shape->GetPattern() : nullptr;
    return pattern != nullptr && pattern->m_ModificationLevel >= kSeamRebuildLevel;
}

void DeletePairs(SeamLinePairList& pairs)
{
    for (SeamLinePair* pair : pairs)
        delete pair;
    pairs.clear();
}

// The two sides cover as many segments and, with sets, the k-th ones share their set. (A partial
// rebuild makes sets for the changed patterns only.)
bool SidesCorrespond(const SeamLinePair& pair, bool sets)
{
    const std::vector<Segment*>& a = pair.first.segments;
    const std::vector<Segment*>& b = pair.second.segments;
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; sets && k < a.size(); ++k) {
        if (a[k]->set == nullptr || a[k]->set != b[k]->set)
            return false;
    }
    return true;
}

// In a partial rebuild the sides on unchanged patterns keep their points and their sets are gone:
// the changed side of such a seam takes their point counts, segment by segment, so that the two
// sides still meet point for point, and so does every segment sewn together with it. A side whose
// segments no longer correspond in number is left to the end of the rebuild, which takes its
// segments away. False when the kept side cannot be met alone: its boundaries lie elsewhere along
// the seam than the changed side's now do (a piping's end moved along the changed side), or two kept
// sides ask one set of changed segments for different counts; only a rebuild of both sides sews
// such a seam again.
bool MatchUnchangedSides(const SeamLinePairList& pairs)
{
    std::map<SegmentSet*, qint32> imposed;
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr || !pair->IsValidPair(false, true))
            continue;
        for (auto [changed, kept] : {std::pair{&pair->first, &pair->second}, std::pair{&pair->second, &pair->first}}) {
            if (!IsOnChangedPattern(*changed) || IsOnChangedPattern(*kept) || kept->segments.empty())
                continue;
            changed->UpdateSegments(false);
            if (changed->segments.size() != kept->segments.size())
                continue;
            std::vector<float> changedStarts;
            std::vector<float> keptStarts;
            changed->CollectSegmentStartPositions(changedStarts, false);
            kept->CollectSegmentStartPositions(keptStarts, false);
            if (changedStarts.size() != keptStarts.size())
                return false;
            const float length = std::min(changed->GetLength(false), kept->GetLength(false));
            for (std::size_t k = 0; k < kept->segments.size(); ++k) {
                // Boundaries meet when they lie closer than the aligner of a whole rebuild joins them.
                const float tolerance = std::max(0.1f, 0.3f * kept->segments[k]->GetPointSpacing(false));
                if (std::fabs(changedStarts[k] - keptStarts[k]) * length >= tolerance)
                    return false;
                const std::size_t points = kept->segments[k]->points.size();
                if (points < 2)
                    continue;
                const auto count = static_cast<qint32>(points) - 2;
                Segment* segment = changed->segments[k];
                if (segment->set == nullptr) {
                    segment->pointCount = count;
                    continue;
                }
                const auto [slot, first] = imposed.emplace(segment->set, count);
                if (!first && slot->second != count)
                    return false;
                for (Segment* sewn : segment->set->segments)
                    sewn->pointCount = count;
            }
        }
    }
    return true;
}

// The centre of a triangle of the pattern's 2D mesh, in mesh coordinates; false for a triangle
// the mesh does not hold.
bool TriangleCentre(const Pattern& pattern, qint32 triangle, vec2& centre)
{
    if (triangle < 0 || static_cast<quint32>(triangle) >= pattern.triangleCount ||
        pattern.triangles.size() < 3 * (static_cast<std::size_t>(triangle) + 1))
        return false;
    vec2 sum(0.f, 0.f);
    for (int k = 0; k < 3; ++k) {
        const quint32 vertex = pattern.triangles[3 * static_cast<std::size_t>(triangle) + static_cast<std::size_t>(k)];
        if (vertex >= pattern.positions.size())
            return false;
        sum = sum + pattern.positions[vertex];
    }
    centre = sum / 3.f;
    return true;
}

// The button and buttonhole placement records of the editor's items: buttons are entries of the
// pattern list, buttonholes sit among the patterns' graphics.
std::vector<ButtonPlacementPoint*> CollectPlacements(const std::vector<Pattern*>& editorPatterns)
{
    std::vector<ButtonPlacementPoint*> placements;
    const auto take = [&placements](ButtonBase* item) {
        if (item == nullptr)
            return;
        for (ButtonPlacementPoint& placement : item->placements)
            placements.push_back(&placement);
    };
    for (Pattern* pattern : editorPatterns) {
        if (pattern == nullptr)
            continue;
        take(dynamic_cast<ButtonBase*>(pattern));
        for (FabricShape2D* graphic : pattern->PrintTextures)
            take(dynamic_cast<ButtonBase*>(graphic));
    }
    return placements;
}

} // namespace

void PatternEditor::ClearSegmentSets(const std::vector<Pattern*>& patternList)
{
    const std::set<const SegmentSet*> doomed(segmentSets.begin(), segmentSets.end());
    const auto release = [&doomed](Pattern* pattern) {
        if (pattern == nullptr)
            return;
        for (Shape2D* shape : ShapesOf(*pattern)) {
            for (Segment* segment : shape->m_SegmentList) {
                if (segment != nullptr && doomed.count(segment->set) != 0)
                    segment->set = nullptr;
            }
        }
    };
    for (Pattern* pattern : patterns)
        release(pattern);
    for (Pattern* pattern : patternList)
        release(pattern);
    segmentSets.Clear(true);
}

bool PatternEditor::FindCrossedOutline(const std::vector<Pattern*>& patternList)
{
    Library::GetEditorRoot().RenumberChildren();
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr || pattern->IsSpecialPattern())
            continue;
        if (pattern->HasCrossedPoints(true))
            return true;
    }
    return false;
}

void PatternEditor::PrepareSegmentSubdivisions(const std::vector<Pattern*>& patternList)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->UpdateLineParameters(pattern->type == ElementType::PatternOutline);
        pattern->ComputeSegmentSubdivisions();
    }
    for (SegmentSet* set : segmentSets) {
        if (vlAssert(set != nullptr && !set->segments.empty(), __FILE__, __LINE__))
            set->EqualizePointCounts();
    }
}

void PatternEditor::CreateSegmentSets(const std::vector<Pattern*>& patternList)
{
    ClearSegmentSets(patternList);
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : ShapesOf(*pattern)) {
            for (Segment* segment : shape->m_SegmentList) {
                if (segment == nullptr)
                    continue;
                auto* set = new SegmentSet;
                set->segments.insert(segment);
                segment->set = set;
                segmentSets.push_back(set);
            }
        }
    }
}

void PatternEditor::CreateJoiningSeamPairs(const std::vector<Pattern*>& patternList, SeamLinePairList& joining)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr || pattern->IsCurved())
            continue;
        // Both indexes span the whole piece before any shape looks for its shared edges, so that
        // each side of an edge finds the other whichever shape comes first.
        Shape2D::SegmentPointsByRoot byRoot;
        Shape2D::SegmentOfPoint owners;
        const std::vector<Shape2D*> shapes = ShapesOf(*pattern);
        for (const Shape2D* shape : shapes)
            shape->IndexSegmentPoints(byRoot, owners);
        SeamLinePairList found;
        for (const Shape2D* shape : shapes)
            shape->PairSharedEdges(byRoot, owners, found);
        // The sides of a joining pair are tied boundary point for boundary point. A straight path
        // through a point the edge lacks, off the edge (a curve's point beside a chord), cannot be
        // tied there: that pair is left out.
        const auto pointCount = [](SeamLine& side) {
            side.UpdateSegments(true);
            std::size_t count = 0;
            for (const Segment* segment : side.segments)
                count += segment->points.size();
            return std::pair{side.segments.size(), count};
        };
        for (SeamLinePair* pair : found) {
            if (pointCount(pair->first) == pointCount(pair->second))
                joining.push_back(pair);
            else
                delete pair;
        }
    }
}

void PatternEditor::ReanchorSeamLines(bool full, const std::vector<Pattern*>& patternList,
                                      const SeamLinePairList& pairs, bool cached)
{
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->UpdateBoundaryLength();
        pattern->UpdateBoundaryPositions();
        for (Shape2D* shape : ShapesOf(*pattern)) {
            shape->RebuildLineSegmentLists();
            for (Line* line : shape->m_LineList) {
                line->m_SegmentStart = line->m_BoundaryStart;
                line->m_SegmentEnd = line->m_BoundaryEnd;
            }
        }
    }
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr || !pair->IsValidPair(cached, true))
            continue;
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (!line->segments.empty() && (full || IsOnChangedPattern(*line)))
                line->SnapToSegments();
        }
    }
}

void PatternEditor::FinishSeamSegments(bool full, const SeamLinePairList& pairs)
{
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr || (!full && !IsOnChangedPattern(pair->first) && !IsOnChangedPattern(pair->second)))
            continue;
        if (!SidesCorrespond(*pair, full)) {
            pair->first.segments.clear();
            pair->second.segments.clear();
        }
    }
}

void PatternEditor::CaptureMeshBindings(const std::vector<Pattern*>& patternList, MeshBindingMap& places,
                                        std::vector<Pin*>& linePins, std::vector<ButtonPlacementPoint*>& placements)
{
    const std::set<const Pattern*> listed(patternList.begin(), patternList.end());
    for (ButtonPlacementPoint* placement : CollectPlacements(patterns)) {
        vec2 centre;
        if (!placement->inUse || listed.count(placement->point.pattern) == 0 ||
            !TriangleCentre(*placement->point.pattern, placement->point.triangleIndex, centre))
            continue;
        places[placement] = centre;
        placements.push_back(placement);
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner == nullptr)
                continue;
            for (Line* line : inner->m_LineList) {
                for (Pin* pin : line->m_Pins) {
                    if (pin != nullptr)
                        linePins.push_back(pin);
                }
            }
        }
    }
}

void PatternEditor::RestoreMeshBindings(const std::vector<Pattern*>& /*patternList*/, const MeshBindingMap& places,
                                        const std::vector<Pin*>& /*linePins*/,
                                        const std::vector<ButtonPlacementPoint*>& placements)
{
    for (ButtonPlacementPoint* placement : placements) {
        const auto place = places.find(placement);
        if (place == places.end() || placement->point.pattern == nullptr)
            continue;
        Pattern& pattern = *placement->point.pattern;
        qint32 triangle = -1;
        vec3 weights;
        pattern.LocateLocalPoint(pattern.GetInverseGlobalMatrix().TransformPoint(place->second), triangle, weights);
        placement->point.triangleIndex = triangle;
        placement->point.weights = weights;
    }
}

void PatternEditor::RestoreLineBindings(const std::vector<Pattern*>& patternList, const MeshBindingMap& /*places*/,
                                        const std::vector<Pin*>& linePins)
{
    const std::set<const Pin*> recorded(linePins.begin(), linePins.end());
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr || pattern->GetVertexCount() == 0)
            continue;
        for (Shape2D* inner : pattern->InternalShapes) {
            if (inner == nullptr)
                continue;
            const Matrix3 global = inner->GetGlobalMatrix();
            for (Line* line : inner->m_LineList) {
                for (Pin* pin : line->m_Pins) {
                    if (pin == nullptr || recorded.count(pin) == 0)
                        continue;
                    const qint32 vertex =
                        pattern->FindNearestVertex2D(global.TransformPoint(line->GetPointAt(pin->lineParam)));
                    if (vertex >= 0)
                        pin->vertexIndex = vertex;
                }
            }
        }
    }
}

void PatternEditor::RefreshItemsAfterRemesh(int /*mode*/, const std::vector<Pattern*>& patternList)
{
    if (patternList.empty())
        return;
    // A basting end keeps its place on its pattern and only looks up its triangle again.
    for (Basting* basting : bastings) {
        if (basting != nullptr)
            basting->UpdateTriangles();
    }
}

bool PatternEditor::RebuildSeamSegments(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs,
                                        bool* unmatched)
{
    // A partial rebuild meets the changed sides of the seams to the segments their unchanged sides
    // keep; an unchanged side that keeps none (its piece was opened from a file and never
    // segmented since) gives it nothing to meet, and the seam would fall out of the sewing.
    if (!full && unmatched != nullptr) {
        for (const SeamLinePair* pair : pairs) {
            if (pair == nullptr || !pair->IsValidPair(false, true))
                continue;
            for (auto [changed, kept] :
                 {std::pair{&pair->first, &pair->second}, std::pair{&pair->second, &pair->first}}) {
                if (IsOnChangedPattern(*changed) && !IsOnChangedPattern(*kept) && kept->segments.empty()) {
                    *unmatched = true;
                    return false;
                }
            }
        }
    }
    // A seam refused by an earlier rebuild is judged again on the outlines as they are now.
    const auto onList = [&patternList](const SeamLine& line) {
        const Pattern* pattern = line.shape != nullptr ? line.shape->GetPattern() : nullptr;
        return std::find(patternList.begin(), patternList.end(), pattern) != patternList.end();
    };
    for (SeamLinePair* pair : pairs) {
        if (pair != nullptr && (full || (onList(pair->first) && onList(pair->second))))
            pair->rejected = false;
    }
    pairs.SnapSeamLineEnds(0.55f);
    SeamLinePairList collected;
    SeamLinePairList joining;
    SeamLinePairList result;
    const auto release = [&collected, &joining] {
        DeletePairs(collected);
        DeletePairs(joining);
    };
    const auto fail = [&] {
        ClearSegmentSets(patternList);
        ClearAllSegments(patternList);
        release();
        return false;
    };
    if (!PrepareSeamSegments(full, patternList, pairs, collected, result))
        return fail();
    // Points along every segment at the pattern's particle distance, sewn segments as many as the
    // one that needs most, so that the two sides of a seam meet point for point.
    PrepareSegmentSubdivisions(patternList);
    if (!full && !MatchUnchangedSides(pairs) && unmatched != nullptr) {
        release();
        *unmatched = true;
        return false;
    }
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->RebuildBoundaryPoints();
    }
    // Lines running together share their points; a pair of two outline stretches cannot be joined
    // and takes no part in the sewing.
    for (SeamLinePair* pair : collected) {
        if (pair != nullptr && pair->IsValidPair(false, true) && !pair->first.MergePointsWith(pair->second))
            pair->rejected = true;
    }
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : ShapesOf(*pattern))
            shape->RebuildLineSegmentLists();
        for (VirtualSeamPointPair* pair : pattern->virtualSeamPointPairs)
            pair->Apply();
        pattern->virtualSeamPointPairs.Clear();
    }
    QString message;
    if (!ValidatePatternSegments(patternList, message)) {
        fail();
        ShowMessage(message);
        return false;
    }

    // Segments cleaned of points merged into their neighbours and cut where the check put points
    // that other outlines share.
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->SplitSegmentsAtSharedPoints(false);
    }
    for (SeamLinePair* pair : result) {
        if (pair == nullptr)
            continue;
        if (IsMatchablePair(*pair)) {
            pair->first.UpdateSegments(false);
            pair->second.UpdateSegments(false);
        } else {
            pair->first.segments.clear();
            pair->second.segments.clear();
        }
    }
    ReanchorSeamLines(full, patternList, result, false);
    if (!full) {
        for (SeamLinePair* pair : pairs) {
            if (pair == nullptr || !pair->IsValidPair(false, true))
                continue;
            for (SeamLine* line : {&pair->first, &pair->second}) {
                if (!IsOnChangedPattern(*line))
                    continue;
                line->UpdateSegments(false);
                if (!line->segments.empty())
                    line->SnapToSegments();
            }
        }
    }
    CreateJoiningSeamPairs(patternList, joining);
    result.insert(result.end(), joining.begin(), joining.end());
    for (SeamLinePair* pair : collected) {
        pair->first.isVirtualPair = true;
        pair->second.isVirtualPair = true;
    }
    // The points on the segments the seams cover are not marked shared here: the shared mark is the
    // cut mark of the pass below, and marking them would cut every sewn segment at each of its
    // inner points. The sides would then no longer meet segment for segment, and a rebuild of one
    // piece would refuse the seams whose other side it leaves as it was.
    for (SeamLinePair* pair : result) {
        if (pair->IsValidPair(true, true)) {
            // The sides of a virtual pair are known by the boundary stretches they share (their
            // line ends need not describe the stretch), those of a drawn seam by its lines.
            pair->first.UpdateSegments(pair->first.isVirtualPair);
            pair->second.UpdateSegments(pair->second.isVirtualPair);
        } else {
            pair->first.segments.clear();
            pair->second.segments.clear();
        }
    }

    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->SplitSegmentsAtSharedPoints(true);
    }
    // The sets again, one per segment; then the two sides of every seam of the result meet
    // boundary for boundary over the points as they are merged now (a side is cut where only the
    // other has a boundary), the seam lines are put back on their segments and the pieces cut at
    // new points leave both sides of their seams together.
    CreateSegmentSets(patternList);
    SeamLinePairList aligned;
    if (!AlignMatchablePairs(full, patternList, pairs, result, aligned, true)) {
        release();
        return false;
    }
    RefitSeamLines(full, patternList, aligned, true);
    DropSplitSegments(true, aligned);
    const std::set<const SeamLinePair*> wasAligned(aligned.begin(), aligned.end());
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        pattern->UpdateSegmentFlags();
        vlAssert(pattern->HasValidSegments(), __FILE__, __LINE__);
    }
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        if (!pair->IsValidPair(true, true)) {
            pair->first.segments.clear();
            pair->second.segments.clear();
            continue;
        }
        if (wasAligned.count(pair) != 0) {
            vlAssert(SidesCorrespond(*pair, true), __FILE__, __LINE__);
            continue;
        }
        if (full) {
            pair->first.UpdateSegments(false);
            pair->second.UpdateSegments(false);
            const std::vector<Segment*>& a = pair->first.segments;
            const std::vector<Segment*>& b = pair->second.segments;
            if (vlAssert(a.size() == b.size(), __FILE__, __LINE__)) {
                for (std::size_t k = 0; k < a.size(); ++k)
                    vlAssert(a[k]->set == b[k]->set, __FILE__, __LINE__);
            }
            continue;
        }
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (IsOnChangedPattern(*line))
                line->UpdateSegments(false);
        }
    }
    // A partial rebuild has matched a seam with an unchanged side only by its point counts: a
    // changed side that no longer runs over as many segments is refused like any other seam whose
    // sides do not correspond.
    for (SeamLinePair* pair : pairs) {
        if (full || pair == nullptr || !pair->IsValidPair(true, true) ||
            pair->first.segments.size() == pair->second.segments.size())
            continue;
        release();
        if (unmatched != nullptr) {
            *unmatched = true;
            return false;
        }
        ShowMessage(QCoreApplication::translate("PatternEditor", "Overlapping sewing line.") + "\n" +
                    QCoreApplication::translate("PatternEditor", "Seam Name:") + " " + pair->GetName());
        return false;
    }
    ReanchorSeamLines(full, patternList, pairs, true);
    FinishSeamSegments(full, pairs);
    for (Pattern* pattern : patternList) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : ShapesOf(*pattern)) {
            for (Segment* segment : shape->m_SegmentList)
                segment->pointCount = static_cast<qint32>(segment->points.size()) - 2;
        }
    }
    release();
    return true;
}

bool PatternEditor::RebuildSeamLinePairs(bool full, const std::vector<Pattern*>& patternList, SeamLinePairList& pairs,
                                         bool* unmatched)
{
    for (Piping* piping : pipings) {
        if (piping == nullptr || !vlAssert(piping->pipingPattern != nullptr, __FILE__, __LINE__))
            continue;
        float length = 0.f;
        for (const ParametricLine* line : piping->lines) {
            if (line != nullptr)
                length += GetCoveredLength(*line);
        }
        piping->pipingPattern->SetLength(length);
    }

    MeshBindingMap places;
    std::vector<Pin*> linePins;
    std::vector<ButtonPlacementPoint*> placements;
    CaptureMeshBindings(patternList, places, linePins, placements);
    if (FindCrossedOutline(patternList))
        return false;
    // The tape bands' edges are segmented and meshed like internal lines; the triangles inside
    // them and inside fabric shapes take their physical properties after meshing.
    RegionRecordMap regionRecords;
    RegionShapeMap regionShapes;
    RegionLineMap regionLines;
    PrepareSeamTapeBands(patternList, regionRecords, regionShapes, regionLines);
    if (!RebuildSeamSegments(full, patternList, pairs, unmatched)) {
        RemoveSeamTapeRegionShapes(patternList, regionRecords, regionShapes);
        return false;
    }

    // A piece that was draped keeps its shape in the new mesh.
    for (Pattern* pattern : patternList) {
        if (pattern != nullptr)
            pattern->GenerateMesh(true, false);
    }
    ApplyRegionProperties(patternList, regionRecords, regionShapes, regionLines);
    RemoveSeamTapeRegionShapes(patternList, regionRecords, regionShapes);
    for (SeamLinePair* pair : pairs) {
        if (pair == nullptr)
            continue;
        if (!pair->IsValidPair(true, true) || pair->first.segments.empty() || pair->second.segments.empty()) {
            pair->first.meshPointIndexes.clear();
            pair->second.meshPointIndexes.clear();
            continue;
        }
        for (SeamLine* line : {&pair->first, &pair->second}) {
            if (full || IsOnChangedPattern(*line))
                line->BuildMeshPointIndexes();
        }
    }
    RefreshItemsAfterRemesh(-1, patternList);
    RestoreMeshBindings(patternList, places, linePins, placements);
    RestoreLineBindings(patternList, places, linePins);
    // A point that had no triangle before (a button moved onto a new piece) finds one now too.
    RebindPatternDependants(~0u, patternList);
    return true;
}

} // namespace Velira
