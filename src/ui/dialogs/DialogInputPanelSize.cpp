/*
 * Asks for the screen's physical size and turns the answer into the current camera's screenDpi.
 * The constructor builds the form, loads stored sizes over the defaults, applies the width once
 * and only then listens to the buttons and fields. A finished edit goes through ChangeSize, which
 * checks it and calls ApplyScreenResolution, where the camera is written and the 3D window
 * repainted. OnAcceptedDialog writes the sizes to the settings, while OnCloseDialog backs out of
 * the change and sets closing, which stops later edits from reaching the camera.
 */
#include "ui/dialogs/DialogInputPanelSize.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/VersionInfo.h"
#include "engine/library/Library.h"
#include "engine/scene/camera/Camera.h"
#include "engine/view/View3DBase.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

// The popup pictures live in the ui library's resources, which a static library must register by name.
static void InitInputPanelSizeResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function has to stay at global
    // scope.
    Q_INIT_RESOURCE(popup);
}

namespace {

// QSettings cannot be copied; returning it by value works because the object is built directly in
// the caller. Reading and writing both open the store through here, so they agree on the place.
QSettings PanelSizeStore()
{
    return QSettings(Velira::GetVersionInfo().GetProductFullName(), QStringLiteral("OneOnOneView"));
}

QDoubleSpinBox* SizeField(QWidget* parent, const char* name, double maximum)
{
    auto* field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(120);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Decimals come before the range because the spin box rounds its limits to the decimals in
    // force. The lower limit of 0 lets small numbers be typed; ChangeSize turns them down when the
    // edit ends.
    field->setDecimals(1);
    field->setRange(0., maximum);
    return field;
}

QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* Button(QDialog* dialog, const char* name, const char* picture)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(picture)));
    return button;
}

// Only the text beside the fields changes from "in" to "inch"; comparisons elsewhere must keep
// using the raw suffix.
QString UnitText()
{
    const QString suffix = Velira::Library::GetUnitSuffix();
    return suffix == QLatin1String("in") ? QStringLiteral("inch") : suffix;
}

} // namespace

// Widgets belong to the parent they are given, and the two row layouts made without a parent are
// taken over by addLayout. The texts come last because retranslateUi needs the labels and buttons
// to exist.
void Ui_DialogInputPanelSize::setupUi(QDialog* dialog)
{
    InitInputPanelSizeResources();
    dialog->setObjectName(QStringLiteral("DialogInputPanelSize"));
    dialog->resize(346, 182);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(5, 5, 5, 5);

    auto* outer = new VLOutterFrame(dialog);
    outer->setFrameShape(QFrame::StyledPanel);
    outer->setFrameShadow(QFrame::Raised);
    gridLayout_3 = new QGridLayout(outer);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    const QMargins margins = gridLayout_3->contentsMargins();
    gridLayout_3->setContentsMargins(15, 15, 15, margins.bottom());
    auto* inner = new VLSubFrame(outer);
    inner->setFrameShape(QFrame::StyledPanel);
    inner->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(inner);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    label_2 = Label(inner, "label_2");
    widthSpinBox = SizeField(inner, "widthSpinBox", 999999.);
    widthLabel = Label(inner, "widthLabel");
    label_3 = Label(inner, "label_3");
    heightSpinBox = SizeField(inner, "heightSpinBox", 1000000000.);
    heightLabel = Label(inner, "heightLabel");
    gridLayout_2->addWidget(label_2, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addWidget(widthSpinBox, 0, 2);
    gridLayout_2->addWidget(widthLabel, 0, 3);
    gridLayout_2->addWidget(label_3, 1, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    gridLayout_2->addWidget(heightSpinBox, 1, 2);
    gridLayout_2->addWidget(heightLabel, 1, 3);
    gridLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    gridLayout_3->addWidget(inner, 0, 1);
    gridLayout_3->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label = Label(outer, "label");
    label->setMaximumHeight(15);
    horizontalLayout->addWidget(label);
    gridLayout_3->addLayout(horizontalLayout, 1, 0, 1, 3);
    gridLayout->addWidget(outer, 0, 0);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton = Button(dialog, "okButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    cancelButton = Button(dialog, "cancelButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    hboxLayout->addWidget(okButton);
    hboxLayout->addWidget(cancelButton);
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(hboxLayout, 1, 0);
    QWidget::setTabOrder(okButton, cancelButton);
    QWidget::setTabOrder(cancelButton, widthSpinBox);
    QWidget::setTabOrder(widthSpinBox, heightSpinBox);

    retranslateUi(dialog);
}

void Ui_DialogInputPanelSize::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DialogInputPanelSize", text); };
    dialog->setWindowTitle(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "1:1 View")));
    label_2->setText(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "Width")));
    // This unit and the one on the height label stand only until the constructor puts UnitText in
    // their place; calling retranslateUi again later would bring "cm" back.
    widthLabel->setText(QStringLiteral("cm"));
    label_3->setText(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "Height")));
    heightLabel->setText(QStringLiteral("cm"));
    label->setText(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "Zoom is disabled in 1:1 View")));
    okButton->setText(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "OK")));
    cancelButton->setText(tr(QT_TRANSLATE_NOOP("DialogInputPanelSize", "CANCEL")));
}

namespace Velira {

DialogInputPanelSize::DialogInputPanelSize(QWidget* parent, DialogHost* host, float defaultWidth, float defaultHeight,
                                           float pixelsWide, float pixelsHigh, bool enteringView)
    : VLDialog(parent), width(defaultWidth), height(defaultHeight), mainWindow(host), pixelWidth(pixelsWide),
      pixelHeight(pixelsHigh), entering(enteringView)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // windowTitle() is read here, so setupUi must have set the title before. The bar stands in for
    // the system frame that FramelessWindowHint removes, and the menu bar slot keeps it above the
    // grid.
    layout()->setMenuBar(new TitleBar(this, windowTitle(), true, false));
    if (HasStoredPanelSize()) {
        QSettings store = PanelSizeStore();
        width = store.value(QStringLiteral("size_width"), width).toFloat();
        height = store.value(QStringLiteral("size_height"), height).toFloat();
    }
    widthSpinBox->setValue(width);
    heightSpinBox->setValue(height);
    // Taken after the stored values are in, since these are the sizes OnCloseDialog returns to.
    initialWidth = width;
    initialHeight = height;
    widthLabel->setText(UnitText());
    heightLabel->setText(UnitText());
    ApplyScreenResolution(true);

    // Slots on one signal run in the order they were connected: OK stores the sizes before accept
    // ends the dialog, while CANCEL rejects first and restores second.
    connect(okButton, &QPushButton::clicked, this, &DialogInputPanelSize::OnAcceptedDialog);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(cancelButton, &QPushButton::clicked, this, &DialogInputPanelSize::OnCloseDialog);
    ConnectSizeEdits();
}

DialogInputPanelSize::~DialogInputPanelSize() = default;

// Both keys must be present. A store holding only one of them counts as empty, so a default is not
// mixed with half a stored size.
bool DialogInputPanelSize::HasStoredPanelSize()
{
    QSettings store = PanelSizeStore();
    return store.contains(QStringLiteral("size_width")) && store.contains(QStringLiteral("size_height"));
}

void DialogInputPanelSize::RepaintView()
{
    if (QWidget* view = mainWindow != nullptr ? mainWindow->View3DWindow() : nullptr)
        view->update();
}

void DialogInputPanelSize::ApplyScreenResolution(bool byWidth)
{
    MainFrameBase* frame = mainWindow != nullptr ? mainWindow->Frame() : nullptr;
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return;
    // Only the first call that finds a camera records its value; a later one would record a
    // resolution this box had set itself.
    if (!resolutionRemembered) {
        rememberedResolution = camera->screenDpi;
        resolutionRemembered = true;
    }
    const QString suffix = Library::GetUnitSuffix();
    // Any suffix other than cm or mm leaves the divisor at 1, so the size is taken as inches.
    float divisor = 1.f;
    if (suffix == QLatin1String("cm"))
        divisor = 2.54f;
    else if (suffix == QLatin1String("mm"))
        divisor = 25.4f;
    camera->screenDpi = byWidth ? pixelWidth / (width / divisor) : pixelHeight / (height / divisor);
    RepaintView();
}

void DialogInputPanelSize::ConnectSizeEdits()
{
    connect(widthSpinBox, &QDoubleSpinBox::editingFinished, this,
            &DialogInputPanelSize::OnChangePanelSizeOnWidthSpinBox);
    connect(heightSpinBox, &QDoubleSpinBox::editingFinished, this,
            &DialogInputPanelSize::OnChangePanelSizeOnHeightSpinBox);
}

// Calls must alternate with ConnectSizeEdits: connecting twice would run ChangeSize twice for one
// edit.
void DialogInputPanelSize::DisconnectSizeEdits()
{
    disconnect(widthSpinBox, &QDoubleSpinBox::editingFinished, this,
               &DialogInputPanelSize::OnChangePanelSizeOnWidthSpinBox);
    disconnect(heightSpinBox, &QDoubleSpinBox::editingFinished, this,
               &DialogInputPanelSize::OnChangePanelSizeOnHeightSpinBox);
}

void DialogInputPanelSize::ChangeSize(bool byWidth)
{
    // The field that has the focus ends its edit as the box closes: after a CANCEL that would apply
    // the size just put back, in place of the view the box found.
    if (closing)
        return;
    const QString suffix = Library::GetUnitSuffix();
    // The lower bound is 10 for inches and centimeters and 100 for other units such as
    // millimeters, so 9.9 cm is refused and 10 cm is taken.
    const double smallest = suffix == QLatin1String("in") || suffix == QLatin1String("cm") ? 10. : 100.;
    QDoubleSpinBox* field = byWidth ? widthSpinBox : heightSpinBox;
    // Being a reference, it makes the assignment below write the member that ApplyScreenResolution
    // reads, so that assignment has to come before the call.
    float& size = byWidth ? width : height;
    // A size too small for a screen goes back to the one in force.
    if (field->value() < smallest) {
        field->setValue(size);
        return;
    }
    DisconnectSizeEdits();
    size = static_cast<float>(field->value());
    ApplyScreenResolution(byWidth);
    ConnectSizeEdits();
}

void DialogInputPanelSize::OnChangePanelSizeOnWidthSpinBox()
{
    ChangeSize(true);
}

void DialogInputPanelSize::OnChangePanelSizeOnHeightSpinBox()
{
    ChangeSize(false);
}

// Saves what the fields show, rounded to one decimal, under the two keys that HasStoredPanelSize
// tests and the constructor reads.
void DialogInputPanelSize::OnAcceptedDialog()
{
    QSettings store = PanelSizeStore();
    store.setValue(QStringLiteral("size_width"), widthSpinBox->value());
    store.setValue(QStringLiteral("size_height"), heightSpinBox->value());
}

// CANCEL, Escape and the close event all lead here, and one closing can bring more than one of
// them. The first sets closing and the others return at once.
void DialogInputPanelSize::OnCloseDialog()
{
    if (closing || mainWindow == nullptr)
        return;
    closing = true;
    // A view that was only just entered is left altogether, so neither sizes nor resolution are
    // put back here.
    if (entering) {
        mainWindow->LeaveOneToOneView();
        return;
    }
    DisconnectSizeEdits();
    width = initialWidth;
    height = initialHeight;
    widthSpinBox->setValue(width);
    heightSpinBox->setValue(height);
    MainFrameBase* frame = mainWindow->Frame();
    View3DBase* view = frame != nullptr ? frame->GetView3D() : nullptr;
    // The resolution is written directly, not through ApplyScreenResolution, which would compute a
    // value from the size instead of giving back the one found at the start.
    if (Camera* camera = view != nullptr ? view->GetCurrentCamera() : nullptr)
        camera->screenDpi = rememberedResolution;
    RepaintView();
    ConnectSizeEdits();
}

void DialogInputPanelSize::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Runs before the base class gets the key, because QDialog answers Escape with reject.
        OnCloseDialog();
        VLDialog::keyPressEvent(event);
        return;
    }
    // Return in a size field ends the edit (which applies it) and keeps the box open.
    const QWidget* focus = focusWidget();
    // The focus may sit on a child of the spin box, such as its line edit, so descendants count as
    // well.
    const auto inField = [focus](const QWidget* field) {
        return focus != nullptr && (focus == field || field->isAncestorOf(focus));
    };
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (inField(widthSpinBox) || inField(heightSpinBox))) {
        // Not passing the key on keeps QDialog from pressing its default button.
        event->accept();
        return;
    }
    VLDialog::keyPressEvent(event);
}

void DialogInputPanelSize::closeEvent(QCloseEvent* event)
{
    OnCloseDialog();
    VLDialog::closeEvent(event);
}

} // namespace Velira
