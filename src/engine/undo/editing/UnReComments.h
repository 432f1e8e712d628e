#pragma once

#include "engine/core/math/Vector.h"
#include "engine/pattern/shape/Comment.h"
#include "engine/undo/UnReFunction.h"

#include <QtCore/QString>

namespace Velira {

class ISketchShapeList;

// The undo steps of a sketch's comments. None needs the 3D side. The list records exchange the
// sketch editor's comment list with the one they keep, after hiding the balloons of every sketch;
// the change records put a comment's place, size or text back, and never delete their comment.

// A comment was added. While the addition is undone the record owns the comment and deletes it
// with itself; a record that goes while the addition is in effect leaves the comment to its
// editor.
class UnReAddCommentList : public UnReFunction
{
public:
    UnReAddCommentList(Editor2D* editor, CommentList savedComments, Comment* created);
    ~UnReAddCommentList() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    CommentList m_SavedComments;
    Comment* m_CreatedComment = nullptr;
    bool m_Done = true;

private:
    ISketchShapeList* m_Editor = nullptr;
};

// A comment was taken out of the list (it stays where its owner keeps it).
class UnReDeleteCommentList : public UnReFunction
{
public:
    explicit UnReDeleteCommentList(CommentList savedComments) : m_SavedComments(std::move(savedComments)) {}
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    CommentList m_SavedComments;
};

// The balloon moved by delta (sketch units) or was resized by delta (pixels); undo subtracts,
// redo adds, and the box follows at the scale given.
class UnReChangePositionComment : public UnReFunction
{
public:
    UnReChangePositionComment(Comment* comment, const vec2& delta, float unitsPerPixel)
        : m_Comment(comment), m_Delta(delta), m_UnitsPerPixel(unitsPerPixel)
    {}
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    Comment* m_Comment = nullptr;
    vec2 m_Delta;
    float m_UnitsPerPixel = 1.f;
};

class UnReChangeSizeComment : public UnReFunction
{
public:
    UnReChangeSizeComment(Comment* comment, double deltaWidth, double deltaHeight, float unitsPerPixel)
        : m_Comment(comment), m_DeltaWidth(deltaWidth), m_DeltaHeight(deltaHeight), m_UnitsPerPixel(unitsPerPixel)
    {}
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    Comment* m_Comment = nullptr;
    double m_DeltaWidth = 0.;
    double m_DeltaHeight = 0.;
    float m_UnitsPerPixel = 1.f;
};

// The text of the other state: at construction the text before the edit. Undo and redo exchange it
// with the comment's.
class UnReChangeTextComment : public UnReFunction
{
public:
    UnReChangeTextComment(Comment* comment, const QString& html) : m_Comment(comment), m_Html(html) {}
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override { Undo(editor); }

    Comment* m_Comment = nullptr;
    QString m_Html;
};

} // namespace Velira
