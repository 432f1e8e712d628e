#include "ui/views/CommentBalloon.h"

#include "engine/core/CurrentInputState.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Comment.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/scene/camera/Camera.h"
#include "engine/undo/editing/UnReComments.h"
#include "engine/view/View3DBase.h"
#include "ui/widgets/DialogComment.h"
#include "ui/widgets/DialogEditComment.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneMoveEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace Velira {

namespace detail_commentballoon {

constexpr int kArrowTool = 24;
constexpr int kCommentTool = 26;
constexpr int kSelectTool = 27;

int ButtonBits(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= CurrentInputState::LeftButton;
    if (buttons & Qt::RightButton)
        bits |= CurrentInputState::RightButton;
    if (buttons & Qt::MiddleButton)
        bits |= CurrentInputState::MiddleButton;
    return bits;
}

View3DBase* View3D()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

// The window point, kept inside the window, in sketch coordinates.
vec2 ClampedSketchPoint(SketchEditor& editor, const View3DBase& view, const QPointF& scenePoint)
{
    const int x = std::clamp(static_cast<int>(scenePoint.x()), 0, view.viewportWidth);
    const int up = std::clamp(static_cast<int>(view.viewportHeight - scenePoint.y()), 0, view.viewportHeight);
    return editor.WindowToSketch(static_cast<float>(x), static_cast<float>(view.viewportHeight - up));
}

// The exact sketch point of a window point (y down), without the whole-pixel rounding of the mouse.
vec2 ItemToSketch(const Camera& view, const QPointF& point)
{
    const double w = view.viewportWidth;
    const double h = view.viewportHeight;
    const double nx = (point.x() - (view.viewportX + w * 0.5)) / (w * 0.5);
    const double ny = (h - point.y() - (view.viewportY + h * 0.5)) / (h * 0.5);
    return vec2(static_cast<float>(nx * view.halfWidth), static_cast<float>(ny * view.halfHeight));
}

// An arrow shows only while its tip lies outside its balloon's box.
void UpdateArrowVisibility(SketchEditor& editor, const Comment& comment)
{
    for (Shape2D* shape : editor.m_ShapeList) {
        if (shape == nullptr || !shape->m_IsCommentArrow || shape->m_Comment != &comment || shape->m_PointList.empty())
            continue;
        const vec2 tip = shape->GetGlobalMatrix().TransformPoint(shape->m_PointList.back()->position);
        shape->m_IsShown2D = !comment.IsInBox(tip);
    }
}

} // namespace detail_commentballoon

using namespace detail_commentballoon;

CommentBalloon::CommentBalloon(SketchEditor* sketch, Comment* record) : editor(sketch), comment(record)
{
    setOpacity(1.);
    setZValue(record->m_Z);
    dialog = new DialogComment(nullptr, record->m_Text, record);
    const int width = static_cast<int>(record->m_Width);
    const int height = static_cast<int>(record->m_Height);
    dialog->resize(width, height);
    resize(width, height);
    setWidget(dialog);
    // The box stays where its balloon puts it: a dialog shown for the first time would otherwise
    // centre itself on the screen and take its balloon along.
    dialog->setAttribute(Qt::WA_Moved, true);
    setAcceptHoverEvents(true);
    hide();
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

CommentBalloon* CommentBalloon::Place(SketchEditor* sketch, Comment* record, QGraphicsScene* scene)
{
    if (sketch == nullptr || record == nullptr)
        return nullptr;
    if (CommentBalloon* existing = Of(record))
        return existing;
    auto* balloon = new CommentBalloon(sketch, record);
    record->m_Balloon = balloon;
    if (scene != nullptr)
        scene->addItem(balloon);
    balloon->Sync();
    // A balloon rests without its bar, buttons and grip until the mouse comes onto it, one read
    // from a file as one just placed.
    balloon->ShowNormalChrome();
    return balloon;
}

CommentBalloon* CommentBalloon::Of(const Comment* record)
{
    return record != nullptr ? qobject_cast<CommentBalloon*>(record->m_Balloon.data()) : nullptr;
}

bool CommentBalloon::EditText(Comment* record)
{
    CommentBalloon* balloon = Of(record);
    // Without a window the comment keeps the text it was given.
    if (balloon == nullptr)
        return true;
    balloon->Sync();
    DialogEditComment edit(nullptr, balloon->dialog->textBrowser);
    const bool accepted = edit.exec() == QDialog::Accepted;
    balloon->ShowNormalChrome();
    return accepted;
}

QPointF CommentBalloon::SketchToItem(float x, float y) const
{
    const Camera& view = editor->GetSketchCameraConst();
    const double w = view.viewportWidth;
    const double h = view.viewportHeight;
    const double sx = x / view.halfWidth * w * 0.5 + view.viewportX + w * 0.5;
    const double sy = y / view.halfHeight * h * 0.5 + view.viewportY + h * 0.5;
    return QPointF(sx, h - sy);
}

void CommentBalloon::Sync()
{
    syncing = true;
    setZValue(comment->m_Z);
    if (comment->m_Visible) {
        // A balloon hidden under the pointer (closed by its button, or gone with an undo) never
        // heard the pointer leave: it comes back resting.
        if (editChrome && (!dialog->isVisible() || !isVisible()))
            ShowNormalChrome();
        if (!dialog->isVisible())
            dialog->show();
        dialog->textBrowser->show();
        show();
    } else {
        hide();
    }
    if (!pressed) {
        const QSizeF wanted(static_cast<int>(comment->m_Width), static_cast<int>(comment->m_Height));
        if (size() != wanted)
            resize(wanted);
        // On whole pixels, as the box inside lies: its size grip and title bar then move the
        // balloon only when the user does.
        const QPointF at = SketchToItem(comment->m_Anchor.x, comment->m_Anchor.y);
        setPos(std::round(at.x()), std::round(at.y()));
    }
    if (dialog->StoredText() != comment->m_Text)
        dialog->SetText(comment->m_Text);
    syncing = false;
}

bool CommentBalloon::IsCurrent() const
{
    return editor != nullptr && dynamic_cast<SketchEditor*>(Library::GetCurrent2DEditor()) == editor;
}

void CommentBalloon::ShowEditChrome()
{
    SetChrome(QStringLiteral("QWidget {icon-size: 9px; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                             "stop:0 rgb(165,165,165), stop:1 rgb(165,165,165)); border: none;}"),
              true);
}

void CommentBalloon::ShowNormalChrome()
{
    SetChrome(QStringLiteral("QWidget {background: transparent}"), false);
}

void CommentBalloon::SetChrome(const QString& barSheet, bool shown)
{
    editChrome = shown;
    // The bar's frame paints the bar: it takes the tint too.
    dialog->titleBar->setStyleSheet(barSheet);
    dialog->titleBar->TitleFrame()->setStyleSheet(barSheet);
    if (editor->editMode != kCommentTool && editor->editMode != kSelectTool)
        return;
    dialog->titleBar->setVisible(shown);
    dialog->titleBar->CloseButton()->setVisible(shown);
    dialog->commentArrow->setVisible(shown);
    dialog->sizeGrip->setVisible(shown);
    dialog->setSizeGripEnabled(shown);
}

void CommentBalloon::WriteBack()
{
    comment->m_Anchor = ItemToSketch(editor->GetSketchCameraConst(), pos());
    comment->m_Width = size().width();
    comment->m_Height = size().height();
    comment->UpdateGeometry(editor->UnitsPerPixel());
    UpdateArrowVisibility(*editor, *comment);
}

void CommentBalloon::moveEvent(QGraphicsSceneMoveEvent* event)
{
    QGraphicsProxyWidget::moveEvent(event);
    event->accept();
    // Where the user takes the balloon is where it stays on the sketch, also when the sketch's
    // view changes. Moves the box makes of its own (a dialog placing itself when first shown)
    // are not the user's: the next drawing puts the balloon back on its anchor.
    if (!syncing && pressed && editor != nullptr) {
        comment->m_Anchor = ItemToSketch(editor->GetSketchCameraConst(), pos());
        comment->UpdateGeometry(editor->UnitsPerPixel());
    }
}

void CommentBalloon::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (!IsCurrent())
        return;
    QGraphicsProxyWidget::hoverEnterEvent(event);
    ShowEditChrome();
    event->accept();
}

void CommentBalloon::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (!IsCurrent())
        return;
    QGraphicsProxyWidget::hoverLeaveEvent(event);
    ShowNormalChrome();
    event->accept();
}

void CommentBalloon::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels the window's tools, an arrow being drawn from the balloon among them; the
    // balloon's dialog would take it as its own rejection and hide the balloon instead.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->CancelCurrentTools();
        return;
    }
    QGraphicsProxyWidget::keyPressEvent(event);
    event->accept();
}

void CommentBalloon::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!IsCurrent()) {
        event->ignore();
        return;
    }
    QGraphicsProxyWidget::wheelEvent(event);
    event->accept();
}

bool CommentBalloon::InTextArea(const QPointF& p) const
{
    const QRect text = dialog->textBrowser->geometry();
    const QScrollBar* bar = dialog->textBrowser->verticalScrollBar();
    const double scrollBar = bar != nullptr && bar->isVisible() ? bar->width() : 0.;
    const QPointF origin = pos();
    return origin.x() + text.left() < p.x() && p.x() < origin.x() + text.right() - scrollBar &&
           origin.y() + text.top() < p.y() && p.y() < origin.y() + text.bottom();
}

bool CommentBalloon::OnArrowLabel(const QPointF& p) const
{
    const QRectF label = QRectF(dialog->commentArrow->geometry()).translated(pos());
    return dialog->commentArrow->isVisible() && label.left() < p.x() && p.x() < label.right() && label.top() < p.y() &&
           p.y() < label.bottom();
}

void CommentBalloon::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!IsCurrent()) {
        event->ignore();
        return;
    }
    QGraphicsProxyWidget::mousePressEvent(event);
    event->accept();
    CurrentInputState& input = CurrentInputState::Get();
    input.modifiers = 0;
    input.buttons = ButtonBits(event->buttons());
    editor->m_CurrentComment = comment;

    if (editor->editMode == kCommentTool || editor->editMode == kSelectTool) {
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->ShowPropertyPageFor(nullptr);
        const QPointF p = event->scenePos();
        if (InTextArea(p)) {
            // The text before the edit is what the sketch keeps, so that undo gives back what is saved.
            const QString before = comment->m_Text;
            DialogEditComment edit(nullptr, dialog->textBrowser);
            if (edit.exec() == QDialog::Accepted)
                editor->PushBackUndoStack(std::make_unique<UnReChangeTextComment>(comment, before));
            ShowNormalChrome();
        } else if (OnArrowLabel(p)) {
            editor->m_PreviousEditMode = editor->editMode;
            Library::SetEditMode(kArrowTool);
            editor->ResetInteraction();
            editor->m_DrawingCommentArrow = true;
            int cursor = 15;
            editor->MousePress(
                comment->m_Center, cursor, false,
                vec2(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y())));
        }
    }

    // Touched, the balloon comes to the front.
    const float top = editor->GetTopCommentZ();
    if (comment->m_Z != top) {
        comment->m_Z = top + 0.1f;
        setZValue(comment->m_Z);
    }
    pressed = true;
    pressScreen = event->screenPos();
    pressItem = pos();
    pressSize = size();
}

void CommentBalloon::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsProxyWidget::mouseMoveEvent(event);
    if (editor == nullptr || !IsCurrent())
        return;
    if (editor->m_DrawingCommentArrow || editor->editMode == kArrowTool) {
        View3DBase* view = View3D();
        if (view == nullptr) {
            ShowMessage(tr("3D Window does not exist"));
            return;
        }
        const vec2 point = ClampedSketchPoint(*editor, *view, event->scenePos());
        const vec2 last = ItemToSketch(editor->GetSketchCameraConst(), event->lastScenePos());
        int cursor = 15;
        const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
        if (editor->MouseMove(screen, point, point - last, CurrentInputState::Get().buttons != 0, cursor))
            view->Redraw(false);
    }
    WriteBack();
}

void CommentBalloon::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsProxyWidget::mouseReleaseEvent(event);
    if (editor == nullptr || !IsCurrent())
        return;
    // The sketch takes the release that ends an arrow as a plain press of the released button;
    // once handled the button is up again, for the window's later moves too.
    CurrentInputState& input = CurrentInputState::Get();
    const int released = ButtonBits(event->button());
    input.modifiers = 0;
    input.buttons = released;
    const auto buttonUp = qScopeGuard([&input, released] { input.buttons &= ~released; });
    if (!pressed)
        return;
    pressed = false;
    if (editor->m_DrawingCommentArrow) {
        View3DBase* view = View3D();
        if (view == nullptr) {
            ShowMessage(tr("3D Window does not exist"));
            return;
        }
        const QPointF moved = event->screenPos() - pressScreen;
        if (std::hypot(moved.x(), moved.y()) > 10.) {
            int cursor = 15;
            const vec2 screen(static_cast<float>(event->screenPos().x()), static_cast<float>(event->screenPos().y()));
            editor->MousePress(ClampedSketchPoint(*editor, *view, event->scenePos()), cursor, false, screen);
            ShowNormalChrome();
        } else {
            Library::SetEditMode(editor->m_PreviousEditMode);
            editor->ResetInteraction();
        }
        view->Redraw(false);
    } else {
        const vec2 anchorAtPress = ItemToSketch(editor->GetSketchCameraConst(), pressItem);
        const QPointF now = pos();
        const float scale = editor->UnitsPerPixel();
        WriteBack();
        if (std::abs(now.x() - pressItem.x()) > 1e-12 || std::abs(now.y() - pressItem.y()) > 1e-12) {
            editor->PushBackUndoStack(
                std::make_unique<UnReChangePositionComment>(comment, comment->m_Anchor - anchorAtPress, scale));
        } else if (!qFuzzyCompare(size().width(), pressSize.width()) ||
                   !qFuzzyCompare(size().height(), pressSize.height())) {
            editor->PushBackUndoStack(std::make_unique<UnReChangeSizeComment>(
                comment, size().width() - pressSize.width(), size().height() - pressSize.height(), scale));
        }
    }
    WriteBack();
}

} // namespace Velira
