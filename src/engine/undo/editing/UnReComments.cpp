/*
 * Undo and redo for adding, deleting, moving, resizing and rewording sketch comments. The list
 * records and the text record are their own inverse: each call exchanges the kept state with the
 * live one, so undo and redo must alternate. The move and resize records subtract or add a stored
 * delta and then update the comment's geometry.
 */
#include "engine/undo/editing/UnReComments.h"

#include "engine/library/Library.h"
#include "engine/undo/Editor2D.h"
#include "engine/undo/ISketchShapeList.h"

namespace Velira {

namespace detail_unrecomments {

// Hides every sketch's balloons, then exchanges the editor's comment list with saved.
void ExchangeCommentList(Editor2D* editor, CommentList& saved)
{
    // A null editor, or one that is no ISketchShapeList, gives null here and nothing is exchanged.
    auto* sketch = dynamic_cast<ISketchShapeList*>(editor);
    if (sketch == nullptr)
        return;
    Library::HideSketchComments();
    sketch->GetCommentList().Swap(saved);
}

} // namespace detail_unrecomments

using namespace detail_unrecomments;

UnReAddCommentList::UnReAddCommentList(Editor2D* editor, CommentList savedComments, Comment* created)
    : m_SavedComments(std::move(savedComments)), m_CreatedComment(created),
      m_Editor(dynamic_cast<ISketchShapeList*>(editor))
{
    // The lists exchanged only refer to the comments: what the record frees is its own comment.
    m_SavedComments.owning = false;
}

// m_Done starts true and flips on each undo or redo. After one undo the created comment belongs to
// this record and is deleted; after an undo and a redo the editor adopts it.
UnReAddCommentList::~UnReAddCommentList()
{
    if (m_CreatedComment == nullptr)
        return;
    if (!m_Done)
        delete m_CreatedComment;
    else if (m_Editor != nullptr)
        m_Editor->AdoptComment(m_CreatedComment);
}

void UnReAddCommentList::Undo(Editor2D* editor)
{
    ExchangeCommentList(editor, m_SavedComments);
    m_Done = !m_Done;
}

void UnReDeleteCommentList::Undo(Editor2D* editor)
{
    ExchangeCommentList(editor, m_SavedComments);
}

void UnReChangePositionComment::Undo(Editor2D* /*editor*/)
{
    if (m_Comment == nullptr)
        return;
    // An anchor at (5, 2) reached by a move of (2, 0) goes back to (3, 2).
    m_Comment->m_Anchor = m_Comment->m_Anchor - m_Delta;
    m_Comment->UpdateGeometry(m_UnitsPerPixel);
}

void UnReChangePositionComment::Redo(Editor2D* /*editor*/)
{
    if (m_Comment == nullptr)
        return;
    m_Comment->m_Anchor = m_Comment->m_Anchor + m_Delta;
    m_Comment->UpdateGeometry(m_UnitsPerPixel);
}

void UnReChangeSizeComment::Undo(Editor2D* /*editor*/)
{
    if (m_Comment == nullptr)
        return;
    m_Comment->m_Width -= m_DeltaWidth;
    m_Comment->m_Height -= m_DeltaHeight;
    m_Comment->UpdateGeometry(m_UnitsPerPixel);
}

void UnReChangeSizeComment::Redo(Editor2D* /*editor*/)
{
    if (m_Comment == nullptr)
        return;
    m_Comment->m_Width += m_DeltaWidth;
    m_Comment->m_Height += m_DeltaHeight;
    m_Comment->UpdateGeometry(m_UnitsPerPixel);
}

void UnReChangeTextComment::Undo(Editor2D* /*editor*/)
{
    if (m_Comment == nullptr)
        return;
    std::swap(m_Comment->m_Text, m_Html);
}

} // namespace Velira
