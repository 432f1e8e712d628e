#pragma once

#include "engine/core/math/Vector.h"
#include "engine/renderlink/QtPreviewThread.h"
#include "ui/views/ViewHQBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QGraphicsScene>

#include <memory>

class CheckIconPanel;
class QAction;
class QWidget;

namespace Velira {
class ProcessJob;
class ViewHost;
} // namespace Velira

// The scene of the high-quality render window, shown through its OpenGL widget. Its background is
// the preview image that its preview thread fills with the external renderer's frames. It has its
// own camera, which the mouse, wheel and keys move through the 3D window's camera tool and which is
// sent to the preview on every move; a plain click picks the pattern under the mouse. An update
// takes over the 3D window's camera, writes the scene as an LXO file in a private temporary folder
// and has the renderer open it. With the job flag the processes it starts belong to a job that
// ends them with the scene.
class QtViewHQ : public QGraphicsScene, public Velira::ViewHQBase, public Velira::PreviewView
{
    Q_OBJECT
public:
    QtViewHQ(Velira::ViewHost* mainWindow, bool jobObject);
    ~QtViewHQ() override;

    // The job the scene's child processes are started in; null without the job flag.
    Velira::ProcessJob* GetProcessJob() const { return job.get(); }
    Velira::QtPreviewThread* GetPreviewThread() const { return previewThread.get(); }

    // Writes the scene and hands it to the renderer; false without a main frame, while the last
    // scene still loads, without the renderer (which the user is told, with where it was looked
    // for), or when the scene could not be written or taken.
    bool UpdateRender();
    // Hands the scene file to the preview thread, starting the renderer's link and the thread the
    // first time; false when the thread does not take it.
    bool OpenScene(const QString& scenePath);
    // Whether the renderer program is there to be started; says which and where when it is not.
    bool IsRendererInstalled() const;
    void SendCameraToPreview(const Velira::Camera* previewCamera);
    // Picks the pattern under the scene position (a square of pickSize pixels) and selects it as
    // one undo step; a click on nothing deselects what was selected. True when something was hit.
    bool PickAt(const QPointF& scenePosition, int pickSize, Velira::Camera* pickCamera);
    void UpdateCursor();

    // ---- What the render settings hand the renderer's preview -----------------------------------
    // A command queued for the preview while the renderer's link is open; ignored otherwise.
    void QueueRendererCommand(const QByteArray& command);
    // Wakes a waiting preview unless the render settings are being applied (the request comes
    // again once they are).
    void ResumePreview();
    // The preview covers the inclusive rectangle; the image is cleared and the widget repainted.
    void SetViewRect(int left, int top, int right, int bottom, QWidget* widget);
    // ---------------------------------------------------------------------------------------------

    // A panel of kind 2 at the position with one icon per action; the first icon leads.
    CheckIconPanel* CreateIconPanel(QGraphicsScene* scene, const QList<QAction*>& actions, const QPointF& position);

    // Called from the preview thread: the repaint is posted to the scene's own thread.
    void Redraw() override;

    // Not owned; may be null.
    Velira::ViewHost* mainWindow = nullptr;
    CheckIconPanel* updatePanel = nullptr;
    CheckIconPanel* saveImagePanel = nullptr;
    bool pickEnabled = false;
    QString sceneFilePath;
    QString rendererPath;
    QString previewPipeName = QStringLiteral("modoPreviewPipe");

public slots:
    void resize(const QRectF& rectangle);
    void OnRenderProperty();
    void OnClickedUpdateButton();
    void OnClickedSaveImageButton();

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    // The rendered picture is all the background draws; the panels are items of their own.
    void drawForeground(QPainter* /*painter*/, const QRectF& /*rect*/) override {}

private:
    bool PreviewRunning() const { return previewThread != nullptr && previewThread->isRunning(); }
    void WakeIfWaiting();
    // Replaces the camera tool by one that also picks, once there is a 3D window.
    void UsePickingTool();
    Velira::MainFrameBase* Frame() const;
    QWidget* RenderWidget() const;

    std::unique_ptr<Velira::ProcessJob> job;
    std::unique_ptr<Velira::QtPreviewThread> previewThread;
    Velira::vec2 lastMovePosition{-1e9f, -1e9f};
};
