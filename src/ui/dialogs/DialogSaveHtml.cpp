/*
 * Asks for the size, navigation type and background of a turntable for the web, and shows the
 * chosen size in the 3D view while the dialog is open. The constructor builds the form, fills in
 * defaults, lays the stored settings over them and then connects the handlers. The members width,
 * height and navigation mirror the controls; the size handlers update them and pass the size to
 * the view. Handlers switch the signals off while they work, and on again at the end. SAVE and
 * RESET both write the settings through OnAcceptedDialog.
 */
#include "ui/dialogs/DialogSaveHtml.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/VersionInfo.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace Velira {

namespace {

// Positions in the size list. They are also what the store keeps under sizePreset, so reordering
// the captions would change the meaning of saved settings.
constexpr int kFullScreen = 0;
constexpr int kCustom = 6;
constexpr int kCurrent = 7;

const char* const kSizeCaptions[] = {"Full Screen",
                                     "1920 x 1080 (16:9)",
                                     "1280 x 720 (16:9)",
                                     "640 x 480 (4:3)",
                                     "720 x 480 (3:2, NTSC)",
                                     "720 x 576 (5:4, PAL)",
                                     "Custom",
                                     "Current"};
// Indexed by list position, so the empty first entry holds the place of Full Screen, whose size
// comes from the screen. Custom and Current lie past the end; PresetSize answers them before it
// reads the table.
const QSize kFixedSizes[] = {{}, {1920, 1080}, {1280, 720}, {640, 480}, {720, 480}, {720, 576}};

QString Tr(const char* text)
{
    return QCoreApplication::translate("DialogSaveHtml", text);
}

// A section title: the heading icon and the caption in one row.
QHBoxLayout* SectionTitle(QWidget* parent, const char* caption)
{
    auto* row = new QHBoxLayout();
    auto* icon = new QLabel(parent);
    icon->setPixmap(QPixmap(QStringLiteral(":/VeliraRuzivodi/Resources/Popup/pop_icon_titlename.png")));
    row->addWidget(icon);
    row->addWidget(new QLabel(Tr(caption), parent), 1);
    return row;
}

QDoubleSpinBox* SizeBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(0);
    // The range clamps loaded and preset sizes to 9999. Values under 10 can be typed and are
    // turned down later in OnUpdateChangedWindowValue.
    box->setRange(0, 9999);
    return box;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), Tr(text), parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default; without this, Enter in a size box could press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

} // namespace

DialogSaveHtml::DialogSaveHtml(QWidget* parent, QSize current)
    : VLDialog(parent), parentWidget(parent), currentSize(current)
{
    // The order counts: the pictures are registered before BuildForm loads them, and the title bar
    // takes the title that BuildForm sets. Defaults go in before the stored values, which may be
    // missing in part.
    InitDialogResources();
    BuildForm();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    titleBar = new TitleBar(this, windowTitle(), true, true);
    layout()->setMenuBar(titleBar);
    SetDefaultValues();
    LoadSettings();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Slots run in the order they were connected: accept() closes the dialog first, but the
    // controls still exist when their values are stored.
    connect(okButton, &QPushButton::clicked, this, &DialogSaveHtml::OnAcceptedDialog);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(resetButton, &QPushButton::clicked, this, &DialogSaveHtml::OnResetDialog);
    // Connected after loading, so that filling the controls above does not run the handlers.
    ConnectSignals();
    InstallSpinBoxFilters();
}

QSettings DialogSaveHtml::SettingsStore()
{
    // Returned without a copy, which QSettings does not allow. Each caller gets its own object,
    // whose destruction writes out pending changes.
    return QSettings(GetVersionInfo().GetProductFullName(), QStringLiteral("Save Html Dialog"));
}

bool DialogSaveHtml::IsTransparent() const
{
    return transparentCheckBox->isChecked();
}

void DialogSaveHtml::BuildForm()
{
    setObjectName(QStringLiteral("DialogSaveHtml"));
    resize(260, 322);
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Turntable For Web")));
    auto* grid = new QGridLayout(this);

    grid->addLayout(SectionTitle(this, QT_TRANSLATE_NOOP("DialogSaveHtml", "Size")), 0, 0);
    auto* sizeFrame = new VLSubFrame(this);
    auto* sizeGrid = new QGridLayout(sizeFrame);
    windowSizeComboBox = new QComboBox(sizeFrame);
    windowSizeComboBox->setObjectName(QStringLiteral("windowSizeComboBox"));
    windowSizeComboBox->setMaximumWidth(150);
    for (const char* caption : kSizeCaptions)
        windowSizeComboBox->addItem(Tr(caption));
    widthSpinBox = SizeBox(sizeFrame, "widthSpinBox");
    heightSpinBox = SizeBox(sizeFrame, "heightSpinBox");
    sizeGrid->addWidget(windowSizeComboBox, 0, 0, 1, 3);
    sizeGrid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Width")), sizeFrame), 1, 0);
    sizeGrid->addWidget(widthSpinBox, 1, 1);
    sizeGrid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Pixels")), sizeFrame), 1, 2);
    sizeGrid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Height")), sizeFrame), 2, 0);
    sizeGrid->addWidget(heightSpinBox, 2, 1);
    sizeGrid->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Pixels")), sizeFrame), 2, 2);
    grid->addWidget(sizeFrame, 1, 0);

    grid->addLayout(SectionTitle(this, QT_TRANSLATE_NOOP("DialogSaveHtml", "Navigation Type")), 2, 0);
    auto* navigationFrame = new VLSubFrame(this);
    auto* navigationGrid = new QGridLayout(navigationFrame);
    navigationTypeComboBox = new QComboBox(navigationFrame);
    navigationTypeComboBox->setObjectName(QStringLiteral("navigationTypeComboBox"));
    navigationTypeComboBox->setMaximumWidth(150);
    // Position 0 turns horizontally, position 1 in both directions; navigation holds this number.
    navigationTypeComboBox->addItem(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Horizontal (360\")")));
    navigationTypeComboBox->addItem(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Horizontal & Vertical (720\")")));
    navigationGrid->addWidget(navigationTypeComboBox, 0, 0);
    grid->addWidget(navigationFrame, 3, 0);

    grid->addLayout(SectionTitle(this, QT_TRANSLATE_NOOP("DialogSaveHtml", "Option")), 4, 0);
    auto* optionFrame = new QFrame(this);
    optionFrame->setFrameShape(QFrame::StyledPanel);
    auto* optionGrid = new QGridLayout(optionFrame);
    transparentCheckBox = new QCheckBox(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Transparent Background")), optionFrame);
    transparentCheckBox->setObjectName(QStringLiteral("transparentCheckBox"));
    optionGrid->addWidget(transparentCheckBox, 0, 0);
    grid->addWidget(optionFrame, 5, 0);
    // Takes up extra height, so that the sections stay together at the top and the buttons at the
    // bottom.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    resetButton = NewButton(this, "resetButton", QT_TRANSLATE_NOOP("DialogSaveHtml", "RESET"),
                            ":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png");
    okButton = NewButton(this, "okButton", QT_TRANSLATE_NOOP("DialogSaveHtml", "SAVE"),
                         ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton = NewButton(this, "cancelButton", QT_TRANSLATE_NOOP("DialogSaveHtml", "CANCEL"),
                             ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    buttons->addWidget(resetButton);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 7, 0);
}

void DialogSaveHtml::ConnectSignals()
{
    connect(windowSizeComboBox, &QComboBox::currentIndexChanged, this, &DialogSaveHtml::OnChangePresetSize);
    connect(navigationTypeComboBox, &QComboBox::currentIndexChanged, this, &DialogSaveHtml::OnChangeNavigationType);
    // editingFinished rather than valueChanged: while 1920 is being typed the box passes through
    // 1, which would be turned down as too small.
    connect(widthSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogSaveHtml::OnUpdateChangedWindowValue);
    connect(heightSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogSaveHtml::OnUpdateChangedWindowValue);
}

// Has to mirror ConnectSignals exactly. A connection left in place would be made a second time by
// the next ConnectSignals, and its handler would run twice.
void DialogSaveHtml::DisconnectSignals()
{
    disconnect(windowSizeComboBox, &QComboBox::currentIndexChanged, this, &DialogSaveHtml::OnChangePresetSize);
    disconnect(navigationTypeComboBox, &QComboBox::currentIndexChanged, this, &DialogSaveHtml::OnChangeNavigationType);
    disconnect(widthSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogSaveHtml::OnUpdateChangedWindowValue);
    disconnect(heightSpinBox, &QDoubleSpinBox::editingFinished, this, &DialogSaveHtml::OnUpdateChangedWindowValue);
}

void DialogSaveHtml::SetDefaultValues()
{
    // Shows the size the caller passed in as Current. The members below are set by hand, because
    // no handler does it: this runs with the signals off.
    windowSizeComboBox->setCurrentIndex(kCurrent);
    widthSpinBox->setValue(currentSize.width());
    heightSpinBox->setValue(currentSize.height());
    navigationTypeComboBox->setCurrentIndex(1);
    transparentCheckBox->setChecked(false);
    navigation = 1;
    width = currentSize.width();
    height = currentSize.height();
}

void DialogSaveHtml::LoadSettings()
{
    QSettings store = SettingsStore();
    store.beginGroup(QStringLiteral("size"));
    if (store.contains(QStringLiteral("sizePreset"))) {
        // A stored entry the list does not have (an edited or damaged store) keeps the default
        // "Current": an index outside the list would leave the list showing nothing.
        bool number = false;
        const int preset = store.value(QStringLiteral("sizePreset")).toInt(&number);
        if (number && preset >= 0 && preset < windowSizeComboBox->count())
            windowSizeComboBox->setCurrentIndex(preset);
    }
    // The stored size is put in as it was saved, whatever the preset, since selecting the preset
    // above ran no handler.
    if (store.contains(QStringLiteral("width")))
        widthSpinBox->setValue(store.value(QStringLiteral("width")).toFloat());
    if (store.contains(QStringLiteral("height")))
        heightSpinBox->setValue(store.value(QStringLiteral("height")).toFloat());
    // Read back from the boxes and not from the store, because the boxes clamp: a stored 12000
    // becomes 9999.
    width = widthSpinBox->value();
    height = heightSpinBox->value();
    store.endGroup();
    store.beginGroup(QStringLiteral("navigator"));
    if (store.contains(QStringLiteral("navigator_value"))) {
        navigationTypeComboBox->setCurrentIndex(store.value(QStringLiteral("navigator_value")).toInt());
        navigation = navigationTypeComboBox->currentIndex();
    }
    store.endGroup();
    store.beginGroup(QStringLiteral("option"));
    if (store.contains(QStringLiteral("transparent")))
        transparentCheckBox->setChecked(store.value(QStringLiteral("transparent")).toBool());
    store.endGroup();
    ShowSizeInView3D();
}

QSize DialogSaveHtml::PresetSize(int index) const
{
    if (index == kFullScreen) {
        // A null or unrelated parent gives null here, and without a screen the size falls back to
        // currentSize.
        auto* host = dynamic_cast<DialogHost*>(parentWidget);
        QWidget* window = host != nullptr ? host->HostWindow() : nullptr;
        QScreen* screen = window != nullptr ? window->screen() : nullptr;
        if (screen == nullptr)
            return currentSize;
        const QRect area = screen->availableGeometry();
        // QRect::right() is left + width - 1, so the 1 has to be added: from 0 to 1919 makes 1920.
        return {area.right() - area.left() + 1, area.bottom() - area.top() + 1};
    }
    if (index == kCustom) {
        QSettings store = SettingsStore();
        store.beginGroup(QStringLiteral("size"));
        // Custom is the size last saved in the store, not the one in the boxes. Each side falls
        // back to currentSize on its own.
        const QVariant storedWidth = store.value(QStringLiteral("width"));
        const QVariant storedHeight = store.value(QStringLiteral("height"));
        return {storedWidth.isValid() ? static_cast<int>(storedWidth.toFloat()) : currentSize.width(),
                storedHeight.isValid() ? static_cast<int>(storedHeight.toFloat()) : currentSize.height()};
    }
    if (index == kCurrent)
        return currentSize;
    return kFixedSizes[index];
}

void DialogSaveHtml::ShowSizeInView3D()
{
    auto* host = dynamic_cast<DialogHost*>(parentWidget);
    MainFrameBase* frame = host != nullptr ? host->Frame() : nullptr;
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    if (view == nullptr)
        return;
    // The inner cast cuts off a fraction, so the view gets whole pixels. The values come from the
    // members, so callers update width and height first.
    view->fixedViewWidth = static_cast<float>(static_cast<int>(width));
    view->fixedViewHeight = static_cast<float>(static_cast<int>(height));
    view->Redraw(false);
}

void DialogSaveHtml::OnChangePresetSize(int index)
{
    DisconnectSignals();
    // A position outside the list, such as -1 for no current item, leaves the boxes as they are.
    if (index >= 0 && index <= kCurrent) {
        const QSize size = PresetSize(index);
        widthSpinBox->setValue(size.width());
        heightSpinBox->setValue(size.height());
    }
    width = widthSpinBox->value();
    height = heightSpinBox->value();
    ShowSizeInView3D();
    ConnectSignals();
}

void DialogSaveHtml::OnUpdateChangedWindowValue()
{
    const QObject* from = sender();
    // editingFinished also fires when a box loses the focus without a change; such a call must not
    // switch the size list.
    if ((from == widthSpinBox && widthSpinBox->value() == width) ||
        (from == heightSpinBox && heightSpinBox->value() == height))
        return;
    // With the signals off, a loss of focus to the message below cannot start this handler again.
    DisconnectSignals();
    windowSizeComboBox->setCurrentIndex(kCurrent);
    // Kept for the way back. With 1280 x 720, a width typed as 5 brings the message, the width box
    // returns to 1280, and the view keeps its size.
    const double previousWidth = width;
    const double previousHeight = height;
    width = widthSpinBox->value();
    height = heightSpinBox->value();
    if (width < 10.0 || height < 10.0) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("DialogSaveHtml", "Insert a value higher than 10.")));
        if (widthSpinBox->value() < 10.0)
            widthSpinBox->setValue(previousWidth);
        if (heightSpinBox->value() < 10.0)
            heightSpinBox->setValue(previousHeight);
        width = widthSpinBox->value();
        height = heightSpinBox->value();
    } else {
        ShowSizeInView3D();
    }
    ConnectSignals();
}

void DialogSaveHtml::OnChangeNavigationType(int index)
{
    DisconnectSignals();
    navigation = index;
    ConnectSignals();
}

void DialogSaveHtml::OnResetDialog()
{
    DisconnectSignals();
    SetDefaultValues();
    // Stores the defaults at once and leaves the dialog open, so CANCEL afterwards does not bring
    // the earlier settings back.
    OnAcceptedDialog();
    ConnectSignals();
}

void DialogSaveHtml::OnAcceptedDialog()
{
    QSettings store = SettingsStore();
    store.beginGroup(QStringLiteral("size"));
    store.setValue(QStringLiteral("sizePreset"), windowSizeComboBox->currentIndex());
    // The size is stored for the fixed presets too, so it is also what Custom offers the next
    // time.
    store.setValue(QStringLiteral("width"), widthSpinBox->value());
    store.setValue(QStringLiteral("height"), heightSpinBox->value());
    store.endGroup();
    store.beginGroup(QStringLiteral("navigator"));
    store.setValue(QStringLiteral("navigator_value"), navigationTypeComboBox->currentIndex());
    store.endGroup();
    store.beginGroup(QStringLiteral("option"));
    store.setValue(QStringLiteral("transparent"), transparentCheckBox->isChecked());
    store.endGroup();
}

} // namespace Velira
