// The display options of the 2D window that the editor keeps, the window's background drawing, the
// drawing helpers of the cloth-window tool, and locking patterns and internal shapes.
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/View2DBase.h"
#include "engine/editor/PatternEditor.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/undo/UnRePatternState.h"

#include <GL/glew.h>

namespace Velira {

namespace {

// Typed lengths below this (mm) would make the grid or the arrow keys useless.
constexpr float kShortestStep = 0.1f;

float StepFromUnit(float value)
{
    const float millimetres = Library::UnitToMillimeters(value);
    return millimetres < kShortestStep ? kShortestStep : millimetres;
}

} // namespace

float PatternEditor::GetGridDistanceInUnit() const
{
    return Library::MillimetersToUnit(m_GridDistance);
}

void PatternEditor::SetGridDistanceInUnit(float value)
{
    m_GridDistance = StepFromUnit(value);
}

float PatternEditor::GetArrowKeyStepInUnit() const
{
    return Library::MillimetersToUnit(m_ArrowKeyStep);
}

void PatternEditor::SetArrowKeyStepInUnit(float value)
{
    m_ArrowKeyStep = StepFromUnit(value);
}

void PatternEditor::SetShowBaseLine(bool on)
{
    m_ShowBaseLine = on;
    SetDisplayBit(kShowBaseLineBits, on);
}

void PatternEditor::DrawBackground(int width, int height)
{
    // A message box is open over the window: its picture stays as it was.
    if (!ViewBackgroundEnabled)
        return;
    glPushAttrib(0xFFFFF);
    InitializeView();
    DrawScene(width, height);
    glPopAttrib();
}

void PatternEditor::DrawPatternsForPicking()
{
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        glLoadName(static_cast<GLuint>(i));
        if (patterns[i] != nullptr)
            patterns[i]->DrawForPicking();
    }
}

void PatternEditor::DrawMarkedVertices()
{
    for (const Pattern* pattern : patterns) {
        if (pattern == nullptr || pattern->IsSpecialPattern() || !pattern->m_HasMarkedVertex)
            continue;
        // A mark left over from a mesh that has since been rebuilt smaller has nothing to show.
        const qint32 vertex = pattern->m_MarkedVertex;
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= pattern->positions.size())
            continue;
        const vec2 at = pattern->positions[static_cast<std::size_t>(vertex)];
        glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
        glDisable(GL_LIGHTING);
        glColor3f(1.f, 0.f, 0.f);
        glPointSize(10.f);
        glBegin(GL_POINTS);
        glVertex2f(at.x, at.y);
        glEnd();
        glPopAttrib();
    }
}

void PatternEditor::ClearMarkedVertices()
{
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr)
            pattern->m_HasMarkedVertex = false;
    }
}

void PatternEditor::GetPatternsOfFabric(const Fabric* fabric, std::vector<Pattern*>& out) const
{
    out.clear();
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern() && pattern->GetFabric() == fabric)
            out.push_back(pattern);
    }
}

namespace {

// Sets the flag of each shape, pushing one record that knows each shape's flag before. The command
// is a step also where no flag changes (or there is no shape): the lock entries always leave one.
void LockShapes(PatternEditor& editor, const std::vector<Shape2D*>& shapes, bool lock)
{
    std::vector<bool> before;
    before.reserve(shapes.size());
    for (Shape2D* shape : shapes) {
        before.push_back(shape->m_IsLocked);
        shape->m_IsLocked = lock;
    }
    if (MainFrameBase* frame = editor.GetMainFrame()) {
        if (View2DBase* view = frame->GetView2D())
            view->Redraw();
        frame->RefreshObjectBrowserForSelection();
    }
    editor.PushBackUndoStack(std::make_unique<UnReShapeLockState>(&editor, shapes, std::move(before), lock));
}

} // namespace

void PatternEditor::SetPatternsLocked(bool lock)
{
    if (lock) {
        SetPatternTextureShown(false);
        // The outline-drawing modes would go on editing what is now locked.
        if (editMode == EditMode::CreatePattern || editMode == EditMode::CreateRectanglePattern ||
            editMode == EditMode::CreateCirclePattern)
            SetEditMode(EditMode::PatternEdit);
    } else {
        SetPatternTextureShown(true);
    }
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : patterns) {
        if (pattern != nullptr && !pattern->IsSpecialPattern())
            shapes.push_back(pattern);
    }
    LockShapes(*this, shapes, lock);
}

void PatternEditor::SetInternalShapesLocked(bool lock)
{
    if (lock && (editMode == EditMode::CreateDart || editMode == EditMode::CreateInnerPolygon ||
                 editMode == EditMode::CreateInnerRectangle || editMode == EditMode::CreateInnerCircle))
        SetEditMode(EditMode::PatternEdit);
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : patterns) {
        if (pattern == nullptr)
            continue;
        for (Shape2D* shape : pattern->InternalShapes) {
            if (shape != nullptr)
                shapes.push_back(shape);
        }
    }
    LockShapes(*this, shapes, lock);
}

} // namespace Velira
