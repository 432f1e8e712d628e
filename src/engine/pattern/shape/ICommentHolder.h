#pragma once

namespace Velira {

class Comment;

// The 2D editor that holds comment balloons: shapes it holds directly store their comment as its
// position in the editor's comment list. The editor implements it.
class ICommentHolder
{
public:
    virtual ~ICommentHolder() = default;

    // The comment's position in the list, or -1 when the list does not hold it.
    virtual int IndexOfComment(const Comment* comment) const = 0;
};

} // namespace Velira
