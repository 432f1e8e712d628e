/*
 * Holds one view of a snapshot: it sets up the view's camera, renders the 3D window through it and
 * either shows the result as its own background or writes it as a PNG file. Camera choice and
 * matrix live in the settings under the object name, so a view created again at the same position
 * finds its state. The controls' signals go to the owning list, whose slots change the view and
 * call Capture. After a saving Capture, savedFilePath holds the file's name until TakeSavedImage
 * reads the picture and clears it.
 */
#include "ui/dialogs/PreviewItemWidget.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogMultiview.h"
#include "ui/dialogs/PreviewListWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTime>
#include <QtGui/QImageReader>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

using namespace Velira;

namespace {

// The order the camera transform is written in: column by column of the camera's own order.
constexpr int kMatrixOrder[16] = {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};

// Indexed by CameraPosition, so the order must follow that enum: ThreeQuarter is 4 and gives
// "diagonal_".
const char* const kFilePrefixes[] = {"front_", "right_", "left_", "back_", "diagonal_", "top_", "bottom_", "custom_"};

// Null when the main frame, its 3D view or the view's current camera is absent;
// ApplyCameraPosition then does nothing.
Camera* ViewCamera()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    return view != nullptr ? view->GetCurrentCamera() : nullptr;
}

} // namespace

PreviewItemWidget::PreviewItemWidget(PreviewListWidget* owner, int cellRow, int cellColumn, int position, double width,
                                     double height)
    : QWidget(owner), list(owner)
{
    // The name is also the settings group and the preview's file name, so it must be set before
    // LoadState and be different for each position; position 3 gives "item_3".
    setObjectName(QStringLiteral("item_%1").arg(position));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAutoFillBackground(false);
    // The preview is the style sheet's background image, which a plain widget does not paint.
    setAttribute(Qt::WA_StyledBackground, true);
    // Without tracking, move events come only while a button is pressed, and hovering would not
    // bring up the controls.
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->setAlignment(Qt::AlignTop);
    cameraPositionComboBox = new QComboBox(this);
    cameraPositionComboBox->setObjectName(QStringLiteral("cameraPositionComboBox"));
    cameraPositionComboBox->setAutoFillBackground(false);
    // The view's own background picture must not repeat behind its controls: "none" clears it (a url
    // naming no file would clear it too, but asks for a picture that is not there).
    cameraPositionComboBox->setStyleSheet(QStringLiteral("background-image: none;"));
    cameraPositionComboBox->addItems(
        {tr("Front"), tr("Right"), tr("Left"), tr("Back"), tr("3/4 View"), tr("Top"), tr("Bottom"), tr("Custom")});
    cameraPositionComboBox->setCurrentIndex(Custom);
    layout->addWidget(cameraPositionComboBox, 0, 0);
    layout->addItem(new QSpacerItem(40, 80, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    cameraBtn = new QPushButton(this);
    cameraBtn->setObjectName(QStringLiteral("cameraBtn"));
    cameraBtn->setIcon(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_btn_screenshot_none.png")));
    cameraBtn->setStyleSheet(QStringLiteral("background-image: none;background: transparent;"));
    bottom->addWidget(cameraBtn);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(bottom, 2, 0);
    cameraPositionComboBox->hide();
    cameraBtn->hide();
    row = cellRow;
    column = cellColumn;
    index = position;
    outputWidth = width;
    outputHeight = height;
    ShowPreviewImage();
    // Connected after the combo box has been filled and set to Custom, so construction starts no
    // capture. The list's slots find the view as the parent of the sender, so both controls must
    // stay direct children of this widget.
    connect(cameraPositionComboBox, &QComboBox::currentIndexChanged, list, &PreviewListWidget::OnSetupCameraPosition);
    connect(cameraBtn, &QPushButton::clicked, list, &PreviewListWidget::OnCaptureScreen);
}

void PreviewItemWidget::LoadState(QSettings& store, bool resetCameras)
{
    // Setting the combo box would otherwise run OnSetupCameraPosition and render a preview while
    // the state is still being loaded.
    const QSignalBlocker quiet(cameraPositionComboBox);
    store.beginGroup(QStringLiteral("items"));
    store.beginGroup(GroupName());
    // Without a stored choice, views 0 to 3 take Front, Right, Left and Back, and view 4 onwards
    // takes Custom. The clamp below keeps a stored value within the combo box: 12 becomes 7.
    const int byIndex = index >= 0 && index <= Back ? index : Custom;
    cameraPosition = std::clamp(store.value(QStringLiteral("camera_position"), byIndex).toInt(), 0, int(Custom));
    cameraPositionComboBox->setCurrentIndex(cameraPosition);
    store.endGroup();
    store.endGroup();
    // Both groups must be closed by now, because LoadMatrix spells out the whole key, such as
    // "items/item_0/matrix".
    LoadMatrix(store, resetCameras);
}

void PreviewItemWidget::StoreMatrix(QSettings& store) const
{
    QStringList values;
    // Entry n of the list is element kMatrixOrder[n], so entry 1 is element 4. LoadMatrix goes
    // through the same table, and changing one side alone would scramble stored cameras. Six
    // significant digits are kept: 3000.1234 is stored as "3000.12".
    for (int k : kMatrixOrder)
        values.push_back(QString::number(cameraTransform[k], 'g', 6));
    store.setValue(QStringLiteral("items/%1/matrix").arg(GroupName()), values);
}

void PreviewItemWidget::LoadMatrix(QSettings& store, bool reset)
{
    const QString key = QStringLiteral("items/%1/matrix").arg(GroupName());
    const QStringList values = store.value(key).toStringList();
    if (!reset && store.contains(key)) {
        cameraTransform = Matrix4::Identity();
        // A list that is not whole gives the identity.
        if (values.size() == 16)
            for (int i = 0; i < 16; ++i)
                cameraTransform[kMatrixOrder[i]] = values[i].toFloat();
        return;
    }
    // On a reset, or with nothing stored, the view starts from the camera as it was when the
    // dialog opened.
    const DialogMultiview* owner = list != nullptr ? list->GetOwner() : nullptr;
    cameraTransform = owner != nullptr ? owner->cameraAtOpening : Matrix4::Identity();
}

void PreviewItemWidget::ApplyCameraPosition()
{
    Camera* camera = ViewCamera();
    if (camera == nullptr)
        return;
    // Only Custom uses cameraTransform. The presets leave it as it is, so the view's own camera is
    // still there when Custom is chosen again.
    switch (cameraPosition) {
    case Front:
        camera->SetFrontView(kPresetDistance);
        break;
    case Right:
        camera->SetRightView(kPresetDistance);
        break;
    case Left:
        camera->SetLeftView(kPresetDistance);
        break;
    case Back:
        camera->SetBackView(kPresetDistance);
        break;
    case ThreeQuarter:
        camera->SetFrontRightView(kPresetDistance);
        break;
    case Top:
        camera->SetTopView();
        break;
    case Bottom:
        camera->SetBottomView();
        break;
    default:
        camera->SetLocalTransform(cameraTransform);
        break;
    }
    if (MainFrameBase* frame = Services::Get<MainFrameBase>())
        frame->Redraw3DView();
}

void PreviewItemWidget::SetOutputSize(double width, double height)
{
    outputWidth = width;
    outputHeight = height;
}

void PreviewItemWidget::FitPreviewSize()
{
    previewWidth = 100;
    // The fraction is cut off: an output of 1920 x 1080 gives 56.25 and so a preview 56 pixels
    // high. The output width is the divisor and must be above 0.
    previewHeight = static_cast<int>(100.f / static_cast<float>(outputWidth) * static_cast<float>(outputHeight));
    setMinimumSize(previewWidth, previewHeight);
    setMaximumSize(previewWidth, previewHeight);
}

QString PreviewItemWidget::MakeViewFileName(QString& outputPath) const
{
    const QFileInfo output(outputPath);
    const QString dir = output.absolutePath() + QLatin1Char('/');
    // Only the part before the first dot counts: "shot.v2.png" gives "shot", and the front view is
    // then named "front_shot.png".
    const QString base = output.fileName().section(QLatin1Char('.'), 0, 0);
    QString name =
        dir + QLatin1String(kFilePrefixes[std::clamp(cameraPosition, 0, int(Custom))]) + base + QStringLiteral(".png");
    // Each round appends to the name just tried: "front_shot.png", "front_shot_(1).png", then
    // "front_shot_(1)_(1).png".
    while (QFileInfo::exists(name))
        name = dir + QFileInfo(name).fileName().section(QLatin1Char('.'), 0, 0) + QStringLiteral("_(1).png");
    outputPath = name;
    return name;
}

void PreviewItemWidget::Capture(bool save, bool transparent, const QString& outputPath)
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr)
        return;
    ApplyCameraPosition();
    const QString assets = GetAssetFolderPath();
    // The test for an empty path is needed because QDir takes an empty path as the current
    // directory, which exists.
    const QString folder = QDir(assets).exists() && !assets.isEmpty() ? assets : GetTemporaryFolderPath();
    QString file = QDir::cleanPath(folder + QLatin1Char('/') + objectName() + QStringLiteral(".png"));
    // The path ends up in the url() of a style sheet, where a backslash starts an escape.
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    int width = previewWidth;
    int height = previewHeight;
    if (save) {
        // MakeViewFileName overwrites its argument, so it gets a copy and the caller's path stays
        // the base for the next view.
        QString path = outputPath;
        savedFilePath = MakeViewFileName(path);
        file = savedFilePath;
        width = static_cast<int>(outputWidth);
        height = static_cast<int>(outputHeight);
    }
    // Both flags are off for the rendering only. They are put back before the result is checked,
    // so a failed rendering does not leave the 3D window changed.
    const bool statistics = std::exchange(view->showStatistics, false);
    const bool second = std::exchange(view->drawOption, false);
    if (!save) {
        view->fixedViewWidth = static_cast<float>(width);
        view->fixedViewHeight = static_cast<float>(height);
    }
    QImage image;
    const bool rendered = frame->RenderTiledImage(image, width, height, transparent, false);
    view->showStatistics = statistics;
    view->drawOption = second;
    // The earlier preview stays. When saving, savedFilePath already names a file that was not
    // written, so TakeSavedImage returns an empty image.
    if (!rendered)
        return;
    if (!save && QFileInfo::exists(file)) {
        QFile::remove(file);
        // A file that will not go (another program holds it) leaves the preview a name of its own.
        if (QFileInfo::exists(file))
            file = folder + QLatin1Char('/') + objectName() +
                   QTime::currentTime().toString(Qt::TextDate).remove(QLatin1Char(':')) + QStringLiteral(".png");
    }
    QString cause;
    if (!SaveImageFile(image, file, "PNG", 100, &cause))
        ShowSaveFailure(file, cause);
    if (!save) {
        previewImagePath = file;
        // Pictures loaded from files are cached by name and the second of the file's time, so a
        // new preview under the same name within a second would show the old one.
        QPixmapCache::clear();
        ShowPreviewImage();
        QFile::remove(file);
    }
}

QImage PreviewItemWidget::TakeSavedImage(bool keepFile)
{
    QImage image;
    if (!savedFilePath.isEmpty()) {
        // The view was written at the output size, up to 15000 pixels a side: far above the reader's
        // usual allocation limit, which is for pictures of unknown origin, not for our own file.
        const int limit = QImageReader::allocationLimit();
        // 0 means no limit. The setting holds for the whole process, so it is put back straight
        // after the read.
        QImageReader::setAllocationLimit(0);
        QImageReader reader(savedFilePath);
        image = reader.read();
        QImageReader::setAllocationLimit(limit);
        // A view that cannot be read back still leaves no file behind unless separate images are kept.
        if (!keepFile)
            QFile::remove(savedFilePath);
    }
    hasImage = !image.isNull();
    // With the path cleared, a second call returns an empty image and sets hasImage to false.
    savedFilePath.clear();
    return image;
}

void PreviewItemWidget::ShowPreviewImage()
{
    // The QWidget selector matches the child widgets too, which is why the combo box and the
    // button clear the picture in style sheets of their own.
    setStyleSheet(QStringLiteral("QWidget {background-image: url(%1);}").arg(previewImagePath));
    update();
}

void PreviewItemWidget::ShowControls(bool show)
{
    cameraPositionComboBox->setVisible(show);
    cameraBtn->setVisible(show);
}

void PreviewItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const DialogMultiview* owner = list != nullptr ? list->GetOwner() : nullptr;
    // Colorway views offer no camera choice, so the controls stay hidden and the event takes its
    // default course.
    if (owner != nullptr && owner->GetMode() == DialogMultiview::ColorwayView) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (cameraPositionComboBox->isHidden()) {
        cameraPositionComboBox->move(2, 5);
        cameraPositionComboBox->show();
    }
    if (cameraBtn->isHidden()) {
        cameraBtn->move(4, height() - 1 - 24);
        cameraBtn->show();
    }
    if (list != nullptr) {
        list->HideItemControls(this);
        // Tells the list that there are controls to hide once the mouse moves over its own area.
        list->controlsShown = true;
    }
    // An event passed on to the list would run its mouseMoveEvent, which would hide the controls
    // just shown.
    event->accept();
}
