#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSizeF>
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

    // ---- What the render settings hand the renderer's preview -----------------------------------
    // A renderer command queued for the preview, in the order the settings sent them.
    void QueueRendererCommand(const QByteArray& command) { pendingCommands.push_back(command); }
    // The queued commands, handed over once.
    QList<QByteArray> TakeRendererCommands();
    // The image size in pixels the preview renders at.
    void SetImageSize(double width, double height) { imageSize = QSizeF(width, height); }
    QSizeF GetImageSize() const { return imageSize; }
    // Asks for a fresh preview, unless the render settings are being applied (the request comes
    // again once they are).
    void ResumePreview();
    bool IsPreviewRequested() const { return previewRequested; }
    // ---------------------------------------------------------------------------------------------

    // Not owned; may be null.
    Velira::ViewHost* mainWindow = nullptr;

private:
    std::unique_ptr<Velira::ProcessJob> job;
    QList<QByteArray> pendingCommands;
    QSizeF imageSize;
    bool previewRequested = false;
};
