/*
 * Shows a slide show of picture pages that turns by timer, with page marks to click and two
 * buttons below. Pages are style sheet strings built once in the constructor, and ShowPage swaps
 * them on the frame. Both the timer and a click on a mark go through ShowPage, which also starts
 * the waiting time afresh. Either button ends in OnClickedButton, which stores the check box state
 * that ShowsAtStart reads and closes the window.
 */
#include "ui/dialogs/PreviewNoticeWindow.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ServiceAddress.h"
#include "ui/widgets/VLFrame.h"
#include "ui/widgets/WebSitePages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

void Ui_PreviewNoticeWindow::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("PreviewNoticeWindow"));
    window->setWindowModality(Qt::ApplicationModal);
    window->resize(802, 401);
    window->setMinimumSize(802, 401);
    window->setMaximumSize(820, 401);
    window->setMouseTracking(true);
    window->setWindowOpacity(1.0);
    gridLayout_2 = new QGridLayout(window);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    frame = new VLOutterFrame(window);
    // The picture takes 352 of the window's 401 pixels in height, which leaves 49 for the row with
    // the check box and buttons.
    frame->setFixedSize(802, 352);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout_2->addWidget(frame, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // -1 keeps the style's default margin on that side; only the bottom margin is set to 0.
    horizontalLayout->setContentsMargins(-1, -1, -1, 0);
    horizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    checkBox = new QCheckBox(window);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    horizontalLayout->addWidget(checkBox);
    buttonBox = new QDialogButtonBox(window);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Apply | QDialogButtonBox::Close);
    buttonBox->setCenterButtons(true);
    horizontalLayout->addWidget(buttonBox);
    horizontalLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    gridLayout_2->addLayout(horizontalLayout, 1, 0);
    // The picture keeps the top of the window: the page marks lie where the clicks are looked for.
    gridLayout_2->setRowStretch(1, 1);
    retranslateUi(window);
}

void Ui_PreviewNoticeWindow::retranslateUi(QWidget* window)
{
    window->setWindowTitle(QCoreApplication::translate("PreviewNoticeWindow", "NEW IN VD5"));
    checkBox->setText(QCoreApplication::translate("PreviewNoticeWindow", "Don't show again"));
}

namespace Velira {

namespace {

// The page marks under the picture: one band of 22 pixels per page, side by side.
constexpr int kBandLeft = 48;
// Page 0 covers x 48 to 69, page 1 covers 70 to 91, and page 6, the last, 180 to 201.
constexpr int kBandWidth = 22;
constexpr int kBandTop = 296;
// Both the top and the bottom row count as part of the band.
constexpr int kBandBottom = 318;

} // namespace

PreviewNoticeWindow::PreviewNoticeWindow(QWidget* /*parent*/) : QWidget(nullptr)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    // The buttons already exist here because setupUi created them as standard buttons of the
    // button box.
    GetCloseButton()->setIcon(
        QIcon(QStringLiteral(":VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")));
    // File names count from 01 while the list counts from 0: pages[0] holds picture 01 and
    // pages[6] picture 07.
    for (int page = 1; page <= kPageCount; ++page)
        pages << QStringLiteral("background-image: url(:/VeliraRuzivodi/Resources/Popup/pop_img_newfeatures_%1.png);")
                     .arg(page, 2, 10, QLatin1Char('0'));
    // The standard Apply button gets a new text and icon but stays registered as Apply, which is
    // how GetSeeMoreButton finds it.
    QAbstractButton* seeMore = GetSeeMoreButton();
    seeMore->setText(QCoreApplication::translate("QObject", "See More"));
    seeMore->setIcon(QIcon(QStringLiteral(":VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_skip_none.png")));
    currentPage = 0;
    // The page's picture takes the place of the frame's themed look.
    ui.frame->setStyleSheet(pages[0]);
    pageTimer = new QTimer(this);
    pageTimer->setInterval(kPageInterval);
    pageTimer->start();
    connect(pageTimer, &QTimer::timeout, this, &PreviewNoticeWindow::OnTimer);
    // One connection serves both buttons; the slot tells them apart by pointer.
    connect(ui.buttonBox, &QDialogButtonBox::clicked, this, &PreviewNoticeWindow::OnClickedButton);
}

QAbstractButton* PreviewNoticeWindow::GetSeeMoreButton() const
{
    return ui.buttonBox->button(QDialogButtonBox::Apply);
}

QAbstractButton* PreviewNoticeWindow::GetCloseButton() const
{
    return ui.buttonBox->button(QDialogButtonBox::Close);
}

// The page must lie within 0 to kPageCount - 1, as it indexes the list unchecked. Restarting the
// timer gives a page chosen by click its full interval, instead of what was left of the previous
// page's.
void PreviewNoticeWindow::ShowPage(int page)
{
    currentPage = page;
    ui.frame->setStyleSheet(pages[page]);
    pageTimer->start();
    update();
}

void PreviewNoticeWindow::OnTimer()
{
    // Wraps after the last page: from 5 it goes to 6, and from 6 back to 0.
    ShowPage(currentPage + 1 > kPageCount - 1 ? 0 : currentPage + 1);
}

void PreviewNoticeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // The position is in window coordinates. They match the picture's because the frame sits at
    // the top left with no margins around it.
    const QPoint at = event->position().toPoint();
    event->accept();
    if (at.y() >= kBandTop && at.y() <= kBandBottom) {
        for (int page = 0; page < kPageCount; ++page) {
            // A release at (100, 300) is in the band; page 2 starts at 48 + 22 * 2 = 92 and ends
            // at 113, so page 2 is shown.
            const int left = kBandLeft + kBandWidth * page;
            if (at.x() >= left && at.x() <= left + kBandWidth - 1) {
                ShowPage(page);
                return;
            }
        }
    }
    // A release beside the marks keeps the page but starts its interval again. A hit on a mark has
    // returned above, with the timer restarted by ShowPage.
    pageTimer->start();
}

void PreviewNoticeWindow::OnClickedButton(QAbstractButton* button)
{
    // See More does not return here: it opens the web page and then stores and closes just as
    // Close does.
    if (button == GetSeeMoreButton()) {
        // The notice page of the program's web site, over HTTPS whatever scheme the installation
        // wrote.
        OpenWebSitePage(this, GetWebSitePageUrl(QString(), QStringLiteral("/notice")));
    }
    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kStore));
    store.setValue(QStringLiteral("show"), !ui.checkBox->isChecked());
    close();
}

bool PreviewNoticeWindow::ShowsAtStart()
{
    // Must name the same store and key as OnClickedButton writes; a missing value counts as true,
    // so a first start shows the window.
    const QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kStore));
    return store.value(QStringLiteral("show"), true).toBool();
}

} // namespace Velira
