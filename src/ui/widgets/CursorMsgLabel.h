#pragma once

#include <QtWidgets/QLabel>

namespace Velira {

// A short message that follows the mouse pointer, its top-left corner 20 pixels right of and 2 pixels
// below it, in a frameless tool window that stays on top. Its background is see-through where the
// screen is composited and light yellow where it is not.
class CursorMsgLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CursorMsgLabel(QWidget* parent = nullptr);
    ~CursorMsgLabel() override;

    // Makes the label a frameless tool window that stays on top, with a see-through background and
    // small black text; no follow timer.
    void Init();
    // An empty text stops following and hides the label; any other text is shown and followed by a
    // new 15 ms timer in place of the running one.
    void SetMessage(const QString& text);

    // The follow timer; 0 while none runs.
    int followTimerId = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The screen shows no see-through windows: the label paints a background of its own.
    bool opaqueBackdrop = false;
};

} // namespace Velira
