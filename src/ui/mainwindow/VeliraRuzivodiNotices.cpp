#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/PreviewNoticeWindow.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <functional>
#include <utility>

namespace {

// Runs a step once no modal window is open. The windows that ask for the user's attention at start
// are application-modal: the last one shown takes every click, so a window shown over another (the
// new-features window over the preview overlay that asks for a click anywhere) would leave the
// first one unable to take its click.
class WhenNoModalWindow : public QObject
{
public:
    // The step runs at once when no modal window is open; otherwise once the one open has gone,
    // unless the context has gone first.
    static void Run(QObject* context, std::function<void()> step)
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            new WhenNoModalWindow(context, modal, std::move(step));
        else
            step();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == modal && event->type() == QEvent::Hide)
            GoOn();
        return false;
    }

private:
    // Lives with the context, watching the modal window until it goes.
    WhenNoModalWindow(QObject* context, QWidget* blocking, std::function<void()> then)
        : QObject(context), modal(blocking), step(std::move(then))
    {
        modal->installEventFilter(this);
        connect(modal, &QObject::destroyed, this, &WhenNoModalWindow::GoOn);
    }
    void GoOn()
    {
        // The window hides, then may be destroyed: the step goes on once.
        if (std::exchange(done, true))
            return;
        if (modal != nullptr)
            modal->removeEventFilter(this);
        // Once the modal window has gone: another one may have come meanwhile.
        QTimer::singleShot(0, parent(), [context = parent(), then = std::move(step)] { Run(context, then); });
        deleteLater();
    }

    QPointer<QWidget> modal;
    std::function<void()> step;
    bool done = false;
};

} // namespace

void VeliraRuzivodi::ShowNewFeaturesNotice()
{
    const QString organisation = Velira::GetVersionInfo().GetProductFullName();
    // The notices of earlier versions are gone for good: their "Don't show again" answers with them.
    for (const char* earlier : {"New VD Notice", "New VD Notice_ver_2.1"})
        QSettings(organisation, QLatin1String(earlier)).clear();

    // The installer's test run starts the program as "<program> -Test -Install ...": nobody is
    // there to close a notice.
    const QStringList& parts = startUpCommandLine;
    if (parts.size() >= 5 && parts[1] == QLatin1String("-Test") && parts[2] == QLatin1String("-Install")) {
        noticeWindow.reset();
        return;
    }
    if (!Velira::PreviewNoticeWindow::ShowsAtStart()) {
        noticeWindow.reset();
        return;
    }
    // The slide show starts at its first page when it shows.
    RunWhenNoModalWindow([this] {
        noticeWindow = std::make_unique<Velira::PreviewNoticeWindow>();
        noticeWindow->show();
    });
}

void VeliraRuzivodi::RunWhenNoModalWindow(std::function<void()> step)
{
    WhenNoModalWindow::Run(this, std::move(step));
}
