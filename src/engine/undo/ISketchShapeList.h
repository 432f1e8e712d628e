#pragma once

namespace Velira {

class Comment;
class CommentList;
class Shape2DList;

// What the sketch records reach of a sketch editor through the editor they are handed: its shape
// list and the deselection of those shapes. Only the sketch editor (above this module) has one; the
// records find it with a cast and leave any other editor alone.
class ISketchShapeList
{
public:
    virtual ~ISketchShapeList() = default;

    // The editor's shapes (pointers and owning flag), which the records exchange whole.
    virtual Shape2DList& GetShapeList() = 0;
    // Deselects every shape of the editor's list.
    virtual void DeselectShapes() = 0;
    // The editor's current comments (pointers and owning flag), which the comment records exchange.
    virtual CommentList& GetCommentList() = 0;
    // A comment whose addition record goes while the addition is in effect: the editor keeps it
    // from then on.
    virtual void AdoptComment(Comment* comment) = 0;
};

} // namespace Velira
