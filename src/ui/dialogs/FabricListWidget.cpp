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
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/FabricItemWidget.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QMimeData>
#include <QtCore/QMutexLocker>
#include <QtCore/QUrl>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Velira;

namespace {

const char* const kRowStyle =
    "QFrame#frame_Fabric, QLabel#fabricName, QPushButton, QWidget#widget, QWidget#widget_2, QWidget#widget_3, "
    "QLabel#checkLabel {background: %1; color: %2; font: %3; border: none;}";

QPushButton* MakeButton(QWidget* parent, const char* name, int width, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 23);
    button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// A new default fabric with the picture as the base texture of its front, sized to the picture's
// physical size; none when the texture cannot be made.
Fabric* FabricFromImage(const QString& path)
{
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
    : QWidget(parent), parentWidget_(parent), mainWindow(mainWindow)
{
    InitDialogResources();
    setObjectName(QStringLiteral("FabricListWidget"));
    resize(397, 247);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_FabricListWidget"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(0);
    gridLayout->addWidget(frame, 0, 0);
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(buttons->contentsMargins().left(), 1, 1, 6);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonAdd =
        MakeButton(frame, "addButton", 49, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_add_none.png");
    pushButtonCopy =
        MakeButton(frame, "copyButton", 55, ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_none.png");
    QIcon copyIcon = pushButtonCopy->icon();
    copyIcon.addFile(QStringLiteral(":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_copy_deact.png"), QSize(),
                     QIcon::Disabled);
    pushButtonCopy->setIcon(copyIcon);
    pushButtonAssign = MakeButton(frame, "assignButton", 70,
                                  ":/VeliraRuzivodi/Resources/Property/obj_txtbtn_icon_assignplus_none.png");
    buttons->addWidget(pushButtonAdd);
    buttons->addWidget(pushButtonCopy);
    buttons->addWidget(pushButtonAssign);
    verticalLayout->addLayout(buttons);

    auto* lineLayout = new QHBoxLayout();
    lineLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    lineLayout->setSpacing(0);
    lineLayout->setContentsMargins(0, 0, 8, 0);
    line = new QFrame(frame);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    lineLayout->addWidget(line);
    verticalLayout->addLayout(lineLayout);

    scrollArea = new QScrollArea(frame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 394, 209);
    auto* contentsLayout = new QVBoxLayout(scrollAreaWidgetContents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 8, 0);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(0);
    fabricLayout = new QVBoxLayout();
    fabricLayout->setObjectName(QStringLiteral("FabricList"));
    fabricLayout->setSpacing(0);
    fabricLayout->setContentsMargins(0, fabricLayout->contentsMargins().top(), 0,
                                     fabricLayout->contentsMargins().bottom());
    inner->addLayout(fabricLayout);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    contentsLayout->addLayout(inner);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    setWindowTitle(tr("Form"));
    pushButtonAdd->setText(tr("ADD"));
    pushButtonCopy->setText(tr("COPY"));
    pushButtonAssign->setText(tr("ASSIGN"));
    pushButtonAssign->setToolTip(tr("Assign To New Fabric"));

    setAcceptDrops(true);
    FitWidths();
    connect(pushButtonAdd, &QPushButton::clicked, this, &FabricListWidget::OnAddFabric);
    connect(pushButtonCopy, &QPushButton::clicked, this, &FabricListWidget::OnCopyFabric);
    connect(pushButtonAssign, &QPushButton::clicked, this, &FabricListWidget::OnAssignToNewFabric);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    scrollArea->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(theme.VL_BG_BASE_1DEPTH_COLOR));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("QFrame {border: none; background-image: url(%1); background-repeat: repeat-x;}")
                            .arg(theme.VL_LINE_BASE_IMG_PATH));
}

FabricListWidget::~FabricListWidget()
{
    // The program is ending: the capture ends with the list, the fabrics go with the library.
    if (webCamThread != nullptr) {
        webCamThread->disconnect(this);
        webCamThread->Stop();
        webCamThread->wait();
    }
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
    const QPoint at = mapFromGlobal(event->globalPosition().toPoint());
    if (pushButtonAdd->geometry().contains(at) || pushButtonCopy->geometry().contains(at))
        return;
    // The two entries are the same in every language.
    const QString stop = QStringLiteral("Stop WebCam Streaming!");
    QMenu menu(this);
    menu.addAction(streaming ? stop : QStringLiteral("Start WebCam Streaming..."));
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
    event->accept();
}

void FabricListWidget::TurnOnWebCam()
{
    if (webCamThread != nullptr) {
        webCamThread->Stop();
        webCamThread->wait();
        webCamThread->disconnect(this);
        webCamThread.reset();
    }
    webCamThread = std::make_unique<VLWebCamThread>(320, 240);
    MakeView3DCurrent(mainWindow);
    if (Library::CreateWebCamImage() == nullptr) {
        webCamThread.reset();
        streaming = false;
        ShowMessage(tr("Failed to start the Webcam."));
        return;
    }
    connect(webCamThread.get(), &VLWebCamThread::OnGetAImage, this, &FabricListWidget::OnGetAImage,
            Qt::QueuedConnection);
    // Without a camera the stream ends at once, and the user is told so.
    connect(
        webCamThread.get(), &VLWebCamThread::CameraMissing, this,
        [this] {
            // Told first: the views are drawn again when the stream has ended, after the box.
            ShowMessage(tr("Failed to start the Webcam."));
            TurnOffWebCam();
        },
        Qt::QueuedConnection);
    // A camera that stops giving pictures ends the stream with an error rather than leave the
    // fabrics on a picture that no longer changes.
    connect(
        webCamThread.get(), &VLWebCamThread::GrabFailed, this,
        [this] {
            if (!streaming)
                return;
            TurnOffWebCam();
            ShowMessage(tr("Failed to get a picture from the Webcam."));
        },
        Qt::QueuedConnection);
    webCamThread->start(QThread::InheritPriority);
    streaming = true;
}

void FabricListWidget::TurnOffWebCam()
{
    if (webCamThread != nullptr) {
        webCamThread->Stop();
        webCamThread->wait();
        webCamThread->disconnect(this);
        for (Fabric* fabric : Library::Fabrics())
            if (fabric != nullptr)
                fabric->RestoreWebCamTexture();
        webCamThread.reset();
        RedrawViews(mainWindow);
    }
    if (Image* image = Library::GetWebCamImage())
        image->m_Frame = nullptr;
    Library::ReleaseWebCamImage();
    liveFrame.clear();
    streaming = false;
    emit WebCamStopped();
}

void FabricListWidget::OnGetAImage()
{
    Image* image = Library::GetWebCamImage();
    if (webCamThread == nullptr || image == nullptr)
        return;
    MakeView3DCurrent(mainWindow);
    {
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
        if (fabric->IsUsed2() && fabric->liveTexture)
            fabric->ShowWebCamImage(image);
        else
            fabric->RestoreWebCamTexture();
    }
    RedrawViews(mainWindow);
}

// ---- Rows ------------------------------------------------------------------------------------------

void FabricListWidget::UpdateFabricList()
{
    std::vector<Element*> selected;
    Library::GetSelectedFabrics(selected);
    for (FabricItemWidget* row : rows) {
        fabricLayout->removeWidget(row);
        // The row may be handling the event that asked for this rebuild.
        row->hide();
        row->deleteLater();
    }
    rows.clear();
    for (Fabric* fabric : Library::GetShownFabrics()) {
        if (fabric == nullptr || !fabric->IsVisible())
            continue;
        auto* row = new FabricItemWidget(this, mainWindow, fabric->id);
        fabricLayout->addWidget(row);
        rows.push_back(row);
    }
    for (Element* element : selected)
        element->Select();
    UpdateItemStates();
    UpdateFabricThumbnails();
    if (mainWindow != nullptr && !selected.empty())
        mainWindow->ShowPropertiesForElements(selected);
}

void FabricListWidget::UpdateFabricThumbnail(const Fabric* fabric)
{
    for (FabricItemWidget* row : rows)
        if (fabric != nullptr && row->GetFabric() == fabric)
            row->ShowThumbnail();
}

void FabricListWidget::UpdateFabricThumbnails()
{
    for (FabricItemWidget* row : rows)
        row->ShowThumbnail();
}

void FabricListWidget::MarkFabricsOfSelectedPatterns()
{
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
    MarkFabricsOfSelectedPatterns();
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    FabricLibrary& shown = Library::GetShownFabrics();
    bool patternsSelected = false;
    bool fabricSelected = false;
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

    const ColorAndStyleSheet& theme = g_colorAndStyleSheet;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        FabricItemWidget* row = rows[k];
        Fabric* fabric = row->GetFabric();
        if (fabric == nullptr)
            continue;
        const QString style =
            fabric->IsSelected()
                ? QLatin1String(kRowStyle).arg(theme.VL_HIGHLIGHT_LIST_COLOR, theme.VL_FONT_LIST_SELECTED_COLOR,
                                               theme.VL_FONT_BASE_STRENGTH_SIZE)
            : fabric->IsUsed2() && fabric->usedBySelectedPattern
                ? QLatin1String(kRowStyle).arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_HIGHLIGHT_GROUP_COLOR,
                                               theme.VL_FONT_BASE_STRENGTH_SIZE)
                : QLatin1String(kRowStyle).arg(theme.VL_BG_BASE_1DEPTH_COLOR, theme.VL_FONT_LIST_NORMAL_COLOR,
                                               theme.VL_FONT_BASE_NORMAL_SIZE);
        row->frame_Fabric->setStyleSheet(style);
        row->pushButtonAssign->setVisible(patternsSelected);
        // The first row never offers deletion: it starts hidden and is left so.
        if (fabric->IsUsed2())
            row->pushButtonDelete->setVisible(false);
        else if (k > 0)
            row->pushButtonDelete->setVisible(true);
        row->fabricName->setText(fabric->GetName());
        row->FitNameWidth();
    }
    UpdateCheckMarks();
}

void FabricListWidget::UpdateCheckMarks()
{
    const Fabric* current = Library::GetCurrentFabric();
    QPixmap empty(17, 14);
    empty.fill(Qt::transparent);
    const QPixmap mark(QStringLiteral(":VeliraRuzivodi/Resources/Property/property_icon_use_stlyfix.png"));
    for (FabricItemWidget* row : rows) {
        const Fabric* fabric = row->GetFabric();
        row->checkLabel->setPixmap(fabric != nullptr && fabric == current ? mark : empty);
    }
}

void FabricListWidget::UpdateFabricNames()
{
    for (FabricItemWidget* row : rows)
        if (const Fabric* fabric = row->GetFabric())
            row->fabricName->setText(fabric->GetName());
}

void FabricListWidget::UpdateFabricName(const Fabric* fabric)
{
    if (fabric == nullptr)
        return;
    for (FabricItemWidget* row : rows) {
        if (row->GetFabric() != fabric)
            continue;
        row->fabricName->setText(fabric->GetName());
        row->FitNameWidth();
    }
}

Fabric* FabricListWidget::GetFabricAt(int row) const
{
    return row >= 0 && row < GetRowCount() ? rows[std::size_t(row)]->GetFabric() : nullptr;
}

int FabricListWidget::GetItemIndex(const Fabric* fabric) const
{
    for (const FabricItemWidget* row : rows)
        if (fabric != nullptr && row->GetFabric() == fabric)
            return row->GetIndex();
    return -1;
}

int FabricListWidget::GetItemIndexOfName(const QString& name) const
{
    for (const FabricItemWidget* row : rows)
        if (const Fabric* fabric = row->GetFabric(); fabric != nullptr && fabric->GetName() == name)
            return row->GetIndex();
    return -1;
}

void FabricListWidget::DeleteUnusedSelectedFabrics()
{
    FabricLibrary& shown = Library::GetShownFabrics();
    FabricLibrary::UpdateUsedFlags(shown);
    std::vector<Fabric*> selected;
    shown.GetSelectedFabrics(selected);
    std::vector<Fabric*> unused;
    for (Fabric* fabric : selected)
        if (!fabric->isDefaultFabric && !fabric->IsUsed2())
            unused.push_back(fabric);
    Library::DeleteFabrics(unused);
}

std::vector<Element*> FabricListWidget::GetSelectedFabricElements()
{
    UpdateItemStates();
    std::vector<Element*> selected;
    for (FabricItemWidget* row : rows)
        if (Fabric* fabric = row->GetFabric(); fabric != nullptr && fabric->IsSelected())
            selected.push_back(fabric);
    return selected;
}

std::vector<Element*> FabricListWidget::SelectElement(const Element* element)
{
    for (FabricItemWidget* row : rows) {
        if (Fabric* fabric = row->GetFabric(); fabric != nullptr && fabric == element) {
            UpdateItemStates();
            return {fabric};
        }
    }
    return {};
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

// ---- Sizes -----------------------------------------------------------------------------------------

void FabricListWidget::FitWidths()
{
    if (parentWidget_ != nullptr) {
        const QMargins margins = parentWidget_->contentsMargins();
        setMaximumWidth(std::max(0, parentWidget_->width() - margins.left() - margins.right()));
    }
    const QMargins inner = scrollAreaWidgetContents->contentsMargins();
    scrollAreaWidgetContents->setMaximumWidth(std::max(0, width() - inner.left() - inner.right()));
}

void FabricListWidget::FitItemNames()
{
    for (FabricItemWidget* row : rows)
        row->FitNameWidth();
}

void FabricListWidget::resizeEvent(QResizeEvent* event)
{
    FitWidths();
    FitItemNames();
    QWidget::resizeEvent(event);
}

// ---- Drops -----------------------------------------------------------------------------------------

void FabricListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    FabricListWidget::AcceptDrag(*event);
}

void FabricListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    FabricListWidget::AcceptDrag(*event);
}

void FabricListWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    if (DropsAllowed)
        event->accept();
}

void FabricListWidget::dropEvent(QDropEvent* event)
{
    if (!TakesDrops())
        return;
    std::vector<Fabric*> added;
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

void FabricListWidget::AcceptDrag(QDropEvent& event)
{
    // Whatever it carries: the drop decides what it takes.
    if (DropsAllowed)
        event.acceptProposedAction();
}

bool FabricListWidget::TakesDrops()
{
    return DropsAllowed && VLProgressManager::GetDepth() == 0 && PlayMode() != PlayModePlacementOnFabric;
}

QStringList FabricListWidget::DroppedPaths(const QMimeData& data)
{
    QStringList paths;
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls())
            if (const QString path = url.toLocalFile(); !path.isEmpty())
                paths.push_back(path);
    } else if (data.hasHtml()) {
        // A drop from a web page: the text names the file.
        if (const QString path = QUrl(data.html()).path(); !path.isEmpty())
            paths.push_back(path);
    }
    return paths;
}

bool FabricListWidget::IsFabricFile(const QString& path)
{
    const QString suffix = GetFileSuffix(path).toLower();
    return suffix == QLatin1String("fab") || suffix == QLatin1String("zfab");
}
