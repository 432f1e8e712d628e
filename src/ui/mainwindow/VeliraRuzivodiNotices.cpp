#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/PreviewNoticeWindow.h"

#include <QtCore/QSettings>

void VeliraRuzivodi::ShowNewFeaturesNotice()
{
    const QString organisation = Velira::GetVersionInfo().GetProductFullName();
    // The notices of earlier versions are gone for good: their "Don't show again" answers with them.
    for (const char* earlier : {"New VD Notice", "New VD Notice_ver_2.1"})
        QSettings(organisation, QLatin1String(earlier)).clear();
    const QSettings current(organisation, QStringLiteral("New VD Notice_ver_2.3"));

    // The installer's test run starts the program as "<program>^-Test^-Install^...": nobody is
    // there to close a notice.
    QStringList parts = startUpCommandLine.split(QLatin1Char('^'));
    parts.removeLast();
    if (parts.size() >= 5 && parts[1] == QLatin1String("-Test") && parts[2] == QLatin1String("-Install")) {
        noticeWindow.reset();
        return;
    }
    if (!current.value(QStringLiteral("show"), true).toBool()) {
        noticeWindow.reset();
        return;
    }
    noticeWindow = std::make_unique<Velira::PreviewNoticeWindow>();
    noticeWindow->show();
}
