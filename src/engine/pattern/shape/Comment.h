#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <vector>

namespace Velira {

// A comment of a sketch as the sketch keeps it: a rich-text note whose balloon floats over the
// 3D window with its top-left corner at an anchor of the sketch, stacked by z. The balloon
// widget that shows and edits it belongs to the 3D window; this record is what the sketch, its
// arrows, its undo steps and the garment file work with.
//
// Sizes are pixels of the window; the box is in sketch coordinates, from the anchor and the
// size at the sketch's scale (sketch units per pixel), and is computed again by UpdateGeometry.
class Comment
{
public:
    Comment(const QString& text, const vec2& anchor, double width, double height, float z)
        : m_Text(text), m_Anchor(anchor), m_Z(z), m_Width(width), m_Height(height)
    {}
    // The balloon goes with its comment (unless its window took it along already).
    ~Comment() { delete m_Balloon.data(); }
    Comment(const Comment&) = delete;
    Comment& operator=(const Comment&) = delete;

    // The four corners in order around the box (top-left, top-right, bottom-right, bottom-left),
    // the box's sides and its centre, at unitsPerPixel sketch units per window pixel.
    void UpdateGeometry(float unitsPerPixel);
    // The point lies in the box, its sides included.
    bool IsInBox(const vec2& point) const;

    QString m_Text;
    vec2 m_Anchor;
    float m_Z = 0.f;
    double m_Width = 0.;
    double m_Height = 0.;
    // Shown with its sketch while that is the current one.
    bool m_Visible = false;
    std::vector<vec2> m_Corners;
    vec2 m_Center;
    float m_Left = 0.f;
    float m_Right = 0.f;
    float m_Bottom = 0.f;
    float m_Top = 0.f;
    // The balloon that shows the comment in the 3D window, once the window made one. The comment
    // owns it; the balloon writes back where the user moves or resizes it and the text typed.
    QPointer<QObject> m_Balloon;
};

// The comments of a sketch in creation order. An owning list deletes them with itself; copies
// share the pointers and the owning flag, so a copy of an owning list is made only to be swapped.
class CommentList
{
public:
    CommentList() = default;
    explicit CommentList(bool owningComments) : owning(owningComments) {}
    CommentList(const CommentList&) = default;
    CommentList& operator=(const CommentList&) = default;
    ~CommentList()
    {
        if (owning)
            for (Comment* comment : comments)
                delete comment;
    }
    void Swap(CommentList& other)
    {
        comments.swap(other.comments);
        std::swap(owning, other.owning);
    }

    std::vector<Comment*> comments;
    bool owning = false;
};

} // namespace Velira
