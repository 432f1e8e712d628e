// The dialogs of the Preferences and Help menus that the main window opens itself.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "engine/core/VersionInfo.h"
#include "ui/dialogs/Dialog3DGridBrightness.h"
#include "ui/dialogs/DialogAbout.h"

void VeliraRuzivodi::On3DGridBrightness()
{
    Velira::Dialog3DGridBrightness dialog(this);
    dialog.exec();
}

void VeliraRuzivodi::OpenAboutBox()
{
    const Velira::VersionInfo& version = Velira::GetVersionInfo();
    // The box shows the last three lines: the version under two empty ones.
    const QString information = QString(8, QLatin1Char('\n')) + tr("Version: ") + version.GetProductFullName() +
                                QLatin1Char(' ') + version.GetVersionStringWithRevision() + QLatin1Char('\n');
    Velira::DialogAbout about(this, version.GetProductFullName(), information);
    about.exec();
}
