// Offsetting selected outline lines into new internal lines: a preview the offset dialog rebuilds
// while its values change, made into internal shapes of the patterns as one undo step or dropped.
#include "engine/core/Assert.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/LineList.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/pattern/shape/Shape2DList.h"

#include <memory>
#include <set>

namespace Velira {

// True also when nothing is selected: only a selected pattern or internal shape that is not wholly
// selected makes it false. Internal shapes are checked even when their pattern itself is not
// selected.
bool PatternEditor::IsSelectionWholeShapes() const
{
    for (Pattern* pattern : patterns) {
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        if (pattern->IsSelected() && !pattern->IsWhollySelected(false))
            return false;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (!vlAssert(shape != nullptr, __FILE__, __LINE__))
                continue;
            if (shape->IsSelected() && !shape->IsWhollySelected(false))
                return false;
        }
    }
    return true;
}

// Pass true while the preview still owns its shapes, false once they have been handed over;
// deleting them then would leave the patterns with dangling pointers. The two lists are parallel,
// so they are emptied together.
void PatternEditor::ClearOffsetPreview(bool deleteShapes)
{
    if (deleteShapes) {
        for (std::vector<Shape2D*>& shapes : m_OffsetPreviewShapes) {
            for (Shape2D* shape : shapes)
                delete shape;
        }
    }
    m_OffsetPreviewShapes.clear();
    m_OffsetPreviewPatterns.clear();
}

void PatternEditor::AddOffsetBand(std::unique_ptr<ThickParametricLine> band, Shape2D& source, float distance,
                                  bool extend)
{
    band->m_ExtendStart = extend;
    band->m_ExtendEnd = extend;
    // The band region keeps its width: it takes the value over once it is made.
    auto width = std::make_unique<float>(distance);
    // On null the region did not take the width, so the unique_ptr keeps it and frees it on
    // return.
    if (band->AddOffsetRegion(width.get(), distance, false) != nullptr)
        width.release();
    band->UpdateRegions(0);
    std::vector<Shape2D*> shapes;
    band->BuildShapesFromBands(shapes);
    // Both lists grow here together, so index j pairs a band's shapes with the pattern that
    // receives them.
    m_OffsetPreviewPatterns.push_back(source.GetPattern());
    m_OffsetPreviewShapes.push_back(std::move(shapes));
}

void PatternEditor::PreviewOffsetInternalLines(float distance, bool reverse, bool extend)
{
    // This returns before the clear, so a distance of 0 leaves the previous preview standing.
    if (distance == 0.f)
        return;
    ClearOffsetPreview(true);

    // Of a symmetric pair only the first one met is offset; the commit gives the twin its copy.
    std::vector<Shape2D*> sources;
    std::set<const Element*> marked;
    const auto take = [&](Shape2D* shape) {
        if (marked.count(shape) != 0)
            return;
        sources.push_back(shape);
        marked.insert(shape);
        // The twin is marked even if it is not selected itself; if it is met later, take skips it.
        if (const SymmetricElement* twin = shape->GetTwin())
            marked.insert(twin);
    };
    for (Pattern* pattern : patterns) {
        if (!vlAssert(pattern != nullptr, __FILE__, __LINE__))
            continue;
        if (pattern->IsSelected())
            take(pattern);
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr && shape->IsSelected())
                take(shape);
        }
    }
    // The old preview is already gone here, so a selection without sources ends with an empty one.
    if (sources.empty())
        return;
    const float d = reverse ? -distance : distance;

    for (Shape2D* source : sources) {
        if (!source->HasSelectedLine())
            continue;
        LineList& lines = source->m_LineList;
        const int n = static_cast<int>(lines.size());
        const auto makeBand = [&](int first, int last) {
            auto band = std::make_unique<ThickParametricLine>(ThickParametricLine::NoStyle{});
            band->Set(source, lines[std::size_t(first)], lines[std::size_t(last)], 0.f, 1.f, true);
            return band;
        };
        // With every line of a closed outline selected there is no unselected line for a run to
        // start after, so the run search below would fail. One band is made instead, with the
        // front line at both ends.
        if (lines.AreAllSelected() && lines.IsClosed()) {
            if (!vlAssert(n > 0, __FILE__, __LINE__))
                continue;
            auto band = std::make_unique<ThickParametricLine>(ThickParametricLine::NoStyle{});
            band->Set(source, lines.front(), lines.front(), 0.f, 0.f, true);
            band->NormalizeEndPoints();
            AddOffsetBand(std::move(band), *source, d, extend);
            continue;
        }
        const bool closed = lines.IsClosed();
        const auto selected = [&](int i) { return lines[std::size_t(((i % n) + n) % n)]->IsSelected(); };
        // The walk starts where a run of selected lines begins.
        int start = -1;
        const int searchEnd = closed ? n : n - 1;
        for (int i = 0; i < searchEnd; ++i) {
            if (!selected(i) && selected(i + 1)) {
                start = (i + 1) % n;
                break;
            }
        }
        // An open line without such a start has its selected lines at the front, so the walk
        // begins at 0. A closed one should not get here with only part of its lines selected,
        // hence the assert.
        if (start < 0)
            start = closed ? -1 : 0;
        if (!vlAssert(start >= 0, __FILE__, __LINE__))
            continue;
        int runFirst = selected(start) ? start : -1;
        int previous = start;
        for (int step = 1; step < n; ++step) {
            const int index = (start + step) % n;
            if (runFirst >= 0 && !selected(index)) {
                auto band = makeBand(runFirst, previous);
                band->NormalizeEndPoints();
                AddOffsetBand(std::move(band), *source, d, extend);
                runFirst = -1;
            } else if (runFirst < 0 && selected(index)) {
                runFirst = index;
            }
            previous = index;
        }
        // A run is still open here only when all lines of an open line are selected; otherwise the
        // walk ends on an unselected line, which has closed it.
        if (runFirst >= 0) {
            auto band = makeBand(runFirst, previous);
            band->NormalizeEndPoints();
            AddOffsetBand(std::move(band), *source, d, extend);
        }
    }
}

// Each band adds its own entry, so a pattern appears in targets once per band. Only pointers are
// copied into the lists, so the previewed shapes themselves become the internal shapes.
void PatternEditor::CommitOffsetInternalLines()
{
    PatternList targets;
    std::vector<Shape2DList> lists;
    for (std::size_t j = 0; j < m_OffsetPreviewShapes.size() && j < m_OffsetPreviewPatterns.size(); ++j) {
        targets.push_back(m_OffsetPreviewPatterns[j]);
        Shape2DList list;
        list.insert(list.end(), m_OffsetPreviewShapes[j].begin(), m_OffsetPreviewShapes[j].end());
        lists.push_back(std::move(list));
    }
    // Without a preview no undo step is made.
    if (!targets.empty())
        AddInternalShapesWithUndo(targets, lists);
    // The shapes belong to their patterns now.
    ClearOffsetPreview(false);
}

} // namespace Velira
