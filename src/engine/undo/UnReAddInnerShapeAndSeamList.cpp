#include "engine/undo/UnReAddInnerShapeAndSeamList.h"

#include "engine/pattern/piece/Pattern.h"

#include <algorithm>

namespace Velira {

namespace {

template <class List>
void Erase(List& list, const Shape2D* shape)
{
    list.erase(std::remove(list.begin(), list.end(), shape), list.end());
}

} // namespace

UnReAddInnerShapeAndSeamList::UnReAddInnerShapeAndSeamList(Pattern* pattern, std::vector<Shape2D*> shapes)
    : m_Pattern(pattern), m_Shapes(std::move(shapes))
{}

UnReAddInnerShapeAndSeamList::~UnReAddInnerShapeAndSeamList()
{
    if (!m_Done) {
        for (Shape2D* shape : m_Shapes)
            delete shape;
    }
}

void UnReAddInnerShapeAndSeamList::Undo(Editor2D* /*editor*/)
{
    if (m_Pattern == nullptr || !m_Done)
        return;
    for (Shape2D* shape : m_Shapes) {
        Erase(m_Pattern->InternalShapes, shape);
        Erase(m_Pattern->OwnedInternalShapes, shape);
        m_Pattern->RemoveChild(shape);
        shape->Deselect();
    }
    m_Pattern->RenumberChildren();
    m_Pattern->UpdateBounds(true);
    m_Done = false;
}

void UnReAddInnerShapeAndSeamList::Redo(Editor2D* /*editor*/)
{
    if (m_Pattern == nullptr || m_Done)
        return;
    for (Shape2D* shape : m_Shapes) {
        m_Pattern->AddChild(shape);
        m_Pattern->InternalShapes.push_back(shape);
        m_Pattern->OwnedInternalShapes.push_back(shape);
    }
    m_Pattern->RenumberChildren();
    m_Pattern->UpdateBounds(true);
    m_Done = true;
}

int UnReAddInnerShapeAndSeamList::MarkShapesModified()
{
    if (m_Pattern != nullptr)
        m_Pattern->MarkModified(5);
    for (Shape2D* shape : m_Shapes)
        shape->MarkModified(5);
    return GetSyncLevel();
}

} // namespace Velira
