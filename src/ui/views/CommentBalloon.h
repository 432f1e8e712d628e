#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtWidgets/QGraphicsProxyWidget>

class QGraphicsScene;

namespace Velira {

class Comment;
class DialogComment;
class SketchEditor;

// The balloon of one comment of a sketch: an item of the 3D window's scene that embeds the
// comment's DialogComment at the comment's anchor. It follows the comment (anchor, size, text and
// whether it is shown) whenever the window draws, and writes back what the user does to it: a
// move by the title bar, a resize by the size grip, a new text. Each such change is one undo
// step of the sketch. Touching a balloon brings it to the front; its arrow label starts an arrow
// from its centre. The comment owns its balloon.
class CommentBalloon : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    // Puts a new balloon for the comment into the scene; the comment owns it from then on.
    static CommentBalloon* Place(SketchEditor* editor, Comment* comment, QGraphicsScene* scene);
    // The balloon of a comment, or null.
    static CommentBalloon* Of(const Comment* comment);
    // Runs the text editor over the comment's balloon; true when accepted (the comment holds the
    // new text). What the CommentTextEditor slot holds.
    static bool EditText(Comment* comment);

    DialogComment* Dialog() const { return dialog; }
    Comment* GetComment() const { return comment; }

    // Follows the comment: shown with its sketch, placed at its anchor, sized and worded as it is.
    void Sync();
    // The title-bar tint and, in the comment and selection tools, the title bar, the close button,
    // the arrow and size-grip labels and the size grip, shown while the mouse is over the balloon.
    void ShowEditChrome();
    void ShowNormalChrome();
    // The title bar's sheet, and the bar, close button, arrow label and size grip shown or hidden
    // while a comment tool is on.
    void SetChrome(const QString& barSheet, bool shown);

    // The window position (y down) of a sketch point, and back.
    QPointF SketchToItem(float x, float y) const;

protected:
    void moveEvent(QGraphicsSceneMoveEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    CommentBalloon(SketchEditor* editor, Comment* comment);
    // The sketch is the current one: only then does the balloon react.
    bool IsCurrent() const;
    // Where the user left the box: anchor, size and centre, and the arrows' visibility.
    void WriteBack();
    // The press in the text area outside the scroll bar: the text editor runs for this balloon.
    bool InTextArea(const QPointF& scenePoint) const;
    bool OnArrowLabel(const QPointF& scenePoint) const;

    SketchEditor* editor = nullptr; // not owned
    Comment* comment = nullptr;     // the owner
    DialogComment* dialog = nullptr;
    bool pressed = false;
    // Set while Sync moves or resizes the item, so that the change is not taken as the user's.
    bool syncing = false;
    // The hover chrome is on: set by the pointer's coming, cleared by its leaving or by the balloon
    // coming back after it was hidden or closed, which no leaving follows.
    bool editChrome = false;
    QPointF pressScreen;
    QPointF pressItem;
    QSizeF pressSize{-1., -1.};
};

} // namespace Velira
