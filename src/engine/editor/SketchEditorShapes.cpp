// The sketch editor's shapes from its pens and its clipboard.
#include "engine/editor/SketchEditor.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/shape/Shape2D.h"

namespace Velira {

namespace detail_sketchshapes {

// A new stroke of the drawn points: an outline that belongs to no piece, hung under the sketch.
Shape2D* BuildSketchShape(const std::vector<vec2>& points, const std::vector<qint32>& kinds, SketchEditor& editor,
                          bool closed)
{
    auto* shape = new Shape2D();
    shape->BuildOutline(points, kinds, &editor, closed, false, true);
    return shape;
}

} // namespace detail_sketchshapes

using namespace detail_sketchshapes;

void SketchEditor::CreateClosedShape()
{
    if (m_DrawnPoints.size() < 3)
        return;
    AddShape(BuildSketchShape(m_DrawnPoints, m_DrawnKinds, *this, true));
}

void SketchEditor::CreateOpenShape()
{
    if (m_DrawnPoints.size() < 2)
        return;
    // The last click ends the line where it was made.
    m_DrawnPoints.back() = m_PressPoint;
    m_DrawnKinds.back() = 0;
    Shape2D* shape = BuildSketchShape(m_DrawnPoints, m_DrawnKinds, *this, false);
    if (m_DrawingCommentArrow) {
        shape->m_IsCommentArrow = true;
        shape->m_Comment = m_CurrentComment;
        m_DrawingCommentArrow = false;
    }
    AddShape(shape);
}

void SketchEditor::CreateFreehandShape()
{
    if (m_DrawnPoints.size() < 2)
        return;
    Shape2D* shape = BuildSketchShape(m_DrawnPoints, std::vector<qint32>(m_DrawnPoints.size(), 0), *this, false);
    shape->m_IsSketchShape = true;
    AddShape(shape);
}

void SketchEditor::CopySelectedShapes()
{
    m_ClipboardShapes.Clear();
    for (Shape2D* shape : m_ShapeList) {
        if (shape == nullptr || !shape->IsWhollySelected(false))
            continue;
        auto* copy = new Shape2D();
        copy->CopyFrom(*shape, false, vec2(0.f, 0.f), vec2(0.f, 0.f), nullptr, false, false);
        m_ClipboardShapes.push_back(copy);
    }
}

void SketchEditor::PasteClipboard()
{
    if (!m_ClipboardShapes.empty()) {
        const vec2 centre = m_ClipboardShapes.GetCenter();
        std::vector<Shape2D*> pasted;
        for (Shape2D* source : m_ClipboardShapes) {
            auto* copy = new Shape2D();
            // A mirror paste turns each copy about the clipboard's centre before it moves.
            copy->CopyFrom(*source, m_MirrorPaste, m_PasteOffset, centre, this, false, false);
            copy->SelectExclusive(false, false, true);
            pasted.push_back(copy);
        }
        AddShapes(pasted);
        // The copies are left unselected, and the page of what was selected before goes.
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->ShowPropertyPageFor(nullptr);
    }
    ResetInteraction();
    editMode = 27;
}

} // namespace Velira
