#pragma once

#include <QtWidgets/QLabel>

namespace Velira {

// A short message that follows the mouse cursor, 20 pixels right of and 2 pixels below it.
class CursorMsgLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CursorMsgLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CursorMsgLabel() override;

    // Makes the label a frameless tool window that stays on top, with a see-through background and
    // small black text.
    void SetupLabel();
    // An empty text stops following and hides the label; any other text is shown and followed.
    void SetMessage(const QString& text);

    // The follow timer (15 ms); 0 while none runs. Callers may stop or restart it themselves.
    int followTimerId = 0;

protected:
    void timerEvent(QTimerEvent* event) override;
};

} // namespace Velira
