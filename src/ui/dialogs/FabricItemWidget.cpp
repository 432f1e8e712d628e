#include "ui/dialogs/FabricItemWidget.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/selection/SelectedElement.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/library/UnReSetCurrentFabric.h"
#include "engine/library/UnReSetMaterialParameter.h"
#include "engine/material/Fabric.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "engine/undo/editing/UnReSelection.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/Swatches.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Velira;

namespace {

// A press that moves no farther than this in x and y starts no drag.
constexpr double kDragDistance = 2.0;

QWidget* FixedBox(QWidget* parent, const char* name, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(width, height);
    return box;
}

QPushButton* ImageButton(QWidget* parent, const char* name, const char* image)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(19, 19);
    button->setIconSize(QSize(19, 19));
    const QString folder = QStringLiteral(":/VeliraRuzivodi/Resources/Property/");
    button->setStyleSheet(QStringLiteral("QPushButton {image: url(%1%2_none.png); background-repeat: no-repeat; "
                                         "border: none;} QPushButton:hover {image: url(%1%2_over.png);} "
                                         "QPushButton:pressed {image: url(%1%2_on.png);}")
                              .arg(folder, QLatin1String(image)));
    return button;
}

// The fabric's index in the library's fabric store, the payload of a drag; -1 when it is not there.
int StoreIndexOf(const Fabric* fabric)
{
    const ElementVector<Fabric*>& store = Library::Fabrics();
    for (std::size_t i = 0; i < store.size(); ++i)
        if (store[i] == fabric)
            return int(i);
    return -1;
}

bool IsExactly(Qt::KeyboardModifiers modifiers, Qt::KeyboardModifier wanted)
{
    return (modifiers & ~Qt::KeypadModifier) == wanted;
}

} // namespace

FabricItemWidget::FabricItemWidget(FabricListWidget* list, DialogHost* mainWindow, quint32 fabricId)
    : QWidget(nullptr), list(list), mainWindow(mainWindow), fabricId(fabricId)
{
    setObjectName(QStringLiteral("FabricItemWidget"));
    resize(283, 34);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    column->setSpacing(0);
    column->setContentsMargins(column->contentsMargins().left(), 0, column->contentsMargins().right(), 0);
    gridLayout->addLayout(column, 0, 0);

    frame_Fabric = new QFrame(this);
    frame_Fabric->setObjectName(QStringLiteral("frame_Fabric"));
    frame_Fabric->setFrameShape(QFrame::StyledPanel);
    frame_Fabric->setFrameShadow(QFrame::Raised);
    frame_Fabric->setLineWidth(1);
    frame_Fabric->setFixedHeight(30);
    auto* frameLayout = new QVBoxLayout(frame_Fabric);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, horizontalLayout->contentsMargins().top(), 5,
                                         horizontalLayout->contentsMargins().bottom());
    frameLayout->addLayout(horizontalLayout);

    checkLabel = new QLabel(frame_Fabric);
    checkLabel->setObjectName(QStringLiteral("checkLabel"));
    checkLabel->setFixedSize(17, 14);
    checkLabel->setAlignment(Qt::AlignCenter);
    textureImage = new QLabel(frame_Fabric);
    textureImage->setObjectName(QStringLiteral("textureImage"));
    textureImage->setFixedSize(30, 15);
    textureImage->setScaledContents(true);
    fabricName = new QLabel(frame_Fabric);
    fabricName->setObjectName(QStringLiteral("fabricName"));
    fabricName->setFixedHeight(15);
    widget = FixedBox(frame_Fabric, "widget", 41, 20);
    auto* buttonGrid = new QGridLayout(widget);
    buttonGrid->setObjectName(QStringLiteral("gridLayout_2"));
    buttonGrid->setSpacing(0);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    QWidget* deleteBox = FixedBox(widget, "widget_2", 19, 19);
    pushButtonDelete = ImageButton(deleteBox, "pushButtonDelete", "property_btn_del");
    QWidget* assignBox = FixedBox(widget, "widget_3", 19, 19);
    pushButtonAssign = ImageButton(assignBox, "pushButtonAssign", "property_btn_assign");
    buttonGrid->addWidget(deleteBox, 0, 2);
    buttonGrid->addWidget(assignBox, 0, 3);

    spacerBeforeName = new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    spacerAfterName = new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout->addWidget(checkLabel);
    horizontalLayout->addItem(new QSpacerItem(13, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout->addWidget(textureImage);
    horizontalLayout->addItem(spacerBeforeName);
    horizontalLayout->addWidget(fabricName);
    horizontalLayout->addItem(spacerAfterName);
    horizontalLayout->addWidget(widget);
    column->addWidget(frame_Fabric);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(2);
    column->addWidget(line);

    setWindowTitle(tr("Form"));
    pushButtonAssign->setToolTip(tr("Assign To Selected Patterns"));
    setStyleSheet(QStringLiteral("QPushButton {border-image: none; border-style:none;}"));
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("background-image: url(%1); background-repeat: repeat-x; border: none;")
                            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));

    setAcceptDrops(true);
    index = list != nullptr ? list->GetRowCount() : -1;
    if (Fabric* fabric = GetFabric()) {
        ShowThumbnail();
        fabricName->setText(fabric->GetName());
    }
    FitNameWidth();
    pushButtonDelete->hide();
    connect(pushButtonDelete, &QPushButton::clicked, this, &FabricItemWidget::OnDeleteFabric);
    connect(pushButtonAssign, &QPushButton::clicked, this, &FabricItemWidget::OnAssignFabric);
}

FabricItemWidget::~FabricItemWidget()
{
    EndPicturePreview();
}

Fabric* FabricItemWidget::GetFabric() const
{
    return dynamic_cast<Fabric*>(ElementIdMap::Find(fabricId));
}

void FabricItemWidget::ShowThumbnail()
{
    if (Fabric* fabric = GetFabric())
        textureImage->setPixmap(FabricSwatch(*fabric));
}

void FabricItemWidget::FitNameWidth()
{
    if (list == nullptr)
        return;
    const QMargins margins = horizontalLayout->contentsMargins();
    const int room = list->width() - textureImage->width() - spacerBeforeName->sizeHint().width() -
                     spacerAfterName->sizeHint().width() - widget->width() - margins.left() - margins.right();
    fabricName->setMaximumWidth(std::max(0, room));
}

void FabricItemWidget::resizeEvent(QResizeEvent* event)
{
    FitNameWidth();
    QWidget::resizeEvent(event);
}

// ---- Selecting, dragging and the context menu --------------------------------------------------------

void FabricItemWidget::TakeSelectionSnapshot()
{
    SelectionList selection;
    Library::CollectSelectedElements(selection);
    selectionSnapshot.clear();
    for (const SelectedElement& entry : selection)
        if (Element* element = entry.GetElement())
            selectionSnapshot.push_back(element);
}

void FabricItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (GetFabric() != nullptr && list != nullptr) {
        TakeSelectionSnapshot();
        pressPosition = event->position();
        pressed = true;
    }
    QWidget::mousePressEvent(event);
}

void FabricItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF moved = event->position() - pressPosition;
    if (pressed && std::abs(moved.x()) <= kDragDistance && std::abs(moved.y()) <= kDragDistance)
        return;
    Fabric* fabric = GetFabric();
    if (pressed && fabric != nullptr) {
        // While the main window grabs the 3D window's picture nothing may be dropped anywhere.
        if (!DropsAllowed)
            return;
        const int store = StoreIndexOf(fabric);
        const QString text = store >= 0 ? QString::number(store) : QString();
        auto* payload = new QMimeData();
        payload->setText(text);
        // The 2D window reads the index under the fabric's element type.
        payload->setData(QString::number(ElementType::Fabric), text.toLatin1());
        auto* drag = new QDrag(this);
        drag->setMimeData(payload);
        pressed = false;
        // A drop rebuilds the list's rows, this one among them, while the drag still runs.
        drag->exec(Qt::MoveAction);
        return;
    }
    pressed = false;
}

std::vector<Element*> FabricItemWidget::SelectByClick(Fabric& fabric, Qt::KeyboardModifiers modifiers)
{
    SelectionList before;
    Library::CollectSelectedElements(before);
    const int anchor = list->GetSelectionAnchor();
    for (const Element* element : selectionSnapshot) {
        if (element->type != ElementType::Fabric) {
            Library::DeselectAll();
            break;
        }
    }
    const bool ctrl = IsExactly(modifiers, Qt::ControlModifier);
    const bool shift = IsExactly(modifiers, Qt::ShiftModifier);
    if (!ctrl && !shift)
        Library::DeselectAll();
    if (anchor >= 0 && shift) {
        const int low = std::min(anchor, index);
        const int high = std::max(anchor, index);
        if (low != high) {
            for (FabricItemWidget* row : list->GetRows()) {
                Fabric* other = row->GetFabric();
                if (other == nullptr)
                    continue;
                if (row->GetIndex() >= low && row->GetIndex() <= high)
                    other->Select();
                else
                    other->Deselect();
            }
        }
        fabric.Select();
    } else if (ctrl && fabric.IsSelected()) {
        fabric.Deselect();
    } else {
        fabric.Select();
    }
    if (fabric.IsSelected())
        list->SetSelectionAnchor(index);
    SelectionList after;
    Library::CollectSelectedElements(after);
    list->UpdateItemStates();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayList(true);
    std::vector<Element*> page;
    Library::GetSelectedFabrics(page);
    if (!IsSameSelection(before, after)) {
        PatternEditor* editor = Library::GetPatternEditor();
        auto record = std::make_unique<UnReSelection>(editor, std::move(before), std::move(after));
        record->m_RefreshColorway = true;
        editor->PushBackUndoStack(std::move(record));
    }
    return page;
}

void FabricItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Fabric* fabric = GetFabric();
    if (!pressed || fabric == nullptr || list == nullptr || Library::GetPatternEditor() == nullptr) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed = false;
    TakeSelectionSnapshot();
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    std::vector<Element*> page;
    if (placement) {
        // The click only switches the placement tab to this fabric.
        FabricLibrary::UpdateUsedFlags({fabric});
        if (mainWindow != nullptr && fabric->HasPlaceablePattern()) {
            const int tab = mainWindow->PlacementTabOf(fabric);
            if (tab >= 0) {
                mainWindow->Frame()->SelectFabricTab(tab);
                mainWindow->Frame()->SelectPlacementTab(tab);
                page.push_back(fabric);
            }
        }
    } else {
        page = SelectByClick(*fabric, event->modifiers());
        // The check column makes the fabric the one new patterns receive.
        if (event->button() == Qt::LeftButton && fabric->IsSelected() &&
            checkLabel->geometry().contains(checkLabel->parentWidget()->mapFrom(this, event->position().toPoint())))
            OnCheck();
    }
    if (frame != nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    if (mainWindow != nullptr)
        mainWindow->ShowPropertiesForElements(page);
    if (!placement && event->button() == Qt::RightButton)
        ShowContextMenu(event->globalPosition().toPoint());
}

void FabricItemWidget::ShowContextMenu(const QPoint& screen)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fabricItemMenu"));
    QAction* reset = menu.addAction(QObject::tr("Reset"));
    menu.addSeparator();
    QAction* importXTex = menu.addAction(QObject::tr("Import xTex File"));
    QAction* chosen = menu.exec(screen);
    std::vector<Fabric*> selected;
    Library::GetShownFabrics().GetSelectedFabrics(selected);
    if (chosen == reset) {
        FabricLibrary::ResetFabrics(selected);
        if (MainFrameBase* frame = Services::Get<MainFrameBase>())
            frame->RefreshFabricList();
    } else if (chosen == importXTex) {
        ImportXTexInto(selected);
    }
}

void FabricItemWidget::ImportXTexInto(const std::vector<Fabric*>& fabrics)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame != nullptr)
        frame->SuspendView3DTimer();
    ShowMessage(QObject::tr("Displacement Map / Alpha Map is not supported."));
    QSettings store(GetVersionInfo().GetProductFullName(), QStringLiteral("Path"));
    const QString path = QFileDialog::getOpenFileName(this, QObject::tr("Open File"),
                                                      store.value(QStringLiteral("CurrentXTexFilePath")).toString(),
                                                      QObject::tr("Vizoo .xTex Files (*.xTex)"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        if (frame != nullptr)
            frame->ResumeView3DTimer();
        return;
    }
    // Every face the import may change is kept as it was, so that the import is one undo step.
    std::vector<Material*> faces;
    std::vector<std::unique_ptr<Material>> copies;
    for (Fabric* fabric : fabrics) {
        for (int side = 0; side < 3; ++side) {
            Material* face = fabric->GetMaterial(side);
            if (face == nullptr || std::find(faces.begin(), faces.end(), face) != faces.end())
                continue;
            faces.push_back(face);
            copies.push_back(std::make_unique<Material>(*face));
        }
        fabric->ImportXTex(path);
    }
    store.setValue(QStringLiteral("CurrentXTexFilePath"), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    if (frame != nullptr) {
        frame->ResumeView3DTimer();
        frame->RefreshFabricList();
    }
    if (!faces.empty())
        LibraryUndoStep::Record<UnReSetMaterialParameter>(std::move(faces), std::move(copies));
}

void FabricItemWidget::contextMenuEvent(QContextMenuEvent* /*event*/)
{
    // The menu opens on the right button's release instead.
}

// ---- Buttons ---------------------------------------------------------------------------------------

void FabricItemWidget::OnDeleteFabric()
{
    Fabric* fabric = GetFabric();
    if (list == nullptr || fabric == nullptr)
        return;
    if (fabric->IsSelected())
        list->DeleteUnusedSelectedFabrics();
    else
        Library::DeleteFabric(fabric);
}

void FabricItemWidget::OnCheck()
{
    Fabric* fabric = GetFabric();
    if (fabric == nullptr)
        return;
    Fabric* previous = Library::GetCurrentFabric();
    Library::SetCurrentFabric(fabric);
    if (PatternEditor* editor = Library::GetPatternEditor(); editor != nullptr && previous != nullptr)
        editor->PushBackUndoStack(std::make_unique<UnReSetCurrentFabric>(editor, previous));
    if (list != nullptr)
        list->UpdateItemStates();
}

void FabricItemWidget::OnAssignFabric()
{
    Fabric* fabric = GetFabric();
    if (fabric == nullptr)
        return;
    std::vector<FabricShape2D*> selected;
    Library::GetSelectedFabricShapes(ElementType::PatternOutline, selected, false);
    std::vector<FabricShape2D*> shown;
    for (FabricShape2D* pattern : selected)
        if (pattern->IsVisible())
            shown.push_back(pattern);
    if (!shown.empty())
        Library::AssignFabricToShapes(fabric, shown);
}

// ---- Drops -----------------------------------------------------------------------------------------

void FabricItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    FabricListWidget::AcceptDrag(*event);
    StartPicturePreview(*event->mimeData());
}

void FabricItemWidget::StartPicturePreview(const QMimeData& data)
{
    EndPicturePreview();
    Fabric* fabric = GetFabric();
    if (fabric == nullptr || !FabricListWidget::TakesDrops())
        return;
    const QString path =
        data.hasUrls() ? data.urls().value(0).toLocalFile() : FabricListWidget::DroppedPaths(data).value(0);
    if (path.isEmpty() || FabricListWidget::IsFabricFile(path) || !IsKnownImageFile(path))
        return;
    const int found = ImageLibrary::Instance().Find(path, false);
    if (found < 0)
        return;
    fabric->ShowTexturePreview(ImageLibrary::Instance()[std::size_t(found)]);
    previewShown = fabric->previewActive;
    ShowPreviewChange(*fabric);
}

void FabricItemWidget::EndPicturePreview()
{
    if (!previewShown)
        return;
    previewShown = false;
    if (Fabric* fabric = GetFabric()) {
        fabric->EndTexturePreview();
        ShowPreviewChange(*fabric);
    }
}

void FabricItemWidget::ShowPreviewChange(Fabric& fabric)
{
    fabric.RefreshPatternMaterials();
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
}

void FabricItemWidget::dragMoveEvent(QDragMoveEvent* event)
{
    FabricListWidget::AcceptDrag(*event);
}

void FabricItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    EndPicturePreview();
    if (DropsAllowed)
        event->accept();
}

void FabricItemWidget::dropEvent(QDropEvent* event)
{
    // What the fabric showed while the picture was over it is not what the drop gives it.
    EndPicturePreview();
    if (!FabricListWidget::TakesDrops())
        return;
    const QMimeData& data = *event->mimeData();
    const QString path =
        data.hasUrls() ? data.urls().value(0).toLocalFile() : FabricListWidget::DroppedPaths(data).value(0);
    Fabric* fabric = GetFabric();
    if (path.isEmpty() || fabric == nullptr)
        return;
    if (FabricListWidget::IsFabricFile(path)) {
        FabricLibrary::LoadFabricFile({fabric}, path, true);
    } else if (IsKnownImageFile(path)) {
        if (!fabric->IsSelected()) {
            Library::DeselectAll();
            fabric->Select();
        }
        std::vector<Fabric*> selected;
        Library::GetShownFabrics().GetSelectedFabrics(selected);
        Library::SetFabricsTextureImage(path, selected, 0);
    } else {
        event->acceptProposedAction();
        return;
    }
    if (list != nullptr)
        list->UpdateFabricList();
    event->acceptProposedAction();
}
