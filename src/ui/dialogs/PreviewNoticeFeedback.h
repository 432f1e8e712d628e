#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

class QCheckBox;
class QFrame;

// The form of the preview notice: a back frame over the whole overlay, the notice frame inside it
// and "Don't show again" on the notice. Texts are translated in the context "PreviewNoticeFeedback".
class Ui_PreviewNoticeFeedback
{
public:
    QFrame* backFrame = nullptr;
    QFrame* noticeFrame = nullptr;
    QCheckBox* checkBox = nullptr;

    void setupUi(QWidget* overlay);
    void retranslateUi(QWidget* overlay);
};

namespace Ui {
class PreviewNoticeFeedback : public Ui_PreviewNoticeFeedback
{};
} // namespace Ui

namespace Velira {

// The preview notice laid over the main window at start: a translucent overlay of the whole window
// that dims it, with the notice 20 pixels from its right edge and 40 from its top. A click anywhere
// on it but on the check box dismisses it and stores whether it comes back ("show" of the "Beta
// Preview Notice" store).
class PreviewNoticeFeedback : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNoticeWidth = 446;
    static constexpr int kNoticeHeight = 299;
    // The settings store that keeps whether the notice comes back.
    static constexpr const char* kStore = "Beta Preview Notice";

    // Whether the start shows the notice: yes unless its store says otherwise.
    static bool ShowsAtStart();

    // The parent is not taken: the overlay is a window of its own over area (screen coordinates).
    PreviewNoticeFeedback(QWidget* parent, const QRect& area);

    QCheckBox* GetCheckBox() const { return ui.checkBox; }
    QFrame* GetNoticeFrame() const { return ui.noticeFrame; }
    QPoint GetNoticePosition() const { return noticePosition; }

    Ui::PreviewNoticeFeedback ui;

protected:
    // Takes the press, so that the release anywhere on the overlay comes here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint noticePosition;
};

} // namespace Velira
