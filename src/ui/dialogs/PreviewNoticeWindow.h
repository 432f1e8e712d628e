#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QSpacerItem;
class QTimer;
class VLOutterFrame;

// The form of the new-features window: the page frame above a row with "Don't show again" and the
// "See More" and Close buttons. Texts are translated in the context "PreviewNoticeWindow".
class Ui_PreviewNoticeWindow
{
public:
    QGridLayout* gridLayout_2 = nullptr;
    VLOutterFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* checkBox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QWidget* window);
    void retranslateUi(QWidget* window);
};

namespace Ui {
class PreviewNoticeWindow : public Ui_PreviewNoticeWindow
{};
} // namespace Ui

namespace Velira {

// What is new in this version, as a slide show of seven pages that turns every 5 seconds; a click
// on one of the page marks under the picture shows that page. Either button stores whether the
// window comes back at the next start ("show" of the "New VD Notice_ver_2.3" store) and closes it;
// closing it through its title bar stores nothing.
class PreviewNoticeWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 7;
    static constexpr int kPageInterval = 5000;
    // The settings store that keeps whether the window comes back.
    static constexpr const char* kStore = "New VD Notice_ver_2.3";

    // Whether the start shows the window: yes unless its store says otherwise.
    static bool ShowsAtStart();

    // The parent is not taken: the window is a top-level one of its own.
    explicit PreviewNoticeWindow(QWidget* parent = nullptr);

    int GetCurrentPage() const { return currentPage; }
    QTimer* GetPageTimer() const { return pageTimer; }
    QAbstractButton* GetSeeMoreButton() const;
    QAbstractButton* GetCloseButton() const;

    Ui::PreviewNoticeWindow ui;

public slots:
    void OnTimer();
    void OnClickedButton(QAbstractButton* button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPage(int page);

    QTimer* pageTimer = nullptr;
    int currentPage = 0;
    QStringList pages;
};

} // namespace Velira
