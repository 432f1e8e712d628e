// The trace command: the selected lines of the patterns, taken from scratch copies, arranged into a
// network and turned into a new pattern or new internal shapes.
#include "engine/core/TransformerList.h"
#include "engine/editor/PatternEditor.h"

#include <QtCore/Qt>

#include <algorithm>
#include <memory>
#include <set>

namespace Velira {

namespace {

void AppendSelectedTraceLines(Shape2D& shape, std::vector<Shape2D*>& owners, LineList& lines)
{
    for (Line* line : shape.m_LineList) {
        if (line != nullptr && line->IsSelected()) {
            lines.push_back(line);
            owners.push_back(&shape);
        }
    }
}

} // namespace

void PatternEditor::CollectTraceSelection(TransformerList& selection) const
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->RenumberChildren();
    }
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        if (pattern->IsSelected())
            selection.push_back(pattern);
        if (pattern->IsWhollySelected(true))
            continue;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr && shape->IsSelected())
                selection.push_back(shape);
        }
        for (DummyShape2D* dummy : pattern->DummyShapes) {
            if (dummy != nullptr && dummy->IsSelected())
                selection.push_back(dummy);
        }
    }
}

std::vector<std::unique_ptr<Pattern>> PatternEditor::PrepareTraceSelection() const
{
    TransformerList selection;
    CollectTraceSelection(selection);
    // A selected internal or placeholder shape is traced on a copy of its pattern.
    std::vector<Pattern*> sources;
    for (Transformer* item : selection) {
        Pattern* pattern = nullptr;
        for (Pattern* candidate : patterns) {
            if (candidate != nullptr && (candidate == item ||
                                         std::find(candidate->InternalShapes.begin(), candidate->InternalShapes.end(),
                                                   item) != candidate->InternalShapes.end() ||
                                         std::find(candidate->DummyShapes.begin(), candidate->DummyShapes.end(),
                                                   item) != candidate->DummyShapes.end())) {
                pattern = candidate;
                break;
            }
        }
        if (pattern == nullptr || pattern->IsCurved())
            continue;
        if (std::find(sources.begin(), sources.end(), pattern) == sources.end())
            sources.push_back(pattern);
    }
    std::vector<std::unique_ptr<Pattern>> copies;
    for (Pattern* pattern : sources)
        copies.push_back(std::make_unique<Pattern>(*pattern, false, vec2(), vec2(), false, false, false, false, false));
    return copies;
}

void PatternEditor::CollectTraceLines(const std::vector<std::unique_ptr<Pattern>>& copies,
                                      std::vector<Shape2D*>& owners, LineList& lines)
{
    for (const std::unique_ptr<Pattern>& copy : copies) {
        AppendSelectedTraceLines(*copy, owners, lines);
        for (Shape2D* shape : copy->InternalShapes) {
            if (shape != nullptr)
                AppendSelectedTraceLines(*shape, owners, lines);
        }
        for (DummyShape2D* dummy : copy->DummyShapes) {
            if (dummy != nullptr)
                AppendSelectedTraceLines(*dummy, owners, lines);
        }
    }
}

void PatternEditor::CreateTraceShape(bool asPattern)
{
    // The copies go last: the created points and line pieces only refer to their points.
    std::vector<std::unique_ptr<Pattern>> copies = PrepareTraceSelection();
    PointList createdPoints(true);
    LineList newLines(true);
    std::vector<Shape2D*> owners;
    LineList lines;
    CollectTraceLines(copies, owners, lines);
    if (lines.empty())
        return;

    for (Shape2D* owner : owners)
        owner->RenumberChildren();
    // Every point into pattern-window coordinates once, by the owner of the line it is met on.
    std::set<Point*> moved;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Matrix3 global = owners[i]->GetGlobalMatrix();
        for (int k = 0; Point* point = lines[i]->GetPointByIndex(k); ++k) {
            if (moved.insert(point).second)
                point->Transform(global);
        }
    }
    std::set<Shape2D*> refreshed;
    for (Shape2D* owner : owners) {
        if (refreshed.insert(owner).second)
            RefreshTraceOwner(*owner);
    }

    IntersectTraceLines(owners, lines, createdPoints);
    SplitTraceLines(owners, lines, newLines);
    RemoveDuplicateTraceLines(lines);

    std::vector<quint32> path;
    bool found = false;
    if (!lines.empty()) {
        FindTraceLoop(lines, lines[0]->m_StartPoint, 0, path, found);
        if (path.empty())
            FindTraceLoop(lines, lines[0]->m_EndPoint, 0, path, found);
    }
    if (path.size() < 2 || !CreateShapeFromTraceLoop(lines, path, asPattern)) {
        if (asPattern) {
            ShowMessage(QCoreApplication::translate("PatternEditor", "Patterns cannot be created with open lines."));
        } else if (!CreateInternalLinesFromChains(lines, CollectTraceChains(lines))) {
            ShowMessageBox(QCoreApplication::translate("PatternEditor", "Cannot create internal shape."), 0);
        }
    }
    ResetInteraction();
    lines.clear();
    copies.clear();
}

bool PatternEditor::TraceOnKeyRelease(int key)
{
    if (editMode != kTraceMode)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        CreateTraceShape(false);
    return true;
}

} // namespace Velira
