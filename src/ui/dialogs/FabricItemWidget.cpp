/*
 * Runs one row of the fabric panel: its clicks, its menu, its buttons and what is dragged from or
 * onto it. Handlers look the fabric up again through GetFabric and give up when it is gone, since
 * the row keeps no pointer to it. Changes go to the library, and the list or the main frame is
 * then told to refresh. A picture held over the row is a temporary state on the fabric itself,
 * tracked by previewShown, so leaving, dropping and destroying the row all pass through
 * EndPicturePreview.
 */
#include "ui/dialogs/FabricItemWidget.h"

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/library/LibraryUndoStep.h"
#include "engine/library/UnReSetCurrentFabric.h"
#include "engine/library/UnReSetMaterialParameter.h"
#include "engine/material/Fabric.h"
#include "engine/material/ImageLibrary.h"
#include "engine/material/Material.h"
#include "engine/material/XTexMaterial.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/FabricShape2D.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/FabricListWidget.h"
#include "ui/dialogs/PlacementOnFabricTabBar.h"
#include "ui/widgets/Swatches.h"
#include "ui/widgets/ViewInputState.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <memory>

using namespace Velira;

namespace {

// Fills %1 with the resource folder and %2 with the picture's base name, so a picture "x" needs
// the three files x_none.png, x_over.png and x_on.png there, for the resting, hovered and pressed
// button.
QString FabricButtonSheet(const char* picture, bool /*deletion*/)
{
    const QString folder = QStringLiteral(":/VeliraRuzivodi/Resources/Property/");
    return QStringLiteral("QPushButton {image: url(%1%2_none.png); background-repeat: no-repeat; border: none;} "
                          "QPushButton:hover {image: url(%1%2_over.png);} QPushButton:pressed {image: "
                          "url(%1%2_on.png);}")
        .arg(folder, QLatin1String(picture));
}

const SwatchItemLook kFabricRow{
    "FabricItemWidget", "frame_Fabric", "fabricName", QSize(283, 34), 0, 30, 0, QSize(30, 15), 15, QSize(13, 20), 2,
    FabricButtonSheet,  nullptr};

// The fabric's index in the library's fabric store, the payload of a drag; -1 when it is not there.
int StoreIndexOf(const Fabric* fabric)
{
    // Searches the library's whole store and not the shown list, because the receiver of a drag
    // reads the number as a store index.
    const ElementVector<Fabric*>& store = Library::Fabrics();
    for (std::size_t i = 0; i < store.size(); ++i)
        if (store[i] == fabric)
            return int(i);
    return -1;
}

} // namespace

FabricItemWidget::FabricItemWidget(FabricListWidget* list, DialogHost* mainWindow, quint32 fabricId)
    : SwatchItemWidget(list, mainWindow, fabricId, kFabricRow)
{
    setWindowTitle(tr("Form"));
    pushButtonAssign->setToolTip(tr("Assign To Selected Patterns"));
    ShowElement();
    connect(pushButtonDelete, &QPushButton::clicked, this, &FabricItemWidget::OnDeleteFabric);
    connect(pushButtonAssign, &QPushButton::clicked, this, &FabricItemWidget::OnAssignFabric);
}

FabricItemWidget::~FabricItemWidget()
{
    // The base part of the row is still alive here, so the fabric can still be found by its id; if
    // it has gone, only the flag is cleared.
    EndPicturePreview();
}

Fabric* FabricItemWidget::GetFabric() const
{
    // The cast gives null both when no element is found and when the element is not a fabric, so
    // callers have one test to make.
    return dynamic_cast<Fabric*>(FindElement());
}

Element* FabricItemWidget::GetElement() const
{
    return GetFabric();
}

FabricListWidget* FabricItemWidget::FabricList() const
{
    // The static cast holds because the constructor accepts no other kind of list. A null list
    // stays null, which is why callers test list before they use the result.
    return static_cast<FabricListWidget*>(list);
}

void FabricItemWidget::ShowThumbnail()
{
    if (Fabric* fabric = GetFabric())
        textureImage->setPixmap(FabricSwatch(*fabric));
}

// ---- Selecting, dragging and the context menu --------------------------------------------------------

QMimeData* FabricItemWidget::DragPayload(Element& element) const
{
    // Store index 3 travels as the text "3". A fabric missing from the store gives an empty text
    // instead of "-1", so no receiver can take it for an index.
    const int store = StoreIndexOf(dynamic_cast<const Fabric*>(&element));
    const QString text = store >= 0 ? QString::number(store) : QString();
    auto* payload = new QMimeData();
    payload->setText(text);
    // The 2D window reads the index under the fabric's element type.
    payload->setData(QString::number(ElementType::Fabric), text.toLatin1());
    return payload;
}

void FabricItemWidget::RefreshColorways()
{
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->RefreshColorwayList(true);
}

void FabricItemWidget::Clicked(Element& element, QMouseEvent& event)
{
    // The cast relies on the element being the one GetElement returns, which is a fabric or null.
    auto& fabric = static_cast<Fabric&>(element);
    // The two modes fill page differently: in placement it holds this fabric once its tab was
    // found, otherwise the whole fabric selection after the click. The property panel is given
    // page either way, even when it is empty.
    const bool placement = PlayMode() == PlayModePlacementOnFabric;
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    std::vector<Element*> page;
    if (placement) {
        // The click only switches the placement tab to this fabric.
        FabricLibrary::UpdateUsedFlags({&fabric});
        if (mainWindow != nullptr && fabric.HasPlaceablePattern()) {
            const int tab = mainWindow->PlacementTabOf(&fabric);
            if (tab >= 0) {
                mainWindow->Frame()->SelectFabricTab(tab);
                mainWindow->Frame()->SelectPlacementTab(tab);
                page.push_back(&fabric);
            }
        }
    } else {
        // The selection has to change first, because the check test, the properties and the
        // context menu below all work on the new one. A Ctrl click may just have deselected this
        // fabric, and then a click in the check column does not make it current. The position is
        // mapped to the label's parent since geometry() is given in the parent's coordinates.
        SelectByClick(fabric, event.modifiers(), true);
        Library::GetSelectedFabrics(page);
        // The check column makes the fabric the one new patterns receive.
        if (event.button() == Qt::LeftButton && fabric.IsSelected() &&
            checkLabel->geometry().contains(checkLabel->parentWidget()->mapFrom(this, event.position().toPoint())))
            OnCheck();
    }
    if (frame != nullptr) {
        frame->Redraw2DView();
        frame->Redraw3DView();
    }
    if (mainWindow != nullptr)
        mainWindow->ShowPropertiesForElements(page);
    // The menu blocks until it is closed, so it comes last, when the views and the properties
    // already show the new selection.
    if (!placement && event.button() == Qt::RightButton)
        ShowContextMenu(event.globalPosition().toPoint());
}

void FabricItemWidget::ShowContextMenu(const QPoint& screen)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("fabricItemMenu"));
    QAction* reset = menu.addAction(QObject::tr("Reset"));
    menu.addSeparator();
    QAction* importXTex = menu.addAction(QObject::tr("Import xTex File"));
    QAction* chosen = menu.exec(screen);
    // Both commands work on all selected fabrics of the shown library, not just on this row's. The
    // selection is read after the menu has closed, and a dismissed menu returns null, which
    // matches neither entry.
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
    // The 3D timer stays suspended through the message, the file dialog and the import, so every
    // way out of this method has to resume it.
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
    // A file that is no description is refused before any fabric gives up its pictures.
    if (XTexMaterial check; !check.Load(path)) {
        if (frame != nullptr)
            frame->ResumeView3DTimer();
        ShowMessage(QObject::tr("Failed to read the xTex file.") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return;
    }
    // Every face the import may change is kept as it was, so that the import is one undo step.
    std::vector<Material*> faces;
    // Runs parallel to faces: copies[i] holds the state of faces[i] from before the import.
    std::vector<std::unique_ptr<Material>> copies;
    for (Fabric* fabric : fabrics) {
        for (int side = 0; side < 3; ++side) {
            Material* face = fabric->GetMaterial(side);
            // Fabrics may share a face, and it must be copied once, before the first import
            // touches it. If A and B share one, A's turn copies and changes it; a second copy in
            // B's turn would hold the changed state, and undo would bring that back.
            if (face == nullptr || std::find(faces.begin(), faces.end(), face) != faces.end())
                continue;
            faces.push_back(face);
            copies.push_back(std::make_unique<Material>(*face));
        }
        // Runs after the loop over the sides, so this fabric's faces are already copied when the
        // import changes them.
        fabric->ImportXTex(path);
    }
    // Remembers the folder, not the file, and only for a file that loaded: "D:/mat/a.xTex" stores
    // "D:/mat/", where the next dialog opens.
    store.setValue(QStringLiteral("CurrentXTexFilePath"), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    if (frame != nullptr) {
        frame->ResumeView3DTimer();
        frame->RefreshFabricList();
    }
    // The copies are owned and move into the undo step; the faces are plain pointers to materials
    // that belong elsewhere. Without any face there is nothing to undo and no step is recorded.
    if (!faces.empty())
        LibraryUndoStep::Record<UnReSetMaterialParameter>(std::move(faces), std::move(copies));
}

// ---- Buttons ---------------------------------------------------------------------------------------

void FabricItemWidget::OnDeleteFabric()
{
    Fabric* fabric = GetFabric();
    if (list == nullptr || fabric == nullptr)
        return;
    // A selected row speaks for the whole selection, where the list leaves out the default fabric
    // and those in use.
    if (fabric->IsSelected())
        FabricList()->DeleteUnusedSelectedFabrics();
    else
        Library::DeleteFabric(fabric);
}

void FabricItemWidget::OnCheck()
{
    Fabric* fabric = GetFabric();
    if (fabric == nullptr)
        return;
    // Has to be read before the new fabric is set, because the undo step stores the fabric to go
    // back to.
    Fabric* previous = Library::GetCurrentFabric();
    Library::SetCurrentFabric(fabric);
    // The tick of the fabric that already carries it changes nothing: no step to undo.
    if (PatternEditor* editor = Library::GetPatternEditor();
        editor != nullptr && previous != nullptr && previous != fabric)
        editor->PushBackUndoStack(std::make_unique<UnReSetCurrentFabric>(editor, previous));
    if (list != nullptr)
        FabricList()->UpdateItemStates();
}

void FabricItemWidget::OnAssignFabric()
{
    Fabric* fabric = GetFabric();
    if (fabric == nullptr)
        return;
    std::vector<FabricShape2D*> selected;
    Library::GetSelectedFabricShapes(ElementType::PatternOutline, selected, false);
    // A hidden piece, or one taken out of the drape, keeps its fabric.
    std::vector<FabricShape2D*> shown;
    for (FabricShape2D* shape : selected) {
        // A shape that is not a Pattern has no deactivated state, so for it visibility alone
        // decides.
        const auto* pattern = dynamic_cast<const Pattern*>(shape);
        if (shape->IsVisible() && (pattern == nullptr || !pattern->IsDeactivated()))
            shown.push_back(shape);
    }
    if (!shown.empty())
        Library::AssignFabricToShapes(fabric, shown);
}

// ---- Drops -----------------------------------------------------------------------------------------

void FabricItemWidget::dragEnterEvent(QDragEnterEvent* event)
{
    SwatchItemWidget::dragEnterEvent(event);
    StartPicturePreview(*event->mimeData());
}

void FabricItemWidget::StartPicturePreview(const QMimeData& data)
{
    // A running preview is ended first, so that the fabric's own face is back before another
    // picture covers it.
    EndPicturePreview();
    Fabric* fabric = GetFabric();
    if (fabric == nullptr || !FabricListWidget::TakesDrops())
        return;
    // Only the first dropped path counts, here and in dropEvent, so the preview shows the same
    // file that the drop would use.
    const QString path =
        data.hasUrls() ? data.urls().value(0).toLocalFile() : FabricListWidget::DroppedPaths(data).value(0);
    if (path.isEmpty() || FabricListWidget::IsFabricFile(path) || !IsKnownImageFile(path))
        return;
    // Without an index in the image library there is nothing to show and the face stays as it is;
    // the drop itself does not depend on this lookup.
    const int found = ImageLibrary::Instance().Find(path, false);
    if (found < 0)
        return;
    fabric->ShowTexturePreview(ImageLibrary::Instance()[std::size_t(found)]);
    // The fabric decides whether the preview took hold. Copying its answer keeps EndPicturePreview
    // from ending a preview that never began.
    previewShown = fabric->previewActive;
    ShowPreviewChange(*fabric);
}

void FabricItemWidget::EndPicturePreview()
{
    if (!previewShown)
        return;
    // Cleared before the lookup, so a second call does nothing even when the fabric has gone in
    // the meantime.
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

void FabricItemWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    EndPicturePreview();
    SwatchItemWidget::dragLeaveEvent(event);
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
        // A fabric file goes into this row's fabric alone, but a picture goes to the selection.
        // Dropped on one of three selected rows it reaches all three; dropped on an unselected row
        // it first makes that row the whole selection.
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
    // This rebuilds the rows, this one included, so after it only the event is used and no member
    // of the row.
    if (list != nullptr)
        FabricList()->UpdateFabricList();
    event->acceptProposedAction();
}
