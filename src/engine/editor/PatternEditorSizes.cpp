// The graded size switch: every graded point of every pattern takes the positions of the chosen size,
// recorded as one undo step when the user switches.
#include "engine/core/MainFrameBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/undo/UnReReloadDifferentSizePattern.h"

#include <algorithm>
#include <utility>

namespace Velira {

namespace detail_editor_sizes {

bool ShapeHasSize(const Shape2D& shape, int size)
{
    if (shape.m_PointList.HasSizePosition(size))
        return true;
    return std::any_of(shape.m_LineList.begin(), shape.m_LineList.end(), [size](const Line* line) {
        return line != nullptr && line->m_ControlPoints.HasSizePosition(size);
    });
}

bool PatternHasSize(const Pattern& pattern, int size)
{
    if (ShapeHasSize(pattern, size))
        return true;
    const auto has = [size](const Shape2D* shape) { return shape != nullptr && ShapeHasSize(*shape, size); };
    return std::any_of(pattern.InternalShapes.begin(), pattern.InternalShapes.end(), has) ||
           std::any_of(pattern.DummyShapes.begin(), pattern.DummyShapes.end(), has);
}

} // namespace detail_editor_sizes

using namespace detail_editor_sizes;

void PatternEditor::ChangeSize(int size, bool record)
{
    if (m_SizeNames.isEmpty())
        return;
    const int before = m_CurrentSize;
    PatternList changed;
    PatternList all;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        all.push_back(pattern);
        if (PatternHasSize(*pattern, size))
            changed.push_back(pattern);
    }
    all.ApplySize(size);
    m_CurrentSize = size;
    if (!record) {
        // Undo and redo bring the main window's size box along.
        UpdateSizeList(m_SizeNames);
        return;
    }
    auto step = std::make_unique<UnReReloadDifferentSizePattern>(this, before, size, changed);
    if (MainFrameBase* frame = GetMainFrame())
        frame->RefreshMeasureTree();
    PushBackUndoStack(std::move(step));
}

void PatternEditor::UpdateSizeList(const QStringList& sizes)
{
    if (MainFrameBase* frame = GetMainFrame(); frame != nullptr && !sizes.isEmpty())
        frame->RefreshSizeList(sizes, 0);
}

void PatternEditor::ExchangeSizes(QStringList& names, qint32& current)
{
    const bool changed = names != m_SizeNames;
    std::swap(m_SizeNames, names);
    std::swap(m_CurrentSize, current);
    // A garment that lost its sizes shows none in the box rather than those of the pieces it lost;
    // an unchanged list keeps the box as it is (a merged garment's box shows both lists).
    if (MainFrameBase* frame = GetMainFrame(); frame != nullptr && changed)
        frame->RefreshSizeList(m_SizeNames, 0);
}

} // namespace Velira
