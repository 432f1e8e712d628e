#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

class QFrame;
class QHBoxLayout;
class QToolButton;

namespace Velira {

// The caption strip of the program's frameless dialogs: a themed background, the centred title and
// a close button. Dragging the strip moves its dialog; with resizable, a press near the dialog's
// top-left or top-right corner resizes it instead.
class TitleBar : public QWidget
{
    Q_OBJECT
public:
    // parent: the dialog, also the target of close(). closeDirectly: the close button closes the
    // dialog; without it the button only emits XButtonClicked().
    TitleBar(QWidget* parent, const QString& title, bool closeDirectly, bool resizable);
    ~TitleBar() override;

    void SetTitle(const QString& text)
    {
        title = text;
        titleLabel->setText(text);
    }

    // The parts a dialog restyles: the close button, the frame that holds the title and the
    // label after the close button.
    QToolButton* CloseButton() const { return closeButton; }
    QFrame* TitleFrame() const { return frame; }
    QLabel* SpacerAfterCloseButton() const { return rightSpacer; }

signals:
    void XButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitUi();
    // Decides from a global mouse position which corner is near and sets the cursor; with the left
    // button down a press in a corner starts resizing and a press elsewhere ends it.
    void UpdateResizeCursor(const QPoint& globalPosition, bool leftButtonDown);

    QFrame* frame = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* leftSpacer = nullptr;
    QLabel* rightSpacer = nullptr;
    QToolButton* closeButton = nullptr;
    QHBoxLayout* outerLayout = nullptr;
    QHBoxLayout* frameLayout = nullptr;
    QWidget* dialog = nullptr;
    QString title;
    bool closeDirectly = true;
    bool resizable = true;
    QPoint pressPosition;
    QPoint pressPositionInParent;
    QRect parentGeometryAtPress;
    bool nearLeft = false;
    bool nearRight = false;
    bool nearTop = false;
    bool resizingCorner = false;
};

} // namespace Velira
