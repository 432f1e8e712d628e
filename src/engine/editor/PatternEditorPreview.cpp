/*
 * Builds the copies of patterns and shapes that stand for the selection during a drag.
 * CreateDragPreview drops the old copies and passes the selected shapes to BuildPreviews, which
 * handles patterns itself and sends other shapes to AddShapePreview. A pattern is copied whole
 * even for a single shape on it, whose counterpart is then found by its position in the copy.
 * m_PreviewPatterns and m_PreviewTwins own the copies; the two shape lists only point at them or
 * into them.
 */
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/piece/CurvedPattern.h"

#include <algorithm>

namespace Velira {

namespace detail_editor_preview {

// The selection of source copied onto its preview copy, outline and internal shapes by index.
void CopyPatternSelection(Pattern& copy, const Pattern& source)
{
    copy.CopySelectionFrom(source);
}

template <typename List>
auto FindCopyOf(const List& list, const Shape2D& source)
{
    return std::find_if(list.begin(), list.end(),
                        [&source](const Shape2D* copy) { return copy != nullptr && copy->m_SourceId == source.id; });
}

} // namespace detail_editor_preview

using namespace detail_editor_preview;

PatternEditor::PreviewPatternList::~PreviewPatternList()
{
    DeleteAll();
}

void PatternEditor::PreviewPatternList::DeleteAll()
{
    for (Pattern* pattern : *this)
        delete pattern;
    clear();
}

void PatternEditor::ClearPreviews()
{
    // The shape lists go first: they hold plain pointers to the pattern copies deleted next, or to
    // shapes inside them.
    m_PreviewShapes.clear();
    m_PreviewTwinShapes.clear();
    m_PreviewPatterns.DeleteAll();
    m_PreviewTwins.DeleteAll();
    m_PickedPreviewIndex = -1;
}

void PatternEditor::CreateDragPreview()
{
    ClearPreviews();
    std::vector<Shape2D*> selected;
    CollectSelectedShapes(selected, false);
    BuildPreviews(std::vector<Transformer*>(selected.begin(), selected.end()));
}

Pattern* PatternEditor::FindOrMovePreview(Pattern& pattern)
{
    if (auto found = FindCopyOf(m_PreviewPatterns, pattern); found != m_PreviewPatterns.end())
        return *found;
    // The pattern may have been copied already as the twin of another. If A and its twin B are
    // both selected, A's turn puts B's copy among the twins, and B's turn moves that copy over
    // instead of making a second one.
    auto twin = FindCopyOf(m_PreviewTwins, pattern);
    if (twin == m_PreviewTwins.end())
        return nullptr;
    Pattern* copy = *twin;
    // The position and the copy are read before the erase, which invalidates the iterator.
    const auto index = twin - m_PreviewTwins.begin();
    m_PreviewTwins.erase(twin);
    if (index < static_cast<std::ptrdiff_t>(m_PreviewTwinShapes.size()))
        m_PreviewTwinShapes.erase(m_PreviewTwinShapes.begin() + index);
    m_PreviewPatterns.push_back(copy);
    return copy;
}

Pattern* PatternEditor::MakePreview(Pattern& pattern, bool listAsShape)
{
    auto* copy = new Pattern(pattern, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, true, true);
    m_PreviewPatterns.push_back(copy);
    if (listAsShape)
        m_PreviewShapes.push_back(copy);
    if (auto* twin = dynamic_cast<Pattern*>(pattern.GetTwin())) {
        auto* twinCopy = new Pattern(*twin, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, true, true, true);
        m_PreviewTwins.push_back(twinCopy);
        m_PreviewTwinShapes.push_back(twinCopy);
        copy->SetTwin(twinCopy);
    }
    return copy;
}

void PatternEditor::BuildPreviews(const std::vector<Transformer*>& items)
{
    m_PickedPreviewIndex = -1;
    for (Transformer* item : items) {
        if (item == nullptr)
            continue;
        // Read before anything is appended, so the size is the index the next entry gets: with two
        // shapes listed, 2.
        if (item == m_PickedShape)
            m_PickedPreviewIndex = static_cast<int>(m_PreviewShapes.size());
        if (item->type == ElementType::PatternOutline) {
            auto* pattern = dynamic_cast<Pattern*>(item);
            if (pattern == nullptr || pattern->IsCurved())
                continue;
            // Has to be asked before FindOrMovePreview, which can move a twin's copy into
            // m_PreviewPatterns. Asked afterwards, the answer would be yes for that copy and it
            // would never be listed in m_PreviewShapes.
            const bool known = FindCopyOf(m_PreviewPatterns, *pattern) != m_PreviewPatterns.end();
            if (Pattern* copy = FindOrMovePreview(*pattern)) {
                if (!known)
                    m_PreviewShapes.push_back(copy);
                CopyPatternSelection(*copy, *pattern);
            } else {
                MakePreview(*pattern, true);
            }
        } else if (item->type == ElementType::InternalShape || item->type == ElementType::PrintTexture ||
                   item->type == ElementType::DummyShape2D) {
            if (auto* shape = dynamic_cast<Shape2D*>(item))
                AddShapePreview(*shape);
        }
    }
}

void PatternEditor::AddShapePreview(Shape2D& shape)
{
    Pattern* pattern = shape.GetPattern();
    if (pattern == nullptr) {
        // A shape that lies on no pattern is wrapped in a preview pattern of its own, and no twin
        // is copied for it, so it must not have one.
        if (!vlAssert(shape.GetTwin() == nullptr))
            return;
        auto* copy = new Pattern(shape, vec2(0.f, 0.f), true);
        m_PreviewPatterns.push_back(copy);
        m_PreviewShapes.push_back(copy);
        return;
    }
    Pattern* preview = FindOrMovePreview(*pattern);
    pattern->RenumberChildren();
    if (preview == nullptr)
        preview = MakePreview(*pattern, false);
    if (shape.type == ElementType::DummyShape2D) {
        AddChalkPreview(*pattern, *preview, shape);
        return;
    }
    if (auto entry = FindCopyOf(m_PreviewShapes, shape); entry != m_PreviewShapes.end()) {
        (*entry)->CopySelectionFrom(shape);
        return;
    }
    // Relies on the copy's children having the order of the renumbered originals: the shape with
    // orderIndex 2 has its counterpart at children[2]. An index past the end adds no preview.
    const auto index = static_cast<std::size_t>(shape.orderIndex);
    if (index >= preview->children.size())
        return;
    auto* child = dynamic_cast<Shape2D*>(preview->children[index]);
    if (child == nullptr)
        return;
    m_PreviewShapes.push_back(child);
    if (auto* twin = dynamic_cast<Shape2D*>(child->GetTwin()))
        m_PreviewTwinShapes.push_back(twin);
}

void PatternEditor::AddChalkPreview(Pattern& pattern, Pattern& preview, Shape2D& chalk)
{
    // A chalk shape is not a child of its pattern: its counterpart has its place among the copy's
    // chalk shapes.
    const auto found = std::find(pattern.DummyShapes.begin(), pattern.DummyShapes.end(), &chalk);
    if (found == pattern.DummyShapes.end())
        return;
    const auto index = static_cast<std::size_t>(found - pattern.DummyShapes.begin());
    if (index >= preview.DummyShapes.size() || preview.DummyShapes[index] == nullptr)
        return;
    Shape2D* counterpart = preview.DummyShapes[index];
    // Compared by pointer, as the counterpart is already known; a second entry for the same shape
    // is avoided and only its selection is brought up to date.
    if (std::find(m_PreviewShapes.begin(), m_PreviewShapes.end(), counterpart) != m_PreviewShapes.end()) {
        counterpart->CopySelectionFrom(chalk);
        return;
    }
    m_PreviewShapes.push_back(counterpart);
    if (auto* twin = dynamic_cast<Shape2D*>(counterpart->GetTwin()))
        m_PreviewTwinShapes.push_back(twin);
}

} // namespace Velira
