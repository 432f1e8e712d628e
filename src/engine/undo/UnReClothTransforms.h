#pragma once

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Vector.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/undo/ClothShapeState.h"
#include "engine/undo/UnReFunctionCloth.h"

#include <vector>

namespace Velira {

class Element;

// Cloth or pins moved in the 3D window: the record keeps the transformation, not the positions;
// undo applies its inverse, redo the transformation itself, to the selected patterns (or their
// selected vertices in vertex mode) or to the selected pins. An attached pin does not move. The
// selection right after the move is restored first. A drag made while the simulation ran gives
// the cloth the states it kept in draggedCloth instead.
class UnReTransformCloth : public UnReFunctionCloth
{
public:
    // A pure translation.
    UnReTransformCloth(Editor2D* editor, Element* element, std::vector<Element*> subElements, SelectionList selection,
                       const vec3& translation, bool vertexMode);

    void Undo(Editor2D* editor) override { Apply(editor, true); }
    void Redo(Editor2D* editor) override { Apply(editor, false); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    SelectionList m_Selection;
    Element* m_Element = nullptr;
    bool m_VertexMode = false;
    // Only whether it is empty counts: nothing was dragged when it is.
    std::vector<Element*> m_SubElements;
    Matrix4 m_Matrix = Matrix4::Identity();
    DraggedClothStates draggedCloth;

private:
    void Apply(Editor2D* editor, bool undo);
};

// A pattern or pin turned with the gizmo's rotation handles: undo turns the first element back,
// redo turns it again; a two-step record turns about both centres in turn. A turn made while the
// simulation ran gives the cloth the states it kept in draggedCloth instead.
class UnReRotateCloth : public UnReFunctionCloth
{
public:
    // One axis handle: one centre and one angle.
    UnReRotateCloth(Editor2D* editor, std::vector<Element*> elements, const vec3& centre, float angle, const vec3& axis,
                    bool flag);
    // The free-rotation handle: both centres and angles as given.
    UnReRotateCloth(Editor2D* editor, std::vector<Element*> elements, const vec3& centre, const vec3& secondCentre,
                    float angle, float secondAngle, const vec3& axis, bool flag);

    void Undo(Editor2D* editor) override { Apply(editor, true); }
    void Redo(Editor2D* editor) override { Apply(editor, false); }
    void Print(QByteArray& out) const override { UnReFunction::Print(out); }

    bool m_RotationFlag = false;
    std::vector<Element*> m_Elements;
    vec3 m_Center;
    vec3 m_SecondCenter;
    vec3 m_Axis;
    float m_Angle = 0.f;
    float m_SecondAngle = 0.f;
    bool m_TwoStep = false;
    DraggedClothStates draggedCloth;

private:
    void Apply(Editor2D* editor, bool undo);
    // The first element when it is a pattern or a pin; null (after the assertion) otherwise.
    Element* Rotatable() const;
};

} // namespace Velira
