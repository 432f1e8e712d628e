// Internal shapes turned into holes and back, and selected patterns and shapes copied into the copy
// buffer as internal shapes or as patterns, for a later paste.
#include "engine/core/Assert.h"
#include "engine/core/ElementType.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/undo/UnReShapeFlags.h"

#include <algorithm>
#include <memory>

namespace Velira {

namespace {

// A copy in the buffer carries its global place in its points and keeps no twin: a live twin must
// not be re-paired with a buffered copy.
void Bake(Shape2D& copy, const Matrix3& global)
{
    copy.DetachTwin();
    copy.ApplyTransform(global);
    copy.m_Matrix = Matrix3::Identity();
    copy.m_LineList.RebuildAllPoints();
    copy.m_LineList.UpdateParameters(copy.GetGlobalMatrix());
    copy.UpdateBounds();
}

Shape2D* PlainCopy(Shape2D& source)
{
    auto* copy = new Shape2D;
    copy->CopyFrom(source, false, vec2(0.f, 0.f), vec2(0.f, 0.f), nullptr, true, false);
    Bake(*copy, source.GetGlobalMatrix());
    return copy;
}

} // namespace

void PatternEditor::ConvertInternalShapes(bool toHoles)
{
    std::vector<Shape2D*> shapes;
    std::vector<Pattern*> owners;
    const auto collect = [&](Shape2D* shape, Pattern* owner) {
        if (std::find(shapes.begin(), shapes.end(), shape) != shapes.end())
            return;
        shapes.push_back(shape);
        if (std::find(owners.begin(), owners.end(), owner) == owners.end())
            owners.push_back(owner);
    };
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape == nullptr || shape->type != ElementType::InternalShape || !shape->IsWhollySelected(false) ||
                !shape->m_LineList.IsClosed() || shape->m_IsHole == toHoles)
                continue;
            collect(shape, pattern);
            if (auto* twin = dynamic_cast<Shape2D*>(shape->GetTwin())) {
                if (!vlAssert(twin->m_IsHole != toHoles, __FILE__, __LINE__))
                    continue;
                collect(twin, twin->GetPattern());
            }
        }
    }
    if (shapes.empty())
        return;
    std::vector<bool> before;
    for (Shape2D* shape : shapes) {
        before.push_back(shape->m_IsHole);
        shape->m_IsHole = toHoles;
        ElementGID gid = shape->GetGID();
        gid.flag2 = true;
        shape->SetGID(gid);
    }
    for (Pattern* owner : owners) {
        if (owner != nullptr && !owner->ValidateOutline(true)) {
            for (std::size_t i = 0; i < shapes.size(); ++i)
                shapes[i]->m_IsHole = before[i];
            return;
        }
    }
    for (Shape2D* shape : shapes)
        shape->ResetColorToDefault();
    PushBackUndoStack(std::make_unique<UnReConvertToHole>(this, shapes));
}

void PatternEditor::CopyAsInternalShape()
{
    ClearPasteBuffer();
    for (Pattern* pattern : patterns) {
        // A button is no outline to copy; it counts as wholly selected with the piece it sits on.
        if (pattern == nullptr || pattern->IsButtonHead())
            continue;
        if (pattern->IsWhollySelected(false)) {
            m_PasteShapes.push_back(PlainCopy(*pattern));
            continue;
        }
        for (Transformer* child : pattern->children) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (shape != nullptr && shape->IsWhollySelected(false))
                m_PasteShapes.push_back(PlainCopy(*shape));
        }
    }
}

void PatternEditor::CopyAsPattern()
{
    ClearPasteBuffer();
    for (Pattern* pattern : patterns) {
        // A button is no outline to copy; it counts as wholly selected with the piece it sits on.
        if (pattern == nullptr || pattern->IsButtonHead())
            continue;
        if (pattern->IsWhollySelected(false)) {
            auto* copy = new Pattern(*pattern, false, vec2(0.f, 0.f), vec2(0.f, 0.f), false, false, false, false, true);
            // The buffer's copy stands on its own: its twin link would re-pair the live twin.
            copy->DetachTwin();
            m_PastePatterns.push_back(copy);
            continue;
        }
        for (Transformer* child : pattern->children) {
            auto* shape = dynamic_cast<Shape2D*>(child);
            if (shape == nullptr || !shape->IsWhollySelected(false) || !shape->m_LineList.IsClosed())
                continue;
            auto* made = new Pattern(*shape, vec2(0.f, 0.f), false);
            made->m_IsHole = false;
            made->quadMode = pattern->quadMode;
            Bake(*made, shape->GetGlobalMatrix());
            m_PastePatterns.push_back(made);
        }
    }
}

} // namespace Velira
