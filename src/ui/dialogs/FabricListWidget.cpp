/*
 * Keeps the fabric panel in step with the library and streams webcam pictures onto fabrics.
 * Commands and drops change the library first and then call UpdateFabricList, which rebuilds the
 * rows, restores the selection and brings buttons, marks and thumbnails up to date. The capture
 * runs in its own thread and reports through queued signals, so its handlers run in the list's
 * thread and share nothing but the locked frame. The webcam image points into liveFrame, so that
 * buffer must stay in place for as long as the image has a frame.
 */
#include "ui/dialogs/FabricListWidget.h"

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VLProgressManager.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/view/View3DBase.h"
#include "platform/webcam/VLWebCamThread.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QMimeData>
#include <QtCore/QMutexLocker>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace {

// A new default fabric with the picture as the base texture of its front, sized to the picture's
// physical size; none when the texture cannot be made.
Fabric* FabricFromImage(const QString& path)
{
    // The unique_ptr frees the half-made fabric on the failing return; release() passes ownership
    // to the caller on success.
    auto fabric = std::make_unique<Fabric>(QString(), true, false, false, false);
    Material* front = fabric->GetMaterial(0);
    std::vector<Texture*> oldTextures;
    std::vector<Texture*> newTextures;
    if (front == nullptr || !Library::ChangeMaterialTexture({front}, {}, path, false, oldTextures, newTextures, 0) ||
        newTextures.empty() || newTextures.front() == nullptr)
        return nullptr;
    float width = 0.f;
    float height = 0.f;
    newTextures.front()->GetImageSize(width, height);
    front->SetBaseTextureSize(width, height);
    return fabric.release();
}

} // namespace

FabricListWidget::FabricListWidget(QWidget* parent, DialogHost* mainWindow)
    : SwatchListWidget(parent, mainWindow,
                       {QStringLiteral("FabricListWidget"), QSize(397, 247), "frame_FabricListWidget", "FabricList"})
{
    setWindowTitle(tr("Form"));
    pushButtonAdd->setText(tr("ADD"));
    pushButtonCopy->setText(tr("COPY"));
    pushButtonAssign->setText(tr("ASSIGN"));
    pushButtonAssign->setToolTip(tr("Assign To New Fabric"));
    connect(pushButtonAdd, &QPushButton::clicked, this, &FabricListWidget::OnAddFabric);
    connect(pushButtonCopy, &QPushButton::clicked, this, &FabricListWidget::OnCopyFabric);
    connect(pushButtonAssign, &QPushButton::clicked, this, &FabricListWidget::OnAssignToNewFabric);
}

FabricListWidget::~FabricListWidget()
{
    // The program is ending: the capture ends with the list, the fabrics go with the library.
    if (webCamThread != nullptr) {
        // Disconnected first, so that no further signal is sent to a list that is going away. The
        // wait is essential, because a QThread must not be destroyed while it still runs.
        webCamThread->disconnect(this);
        webCamThread->Stop();
        webCamThread->wait();
    }
    // The image may outlive the list, and its frame pointer would then dangle. The comparison
    // leaves a frame alone that is not this list's buffer.
    if (Image* image = Library::GetWebCamImage(); image != nullptr && image->m_Frame == liveFrame.data())
        image->m_Frame = nullptr;
}

// ---- Webcam ----------------------------------------------------------------------------------------

namespace {

void RedrawViews(Velira::DialogHost* host)
{
    if (Velira::MainFrameBase* frame = host != nullptr ? host->Frame() : nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

// The webcam's textures are made in the 3D window's context, where the fabrics are drawn.
void MakeView3DCurrent(Velira::DialogHost* host)
{
    if (Velira::MainFrameBase* frame = host != nullptr ? host->Frame() : nullptr)
        if (Velira::View3DBase* view = frame->GetView3D())
            view->MakeCurrent();
}

} // namespace

void FabricListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A right click on the ADD or COPY button opens no webcam menu.
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    if (pushButtonAdd->geometry().contains(at) || pushButtonCopy->geometry().contains(at))
        return;
    // The two entries are the same in every language.
    const QString stop = QStringLiteral("Stop WebCam Streaming!");
    QMenu menu(this);
    menu.addAction(streaming ? stop : QStringLiteral("Start WebCam Streaming..."));
    // Points to a menu on the stack, so it is valid only while exec runs and is cleared right
    // after.
    webCamMenu = &menu;
    QAction* chosen = menu.exec(event->globalPosition().toPoint());
    webCamMenu = nullptr;
    if (chosen == nullptr)
        return;
    if (streaming) {
        if (chosen->text() == stop)
            TurnOffWebCam();
    } else {
        TurnOnWebCam();
    }
}

void FabricListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is opened on mouse release instead; accepting the event here keeps it from going on
    // to the parent widget.
    event->accept();
}

void FabricListWidget::TurnOnWebCam()
{
    // An earlier capture has to be finished completely before its object is replaced, for the same
    // reason as in the destructor.
    if (webCamThread != nullptr) {
        webCamThread->Stop();
        webCamThread->wait();
        webCamThread->disconnect(this);
        webCamThread.reset();
    }
    webCamThread = std::make_unique<VLWebCamThread>(320, 240);
    MakeView3DCurrent(mainWindow);
    // The image is made before the thread starts, so on failure the thread object can simply be
    // dropped without a stop or a wait.
    if (Library::CreateWebCamImage() == nullptr) {
        webCamThread.reset();
        streaming = false;
        ShowMessage(tr("Failed to start the Webcam."));
        return;
    }
    // The signals come from the capture thread. A queued connection runs the slot in the list's
    // thread, where widgets and textures may be touched.
    connect(webCamThread.get(), &VLWebCamThread::OnGetAImage, this, &FabricListWidget::OnGetAImage,
            Qt::QueuedConnection);
    // Without a camera the stream ends at once, and the user is told so: a texture of noise with no
    // word would look as if the stream had started.
    connect(
        webCamThread.get(), &VLWebCamThread::CameraMissing, this,
        [this] {
            // Told first: the views are drawn again when the stream has ended, after the box.
            ShowMessage(tr("Failed to start the Webcam."));
            TurnOffWebCam();
        },
        Qt::QueuedConnection);
    // A camera that stops giving pictures (unplugged, say) streams noise and the user is told why,
    // once for each run of failed grabs; the stream goes on, so the picture comes back with the
    // camera, and the menu still stops it.
    connect(
        webCamThread.get(), &VLWebCamThread::GrabFailed, this,
        [this] {
            // Skips a report that arrives after the stream has ended, and one that arrives while
            // the message box of an earlier report is still open, so boxes do not pile up.
            if (!streaming || tellingGrabFailure)
                return;
            tellingGrabFailure = true;
            ShowMessage(tr("Failed to get a picture from the Webcam."));
            tellingGrabFailure = false;
        },
        Qt::QueuedConnection);
    // Started after the connections, so no early signal is lost. The queued handlers run only once
    // control is back in the event loop, and by then streaming is already true.
    webCamThread->start(QThread::InheritPriority);
    streaming = true;
}

void FabricListWidget::TurnOffWebCam()
{
    if (webCamThread != nullptr) {
        // The order matters: the thread ends first so that no new frame is written, then the
        // fabrics get their own textures back, and only then is the image they were showing
        // released.
        webCamThread->Stop();
        webCamThread->wait();
        webCamThread->disconnect(this);
        for (Fabric* fabric : Library::Fabrics())
            if (fabric != nullptr)
                fabric->RestoreWebCamTexture();
        webCamThread.reset();
        RedrawViews(mainWindow);
    }
    // The pointer is cleared before the buffer it points to. This part also runs when there was no
    // thread, so the state ends up the same however the stream stopped.
    if (Image* image = Library::GetWebCamImage())
        image->m_Frame = nullptr;
    Library::ReleaseWebCamImage();
    liveFrame.clear();
    streaming = false;
    // Sent last, so that a listener already finds streaming false and the image released.
    emit WebCamStopped();
}

void FabricListWidget::OnGetAImage()
{
    Image* image = Library::GetWebCamImage();
    // A queued call can still arrive after TurnOffWebCam, when the thread, the image or both are
    // gone.
    if (webCamThread == nullptr || image == nullptr)
        return;
    MakeView3DCurrent(mainWindow);
    {
        // The lock covers just the copy. Afterwards the image works from liveFrame, which the
        // capture thread never touches, so the thread can write its next frame while this one is
        // drawn. An empty frame leaves the last picture standing.
        QMutexLocker lock(&webCamThread->FrameLock());
        const std::vector<uchar>& pixels = webCamThread->Frame();
        if (pixels.empty())
            return;
        liveFrame.assign(pixels.begin(), pixels.end());
    }
    image->SetFrame(liveFrame.data(), webCamThread->GetFrameWidth(), webCamThread->GetFrameHeight());
    for (Fabric* fabric : Library::Fabrics()) {
        if (fabric == nullptr)
            continue;
        // Decided anew for every frame, so a fabric that is no longer used or no longer live gets
        // its own texture back with the next picture.
        if (fabric->IsUsed2() && fabric->liveTexture)
            fabric->ShowWebCamImage(image);
        else
            fabric->RestoreWebCamTexture();
    }
    RedrawViews(mainWindow);
}

// ---- Rows ------------------------------------------------------------------------------------------

int FabricListWidget::ElementKind() const
{
    return ElementType::Fabric;
}

std::vector<FabricItemWidget*> FabricListWidget::GetRows() const
{
    return RowsAs<FabricItemWidget>();
}

std::vector<Element*> FabricListWidget::SelectElement(const Element* element)
{
    std::vector<Element*> reported = SwatchListWidget::SelectElement(element);
    // Widens a report of one selected fabric to the whole fabric selection: if the base class
    // reports A while A and B are selected, the caller gets both. An empty or longer report, a
    // deselected element and one missing from the library's selection are passed on unchanged.
    if (reported.size() != 1 || !reported.front()->IsSelected())
        return reported;
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    if (std::find(selected.begin(), selected.end(), reported.front()) == selected.end())
        return reported;
    return selected;
}

SwatchItemWidget* FabricListWidget::MakeRow(quint32 fabricId)
{
    return new FabricItemWidget(this, mainWindow, fabricId);
}

void FabricListWidget::UpdateFabricList()
{
    // The selection is saved before the rows are rebuilt and set again afterwards.
    // UpdateItemStates has to follow that, since the COPY button depends on which fabrics are
    // selected.
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    const FabricLibrary& shown = Library::GetShownFabrics();
    RebuildRows(std::vector<Element*>(shown.begin(), shown.end()));
    for (Element* element : selected)
        element->Select();
    UpdateItemStates();
    UpdateFabricThumbnails();
    if (mainWindow != nullptr && !selected.empty())
        mainWindow->ShowPropertiesForElements(selected);
}

void FabricListWidget::UpdateFabricThumbnail(const Fabric* fabric)
{
    ShowThumbnail(fabric);
}

void FabricListWidget::UpdateFabricName(const Fabric* fabric)
{
    ShowName(fabric);
}

Fabric* FabricListWidget::GetFabricAt(int row) const
{
    return dynamic_cast<Fabric*>(ElementAt(row));
}

void FabricListWidget::MarkFabricsOfSelectedPatterns()
{
    // Cleared on every fabric of the library first, because the loop below only ever sets the
    // flag; otherwise a fabric would stay marked after its pattern was deselected.
    for (Fabric* fabric : Library::Fabrics())
        if (fabric != nullptr)
            fabric->usedBySelectedPattern = false;
    std::vector<FabricShape2D*> patterns;
    Library::GetSelectedFabricShapes(ElementType::PatternOutline, patterns, false);
    for (FabricShape2D* pattern : patterns)
        if (Fabric* fabric = pattern->GetFabric())
            fabric->usedBySelectedPattern = true;
}

void FabricListWidget::UpdateItemStates()
{
    // The marks must be fresh before the loop below reads them.
    MarkFabricsOfSelectedPatterns();
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    FabricLibrary& shown = Library::GetShownFabrics();
    bool patternsSelected = false;
    bool fabricSelected = false;
    // Only shown fabrics count, so a selected pattern enables ASSIGN just when its fabric is in
    // the shown list. With such a pattern and no selected fabric, ADD and ASSIGN are on and COPY
    // is off; in placement on fabric all three are off.
    for (const Fabric* fabric : shown) {
        if (fabric == nullptr)
            continue;
        patternsSelected = patternsSelected || fabric->usedBySelectedPattern;
        fabricSelected = fabricSelected || fabric->IsSelected();
    }
    patternsSelected = patternsSelected && !placement;
    FabricLibrary::UpdateUsedFlags(shown);
    pushButtonAdd->setEnabled(!placement);
    pushButtonCopy->setEnabled(!placement && fabricSelected);
    pushButtonAssign->setEnabled(patternsSelected);

    ShowRowStates(patternsSelected);
    ShowCurrentMark(Library::GetCurrentFabric());
}

void FabricListWidget::DeleteUnusedSelectedFabrics()
{
    FabricLibrary& shown = Library::GetShownFabrics();
    // The flags are refreshed before IsUsed2 is asked below, so that the choice rests on the
    // present use of the fabrics.
    FabricLibrary::UpdateUsedFlags(shown);
    std::vector<Fabric*> selected;
    shown.GetSelectedFabrics(selected);
    std::vector<Fabric*> unused;
    // Of a selected default fabric, a used one and an unused one, only the last is deleted; the
    // other two are passed over without a message.
    for (Fabric* fabric : selected)
        if (!fabric->isDefaultFabric && !fabric->IsUsed2())
            unused.push_back(fabric);
    Library::DeleteFabrics(unused);
}

// ---- Commands --------------------------------------------------------------------------------------

void FabricListWidget::OnAddFabric()
{
    // The next new fabric name: "Default_Fabric" for an empty list, else the next "FABRIC_" number.
    auto* fabric = new Fabric(QString(), true, false, false, false);
    Library::AddFabric(fabric, true);
    UpdateFabricList();
}

void FabricListWidget::OnCopyFabric()
{
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    // The copies are collected and handed over in one call, so the library gets them as one
    // addition and the rows are rebuilt once. With nothing selected the library is not touched.
    std::vector<Fabric*> copies;
    for (Element* element : selected) {
        const auto* source = dynamic_cast<const Fabric*>(element);
        if (source == nullptr)
            continue;
        auto* copy = new Fabric(source->GetName(), true, true, false, source->m_OwnerFlag);
        copy->CopyFrom(*source, 1);
        copies.push_back(copy);
    }
    if (copies.empty())
        return;
    Library::AddFabrics(copies);
    UpdateFabricList();
}

void FabricListWidget::OnAssignToNewFabric()
{
    Library::AssignSelectionToNewFabric();
}

// ---- Drops -----------------------------------------------------------------------------------------

void FabricListWidget::dropEvent(QDropEvent* event)
{
    if (!TakesDrops())
        return;
    std::vector<Fabric*> added;
    // Paths are handled one by one, and a file that is neither a fabric nor a known picture is
    // skipped, as is a picture whose texture cannot be made. The rest of the drop still goes in.
    for (const QString& path : DroppedPaths(*event->mimeData())) {
        if (IsFabricFile(path)) {
            // The fabric is named after the file.
            auto* fabric = new Fabric(path, false, false, false, false);
            FabricLibrary::LoadFabricFile({fabric}, path, false);
            added.push_back(fabric);
        } else if (IsKnownImageFile(path)) {
            if (Fabric* fabric = FabricFromImage(path))
                added.push_back(fabric);
        }
    }
    if (added.empty())
        return;
    Library::AddFabrics(added);
    // The undo record rebuilds the rows; without a pattern editor there is none.
    UpdateFabricList();
}

bool FabricListWidget::DragsWelcome() const
{
    // Looser than TakesDrops: a drag may be welcomed here while the drop is still turned down,
    // because progress is running or the mode is placement on fabric.
    return DropsAllowed;
}

bool FabricListWidget::TakesDrops()
{
    // Static, because the rows ask the same question for their own previews and drops. A depth
    // above 0 means that some progress is running, and the library is not changed in the middle of
    // it.
    return DropsAllowed && VLProgressManager::GetDepth() == 0 && PlayMode() != PlayModePlacementOnFabric;
}

bool FabricListWidget::IsFabricFile(const QString& path)
{
    // Lower case makes the test independent of spelling: "Denim.ZFab" gives "zfab" and passes.
    const QString suffix = GetFileSuffix(path).toLower();
    return suffix == QLatin1String("fab") || suffix == QLatin1String("zfab");
}
