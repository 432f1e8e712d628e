/*
 * Creates the views of a snapshot, arranges them in a grid and drives their captures.
 * SetArrangement or SetGrid fixes rows and columns first, CreateItems then makes one view per cell
 * with its stored state, and ArrangeItems decides which are shown and puts those into the layout.
 * CreateItems appends to the vector, so StoreAndClearItems has to empty it before new views are
 * made. The two slots serve all views and tell them apart by the parent of the signal's sender.
 */
#include "ui/dialogs/PreviewListWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/PreviewItemWidget.h"

#include <QtCore/QSettings>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

using namespace Velira;

PreviewListWidget::PreviewListWidget(QScrollArea* area, DialogMultiview* dialog, int count)
    : QWidget(area), owner(dialog), viewCount(count)
{
    setObjectName(QStringLiteral("PreviewListWidget"));
    setMouseTracking(true);
    grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
}

PreviewListWidget::~PreviewListWidget()
{
    // The base class would delete the child views without storing them, so their choices are
    // written here while they still exist.
    StoreAndClearItems(false);
}

void PreviewListWidget::SetArrangement(int count, int type)
{
    viewCount = count;
    layoutType = type;
    switch (type) {
    case 0:
        columns = count;
        rows = 1;
        break;
    case 1:
        columns = 1;
        rows = count;
        break;
    case 2:
        rows = 2;
        columns = 2;
        break;
    case 3:
        rows = 2;
        // Halves are rounded up: 5 views give 3 columns and 2 rows. That makes 6 cells, and
        // ArrangeItems hides the view beyond the count.
        columns = count - count / 2;
        break;
    case 4:
        columns = 2;
        rows = count - count / 2;
        break;
    default:
        break;
    }
}

void PreviewListWidget::CreateItems(bool resetCameras)
{
    QSettings store = DialogMultiview::SettingsStore();
    const double width = owner != nullptr ? owner->GetOutputWidth() : 100.0;
    const double height = owner != nullptr ? owner->GetOutputHeight() : 130.0;
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The index runs row by row and equals the view's place in the vector; in a grid 3
            // columns wide, row 1 starts with index 3. ArrangeItems and CaptureViews depend on
            // that match.
            auto* view = new PreviewItemWidget(this, r, c, index++, width, height);
            view->LoadState(store, resetCameras);
            view->FitPreviewSize();
            views.push_back(view);
        }
    }
}

void PreviewListWidget::SetGrid(int gridRows, int gridColumns, int count)
{
    rows = gridRows;
    columns = gridColumns;
    viewCount = count;
}

void PreviewListWidget::StoreItems()
{
    QSettings store = DialogMultiview::SettingsStore();
    for (PreviewItemWidget* view : views) {
        // The combo box is stored, not cameraPosition: ArrangeItems forces the latter to Custom
        // for colorways, and the user's earlier choice would be lost.
        store.setValue(QStringLiteral("items/%1/camera_position").arg(view->objectName()),
                       view->cameraPositionComboBox->currentIndex());
        view->StoreMatrix(store);
    }
}

void PreviewListWidget::StoreAndClearItems(bool resetCameras)
{
    // A reset removes only the matrices and skips StoreItems, so the camera_position values
    // already in the store stay.
    if (resetCameras) {
        QSettings store = DialogMultiview::SettingsStore();
        for (PreviewItemWidget* view : views)
            store.remove(QStringLiteral("items/%1/matrix").arg(view->objectName()));
    } else {
        StoreItems();
    }
    for (PreviewItemWidget* view : views)
        grid->removeWidget(view);
    for (PreviewItemWidget* view : views)
        delete view;
    views.clear();
}

void PreviewListWidget::ArrangeItems(double outputWidth, double outputHeight, int mode)
{
    // Row by row, the first view-count views take the cells; the others keep theirs, hidden.
    int cell = 0;
    for (PreviewItemWidget* view : views) {
        view->shown = view->index < viewCount;
        if (!view->shown)
            continue;
        if (columns > 0) {
            // With 5 views in 3 columns, views 0 to 2 fill row 0, and views 3 and 4 take columns 0
            // and 1 of row 1.
            view->row = cell / columns;
            view->column = cell % columns;
        }
        ++cell;
    }
    // All views leave the grid before the shown ones return, so a hidden view no longer holds a
    // cell.
    for (PreviewItemWidget* view : views)
        grid->removeWidget(view);
    for (PreviewItemWidget* view : views) {
        view->setVisible(view->shown);
        if (!view->shown)
            continue;
        // Each colorway is rendered through the view's own cameraTransform instead of a preset.
        if (mode == DialogMultiview::ColorwayView)
            view->cameraPosition = PreviewItemWidget::Custom;
        view->SetOutputSize(outputWidth, outputHeight);
        view->FitPreviewSize();
        grid->addWidget(view, view->row, view->column, 1, 1);
    }
    grid->setContentsMargins(9, 9, 9, 9);
    grid->setAlignment(Qt::AlignHCenter);
}

void PreviewListWidget::HideItemControls(const PreviewItemWidget* except)
{
    for (PreviewItemWidget* view : views)
        if (view != except)
            view->ShowControls(false);
}

void PreviewListWidget::CaptureViews(bool /*separateImages*/, bool transparent, const QString& outputPath, int mode)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame == nullptr || frame->GetView3D() == nullptr)
        return;
    const bool colorways = mode == DialogMultiview::ColorwayView;
    const IMaterialLibrary& store = Library::GetMaterialStore();
    // Kept because the loop switches the colorway of the whole library; it is set again after the
    // last view.
    const int current = store.GetCurrentColorwayIndex();
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (!views[i]->shown)
            continue;
        if (colorways && static_cast<int>(i) < store.GetColorwayCount())
            Library::SetCurrentColorway(static_cast<int>(i), false, false);
        // A null path asks for previews, as CapturePreviews does. The test is isNull, so an empty
        // but non-null path would count as saving.
        if (outputPath.isNull())
            views[i]->Capture(false, false, QString());
        else
            views[i]->Capture(true, transparent, outputPath);
    }
    if (colorways)
        Library::SetCurrentColorway(current, false, false);
}

void PreviewListWidget::CapturePreviews(int mode)
{
    CaptureViews(false, false, QString(), mode);
}

void PreviewListWidget::OnSetupCameraPosition(int position)
{
    // The sender is the combo box and its parent the view. Called directly rather than by a
    // signal, the slot has no sender and does nothing.
    auto* view = qobject_cast<PreviewItemWidget*>(sender() != nullptr ? sender()->parent() : nullptr);
    if (view == nullptr)
        return;
    view->cameraPosition = position;
    view->Capture(false, false, QString());
    if (owner != nullptr)
        owner->ShowOutputFrame();
}

void PreviewListWidget::OnCaptureScreen()
{
    auto* view = qobject_cast<PreviewItemWidget*>(sender() != nullptr ? sender()->parent() : nullptr);
    if (view == nullptr)
        return;
    // Setting the combo box to Custom below would otherwise run OnSetupCameraPosition and capture
    // the view twice.
    const QSignalBlocker quiet(view->cameraPositionComboBox);
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view3D = frame != nullptr ? frame->GetView3D() : nullptr;
    // The placement is inverted into the form that ApplyCameraPosition hands to SetLocalTransform.
    // A rigid inverse holds for rotation and translation only. Without a camera the view keeps its
    // earlier transform.
    if (Camera* camera = view3D != nullptr ? view3D->GetCurrentCamera() : nullptr)
        view->cameraTransform = Matrix4RigidInverse(camera->GetPlacement());
    view->cameraPosition = PreviewItemWidget::Custom;
    view->cameraPositionComboBox->setCurrentIndex(PreviewItemWidget::Custom);
    view->Capture(false, false, QString());
    if (owner != nullptr)
        owner->ShowOutputFrame();
    // The same spot that the view's mouseMoveEvent uses, counted from the lower edge: 105 for a
    // view 130 high.
    view->cameraBtn->move(4, view->height() - 1 - 24);
}

void PreviewListWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The flag, set by a view under the mouse, spares a pass over all views on every further move.
    if (controlsShown) {
        HideItemControls(nullptr);
        controlsShown = false;
    }
    QWidget::mouseMoveEvent(event);
}
