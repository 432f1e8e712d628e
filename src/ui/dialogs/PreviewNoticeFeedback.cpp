#include "ui/dialogs/PreviewNoticeFeedback.h"

#include "engine/core/VersionInfo.h"
#include "ui/widgets/ColorAndStyleSheet.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

PreviewNoticeFeedback::PreviewNoticeFeedback(QWidget* /*parent*/, const QRect& area) : QWidget(nullptr)
{
    setObjectName(QStringLiteral("PreviewNoticeFeedback"));
    setWindowTitle(tr("PreviewNoticeFeedback"));
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    setAcceptDrops(false);
    setWindowFlags(Qt::FramelessWindowHint);
    pictures = QFile::exists(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_cbt_txt.png"));

    // With the program's pictures the overlay lies over the whole window, translucent, the notice
    // near its top-right corner; without them only the notice panel shows, at the same place.
    const QPoint noticeAt(area.width() - kNoticeWidth - 20, 40);
    backFrame = new QFrame(this);
    backFrame->setObjectName(QStringLiteral("backFrame"));
    backFrame->setContextMenuPolicy(Qt::NoContextMenu);
    noticeFrame = new QFrame(backFrame);
    noticeFrame->setObjectName(QStringLiteral("noticeFrame"));
    noticeFrame->setFixedSize(kNoticeWidth, kNoticeHeight);
    checkBox = new QCheckBox(tr("Don't show again"), noticeFrame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(70, 250, 131, 20);

    if (pictures) {
        setStyleSheet(QStringLiteral("background-color:rgba(255, 255, 255, 0)"));
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(area);
        backFrame->setGeometry(0, 0, area.width(), area.height());
        noticeFrame->move(noticeAt);
        noticeFrame->setStyleSheet(QStringLiteral("QFrame{background-image: "
                                                  "url(:/VeliraRuzivodi/Resources/Popup/pop_cbt_txt.png); "
                                                  "background-repeat: no-repeat;}"));
        backFrame->setStyleSheet(
            QStringLiteral("QFrame{background-image: url(:/VeliraRuzivodi/Resources/Popup/pop_cbt.png);}"));
        return;
    }
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    setGeometry(QRect(area.topLeft() + noticeAt, noticeFrame->size()));
    backFrame->setGeometry(0, 0, kNoticeWidth, kNoticeHeight);
    noticeFrame->move(0, 0);
    // Without the program's pictures the notice says in words what they show.
    noticeFrame->setStyleSheet(QStringLiteral("QFrame#noticeFrame {background-color: %1; border: 1px solid %2;}"
                                              "QLabel, QCheckBox {color: %3; background: transparent;}"
                                              "QCheckBox::indicator {width: 11px; height: 11px; border: 1px solid "
                                              "%3; background-color: %4;}"
                                              "QCheckBox::indicator:checked {background-color: %2;}")
                                   .arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_MENU_SELECTED_COLOR,
                                        theme.VL_FONT_LIST_NORMAL_COLOR, theme.VL_BG_BASE_3DEPTH_COLOR));
    auto* text = new QLabel(noticeFrame);
    text->setObjectName(QStringLiteral("noticeText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setText(tr("<h3>Preview version</h3><p>This is a preview of the next version of the program: some of its "
                     "parts are still being finished, and garments saved with it may not open in earlier "
                     "versions.</p><p>Click anywhere on this notice to start.</p>"));
    text->setGeometry(30, 30, kNoticeWidth - 60, 200);
    // The notice asks for a click anywhere on it: the text must not keep the click for itself.
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PreviewNoticeFeedback::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PreviewNoticeFeedback::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Beta Preview Notice"));
    store.setValue(QStringLiteral("show"), !checkBox->isChecked());
    close();
}

} // namespace Velira
