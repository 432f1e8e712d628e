#pragma once

#include "engine/core/VLProgressManager.h"
#include "ui/widgets/NoticeProgressWidget.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;

// The small frameless window of a running progress: a text with its percentage over a bar that
// fills from left to right. It can be dragged with the left button.
class VLProgressBar : public QWidget
{
    Q_OBJECT
public:
    // Centred over parent shifted by origin (the screen position of the parent's frame), or on
    // origin itself without a parent.
    VLProgressBar(QWidget* parent, const QPoint& origin);
    ~VLProgressBar() override;

    // Shows "text... N%" (or "N%" alone) and fills the bar to the percentage.
    void SetProgress(const QString& text, int percentage);
    void SetProgress(int percentage);

    QString GetText() const;
    // Where the fill's right end cap starts and how wide its stretched middle is (pixels).
    int GetRightCapX() const { return rightCapX; }
    int GetMiddleWidth() const { return middleWidth; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetFill(int percentage);

    std::unique_ptr<QPixmap> background;
    QPixmap leftCap;
    QPixmap middle;
    QPixmap rightCap;
    QLabel* label = nullptr;
    int leftCapX = 14;
    int middleX = 0;
    int rightCapX = 0;
    int fillY = 41;
    int middleWidth = 0;
    int middleHeight = 0;
    QPoint pressPosition;
    QRect geometryAtPress;
};

namespace Velira {

// The user interface's side of the progress reporting: the bar centred over the main window, the
// focus search and the event loop. The ui wiring makes one with the main window and puts it in the
// service slot; it takes itself out when it goes.
class VLProgressDisplay : public QObject, public IProgressDisplay
{
    Q_OBJECT
public:
    explicit VLProgressDisplay(QWidget* parentWidget);
    ~VLProgressDisplay() override;

    void RememberFocus() override;
    void RestoreFocus() override;
    // In the progress manager's notice mode the bar is the notice popup (NoticeProgressWidget).
    void ShowBar() override;
    bool HasBar() const override { return bar != nullptr || notice != nullptr; }
    void SetBarProgress(const QString& text, int percentage) override;
    void SetBarProgress(int percentage) override;
    void RemoveBar() override;
    void ForgetFocus() override { focusWidget = nullptr; }
    void ProcessEvents() override;

    // The first descendant of the parent widget (depth first, in child order) that has the focus.
    QWidget* FindFocusedWidget() const;
    VLProgressBar* GetBar() const { return bar; }
    // The notice popup while its progress runs; null otherwise.
    NoticeProgressWidget* GetNotice() const { return notice; }

    // The screen position of the main window frame's top-left corner; start-up and the frame write
    // it, and the bar is centred relative to it.
    QPoint origin;

private:
    QWidget* parentWidget = nullptr;
    VLProgressBar* bar = nullptr;
    QPointer<NoticeProgressWidget> notice;
    QPointer<QWidget> focusWidget;
};

} // namespace Velira
