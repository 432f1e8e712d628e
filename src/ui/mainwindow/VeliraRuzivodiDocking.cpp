// The side docking bars: every side dock folds into the bar of its side, and the bars stand at the
// main window's outer edges. And the library dock with its browser.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "ui/librarybrowser/Finder.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLDockWidget.h"
#include "ui/widgets/VLDockingBar.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

void VeliraRuzivodi::CreateDockingBars()
{
    leftDockingBar = new VLDockingBar();
    leftDockingBar->setObjectName(QStringLiteral("leftDockingBar"));
    leftDockingBar->setWindowTitle(tr("Left Docking Bar"));
    rightDockingBar = new VLDockingBar();
    rightDockingBar->setObjectName(QStringLiteral("rightDockingBar"));
    rightDockingBar->setWindowTitle(tr("Right Docking Bar"));
    OnChangedDockWidgetLocation();
}

void VeliraRuzivodi::OnChangedDockWidgetLocation()
{
    const QList<VLDockWidget*> docks = findChildren<VLDockWidget*>();
    for (VLDockWidget* dock : docks) {
        const QString contents = dock->widget() != nullptr ? dock->widget()->objectName() : QString();
        if (contents.isEmpty() || contents == QLatin1String("dockWidgetContentSelection"))
            continue;
        dock->setStyleSheet(QStringLiteral("QWidget#%1 {border-left: 1px; border-right: 1px; border-bottom: 1px; "
                                           "border-top: 0px;border-style: solid; border-color: %2;}")
                                .arg(contents)
                                .arg(g_colorAndStyleSheet.VL_BORDER_BASE_NORMAL_COLOR));
    }
    // The left docks come back after the left bar, so that the bar is the outermost item there.
    QList<VLDockWidget*> leftDocks;
    for (VLDockWidget* dock : docks) {
        switch (dockWidgetArea(dock)) {
        case Qt::LeftDockWidgetArea:
            leftDocks.append(dock);
            removeDockWidget(dock);
            // Connecting twice would fold and unfold at one click: the buttons are taken down first.
            dock->GetTitleBar()->DisconnectButtons();
            if (leftDockingBar != nullptr)
                dock->GetTitleBar()->SetDockingBar(leftDockingBar);
            dock->GetTitleBar()->ConnectButtons();
            break;
        case Qt::RightDockWidgetArea:
            dock->GetTitleBar()->DisconnectButtons();
            if (rightDockingBar != nullptr)
                dock->GetTitleBar()->SetDockingBar(rightDockingBar);
            dock->GetTitleBar()->ConnectButtons();
            break;
        default:
            break;
        }
        connect(dock, &QDockWidget::dockLocationChanged, this, &VeliraRuzivodi::OnChangedDockWidgetArea);
    }
    if (leftDockingBar != nullptr)
        addDockWidget(Qt::LeftDockWidgetArea, leftDockingBar);
    if (rightDockingBar != nullptr)
        addDockWidget(Qt::RightDockWidgetArea, rightDockingBar, Qt::Horizontal);
    for (qsizetype i = 0; i < leftDocks.size(); ++i) {
        VLDockWidget* dock = leftDocks[i];
        addDockWidget(Qt::LeftDockWidgetArea, dock, i == 0 ? Qt::Horizontal : Qt::Vertical);
        const QString name = dock->objectName();
        if (name != QLatin1String("Comments") && name != QLatin1String("Animation Editor"))
            dock->show();
    }
}

void VeliraRuzivodi::OnChangedDockWidgetArea(Qt::DockWidgetArea area)
{
    auto* dock = qobject_cast<VLDockWidget*>(sender());
    if (dock == nullptr)
        return;
    VLDockWidgetTitleBar* titleBar = dock->GetTitleBar();
    // Every move takes the connections down before making them again: made twice, one click on the
    // hide button would fold the dock and unfold it at once.
    titleBar->DisconnectButtons();
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        titleBar->SetDockingBar(area == Qt::LeftDockWidgetArea ? leftDockingBar : rightDockingBar);
    titleBar->ConnectButtons();
}

void VeliraRuzivodi::CreateLibraryDock()
{
    libraryDock = new VLDockWidget(this);
    // The library is folded into its bar or floated, never closed.
    if (auto* close = libraryDock->GetTitleBar()->findChild<QToolButton*>(QStringLiteral("CloseButton")))
        close->hide();
    libraryDock->setObjectName(QStringLiteral("Library"));
    libraryDock->setFeatures(QDockWidget::DockWidgetFloatable);
    libraryDock->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contents = new QWidget();
    contents->setObjectName(QStringLiteral("LibraryContents"));
    libraryDock->setWidget(contents);
    // In simulation and animation the library waits in the left docking bar until it is asked for.
    libraryDock->SetDockedInBar(Velira::PlayModeSimulation, true);
    libraryDock->SetDockedInBar(Velira::PlayModeAnimation, true);
    addDockWidget(Qt::LeftDockWidgetArea, libraryDock);
    const QString title = QCoreApplication::translate("this", "Library");
    libraryDock->GetTitleBar()->titleLabel->setText(title);
    libraryDock->setWindowTitle(title);
    libraryDock->setVisible(true);

    libraryBrowser = new Finder(this, this);
    auto* layout = new QVBoxLayout(contents);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(libraryBrowser);
}

void VeliraRuzivodi::ShowLibrary()
{
    if (libraryDock == nullptr)
        return;
    libraryDock->setVisible(!libraryDock->isVisible());
}
