#pragma once

#include "ui/dialogs/SwatchListWidget.h"

#include <memory>
#include <vector>

class FabricItemWidget;
class QContextMenuEvent;
class QDropEvent;
class QMenu;
class QMouseEvent;

namespace Velira {
class DialogHost;
class Element;
class Fabric;
class VLWebCamThread;
} // namespace Velira

// The fabric panel of the object browser: ADD, COPY and ASSIGN above a scrolling column of rows, one
// FabricItemWidget per shown fabric of the library's fabric list, in list order. Which fabrics are
// selected, used or carried by a selected pattern lives on the fabrics; the rows only show it.
// Fabric files and pictures dropped on the panel become new fabrics, as one undo step.
class FabricListWidget : public SwatchListWidget
{
    Q_OBJECT
public:
    // parent bounds the panel's width; mainWindow (may be null) shows the property page and redraws.
    FabricListWidget(QWidget* parent, Velira::DialogHost* mainWindow);
    ~FabricListWidget() override;

    // The rows again from the shown fabrics, keeping the selected fabrics selected.
    void UpdateFabricList();
    // Every row of the fabric (of every fabric) shows its front face's picture again.
    void UpdateFabricThumbnail(const Velira::Fabric* fabric);
    void UpdateFabricThumbnails() { ShowThumbnails(); }
    // The buttons' states, the rows' colours, buttons and names, and the current fabric's check mark.
    void UpdateItemStates();
    void RefreshRows() override { UpdateItemStates(); }
    int ElementKind() const override;
    bool DragsWelcome() const override;
    void UpdateFabricName(const Velira::Fabric* fabric);
    // The fabric of a row; none out of range or when it has gone.
    Velira::Fabric* GetFabricAt(int row) const;
    // The first row showing a fabric of that name, -1 when none does.
    int GetItemIndexOfName(const QString& name) const { return IndexOfName(name); }
    // Hides the selected fabrics that no pattern carries (never the default fabric), as one undo step.
    void DeleteUnusedSelectedFabrics();

    std::vector<FabricItemWidget*> GetRows() const;
    // As the base, but a fabric picked together with others is reported with all the picked
    // fabrics, as a click in the list hands them to the page: making one of them current (the
    // colorway walk of an edit on the picked fabrics does) leaves the page on every one.
    std::vector<Velira::Element*> SelectElement(const Velira::Element* element);

    // Drops are taken while the program allows them, no long operation runs and the application is
    // not placing patterns on fabric.
    static bool TakesDrops();
    // A .fab or .zfab file, whatever the case of its suffix.
    static bool IsFabricFile(const QString& path);

public slots:
    // A new default fabric, as one undo step.
    void OnAddFabric();
    // A copy of every selected fabric, all as one undo step.
    void OnCopyFabric();
    // One new fabric for the selected patterns, as one undo step.
    void OnAssignToNewFabric();
    // The webcam's picture on the fabrics that take it (liveTexture), frame after frame, until
    // TurnOffWebCam gives every fabric its own back. Starting again ends the running stream first.
    // The list is the camera's one user: the 2D window's texture snapshot streams through it too.
    void TurnOnWebCam();
    void TurnOffWebCam();
    void OnGetAImage();

signals:
    // The stream has ended: by TurnOffWebCam, from the menu or because no camera could be opened.
    void WebCamStopped();

public:
    bool IsStreaming() const { return streaming; }
    // The menu a right click opens (start or stop streaming); null while none is open.
    QMenu* GetWebCamMenu() const { return webCamMenu; }

protected:
    SwatchItemWidget* MakeRow(quint32 fabricId) override;
    // A right click off the ADD and COPY buttons opens the webcam menu.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The right press's menu request stays here, so that the main window opens no dock menu over it.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Marks the fabrics that a selected pattern carries.
    static void MarkFabricsOfSelectedPatterns();

    bool streaming = false;
    // While the box about a failed grab is open: the stream goes on, and a failure meanwhile is not
    // told a second time.
    bool tellingGrabFailure = false;
    std::unique_ptr<Velira::VLWebCamThread> webCamThread;
    // The last frame, copied out under the thread's frame lock: the webcam image shows it and a
    // texture snapshot saves it while the thread writes the next one.
    std::vector<unsigned char> liveFrame;
    QMenu* webCamMenu = nullptr;
};
