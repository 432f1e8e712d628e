#pragma once

#include <QtWidgets/QWidget>

class QCheckBox;
class QFrame;

namespace Velira {

// The preview notice laid over the main window at start: a notice panel near the window's top-right
// corner with "Don't show again", on a translucent overlay of the whole window where the program's
// pictures are installed. A click anywhere on it but on the check box dismisses it and stores
// whether it comes back ("show" of the "Beta Preview Notice" store).
class PreviewNoticeFeedback : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNoticeWidth = 446;
    static constexpr int kNoticeHeight = 299;

    // The parent is not taken: the overlay is a window of its own over area (screen coordinates).
    PreviewNoticeFeedback(QWidget* parent, const QRect& area);

    QCheckBox* GetCheckBox() const { return checkBox; }
    QFrame* GetNoticeFrame() const { return noticeFrame; }

protected:
    // Takes the press, so that the release anywhere on the overlay comes here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFrame* backFrame = nullptr;
    QFrame* noticeFrame = nullptr;
    QCheckBox* checkBox = nullptr;
    bool pictures = false; // the program's notice pictures are installed
};

} // namespace Velira
