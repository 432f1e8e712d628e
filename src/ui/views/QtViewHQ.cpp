#include "ui/views/QtViewHQ.h"

#include "platform/process/ProcessJob.h"

QtViewHQ::QtViewHQ(Velira::ViewHost* mainWindow, bool jobObject) : QGraphicsScene(nullptr), mainWindow(mainWindow)
{
    if (jobObject)
        job = std::make_unique<Velira::ProcessJob>();
}

// Closing the job ends the processes it holds.
QtViewHQ::~QtViewHQ() = default;
