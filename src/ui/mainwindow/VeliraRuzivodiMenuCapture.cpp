// The automatic menu test of an unattended UI test run: every menu of the menu bar is opened in
// turn, one a second, and a picture of each is saved into the run's result folder; then the
// test environment's image-comparison program compares them with the expected ones.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ImageLoading.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

using namespace Velira;

namespace {

constexpr int kCaptureIntervalMs = 1000;

} // namespace

QSettings VeliraRuzivodi::TestEnvironmentStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Test"));
}

QString VeliraRuzivodi::TestResultFolder(const QString& testName, const QString& version)
{
    const QString root = TestEnvironmentStore().value(QStringLiteral("ResultRoot")).toString();
    if (root.isEmpty())
        return QString();
    const QStringList parts = {QDir::cleanPath(root),
                               QStringLiteral("Test-Release"),
                               QStringLiteral("Results"),
                               testName,
                               QStringLiteral("v") + version,
                               QStringLiteral("Windows_") + GetVersionInfo().GetProductFullName() +
                                   QStringLiteral("_x64")};
    return parts.join(QLatin1Char('/')) + QLatin1Char('/');
}

bool VeliraRuzivodi::RunUiTestOption(const QStringList& arguments)
{
    // The program path, "-Test", "-UI", two values, the version and the comparison program's extra
    // argument, each followed by "^".
    if (arguments.size() < 8 || arguments[1] != QLatin1String("-Test") || arguments[2] != QLatin1String("-UI"))
        return false;
    menuCaptureFolder = TestResultFolder(QStringLiteral("UI-Test"), arguments[5]);
    menuCaptureArgument = arguments[6];
    StartMenuCaptureTest();
    return true;
}

void VeliraRuzivodi::StartMenuCaptureTest()
{
    menusToCapture.clear();
    if (ui.myMenuBar != nullptr)
        for (QMenu* menu : ui.myMenuBar->findChildren<QMenu*>())
            menusToCapture.push_back(menu);
    nextMenuToCapture = 0;
    if (menuCaptureTimer == nullptr) {
        menuCaptureTimer = new QTimer(this);
        menuCaptureTimer->setInterval(kCaptureIntervalMs);
        connect(menuCaptureTimer, &QTimer::timeout, this, &VeliraRuzivodi::OnCaptureTimerOut);
    }
    menuCaptureTimer->start();
}

void VeliraRuzivodi::OnCaptureTimerOut()
{
    if (nextMenuToCapture < menusToCapture.size()) {
        if (nextMenuToCapture > 0)
            if (QMenu* previous = menusToCapture[nextMenuToCapture - 1])
                previous->hide();
        if (QMenu* menu = menusToCapture[nextMenuToCapture]) {
            // A menu of the bar opens below its title; a submenu, alone, at the bar's left end.
            const QRect title = ui.myMenuBar->actionGeometry(menu->menuAction());
            const QPoint at = title.isValid() ? title.bottomLeft() : QPoint(0, ui.myMenuBar->height());
            menu->popup(ui.myMenuBar->mapToGlobal(at));
            SaveWidgetPicture(menu, menuCaptureFolder, "png");
        }
        ++nextMenuToCapture;
        return;
    }
    if (!menusToCapture.isEmpty() && menusToCapture.back() != nullptr)
        menusToCapture.back()->hide();
    menuCaptureTimer->stop();
    const QString program = TestEnvironmentStore().value(QStringLiteral("ImageComparisonProgram")).toString();
    // The result folder ends in .../Test-Release/Results/UI-Test/v<version>/<platform>/.
    const QStringList parts = menuCaptureFolder.split(QLatin1Char('/'));
    if (parts.size() < 7 || program.isEmpty()) {
        close();
        return;
    }
    const qsizetype end = parts.size() - 1;
    auto* comparison = new QProcess(this);
    connect(comparison, &QProcess::finished, this, &VeliraRuzivodi::OnFinished);
    // A program that does not start ends the run as one that finished would.
    connect(comparison, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            close();
    });
    comparison->start(program,
                      {parts[end - 5], parts[end - 2], parts[end - 1], QStringLiteral("UI-Test"), menuCaptureArgument},
                      QIODevice::ReadWrite);
}

void VeliraRuzivodi::OnFinished(int /*exitCode*/, QProcess::ExitStatus /*exitStatus*/)
{
    close();
}

bool VeliraRuzivodi::SaveWidgetPicture(QWidget* widget, const QString& folder, const char* format)
{
    if (widget == nullptr || folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = QDir(folder).filePath(widget->objectName() + QStringLiteral(".png"));
    return SaveImageFile(widget->grab().toImage(), path, format);
}
