#include "ui/mainwindow/TitleFrame.h"

#include "engine/core/VersionInfo.h"
#include "ui/mainwindow/VeliraRuzivodi.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>

namespace detail_title_frame {

QSettings StatusStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("Status"));
}

} // namespace detail_title_frame

TitleFrame::TitleFrame(const Velira::SystemInformation& systemInformation, QWidget* parent)
    : QFrame(parent), information(systemInformation)
{
    setObjectName(QStringLiteral("TitleFrame"));
    setFrameShape(QFrame::Panel);
    setStyleSheet(QStringLiteral("QFrame#TitleFrame {border: 5px solid black; background-color: %1;}")
                      .arg(Velira::g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const Velira::VersionInfo& version = Velira::GetVersionInfo();
    titleBar = new Velira::TitleBar(
        this, version.GetProductFullName() + QStringLiteral(" - Version ") + version.GetVersionStringWithRevision(),
        true, true);
    layout->addWidget(titleBar);
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("TitleFrameContent"));
    layout->addWidget(content, 1);
}

TitleFrame::~TitleFrame() = default;

void TitleFrame::RestoreWindowState()
{
    QSettings store = detail_title_frame::StatusStore();
    // The window inside takes back its layouts, inner windows and tool bars first.
    for (VeliraRuzivodi* window : content->findChildren<VeliraRuzivodi*>()) {
        window->RestoreWindowState(store);
        screenNumber = window->GetRestoredScreenNumber();
    }
    const QByteArray geometry = store.value(QStringLiteral("geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
        const QSize size = available.size() * 0.85;
        setGeometry(QRect(available.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    if (store.value(QStringLiteral("Maximized"), false).toBool())
        showMaximized();
    else
        show();
}

void TitleFrame::closeEvent(QCloseEvent* event)
{
    for (VeliraRuzivodi* window : content->findChildren<VeliraRuzivodi*>()) {
        if (!window->close()) {
            event->ignore();
            return;
        }
    }
    QSettings store = detail_title_frame::StatusStore();
    store.setValue(QStringLiteral("Maximized"), isMaximized());
    store.setValue(QStringLiteral("geometry"), saveGeometry());
    event->accept();
}
