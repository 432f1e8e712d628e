#pragma once

#include <QtWidgets/QGraphicsScene>

#include <memory>

namespace Velira {
class ViewHost;
}

namespace Velira {
class ProcessJob;
}

// The scene of the high-quality render window, shown through its OpenGL widget. With the job flag
// the renderer processes it starts belong to a job that ends them with the scene, and with the
// program should it end first.
class QtViewHQ : public QGraphicsScene
{
    Q_OBJECT
public:
    QtViewHQ(Velira::ViewHost* mainWindow, bool jobObject);
    ~QtViewHQ() override;

    // The job the scene's child processes are started in; null without the job flag.
    Velira::ProcessJob* GetProcessJob() const { return job.get(); }

    // Not owned; may be null.
    Velira::ViewHost* mainWindow = nullptr;

private:
    std::unique_ptr<Velira::ProcessJob> job;
};
