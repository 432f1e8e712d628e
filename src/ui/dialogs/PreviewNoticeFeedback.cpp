/*
 * Puts a frameless, see-through window over a given rectangle, with a notice picture near its
 * right edge, and remembers whether the user wants it again. The constructor has the form built at
 * provisional sizes and then fits it to the rectangle. A mouse release closes the window and
 * writes the check box state to the settings, where ShowsAtStart reads it back.
 */
#include "ui/dialogs/PreviewNoticeFeedback.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/DialogResources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>

void Ui_PreviewNoticeFeedback::setupUi(QWidget* overlay)
{
    overlay->setObjectName(QStringLiteral("PreviewNoticeFeedback"));
    overlay->setWindowModality(Qt::ApplicationModal);
    // A provisional size: the constructor sets the real geometry after setupUi and resizes the
    // back frame to match.
    overlay->resize(4095, 4095);
    overlay->setMouseTracking(true);
    overlay->setAcceptDrops(false);
    overlay->setWindowOpacity(1.0);
    overlay->setStyleSheet(QStringLiteral("background-color:rgba(255, 255, 255, 0)"));
    backFrame = new QFrame(overlay);
    backFrame->setObjectName(QStringLiteral("backFrame"));
    backFrame->setGeometry(0, 0, 4095, 4095);
    backFrame->setContextMenuPolicy(Qt::NoContextMenu);
    backFrame->setAutoFillBackground(false);
    backFrame->setFrameShape(QFrame::StyledPanel);
    backFrame->setFrameShadow(QFrame::Raised);
    noticeFrame = new QFrame(backFrame);
    noticeFrame->setObjectName(QStringLiteral("noticeFrame"));
    noticeFrame->setFixedSize(446, 299);
    noticeFrame->setAutoFillBackground(false);
    noticeFrame->setFrameShape(QFrame::NoFrame);
    checkBox = new QCheckBox(noticeFrame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(70, 250, 131, 20);
    retranslateUi(overlay);
}

void Ui_PreviewNoticeFeedback::retranslateUi(QWidget* overlay)
{
    overlay->setWindowTitle(QCoreApplication::translate("PreviewNoticeFeedback", "PreviewNoticeFeedback"));
    checkBox->setText(QCoreApplication::translate("PreviewNoticeFeedback", "Don't show again"));
}

namespace Velira {

PreviewNoticeFeedback::PreviewNoticeFeedback(QWidget* /*parent*/, const QRect& area) : QWidget(nullptr)
{
    InitDialogResources();
    ui.setupUi(this);
    setGeometry(area);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A style sheet reaches child widgets too, so the back frame's QFrame rule also matches the
    // notice frame. The notice frame's own sheet wins over it and keeps the notice picture.
    ui.noticeFrame->setStyleSheet(QStringLiteral("QFrame{background-image: "
                                                 "url(:/VeliraRuzivodi/Resources/Popup/pop_cbt_txt.png); "
                                                 "background-repeat: no-repeat;}"));
    ui.backFrame->setStyleSheet(
        QStringLiteral("QFrame{background-image: url(:/VeliraRuzivodi/Resources/Popup/pop_cbt.png);}"));
    ui.backFrame->resize(area.width(), area.height());
    // Relative to the back frame, not the screen: an area 1920 wide gives x = 1920 - 446 - 20 =
    // 1454 and y = 40.
    noticePosition = QPoint(area.width() - ui.noticeFrame->width() - 20, 40);
    ui.noticeFrame->move(noticePosition);
}

void PreviewNoticeFeedback::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

bool PreviewNoticeFeedback::ShowsAtStart()
{
    // The product name stands as the organization and kStore as the application. The release
    // handler must open the store with the same pair and key, or the choice is not found again.
    const QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kStore));
    return store.value(QStringLiteral("show"), true).toBool();
}

void PreviewNoticeFeedback::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    QSettings store(GetVersionInfo().GetProductFullName(), QLatin1String(kStore));
    // Stored inverted: a ticked box writes show = false.
    store.setValue(QStringLiteral("show"), !ui.checkBox->isChecked());
    close();
}

} // namespace Velira
