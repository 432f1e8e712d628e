/*
 * Lets the user choose the size, resolution and arrangement of pictures taken of the 3D window,
 * and keeps those choices in the settings. The size fields, unit and resolution are reduced to
 * pixelsPerUnit and then to outputWidth and outputHeight, which drive both the frame shown in the
 * 3D window and the preview layout. The size handlers detach the controls, change fields and
 * derived values, refresh and attach again, so their own changes do not call them back. SAVE and
 * CANCEL then put camera, tool and overlays back as far as the mode requires.
 */
#include "ui/dialogs/DialogMultiview.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/VersionInfo.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/PreviewItemWidget.h"
#include "ui/dialogs/PreviewListWidget.h"
#include "ui/widgets/TitleBar.h"

#include <QtCore/QSettings>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace Velira;

namespace {

// A size in its own unit. In the table below pages stand upright and screens lie wide;
// ApplyOrientation turns them as the orientation box asks. The position in the table is the index
// in SizeComB, so both lists must keep the same order.
struct Preset
{
    double width;
    double height;
    int unit;
};

// The page and screen presets 0 to 11; 12 is the custom size.
constexpr Preset kPresets[DialogMultiview::kCustomPreset] = {
    {210, 297, DialogMultiview::Millimeters}, {297, 420, DialogMultiview::Millimeters},
    {176, 250, DialogMultiview::Millimeters}, {250, 353, DialogMultiview::Millimeters},
    {8.5, 11, DialogMultiview::Inches},       {8.5, 14, DialogMultiview::Inches},
    {11, 17, DialogMultiview::Inches},        {1920, 1080, DialogMultiview::Pixels},
    {1280, 720, DialogMultiview::Pixels},     {640, 480, DialogMultiview::Pixels},
    {720, 480, DialogMultiview::Pixels},      {720, 576, DialogMultiview::Pixels},
};

// The names the unit labels beside the fields show, untranslated.
const char* const kUnitNames[] = {"Pixels", "Inches", "Millimeters", "Centimeters"};

// Looks the view up afresh on each call and gives null when there is no main frame or it has no
// view, so callers have to test the result.
View3DBase* View3D()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    return frame != nullptr ? frame->GetView3D() : nullptr;
}

QFrame* NewFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QDoubleSpinBox* NewSizeField(QWidget* parent, const char* name)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    // Set before the range, whose limits are rounded to these decimals. Two decimals also round
    // converted sizes: 210 mm at 72 ppi is 595.2756 pixels and shows as 595.28.
    field->setDecimals(2);
    // Physical units go below 10: the pixel size is what must reach 10, and the edit checks it.
    field->setRange(0.01, 15000);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedWidth(100);
    return field;
}

// Zero can be entered here. Rows and columns are clamped to at least 1 by their handlers, and
// ConvertSizeToUnit leaves the numbers alone when a pixel conversion meets a resolution of 0.
QSpinBox* NewCountField(QWidget* parent, const char* name, int maximum)
{
    auto* field = new QSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(0, maximum);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

// A heading above its frame.
QVBoxLayout* Section(QVBoxLayout* outer, QWidget* parent, QFrame* frame, const char* headingName,
                     const QString& heading)
{
    // The heading is created under the given parent, but adding it to the frame's own layout moves
    // it into the frame. Hiding the frame in SetMode therefore hides its heading too.
    auto* column = new QVBoxLayout(frame);
    column->addWidget(NewLabel(parent, headingName, heading));
    outer->addWidget(frame);
    return column;
}

} // namespace

DialogMultiview::DialogMultiview(QWidget* mainWindow) : VLDialog(mainWindow)
{
    // The resources must be registered before BuildForm creates the buttons, which load their
    // icons from them.
    InitDialogResources();
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Slots run in the order of connection, so CANCEL ends the dialog first and puts the main
    // window back after that.
    connect(okButton, &QPushButton::clicked, this, &DialogMultiview::OnAcceptedDialog);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, &DialogMultiview::OnCloseDialog);
    DisconnectControls();
    // SetDefaults chooses its view count by mode, and the preview list below is created with that
    // count, so these steps cannot change places.
    mode = Multiview;
    SetDefaults();
    viewList = new PreviewListWidget(scrollArea, this, viewCount);
    scrollArea->setWidget(viewList);
    viewList->SetArrangement(viewCount, layout);
    RebuildPreviews(false, true);
    // Comes after the list has its items, because LoadSettings lets each item read its own state,
    // and before ConnectControls, so that filling the controls does not start their handlers.
    LoadSettings();
    ConnectControls();
}

// Stores and clears the present items, then creates and arranges new ones. With rebuild false the
// list stays empty, as OnResetDialog wants it until OnChangePreviewCount fills it again.
void DialogMultiview::RebuildPreviews(bool resetCameras, bool rebuild)
{
    if (viewList == nullptr)
        return;
    viewList->StoreAndClearItems(resetCameras);
    if (!rebuild)
        return;
    viewList->CreateItems(resetCameras);
    ArrangeViews();
}

// Colorways are placed by rows and columns, the other modes by view count and layout. The output
// size is handed on too, so UpdatePixelSize has to have run before.
void DialogMultiview::ArrangeViews()
{
    if (viewList == nullptr)
        return;
    if (mode == ColorwayView)
        viewList->SetGrid(rows, columns, colorwayCount);
    else
        viewList->SetArrangement(viewCount, layout);
    viewList->ArrangeItems(outputWidth, outputHeight, mode);
}

// Gives the current camera the transform in cameraAtOpening and redraws. RefreshPreviews calls it
// after capturing, and SAVE and CANCEL do so in Multiview mode.
void DialogMultiview::PutCameraBack()
{
    View3DBase* view = View3D();
    if (Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr) {
        camera->SetLocalTransform(cameraAtOpening);
        view->Redraw(false);
    }
}

DialogMultiview::~DialogMultiview() = default;

// Creates the controls without connecting them. Several combo boxes carry meaning in their item
// order: the other methods use the index itself as preset, orientation or unit, so items cannot be
// moved or inserted freely.
void DialogMultiview::BuildForm()
{
    setObjectName(QStringLiteral("DialogMultiview"));
    setWindowTitle(tr("Multiview"));
    setSizeGripEnabled(true);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    outer->setMenuBar(titleBar);
    auto* body = new QVBoxLayout();
    body->setContentsMargins(10, 10, 10, 10);
    outer->addLayout(body);

    previewFrame = NewFrame(this, "frame_4");
    QVBoxLayout* preview = Section(body, this, previewFrame, "label_6", tr("Preview"));
    scrollArea = new QScrollArea(previewFrame);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setMinimumSize(400, 150);
    scrollArea->setMouseTracking(true);
    preview->addWidget(scrollArea);

    sizeFrame = NewFrame(this, "frame_7");
    QVBoxLayout* size = Section(body, this, sizeFrame, "label_8", tr("3D Garment Window Size"));
    auto* sizeGrid = new QGridLayout();
    size->addLayout(sizeGrid);
    SizeComB = new QComboBox(sizeFrame);
    SizeComB->setObjectName(QStringLiteral("SizeComB"));
    // "Custom" has to stay last, at index kCustomPreset, behind the twelve entries that match
    // kPresets.
    SizeComB->addItems({tr("A4"), tr("A3"), tr("B5 "), tr("B4 "), tr("Letter "), tr("Legal"), tr("Tabloid"),
                        tr("1920 x 1080 (16:9)"), tr("1280 x 720 (16:9)"), tr("640 x 480 (4:3)"),
                        tr("720 x 480 (3:2, NTSC)"), tr("720 x 576 (5:4, PAL)"), tr("Custom")});
    directionComboBox = new QComboBox(sizeFrame);
    directionComboBox->setObjectName(QStringLiteral("directionComboBox"));
    directionComboBox->addItems({tr("Portrait"), tr("Landscape")});
    WidthDoubleSpinBox = NewSizeField(sizeFrame, "WidthDoubleSpinBox");
    HeightDoubleSpinBox = NewSizeField(sizeFrame, "HeightDoubleSpinBox");
    pixelLabel_width = NewLabel(sizeFrame, "pixelLabel_width", QStringLiteral("Pixels"));
    pixelLabel_height = NewLabel(sizeFrame, "pixelLabel_height", QStringLiteral("Pixels"));
    unit_combo = new QComboBox(sizeFrame);
    unit_combo->setObjectName(QStringLiteral("unit_combo"));
    // The same order as kUnitNames, because one unit number indexes both.
    unit_combo->addItems({tr("Pixels"), tr("Inches"), tr("Millimeters"), tr("Centimeters")});
    ppi_spinbox = NewCountField(sizeFrame, "ppi_spinbox", 1000);
    ppi_spinbox->setValue(72);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_3", tr("Preset")), 0, 0);
    sizeGrid->addWidget(SizeComB, 0, 1, 1, 2);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_4", tr("Orientation")), 1, 0);
    sizeGrid->addWidget(directionComboBox, 1, 1, 1, 2);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label", tr("Width ")), 2, 0);
    sizeGrid->addWidget(WidthDoubleSpinBox, 2, 1);
    sizeGrid->addWidget(pixelLabel_width, 2, 2);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_2", tr("Height")), 3, 0);
    sizeGrid->addWidget(HeightDoubleSpinBox, 3, 1);
    sizeGrid->addWidget(pixelLabel_height, 3, 2);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_15", tr("Unit")), 4, 0);
    sizeGrid->addWidget(unit_combo, 4, 1, 1, 2);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_16", tr("Resolution")), 5, 0);
    sizeGrid->addWidget(ppi_spinbox, 5, 1);
    sizeGrid->addWidget(NewLabel(sizeFrame, "label_17", tr("ppi")), 5, 2);

    backgroundFrame = NewFrame(this, "backgroundFrame");
    auto* background = new QHBoxLayout(backgroundFrame);
    transparentCheckBox = new QCheckBox(tr("Transparent Background"), backgroundFrame);
    transparentCheckBox->setObjectName(QStringLiteral("transparentCheckBox"));
    FileCheckBox = new QCheckBox(tr("Save Separate Images"), backgroundFrame);
    FileCheckBox->setObjectName(QStringLiteral("FileCheckBox"));
    background->addWidget(transparentCheckBox);
    background->addWidget(FileCheckBox);
    body->addWidget(backgroundFrame);

    optionsFrame = NewFrame(this, "frame_8");
    QVBoxLayout* options = Section(body, this, optionsFrame, "label_12", tr("Options"));
    countFrame = NewFrame(optionsFrame, "countFrame");
    auto* countGrid = new QGridLayout(countFrame);
    viewCountComboBox = new QComboBox(countFrame);
    viewCountComboBox->setObjectName(QStringLiteral("viewCountComboBox"));
    // The index is the view count less 2: index 0 means 2 views and index 6 means 8.
    viewCountComboBox->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                 QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    // Left without items here; FillLayoutChoices adds them, as the choices depend on the view
    // count.
    layoutComboBox = new QComboBox(countFrame);
    layoutComboBox->setObjectName(QStringLiteral("layoutComboBox"));
    countGrid->addWidget(NewLabel(countFrame, "label_9", tr("View Count")), 0, 0);
    countGrid->addWidget(viewCountComboBox, 0, 1);
    countGrid->addWidget(NewLabel(countFrame, "label_10", tr("Layout")), 1, 0);
    countGrid->addWidget(layoutComboBox, 1, 1);
    options->addWidget(countFrame);
    rowsColumnsFrame = NewFrame(optionsFrame, "frame_6");
    auto* rowsColumns = new QGridLayout(rowsColumnsFrame);
    rowsColumns->addWidget(NewLabel(rowsColumnsFrame, "label_13", tr("Layout")), 0, 0, 1, 2);
    rowRadioButton = new QRadioButton(tr("Row"), rowsColumnsFrame);
    rowRadioButton->setObjectName(QStringLiteral("rowRadioButton"));
    columnRadioButton = new QRadioButton(tr("Column"), rowsColumnsFrame);
    columnRadioButton->setObjectName(QStringLiteral("columnRadioButton"));
    rowSpinBox = NewCountField(rowsColumnsFrame, "rowSpinBox", 99);
    columnSpinBox = NewCountField(rowsColumnsFrame, "columnSpinBox", 99);
    rowsColumns->addWidget(rowRadioButton, 1, 0);
    rowsColumns->addWidget(rowSpinBox, 1, 1);
    rowsColumns->addWidget(columnRadioButton, 2, 0);
    rowsColumns->addWidget(columnSpinBox, 2, 1);
    options->addWidget(rowsColumnsFrame);

    auto* buttons = new QHBoxLayout();
    resetButton = new QPushButton(
        QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png")), tr("RESET"), this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setAutoDefault(false);
    okButton = new QPushButton(QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png")),
                               tr("SAVE"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAutoDefault(true);
    // With TabFocus a mouse click on SAVE does not take the focus, so a field being edited may not
    // have reported its end. OnAcceptedDialog calls TakeEditedSize for that reason.
    okButton->setFocusPolicy(Qt::TabFocus);
    cancelButton = new QPushButton(
        QIcon(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png")), tr("CANCEL"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    buttons->addWidget(resetButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    body->addLayout(buttons);

    QWidget* order[] = {okButton,           cancelButton,        viewCountComboBox, layoutComboBox, rowRadioButton,
                        columnRadioButton,  rowSpinBox,          columnSpinBox,     SizeComB,       directionComboBox,
                        WidthDoubleSpinBox, HeightDoubleSpinBox, unit_combo,        ppi_spinbox,    transparentCheckBox,
                        FileCheckBox,       resetButton};
    // Each call places one widget after its predecessor, so the array reads as the whole tab
    // order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(599, 631);
}

QSettings DialogMultiview::SettingsStore()
{
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Multiview Dialog"));
}

// ---- Connections -------------------------------------------------------------------------------------

void DialogMultiview::ConnectControls()
{
    // A second round of connections would make every handler run twice per signal, so the flag
    // turns repeated calls into no-ops.
    if (connected)
        return;
    connected = true;
    connect(resetButton, &QPushButton::clicked, this, &DialogMultiview::OnResetDialog);
    connect(transparentCheckBox, &QCheckBox::clicked, this, &DialogMultiview::OnSetTransparent);
    connect(rowRadioButton, &QRadioButton::clicked, this, &DialogMultiview::OnClickRadioButton);
    connect(columnRadioButton, &QRadioButton::clicked, this, &DialogMultiview::OnClickRadioButton);
    connect(rowSpinBox, &QSpinBox::valueChanged, this, &DialogMultiview::OnRowValueChange);
    connect(columnSpinBox, &QSpinBox::valueChanged, this, &DialogMultiview::OnColValueChange);
    connect(SizeComB, &QComboBox::currentIndexChanged, this, &DialogMultiview::OnChangePresetSize);
    // The size fields and the resolution report only finished entries. Applying every keystroke
    // would test and preview half-typed numbers, such as the 1 of 1920.
    connect(WidthDoubleSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogMultiview::OnUpdateChangedWindowValue);
    connect(HeightDoubleSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogMultiview::OnUpdateChangedWindowValue);
    connect(unit_combo, &QComboBox::currentIndexChanged, this, &DialogMultiview::OnChangeUnit);
    connect(directionComboBox, &QComboBox::currentIndexChanged, this, &DialogMultiview::OnChangedWindowSizeDirection);
    connect(ppi_spinbox, &QSpinBox::editingFinished, this, &DialogMultiview::OnChangePPI);
    connect(viewCountComboBox, &QComboBox::currentIndexChanged, this, &DialogMultiview::OnChangePreviewCount);
    connect(layoutComboBox, &QComboBox::currentTextChanged, this, &DialogMultiview::OnChangePreviewLayout);
}

// Drops whatever connections lead from these controls to the dialog. SAVE and CANCEL are not in
// the list and stay connected. Code that may run while the controls are already detached notes
// connected first and attaches them again only if it was set.
void DialogMultiview::DisconnectControls()
{
    connected = false;
    for (QObject* control :
         std::initializer_list<QObject*>{resetButton, transparentCheckBox, rowRadioButton, columnRadioButton,
                                         rowSpinBox, columnSpinBox, SizeComB, WidthDoubleSpinBox, HeightDoubleSpinBox,
                                         unit_combo, directionComboBox, ppi_spinbox, viewCountComboBox, layoutComboBox})
        disconnect(control, nullptr, this, nullptr);
}

// ---- Modes and defaults ----------------------------------------------------------------------------------

void DialogMultiview::SetMode(int newMode)
{
    // Colorway mode shows the row and column fields, Multiview the count and layout, and the
    // single view neither, nor previews or the separate-images box. The size fields and the
    // transparency box remain in all modes.
    mode = newMode;
    resetButton->setVisible(mode != ColorwayView);
    const QString title = mode == Multiview ? tr("Multiview") : mode == ColorwayView ? tr("Colorway") : tr("3D Window");
    setWindowTitle(title);
    titleBar->SetTitle(title);
    const bool views = mode != SingleView;
    rowsColumnsFrame->setVisible(mode == ColorwayView);
    countFrame->setVisible(mode == Multiview);
    previewFrame->setVisible(views);
    optionsFrame->setVisible(views);
    FileCheckBox->setVisible(views);
    // With the preview and options hidden the dialog would keep their empty space, so it shrinks
    // to what is left.
    if (!views)
        adjustSize();
}

void DialogMultiview::SetView3DSize(double width, double height)
{
    view3DWidth = width;
    view3DHeight = height;
}

void DialogMultiview::SetDefaults()
{
    // The blockers keep these three boxes from starting their handlers even if the controls are
    // connected when this runs.
    const QSignalBlocker quietPreset(SizeComB);
    const QSignalBlocker quietDirection(directionComboBox);
    const QSignalBlocker quietUnit(unit_combo);
    SizeComB->setCurrentIndex(kCustomPreset);
    rememberedPreset = kCustomPreset;
    directionComboBox->setCurrentIndex(0);
    // The custom size starts as the 3D window's viewport. Without a main frame it is 600 x 400;
    // with a frame but no usable viewport the size set earlier is kept.
    if (const View3DBase* view = View3D(); view != nullptr && view->viewportWidth > 0 && view->viewportHeight > 0)
        SetView3DSize(view->viewportWidth, view->viewportHeight);
    else if (Services::Get<MainFrameBase>() == nullptr)
        SetView3DSize(600, 400);
    WidthDoubleSpinBox->setValue(view3DWidth);
    HeightDoubleSpinBox->setValue(view3DHeight);
    customUnit = Pixels;
    customWidth = view3DWidth;
    customHeight = view3DHeight;
    unit_combo->setCurrentIndex(Pixels);
    ConvertSizeToUnit(Pixels);
    ppi_spinbox->setValue(72);
    transparentCheckBox->setChecked(false);
    FileCheckBox->setChecked(false);
    FillLayoutChoices();
    layoutComboBox->setCurrentIndex(0);
    transparent = false;
    separate = false;
    resolution = 72;
    unit = Pixels;
    layout = 0;
    customResolution = 72;
    // Any value other than kCustomPreset makes the next OnChangePresetSize leave customWidth and
    // customHeight alone. Otherwise it would first overwrite them with what the fields hold.
    currentPreset = 0;
    saved3DTool = 0;
    lastWidth = WidthDoubleSpinBox->value();
    lastHeight = HeightDoubleSpinBox->value();
    // The factor depends on unit and the resolution field and the pixel size depends on the
    // factor, hence this order.
    UpdatePixelsPerUnit();
    UpdatePixelSize();
    const QSignalBlocker quietCount(viewCountComboBox);
    if (mode == ColorwayView) {
        viewCountComboBox->setCurrentIndex(0);
        viewCount = 0;
        // As many columns as colorways puts them all into a single row.
        SetColumnCount(colorwayCount, false);
    } else {
        viewCountComboBox->setCurrentIndex(2);
        viewCount = 4;
    }
}

// Reads the settings over the defaults. Stored indices are clamped to their ranges, so a damaged
// entry cannot select an item that does not exist. If no size was ever stored, the fields keep
// what SetDefaults put there.
void DialogMultiview::LoadSettings()
{
    QSettings store = SettingsStore();
    if (store.childGroups().contains(QStringLiteral("garment_window_size"))) {
        store.beginGroup(QStringLiteral("garment_window_size"));
        rememberedPreset =
            std::clamp(store.value(QStringLiteral("size_preset"), kCustomPreset).toInt(), 0, kCustomPreset);
        SizeComB->setCurrentIndex(rememberedPreset);
        directionComboBox->setCurrentIndex(std::clamp(store.value(QStringLiteral("size_direction"), 0).toInt(), 0, 1));
        WidthDoubleSpinBox->setValue(store.value(QStringLiteral("size_width"), view3DWidth).toDouble());
        HeightDoubleSpinBox->setValue(store.value(QStringLiteral("size_height"), view3DHeight).toDouble());
        customWidth = store.value(QStringLiteral("size_custom_width"), view3DWidth).toDouble();
        customHeight = store.value(QStringLiteral("size_custom_height"), view3DHeight).toDouble();
        customUnit = std::clamp(store.value(QStringLiteral("size_custom_unit"), 0).toInt(), 0, 3);
        customResolution = std::clamp(store.value(QStringLiteral("size_custom_ppi"), 72).toInt(), 0, 1000);
        lastWidth = WidthDoubleSpinBox->value();
        lastHeight = HeightDoubleSpinBox->value();
        {
            // The stored values are already in the stored unit.
            const QSignalBlocker quiet(unit_combo);
            unit_combo->setCurrentIndex(std::clamp(store.value(QStringLiteral("size_unit"), 0).toInt(), 0, 3));
        }
        unit = unit_combo->currentIndex();
        // unit already equals the target, so the numbers pass through unchanged; the call is made
        // for the unit labels beside the fields.
        ConvertSizeToUnit(unit);
        ppi_spinbox->setValue(store.value(QStringLiteral("size_resolution"), 0).toInt());
        resolution = ppi_spinbox->value();
        store.endGroup();
        UpdatePixelsPerUnit();
        UpdatePixelSize();
    } else {
        // Nothing kept yet: the custom size is the 3D window's.
        customWidth = view3DWidth;
        customHeight = view3DHeight;
    }
    store.beginGroup(QStringLiteral("save_as"));
    transparent = store.value(QStringLiteral("save_transparent"), false).toBool();
    separate = store.value(QStringLiteral("save_separated"), false).toBool();
    transparentCheckBox->setChecked(transparent);
    FileCheckBox->setChecked(separate);
    store.endGroup();
    store.beginGroup(QStringLiteral("layout"));
    // Not clamped at this point, because FillLayoutChoices below replaces a layout that the view
    // count does not offer with 0.
    layout = store.value(QStringLiteral("layout"), layout).toInt();
    viewCount = std::clamp(store.value(QStringLiteral("preview_count"), viewCount).toInt(), 2, 8);
    store.endGroup();
    // Selecting the count would otherwise start OnChangePreviewCount. FillLayoutChoices also
    // leaves the controls detached, so they are attached again at the end if they were before.
    const bool wasConnected = connected;
    DisconnectControls();
    viewCountComboBox->setCurrentIndex(viewCount - 2);
    FillLayoutChoices();
    if (viewList != nullptr) {
        viewList->SetArrangement(viewCount, layout);
        for (PreviewItemWidget* view : viewList->GetItems())
            view->LoadState(store, false);
    }
    if (wasConnected)
        ConnectControls();
}

// setCurrentIndex signals only when the index really changes. Blocking it and calling the handler
// directly makes the preset apply exactly once in either case.
void DialogMultiview::ApplyRememberedPreset()
{
    {
        const QSignalBlocker quiet(SizeComB);
        SizeComB->setCurrentIndex(rememberedPreset);
    }
    OnChangePresetSize(rememberedPreset);
}

// ---- Size ------------------------------------------------------------------------------------------

void DialogMultiview::ConvertSizeToUnit(int newUnit)
{
    const float r = static_cast<float>(resolution);
    const int from = unit;
    const auto convert = [&](double value) -> double {
        const float v = static_cast<float>(value);
        // Both units lie between 0 and 3, so old * 4 + new gives each pair its own number. Equal
        // units fall to the default, which returns the value untouched.
        switch (from * 4 + newUnit) {
        case Pixels * 4 + Inches:
            return v / r;
        case Pixels * 4 + Millimeters:
            return v / r * 25.4f;
        case Pixels * 4 + Centimeters:
            return v / r * 2.54f;
        case Inches * 4 + Pixels:
            return v * r;
        case Inches * 4 + Millimeters:
            return v * 25.4f;
        case Inches * 4 + Centimeters:
            return v * 2.54f;
        case Millimeters * 4 + Pixels:
            return v / 25.4f * r;
        case Millimeters * 4 + Inches:
            return v / 25.4f;
        case Millimeters * 4 + Centimeters:
            return v / 10.f;
        case Centimeters * 4 + Pixels:
            return v / 2.54f * r;
        case Centimeters * 4 + Inches:
            return v / 2.54f;
        case Centimeters * 4 + Millimeters:
            return v * 10.f;
        default:
            return value;
        }
    };
    // A resolution of 0 would divide by zero or wipe out the size, so conversions to or from
    // pixels are skipped then. Those between physical units do not need it and still run.
    if (r > 0.f || (from != Pixels && newUnit != Pixels)) {
        const double width = convert(WidthDoubleSpinBox->value());
        const double height = convert(HeightDoubleSpinBox->value());
        WidthDoubleSpinBox->setValue(width);
        HeightDoubleSpinBox->setValue(height);
    }
    const QString name = QLatin1String(kUnitNames[std::clamp(newUnit, 0, 3)]);
    pixelLabel_width->setText(name);
    pixelLabel_height->setText(name);
    if (SizeComB->currentIndex() == kCustomPreset)
        customUnit = newUnit;
}

// Swaps the sides only when they contradict the chosen orientation: 1920 x 1080 in Portrait
// becomes 1080 x 1920, a square stays as it is, and a second call changes nothing.
void DialogMultiview::ApplyOrientation()
{
    const double width = WidthDoubleSpinBox->value();
    const double height = HeightDoubleSpinBox->value();
    const bool portrait = directionComboBox->currentIndex() == 0;
    if ((portrait && width > height) || (!portrait && height > width)) {
        WidthDoubleSpinBox->setValue(height);
        HeightDoubleSpinBox->setValue(width);
        // The swapped numbers become the reference for later edits, so OnUpdateChangedWindowValue
        // does not take the swap for something the user typed.
        lastWidth = WidthDoubleSpinBox->value();
        lastHeight = HeightDoubleSpinBox->value();
    }
}

// Copies the resolution field into resolution and derives the factor for unit. At 300 ppi a
// millimeter has 300 / 25.4, about 11.81 pixels. In pixels the factor is 1, so the resolution does
// not alter the output size.
void DialogMultiview::UpdatePixelsPerUnit()
{
    resolution = ppi_spinbox->value();
    const float r = static_cast<float>(resolution);
    pixelsPerUnit = unit == Inches ? r : unit == Millimeters ? r / 25.4f : unit == Centimeters ? r / 2.54f : 1.f;
}

// Multiplies by the factor already stored, so after a change of unit or resolution
// UpdatePixelsPerUnit has to come first. A4 at 300 ppi gives about 2480 x 3508 pixels.
void DialogMultiview::UpdatePixelSize()
{
    outputWidth = WidthDoubleSpinBox->value() * static_cast<double>(pixelsPerUnit);
    outputHeight = HeightDoubleSpinBox->value() * static_cast<double>(pixelsPerUnit);
}

void DialogMultiview::ShowOutputFrame()
{
    View3DBase* view = View3D();
    if (view == nullptr)
        return;
    // The fraction is cut off, not rounded: 595.28 becomes 595. Whether the frame is used at all
    // depends on fixedViewSize, which showEvent sets and HideOutputFrame clears.
    view->fixedViewWidth = static_cast<float>(static_cast<int>(outputWidth));
    view->fixedViewHeight = static_cast<float>(static_cast<int>(outputHeight));
    view->Redraw(false);
}

void DialogMultiview::HideOutputFrame()
{
    if (View3DBase* view = View3D()) {
        view->fixedViewSize = false;
        view->Redraw(false);
    }
}

// Rebuilds the items and captures their pictures with two display options of the view switched
// off. The single view has no previews and leaves before anything is touched.
void DialogMultiview::RefreshPreviews()
{
    if (mode == SingleView)
        return;
    View3DBase* view = View3D();
    // std::exchange switches each option off and keeps its former value for putting back. The
    // redraw that follows brings the 3D window in line before the capture.
    const bool statistics = view != nullptr && std::exchange(view->showStatistics, false);
    const bool second = view != nullptr && std::exchange(view->drawOption, false);
    if (view != nullptr)
        view->Redraw(false);
    RebuildPreviews(false, true);
    if (viewList != nullptr)
        viewList->CapturePreviews(mode);
    ShowOutputFrame();
    if (view != nullptr) {
        // Put back before PutCameraBack, whose redraw then shows the view with its own options
        // again.
        view->showStatistics = statistics;
        view->drawOption = second;
    }
    PutCameraBack();
}

void DialogMultiview::CaptureViews()
{
    if (viewList != nullptr)
        viewList->CaptureViews(separate, transparent, outputPath, mode);
    hide();
}

// Loads a preset into the fields and carries it through to the output frame and previews. Letter
// in Landscape at 72 ppi passes from 8.5 x 11 to 11 x 8.5 inches and ends as 792 x 612 pixels.
// Other methods call it directly after setting SizeComB, whose index ConvertSizeToUnit reads.
void DialogMultiview::OnChangePresetSize(int index)
{
    const bool wasConnected = connected;
    DisconnectControls();
    // currentPreset still names the preset being left. If that is the custom one, its numbers are
    // saved before the fields are overwritten.
    if (currentPreset == kCustomPreset) {
        customWidth = WidthDoubleSpinBox->value();
        customHeight = HeightDoubleSpinBox->value();
    }
    int presetUnit = Pixels;
    if (index >= 0 && index < kCustomPreset) {
        const Preset& preset = kPresets[index];
        WidthDoubleSpinBox->setValue(preset.width);
        HeightDoubleSpinBox->setValue(preset.height);
        presetUnit = preset.unit;
    } else if (index == kCustomPreset) {
        // Both sides must be positive for the custom size to count; otherwise the 3D window's size
        // is used.
        const bool remembered = customWidth > 0.0 && customHeight > 0.0;
        WidthDoubleSpinBox->setValue(remembered ? customWidth : view3DWidth);
        HeightDoubleSpinBox->setValue(remembered ? customHeight : view3DHeight);
        presetUnit = customUnit;
        // Only the custom size brings its own resolution; the other presets keep the one in the
        // field.
        ppi_spinbox->setValue(customResolution);
    }
    unit_combo->setCurrentIndex(presetUnit);
    currentPreset = index;
    lastWidth = WidthDoubleSpinBox->value();
    lastHeight = HeightDoubleSpinBox->value();
    ApplyOrientation();
    // Set before the conversion on purpose: the preset's numbers are already in this unit, so only
    // the labels may change.
    unit = presetUnit;
    ConvertSizeToUnit(unit);
    UpdatePixelsPerUnit();
    UpdatePixelSize();
    ShowOutputFrame();
    RefreshPreviews();
    if (wasConnected)
        ConnectControls();
}

void DialogMultiview::OnChangeUnit(int index)
{
    DisconnectControls();
    // The conversion needs the old unit, so unit is assigned only afterwards. The output keeps its
    // pixel size apart from rounding in the fields.
    ConvertSizeToUnit(index);
    unit = index;
    UpdatePixelsPerUnit();
    UpdatePixelSize();
    lastWidth = WidthDoubleSpinBox->value();
    lastHeight = HeightDoubleSpinBox->value();
    KeepCustomSize();
    ShowOutputFrame();
    RefreshPreviews();
    ConnectControls();
}

void DialogMultiview::OnChangedWindowSizeDirection(int /*index*/)
{
    DisconnectControls();
    ApplyOrientation();
    KeepCustomSize();
    UpdatePixelSize();
    ShowOutputFrame();
    RefreshPreviews();
    ConnectControls();
}

void DialogMultiview::OnChangePPI()
{
    // The field also reports the end of an edit when it merely loses the focus. Without this test
    // each such visit would rebuild the previews.
    if (ppi_spinbox->value() == resolution)
        return;
    const bool wasConnected = connected;
    DisconnectControls();
    UpdatePixelsPerUnit();
    KeepCustomSize();
    UpdatePixelSize();
    ShowOutputFrame();
    RefreshPreviews();
    if (wasConnected)
        ConnectControls();
}

// Handles a finished edit of the width or height. The test is made against the last accepted
// values, and only for the field that sent the signal; without such a sender it returns if both
// are unchanged.
void DialogMultiview::OnUpdateChangedWindowValue()
{
    const QObject* from = sender();
    const bool widthSame = WidthDoubleSpinBox->value() == lastWidth;
    const bool heightSame = HeightDoubleSpinBox->value() == lastHeight;
    if ((from == WidthDoubleSpinBox && widthSame) || (from == HeightDoubleSpinBox && heightSame) ||
        (from != WidthDoubleSpinBox && from != HeightDoubleSpinBox && widthSame && heightSame))
        return;
    DisconnectControls();
    SizeComB->setCurrentIndex(kCustomPreset);
    UpdatePixelSize();
    // The limit applies to pixels, not to the number typed: 0.1 inch at 72 ppi is 7.2 pixels and
    // is refused, 0.2 inch is 14.4 and passes. Only the side that is too small goes back.
    if (outputWidth < 10.0 || outputHeight < 10.0) {
        ShowMessage(tr("Insert a value higher than 10."));
        if (outputWidth < 10.0)
            WidthDoubleSpinBox->setValue(lastWidth);
        if (outputHeight < 10.0)
            HeightDoubleSpinBox->setValue(lastHeight);
        UpdatePixelSize();
    } else {
        lastWidth = WidthDoubleSpinBox->value();
        lastHeight = HeightDoubleSpinBox->value();
        KeepCustomSize();
        ShowOutputFrame();
        RefreshPreviews();
    }
    ConnectControls();
}

// Takes in numbers typed just before SAVE, whose edit has not ended by signal. A changed size
// selects Custom and updates the pixel size; OnChangePPI then looks at the resolution and
// recomputes the output if that changed as well.
void DialogMultiview::TakeEditedSize()
{
    if (WidthDoubleSpinBox->value() == lastWidth && HeightDoubleSpinBox->value() == lastHeight) {
        OnChangePPI();
        return;
    }
    {
        const QSignalBlocker quiet(SizeComB);
        SizeComB->setCurrentIndex(kCustomPreset);
    }
    KeepCustomSize();
    UpdatePixelSize();
    OnChangePPI();
}

// Records the fields as the custom size only while Custom is selected, so turning a page preset or
// changing its unit does not overwrite the user's own size.
void DialogMultiview::KeepCustomSize()
{
    if (SizeComB->currentIndex() != kCustomPreset)
        return;
    customWidth = WidthDoubleSpinBox->value();
    customHeight = HeightDoubleSpinBox->value();
    customUnit = unit_combo->currentIndex();
    customResolution = ppi_spinbox->value();
}

// Returns true when neither side exceeds kMaxOutputSide. Otherwise it tells the user the greatest
// length in the current unit and a lower resolution to try, and returns false, which keeps the
// dialog open.
bool DialogMultiview::CheckOutputSize()
{
    const float w = static_cast<float>(outputWidth);
    const float h = static_cast<float>(outputHeight);
    if (w <= kMaxOutputSide && h <= kMaxOutputSide)
        return true;
    const float side = w >= h ? w : h;
    const int limit = static_cast<int>(kMaxOutputSide / pixelsPerUnit);
    const float r = static_cast<float>(resolution);
    const float perUnit = unit == Inches ? r : unit == Millimeters ? r / 25.4f : unit == Centimeters ? r / 2.54f : 1.f;
    // The longer side's length divides the limit, which gives pixels per current unit, rounded to
    // the nearest whole number. The factors below turn that into pixels per inch: 20 per
    // millimeter become 508 ppi.
    int highest = static_cast<int>(std::floor(kMaxOutputSide / (side / perUnit) + 0.5f));
    if (unit == Millimeters)
        highest = static_cast<int>(static_cast<float>(highest) * 25.4f);
    else if (unit == Centimeters)
        highest = static_cast<int>(static_cast<float>(highest) * 2.54f);
    const QString unitNames[] = {tr("pixels"), tr("inches"), tr("millimeters"), tr("centimeters")};
    ShowMessage(tr("Please adjust the width value below") + QString::number(limit) + unitNames[std::clamp(unit, 0, 3)] +
                tr(", or modify the resolution below ") + QString::number(highest) + tr(" ppi"));
    return false;
}

// ---- Views and their arrangement --------------------------------------------------------------------

void DialogMultiview::FillLayoutChoices()
{
    // Clearing and filling the box would start OnChangePreviewLayout. The controls are left
    // detached on return, so the caller has to connect them again.
    DisconnectControls();
    layoutComboBox->clear();
    int selected = 0;
    if (viewCount <= 2) {
        layoutComboBox->addItems({tr("Horizontal"), tr("Vertical")});
        selected = layout == 0 || layout == 1 ? layout : -1;
    } else if (viewCount <= 4) {
        layoutComboBox->addItems({tr("Horizontal"), tr("Vertical"), tr("Box")});
        selected = layout >= 0 && layout <= 2 ? layout : -1;
    } else {
        layoutComboBox->addItems({tr("Horizontal"), tr("Vertical"), tr("Box Horizontal"), tr("Box Vertical")});
        // From five views on there is no plain Box, so index and layout number part ways: layout 3
        // sits at index 2 and layout 4 at index 3.
        selected = layout == 0 || layout == 1 ? layout : layout == 3 ? 2 : layout == 4 ? 3 : -1;
    }
    // The former layout is not offered for this count, as when Box (2) was chosen and the count
    // goes from 4 to 5. Horizontal takes its place.
    if (selected < 0) {
        selected = 0;
        layout = 0;
    }
    layoutComboBox->setCurrentIndex(selected);
}

void DialogMultiview::OnChangePreviewCount(int index)
{
    viewCount = index + 2;
    // May reset layout, so it precedes SetArrangement. It also detaches the controls, which are
    // connected again at the end.
    FillLayoutChoices();
    if (viewList != nullptr)
        viewList->SetArrangement(viewCount, layout);
    RebuildPreviews(false, true);
    RefreshPreviews();
    ConnectControls();
}

void DialogMultiview::OnChangePreviewLayout(const QString& text)
{
    // The position in this array is the layout number. The choice is found by its text because the
    // same index means different layouts for different view counts. A text without a match leaves
    // layout as it was.
    const QString names[] = {tr("Horizontal"), tr("Vertical"), tr("Box"), tr("Box Horizontal"), tr("Box Vertical")};
    for (int i = 0; i < 5; ++i)
        if (text == names[i])
            layout = i;
    ArrangeViews();
}

// Sets the columns and derives the rows by rounding up, so that no colorway is left out: 7
// colorways in 3 columns need (7 + 2) / 3 = 3 rows. With rebuild the items are created anew and
// the first preset is applied; otherwise they are only rearranged.
void DialogMultiview::SetColumnCount(int value, bool rebuild)
{
    const bool wasConnected = connected;
    DisconnectControls();
    columns = std::clamp(value, 1, colorwayCount);
    rows = (colorwayCount + columns - 1) / columns;
    if (rebuild) {
        if (viewList != nullptr)
            viewList->SetGrid(rows, columns, colorwayCount);
        RebuildPreviews(true, true);
        {
            const QSignalBlocker quiet(SizeComB);
            SizeComB->setCurrentIndex(0);
        }
        OnChangePresetSize(0);
    } else {
        ArrangeViews();
    }
    // The radio buttons share a parent and so exclude each other. Qt does not let the checked one
    // of such a group be unchecked directly, so the new one is checked first.
    columnRadioButton->setChecked(true);
    columnSpinBox->setValue(columns);
    columnSpinBox->setEnabled(true);
    rowRadioButton->setChecked(false);
    rowSpinBox->setValue(rows);
    // The rows are a result here, so their field only shows the number until the Row button is
    // clicked.
    rowSpinBox->setEnabled(false);
    if (wasConnected)
        ConnectControls();
}

// The counterpart of SetColumnCount with the rows given: 7 colorways in 2 rows need (7 + 1) / 2 =
// 4 columns. Setting the fields while detached keeps the two handlers from answering each other.
void DialogMultiview::OnRowValueChange(int value)
{
    DisconnectControls();
    rows = std::clamp(value, 1, colorwayCount);
    columns = (colorwayCount + rows - 1) / rows;
    ArrangeViews();
    rowRadioButton->setChecked(true);
    rowSpinBox->setValue(rows);
    rowSpinBox->setEnabled(true);
    columnRadioButton->setChecked(false);
    columnSpinBox->setValue(columns);
    columnSpinBox->setEnabled(false);
    ConnectControls();
}

void DialogMultiview::OnClickRadioButton()
{
    if (rowRadioButton->isChecked())
        OnRowValueChange(rowSpinBox->value());
    else
        SetColumnCount(columnSpinBox->value(), false);
}

void DialogMultiview::OnSetTransparent()
{
    transparent = transparentCheckBox->isChecked();
}

// ---- Saving, closing and resetting --------------------------------------------------------------------

void DialogMultiview::WriteSizeSettings(QSettings& store) const
{
    // No other group may be open on the store, or these keys would land beneath it and
    // LoadSettings would not find them. The custom size has its own keys so that it survives while
    // a page preset is selected.
    store.beginGroup(QStringLiteral("garment_window_size"));
    store.setValue(QStringLiteral("size_preset"), SizeComB->currentIndex());
    store.setValue(QStringLiteral("size_direction"), directionComboBox->currentIndex());
    store.setValue(QStringLiteral("size_width"), WidthDoubleSpinBox->value());
    store.setValue(QStringLiteral("size_height"), HeightDoubleSpinBox->value());
    store.setValue(QStringLiteral("size_unit"), unit_combo->currentIndex());
    store.setValue(QStringLiteral("size_resolution"), ppi_spinbox->value());
    store.setValue(QStringLiteral("size_custom_width"), customWidth);
    store.setValue(QStringLiteral("size_custom_height"), customHeight);
    store.setValue(QStringLiteral("size_custom_unit"), customUnit);
    store.setValue(QStringLiteral("size_custom_ppi"), customResolution);
    store.endGroup();
}

void DialogMultiview::OnAcceptedDialog()
{
    // Must precede the size check, which otherwise would judge the pixel size from before the last
    // edit.
    TakeEditedSize();
    if (!CheckOutputSize())
        return;
    DisconnectControls();
    QSettings store = SettingsStore();
    if (mode != SingleView) {
        // Only Multiview writes its size, saving options and layout to the settings here; Colorway
        // uses its values for this run without storing them.
        if (mode == Multiview) {
            WriteSizeSettings(store);
            store.setValue(QStringLiteral("save_as/save_transparent"), transparentCheckBox->isChecked());
            store.setValue(QStringLiteral("save_as/save_separated"), FileCheckBox->isChecked());
            store.setValue(QStringLiteral("layout/layout"), layout);
            store.setValue(QStringLiteral("layout/preview_count"), viewCount);
        }
        resolution = ppi_spinbox->value();
        unit = unit_combo->currentIndex();
        transparent = transparentCheckBox->isChecked();
        // FileCheckBox has no handler, so its state reaches separate only here, ready for
        // CaptureViews to read.
        separate = FileCheckBox->isChecked();
        if (viewList != nullptr)
            viewList->StoreItems();
        UpdatePixelSize();
    } else {
        WriteSizeSettings(store);
        store.setValue(QStringLiteral("save_as/save_transparent"), transparentCheckBox->isChecked());
        transparent = transparentCheckBox->isChecked();
    }
    if (mode == Multiview)
        PutCameraBack();
    if (mode != SingleView)
        RestoreMainWindow();
    else if (View3DBase* view = View3D())
        view->SetTool(saved3DTool);
    // The controls are attached again before closing, so the dialog answers them if it is shown
    // once more.
    ConnectControls();
    accept();
}

void DialogMultiview::RestoreMainWindow()
{
    MainFrameBase* frame = Services::Get<MainFrameBase>();
    if (frame == nullptr)
        return;
    frame->SetOverlaysVisible(true);
    HideOutputFrame();
    if (View3DBase* view = View3D())
        view->SetTool(saved3DTool);
}

// Has no run-once flag, and Escape or CANCEL may be followed by a close event, so whatever is
// added here has to bear being repeated. The single view needs nothing put back.
void DialogMultiview::OnCloseDialog()
{
    if (mode == Multiview)
        PutCameraBack();
    if (mode != SingleView)
        RestoreMainWindow();
}

void DialogMultiview::OnResetDialog()
{
    DisconnectControls();
    SetDefaults();
    // Clears the items without making new ones. The settings are removed only after this, so any
    // state stored there while clearing does not outlive the reset.
    RebuildPreviews(false, false);
    QSettings store = SettingsStore();
    for (const char* group : {"garment_window_size", "save_as", "layout", "items"})
        store.remove(QLatin1String(group));
    ConnectControls();
    // Called directly because the index may already be the default one, in which case the box
    // would send no signal. It rebuilds the cleared items.
    OnChangePreviewCount(viewCount - 2);
    OnChangePreviewLayout(tr("Horizontal"));
    {
        const QSignalBlocker quiet(SizeComB);
        SizeComB->setCurrentIndex(rememberedPreset);
    }
    // SetDefaults has made the remembered preset the custom one, sized like the 3D window, so this
    // is the size the dialog returns to.
    OnChangePresetSize(rememberedPreset);
}

// A spin box may have the focus through its inner line edit, so a field also counts when it
// contains the focused widget.
bool DialogMultiview::FieldHasFocus() const
{
    const QWidget* focus = focusWidget();
    for (const QWidget* field : std::initializer_list<const QWidget*>{WidthDoubleSpinBox, HeightDoubleSpinBox,
                                                                      ppi_spinbox, rowSpinBox, columnSpinBox})
        if (focus != nullptr && (focus == field || field->isAncestorOf(focus)))
            return true;
    return false;
}

void DialogMultiview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // There is no return here: the key goes on to the base class, where QDialog answers it by
        // rejecting.
        OnCloseDialog();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FieldHasFocus()) {
        // The entry finishes in its field; SAVE waits for its own click.
        event->accept();
        return;
    }
    VLDialog::keyPressEvent(event);
}

void DialogMultiview::showEvent(QShowEvent* event)
{
    // The 3D window shows the region that will be captured, centred, while the dialog is open.
    if (View3DBase* view = View3D()) {
        view->fixedViewSize = true;
        view->centreFixedView = true;
        // Redraws the view, so it comes after both flags are set. The size it shows was already
        // worked out when the dialog was built.
        ShowOutputFrame();
    }
    VLDialog::showEvent(event);
}

void DialogMultiview::closeEvent(QCloseEvent* event)
{
    // Also puts the main window back when the dialog is closed by other means than CANCEL or
    // Escape.
    OnCloseDialog();
    VLDialog::closeEvent(event);
}
