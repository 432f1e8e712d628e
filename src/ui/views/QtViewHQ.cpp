#include "ui/views/QtViewHQ.h"

#include "engine/renderlink/RenderProperties.h"
#include "platform/process/ProcessJob.h"

QtViewHQ::QtViewHQ(Velira::ViewHost* mainWindow, bool jobObject) : QGraphicsScene(nullptr), mainWindow(mainWindow)
{
    if (jobObject)
        job = std::make_unique<Velira::ProcessJob>();
}

// Closing the job ends the processes it holds.
QtViewHQ::~QtViewHQ() = default;

QList<QByteArray> QtViewHQ::TakeRendererCommands()
{
    QList<QByteArray> taken;
    taken.swap(pendingCommands);
    return taken;
}

void QtViewHQ::ResumePreview()
{
    if (Velira::RenderSettingsApplying)
        return;
    previewRequested = true;
}
