// The comments of a sketch: adding and deleting them as undo steps, their stacking and the arrows
// that keep to their boxes.
#include "engine/editor/SketchEditor.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/core/math/GeometricQueries.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/UnReMultipleOperations.h"
#include "engine/undo/editing/UnReComments.h"

#include <algorithm>

namespace Velira {

namespace detail_sketchcomments {

// The limits reach slightly past 0 and 1, so a segment through a corner, where rounding may put
// the edge parameter just outside both adjoining edges, still counts as a crossing.
constexpr float kLow = -1e-5f;
constexpr float kHigh = 1.00001f;

// Where the segment from the centre to the tip leaves the box, when it does.
bool BorderCrossing(const Comment& comment, const vec2& tip, vec2& crossing)
{
    // Each corner is joined to the next and the modulo closes the loop: with four corners the last
    // edge runs from corner 3 to corner 0. A comment without corners has no crossing.
    const std::size_t corners = comment.m_Corners.size();
    for (std::size_t j = 0; j < corners; ++j) {
        const vec2& a = comment.m_Corners[j];
        const vec2& b = comment.m_Corners[(j + 1) % corners];
        float s = 0.f;
        float t = 0.f;
        // Both parameters are tested because the lines through the points can meet beyond the
        // segments. With the centre at (0, 0), the tip at (200, 0) and an edge at x = 50, s is
        // 0.25 and the crossing (50, 0).
        if (IntersectLines2D(comment.m_Center, tip, a, b, s, t) && s >= kLow && s <= kHigh && t >= kLow && t <= kHigh) {
            crossing = comment.m_Center + (tip - comment.m_Center) * s;
            return true;
        }
    }
    return false;
}

// Places the first two points of an arrow from its comment's box; the last point, the tip, is read
// but never moved. The box lies in sketch coordinates and the points in the arrow's own, so the
// tip is taken out through the global matrix and the results go back through its inverse.
void AttachArrow(Shape2D& arrow)
{
    Comment* comment = arrow.m_Comment;
    // With fewer than three points, index 1 would be the tip itself and the border point would
    // overwrite it.
    if (comment == nullptr || arrow.m_PointList.size() < 3)
        return;
    const Matrix3 toLocal = arrow.GetInverseGlobalMatrix();
    const vec2 tip = arrow.GetGlobalMatrix().TransformPoint(arrow.m_PointList.back()->position);
    arrow.m_PointList[0]->SetPosition(toLocal.TransformPoint(comment->m_Center), true);
    vec2 crossing;
    // A tip inside the box gives no crossing; the second point then stays where it was, and the
    // arrow is hidden below.
    if (BorderCrossing(*comment, tip, crossing))
        arrow.m_PointList[1]->SetPosition(toLocal.TransformPoint(crossing), true);
    arrow.m_IsShown2D = !comment->IsInBox(tip);
}

} // namespace detail_sketchcomments

using namespace detail_sketchcomments;

float SketchEditor::UnitsPerPixel() const
{
    const Camera& view = GetSketchCameraConst();
    // A half height of 1500 in a viewport 1000 pixels high gives 3 units per pixel. Before the
    // viewport has a height the result is 1, which avoids a division by zero.
    return view.viewportHeight > 0 ? view.halfHeight * 2.f / static_cast<float>(view.viewportHeight) : 1.f;
}

float SketchEditor::GetTopCommentZ() const
{
    float top = 0.f;
    for (const Comment* comment : m_Comments.comments)
        top = std::max(top, comment->m_Z);
    return top;
}

int SketchEditor::IndexOfComment(const Comment* comment) const
{
    const auto& list = m_Comments.comments;
    const auto found = std::find(list.begin(), list.end(), comment);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void SketchEditor::AdoptComment(Comment* comment)
{
    // The list owns its comments, so one handed over again must not be entered a second time.
    if (comment != nullptr && std::find(m_LoadedComments.comments.begin(), m_LoadedComments.comments.end(), comment) ==
                                  m_LoadedComments.comments.end())
        m_LoadedComments.comments.push_back(comment);
}

Comment* SketchEditor::AddComment(const QString& text, const vec2& anchor, double width, double height, float z,
                                  bool silent)
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->ShowPropertyPageFor(nullptr);
    // Only a negative z asks for stacking; 0 is kept as given. With comments at 0.1 and 0.4 the
    // new one gets 0.5, and the first in an empty list 0.1.
    if (z < 0.f)
        z = GetTopCommentZ() + 0.1f;
    // The undo record needs the list without the new comment, so the copy precedes the push.
    CommentList before = m_Comments;
    auto* comment = new Comment(text, anchor, width, height, z);
    comment->UpdateGeometry(UnitsPerPixel());
    m_CurrentComment = comment;
    m_Comments.comments.push_back(comment);
    // An addition that can be undone is its record's until the record goes; a silent one is the
    // sketch's at once.
    if (!silent)
        PushBackUndoStack(std::make_unique<UnReAddCommentList>(this, std::move(before), comment));
    else
        AdoptComment(comment);
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->AddCommentToView(comment);
    // A comment the user places gets its text at once; without the editor (no window) it keeps
    // the text it was given.
    const CommentTextEditor editText = Services::Get<CommentTextEditor>();
    if (!silent && editText != nullptr) {
        // The text is saved before the editor runs, since the undo record needs the one being
        // replaced.
        const QString textBefore = comment->m_Text;
        if (editText(comment)) {
            PushBackUndoStack(std::make_unique<UnReChangeTextComment>(comment, textBefore));
        } else {
            // The addition is already on the undo stack, so cancelling pushes a deletion after it
            // instead of withdrawing it.
            DeleteComment(comment);
            m_CurrentComment = nullptr;
            return nullptr;
        }
    }
    return comment;
}

void SketchEditor::DeleteComment(Comment* comment)
{
    // DeleteSelection works on whatever is selected, so everything else is deselected first and
    // only this comment's arrows are marked.
    Library::DeselectAll();
    for (Shape2D* shape : m_ShapeList)
        if (shape != nullptr && shape->m_IsCommentArrow && shape->m_Comment == comment)
            shape->Select();
    DeleteSelection();
    const auto found = std::find(m_Comments.comments.begin(), m_Comments.comments.end(), comment);
    if (found == m_Comments.comments.end())
        return;
    // Copying leaves the iterator valid, and the copy still lists the comment for undo. Erasing
    // takes out only the pointer; the comment itself is not destroyed here.
    CommentList before = m_Comments;
    m_Comments.comments.erase(found);
    if (m_CurrentComment == comment)
        m_CurrentComment = nullptr;
    PushBackUndoStack(std::make_unique<UnReDeleteCommentList>(std::move(before)));
}

void SketchEditor::RemoveComment(Comment* comment)
{
    // The lookup comes before any deselecting, so a comment outside the list leaves the selection
    // untouched as well.
    const auto found = std::find(m_Comments.comments.begin(), m_Comments.comments.end(), comment);
    if (found == m_Comments.comments.end())
        return;
    Library::DeselectAll();
    bool hasArrows = false;
    for (Shape2D* shape : m_ShapeList)
        if (shape != nullptr && shape->m_IsCommentArrow && shape->m_Comment == comment) {
            shape->Select();
            hasArrows = true;
        }
    // Only the arrows are taken: a page whose other shapes would merely be kept as they are gets no
    // part for them in the step.
    auto step = std::make_unique<UnReMultipleOperations>(this);
    // TakeSelection hands its record back unpushed, which lets the arrows join the same step as
    // the list change. DeleteComment uses DeleteSelection instead and so ends with separate steps.
    if (hasArrows)
        if (std::unique_ptr<UnReFunction> arrows = TakeSelection())
            step->Append(std::move(arrows));
    CommentList before = m_Comments;
    m_Comments.comments.erase(found);
    if (m_CurrentComment == comment)
        m_CurrentComment = nullptr;
    step->Append(std::make_unique<UnReDeleteCommentList>(std::move(before)));
    PushBackUndoStack(std::move(step));
}

void SketchEditor::UpdateCommentArrows()
{
    // Box sizes are in pixels, so their extent in sketch units changes with the window height. All
    // boxes are refreshed before the arrows, because AttachArrow reads their centres and corners.
    const float scale = UnitsPerPixel();
    for (Comment* comment : m_Comments.comments)
        comment->UpdateGeometry(scale);
    for (Shape2D* shape : m_ShapeList)
        if (shape != nullptr && shape->m_IsCommentArrow)
            AttachArrow(*shape);
    // The copies that follow a drag are separate shapes and need the same attachment, or their
    // first points would drift off the box.
    for (Shape2D* copy : m_DragCopies)
        if (copy != nullptr && copy->m_IsCommentArrow)
            AttachArrow(*copy);
    // The arrow being drawn leaves the balloon where it points to.
    if (m_DrawingCommentArrow && m_CurrentComment != nullptr && m_DrawnPoints.size() >= 2) {
        // The second drawn point is the one on the border. While the mouse is still inside the box
        // there is no crossing and it keeps its last place.
        vec2 crossing;
        if (BorderCrossing(*m_CurrentComment, m_CurrentPoint, crossing))
            m_DrawnPoints[1] = crossing;
    }
}

} // namespace Velira
