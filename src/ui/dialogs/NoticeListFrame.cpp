/*
 * Builds the notice panel from a list of variant maps and opens notice pages in the desktop's
 * browser. The panel's constructor reads the list once, making one line widget per element and
 * keeping a single address for the More button. Presses on a line and on More both go through
 * OpenNoticeUrl, so one check decides which addresses leave the program. Closing runs the other
 * way, from the panel to its host, with deletion put off until control is back in the event loop.
 */
#include "ui/dialogs/NoticeListFrame.h"

#include "engine/core/util/ServiceAddress.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/NoticeProgressWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace {

// The visible line is the theme's picture repeated horizontally as the background; the style sheet
// turns the border off so that no frame is drawn over it.
QFrame* SeparatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("background-image: url(%1); background-repeat: repeat-x; border: none;")
                            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
    return line;
}

// Passing the owner to the constructor installs the layout on it, so widgets added later become
// the owner's children. The owner must not have a layout yet.
QVBoxLayout* TopLeftColumn(QWidget* owner, const char* name)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return layout;
}

} // namespace

// Created without a parent; the layout it is added to gives it one. The arguments are stored in
// the members first, and the labels below are filled from those members. The category is stored
// but not displayed.
NoticeListWidgetItem::NoticeListWidgetItem(const QString& category_, const QString& title_, const QString& date_,
                                           const QString& url_)
    : QWidget(nullptr), category(category_), title(title_), date(date_), url(url_)
{
    InitDialogResources();
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    QVBoxLayout* column = TopLeftColumn(this, "itemFrameLayout");
    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("itemFrame"));
    row->setFixedHeight(25);
    // The id selector limits the first rule to this row, while the QLabel rule reaches the labels
    // inside it. Both values go into one arg call, which substitutes them in a single pass, so a
    // percent sign in a value is not taken for a placeholder.
    row->setStyleSheet(QStringLiteral("QFrame#itemFrame {background-color: transparent;}QLabel {background-color: "
                                      "transparent; border: none; font: %1; color: %2; }")
                           .arg(theme.VL_FONT_BASE_NORMAL_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("itemFrameLayout"));
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* bullet = new QLabel(row);
    bullet->setObjectName(QStringLiteral("noticeIconLabel"));
    bullet->setAlignment(Qt::AlignCenter);
    bullet->setContentsMargins(8, 0, 2, 0);
    bullet->setPixmap(QPixmap(QStringLiteral(":VeliraRuzivodi/Resources/Popup/pop_bullet_list.png")));
    auto* titleLabel = new QLabel(title, row);
    titleLabel->setObjectName(QStringLiteral("titleDescriptionLabel"));
    // The date is shown as the text that was received, without parsing or local formatting.
    auto* dateLabel = new QLabel(date, row);
    dateLabel->setObjectName(QStringLiteral("titleDatetimeLabel"));
    rowLayout->addWidget(bullet);
    rowLayout->addItem(new QSpacerItem(10, 25, QSizePolicy::Fixed, QSizePolicy::Fixed));
    rowLayout->addWidget(titleLabel);
    rowLayout->addItem(new QSpacerItem(10, 25, QSizePolicy::Fixed, QSizePolicy::Fixed));
    rowLayout->addWidget(dateLabel);
    column->addWidget(row);
    column->addWidget(SeparatorLine(this));
}

// Any mouse button counts, and the page opens on the press, not the release. The base handler is
// not called, so the event stays accepted and does not travel on to the panel. The result of the
// address check is ignored here: a refused address leaves only a log entry.
void NoticeListWidgetItem::mousePressEvent(QMouseEvent* /*event*/)
{
    NoticeListFrame::OpenNoticeUrl(url);
}

// The host serves as parent and is also remembered for closing. It may be null, in which case the
// panel is a window of its own.
NoticeListFrame::NoticeListFrame(const QVariantList* notices, QWidget* host_) : QWidget(host_), host(host_)
{
    // The pictures set below come from compiled-in resources, so these are registered before the
    // first pixmap is loaded.
    InitDialogResources();
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    QVBoxLayout* outerLayout = TopLeftColumn(this, "outerLayout");
    auto* outerFrame = new QFrame(this);
    outerFrame->setObjectName(QStringLiteral("outerFrame"));
    outerFrame->setContentsMargins(20, 20, 20, 20);
    outerFrame->setStyleSheet(QStringLiteral("QFrame#outerFrame {background-color: %1; border: 1px solid %2;}")
                                  .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR));
    outerLayout->addWidget(outerFrame);
    QVBoxLayout* innerLayout = TopLeftColumn(outerFrame, "innerLayout");

    auto* titleFrame = new QFrame(outerFrame);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setStyleSheet(QStringLiteral("QFrame#titleFrame, QLabel {background-color: transparent; border: none; "
                                             "font: %1; color: %2}")
                                  .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_LIST_NORMAL_COLOR));
    auto* titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("titleFrameLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(titleFrame);
    icon->setObjectName(QStringLiteral("titlenameIconLabel"));
    icon->setPixmap(QPixmap(QStringLiteral(":VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    auto* heading = new QLabel(QStringLiteral("NOTICE"), titleFrame);
    heading->setObjectName(QStringLiteral("titleNameTextLabel"));
    morePushButton = new QPushButton(QCoreApplication::translate("NoticeListFrame", "More"), titleFrame);
    morePushButton->setObjectName(QStringLiteral("morePushButton"));
    morePushButton->setStyleSheet(
        QStringLiteral("QPushButton {background: transparent; border: none; border-image: none; font: %1; color: %2;}"
                       "QPushButton:hover, QPushButton:pressed {color: %3;}")
            .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_BUTTON_NORMAL_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR));
    titleLayout->addWidget(icon);
    titleLayout->addItem(new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    titleLayout->addWidget(heading);
    // The expanding spacer takes the spare width of the title row, which keeps More apart from the
    // heading at the far end.
    titleLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleLayout->addWidget(morePushButton);
    innerLayout->addWidget(titleFrame);
    innerLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* contentsFrame = new QFrame(outerFrame);
    contentsFrame->setObjectName(QStringLiteral("contentsFrame"));
    contentsFrame->setContentsMargins(20, 20, 20, 20);
    contentsFrame->setStyleSheet(QStringLiteral("QFrame#contentsFrame {background-color: %1; border: 1px solid %2;}")
                                     .arg(theme.VL_BG_POPUP_3DEPTH_COLOR, theme.VL_BORDER_BASE_NORMAL_COLOR));
    auto* contentsLayout = new QVBoxLayout(contentsFrame);
    contentsLayout->setObjectName(QStringLiteral("contentsFrameLayout"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setAlignment(Qt::AlignCenter);
    contentsLayout->addWidget(SeparatorLine(contentsFrame));
    // With a null or empty list the contents frame holds just the separator line, and moreUrl
    // stays empty.
    if (notices != nullptr) {
        for (const QVariant& element : *notices) {
            // An element that is not a map converts to an empty map, and a missing key gives an
            // empty string. Such an element still gets a line, with blank texts.
            const QVariantMap notice = element.toMap();
            const QString category = notice.value(QStringLiteral("category")).toString();
            const QString title = notice.value(QStringLiteral("title")).toString();
            const QString url = notice.value(QStringLiteral("URL")).toString();
            const QString date = notice.value(QStringLiteral("RegDate")).toString();
            const QString more = notice.value(QStringLiteral("MoreURL")).toString();
            qDebug() << "category:" << category << "title:" << title << "URL:" << url << "RegDate:" << date
                     << "MoreURL:" << more;
            // Overwritten on each pass, so the last element decides: with three notices, More uses
            // the MoreURL of the third, even if that one is empty.
            moreUrl = more;
            auto* item = new NoticeListWidgetItem(category, title, date, url);
            item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // The layout already belongs to contentsFrame, so adding the item makes it a child of
            // that frame, which then deletes it.
            contentsLayout->addWidget(item);
        }
    }
    innerLayout->addWidget(contentsFrame);
    innerLayout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* buttonFrame = new QFrame(outerFrame);
    buttonFrame->setObjectName(QStringLiteral("buttonFrame"));
    buttonFrame->setStyleSheet(QStringLiteral("QFrame#buttonFrame {background: transparent; border: none;}"));
    auto* buttonLayout = new QVBoxLayout(buttonFrame);
    buttonLayout->setObjectName(QStringLiteral("buttonFrameLayout"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setAlignment(Qt::AlignCenter);
    closePushButton =
        new QPushButton(QIcon(QStringLiteral(":VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")),
                        QCoreApplication::translate("NoticeListFrame", "Close"), buttonFrame);
    closePushButton->setObjectName(QStringLiteral("closePushButton"));
    closePushButton->setFixedSize(92, 29);
    const QString popup = QStringLiteral(":VeliraRuzivodi/Resources/Popup/");
    // The marker %3 appears four times and is replaced by the same folder each time:
    // url(%3pop_txtbtn1_bg_over.png) becomes
    // url(:VeliraRuzivodi/Resources/Popup/pop_txtbtn1_bg_over.png).
    closePushButton->setStyleSheet(
        QStringLiteral("QPushButton {font: %1; color: %2; border-image: url(%3pop_txtbtn1_bg_none.png);}"
                       "QPushButton:hover {border-image: url(%3pop_txtbtn1_bg_over.png);}"
                       "QPushButton:pressed {border-image: url(%3pop_txtbtn1_bg_press.png);}"
                       "QPushButton:disabled {color: %4; border-image: url(%3pop_txtbtn1_bg_deactive.png);}")
            .arg(theme.VL_FONT_BASE_STRENGTH_SIZE, theme.VL_FONT_BUTTON_NORMAL_COLOR, popup,
                 theme.VL_FONT_LIST_DISABLED_COLOR));
    buttonLayout->addWidget(closePushButton);
    innerLayout->addWidget(buttonFrame);

    setFixedSize(800, 280);
    connect(morePushButton, &QPushButton::clicked, this, &NoticeListFrame::MoreButtonClicked);
    connect(closePushButton, &QPushButton::clicked, this, &NoticeListFrame::CloseButtonClicked);
}

// The text is parsed once, and the QUrl that passed the check is the very one handed on, so check
// and opening cannot read the address differently. True means the address was passed to the
// desktop; the result of openUrl itself is not reported.
bool NoticeListFrame::OpenNoticeUrl(const QString& text)
{
    const QUrl url(text);
    if (!IsWebServiceUrl(url)) {
        qDebug() << "notice address not opened:" << text;
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
}

void NoticeListFrame::MoreButtonClicked()
{
    OpenNoticeUrl(moreUrl);
}

void NoticeListFrame::CloseButtonClicked()
{
    close();
    // The slot runs inside the clicked signal of a button that is a child of this panel, so
    // deleting at once would destroy the sender in mid-call. The members also stay readable for
    // the steps below.
    deleteLater();
    if (host == nullptr)
        return;
    // The progress popup of the notice mode closes as when the user closes it itself.
    if (auto* popup = qobject_cast<NoticeProgressWidget*>(host)) {
        // This popup has its own closing path, so the generic close and deletion below are skipped
        // for it.
        popup->CloseByUser();
        return;
    }
    host->close();
    // The host must have been created with new. Being the parent, it takes the panel with it; Qt
    // drops the panel's own pending deletion if the object is already gone.
    host->deleteLater();
}

} // namespace Velira
