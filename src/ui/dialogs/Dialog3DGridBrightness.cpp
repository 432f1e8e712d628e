/*
 * Lets the user tune the greys of the 3D view's axes and grid lines with a live preview. The
 * sliders write straight into the view and redraw it, so OK merely closes the dialog, while
 * cancelling writes back the values saved when it was built. RESET moves both the sliders and the
 * view to the theme's greys but leaves the saved values alone. The handlers look the view up again
 * each time and change no view when there is none.
 */
#include "ui/dialogs/Dialog3DGridBrightness.h"

#include "engine/core/MainFrameBase.h"
#include "engine/core/ThemeGridBrightness.h"
#include "engine/library/Library.h"
#include "engine/view/View3DBase.h"
#include "ui/widgets/TitleBar.h"
#include "ui/widgets/VLFrame.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace Velira {

namespace Dialog3DGridBrightnessDetail {

// Null when there is no main frame, or when the frame has no 3D view, so the result has to be
// tested at each use.
View3DBase* View()
{
    MainFrameBase* mainFrame = Library::GetMainFrame();
    return mainFrame != nullptr ? mainFrame->GetView3D() : nullptr;
}

// The groove shows the grey a position gives, black to white.
constexpr const char* kSliderSheet =
    "QSlider::groove:horizontal { height: 4px; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
    "stop:0 #000000, stop:1 #FFFFFF); }"
    "QSlider::add-page:horizontal, QSlider::sub-page:horizontal { border-image: none; border: none; }"
    "QSlider::handle:horizontal { image: url(:VeliraRuzivodi/Resources/Common/img_control_horizontal_point.png); "
    "margin-left: -1.8px; margin-right: -1.8px; }";

QSlider* NewSlider(QWidget* parent, const char* name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    // The range matches the 8-bit grey of the view. OnSliderValueChanged narrows the position to
    // std::uint8_t, so with a wider range 256 would wrap round to 0.
    slider->setRange(0, 255);
    slider->setPageStep(10);
    slider->setMinimumWidth(200);
    return slider;
}

// The button starts with an icon and no text; the constructor sets the translated caption
// afterwards.
QPushButton* NewButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(QIcon(QLatin1String(icon)), QString(), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(73, 29);
    return button;
}

// A raised panel holding a caption and its slider.
void AddRow(QWidget* dialog, QVBoxLayout* top, const char* layoutName, QLabel* caption, QSlider* slider)
{
    auto* frame = new VLOutterFrame(dialog);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QLatin1String(layoutName));
    // Both widgets were made as children of the dialog; from here the frame is their parent, so
    // they move, hide and are destroyed with it.
    caption->setParent(frame);
    slider->setParent(frame);
    row->addWidget(caption, 0, Qt::AlignLeft);
    row->addWidget(slider);
    top->addWidget(frame);
}

} // namespace Dialog3DGridBrightnessDetail

Dialog3DGridBrightness::Dialog3DGridBrightness(QWidget* parent) : VLDialog(parent)
{
    namespace D = Dialog3DGridBrightnessDetail;
    setObjectName(QStringLiteral("Dialog"));
    resize(302, 145);
    setWindowTitle(tr("3D Grid Brightness"));
    auto* top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("verticalLayout"));
    label = new QLabel(tr("Axes"), this);
    label->setObjectName(QStringLiteral("label"));
    // The names do not tell the two sliders apart: horizontalSlider is the axes' grey and
    // horizontalSlider_2 the grid lines'. The handlers rely on this pairing.
    horizontalSlider = D::NewSlider(this, "horizontalSlider");
    D::AddRow(this, top, "horizontalLayout_2", label, horizontalSlider);
    label_2 = new QLabel(tr("Grid Lines"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalSlider_2 = D::NewSlider(this, "horizontalSlider_2");
    D::AddRow(this, top, "horizontalLayout_3", label_2, horizontalSlider_2);
    // Takes up any spare height, so that the two rows stay at the top and the buttons at the
    // bottom.
    top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(1);
    pushButton_3 = D::NewButton(this, "pushButton_3", ":/VeliraRuzivodi/Resources/Popup/pop_btn_obj_dialog_reset.png");
    pushButton_3->setText(tr("RESET"));
    pushButton = D::NewButton(this, "pushButton", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_ok_none.png");
    pushButton->setText(tr("OK"));
    pushButton_2 =
        D::NewButton(this, "pushButton_2", ":/VeliraRuzivodi/Resources/Popup/pop_txtbtn1_icon_cancel_none.png");
    pushButton_2->setText(tr("CANCEL"));
    // Enter keeps what the sliders show, as OK does: otherwise the first button of the row, RESET,
    // would take the key and throw the user's move away.
    pushButton_3->setAutoDefault(false);
    pushButton_2->setAutoDefault(false);
    pushButton->setDefault(true);
    // This spacer and its twin after the last button share the spare width, which keeps the
    // buttons centred.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(pushButton_3);
    buttons->addWidget(pushButton);
    buttons->addWidget(pushButton_2);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(buttons);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The frameless flag removes the system's title bar, so the dialog brings its own. It takes
    // its text from windowTitle(), which therefore has to be set earlier. As the layout's menu bar
    // it sits above the rows, outside the layout's margins.
    titleBar = new TitleBar(this, windowTitle(), true, true);
    top->setMenuBar(titleBar);
    horizontalSlider->setStyleSheet(QLatin1String(D::kSliderSheet));
    horizontalSlider_2->setStyleSheet(QLatin1String(D::kSliderSheet));

    // The theme's greys stand in when there is no view; otherwise the view's own values replace
    // them just below.
    savedGridGrey = ThemeGridBrightness::grid;
    savedAxisGrey = ThemeGridBrightness::axis;
    if (View3DBase* view = D::View()) {
        // The sliders are set before their signals are connected, so opening the dialog neither
        // writes to the view nor redraws it. The saved values are the state that cancelling
        // returns to.
        horizontalSlider->setValue(view->axisGrey);
        horizontalSlider_2->setValue(view->gridGrey);
        savedGridGrey = view->gridGrey;
        savedAxisGrey = view->axisGrey;
        savedGridAlpha = view->gridAlpha;
        savedAxisAlpha = view->axisAlpha;
    }

    connect(horizontalSlider, &QSlider::valueChanged, this, &Dialog3DGridBrightness::OnSliderValueChanged);
    connect(horizontalSlider_2, &QSlider::valueChanged, this, &Dialog3DGridBrightness::OnSliderValueChanged);
    // Nothing needs to be applied here: the view already holds what the sliders show.
    connect(pushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(pushButton_2, &QPushButton::clicked, this, &QDialog::reject);
    // CANCEL reaches OnRejected by its click and again by the rejected signal of reject(). The
    // second run writes the same saved values, so the result is the same. The signal also covers
    // leaving the dialog with Escape.
    connect(pushButton_2, &QPushButton::clicked, this, &Dialog3DGridBrightness::OnRejected);
    connect(this, &QDialog::rejected, this, &Dialog3DGridBrightness::OnRejected);
    connect(pushButton_3, &QPushButton::clicked, this, &Dialog3DGridBrightness::OnSetDefault);
}

// Serves both sliders and tells them apart by sender(), so it works only when a slider's signal
// calls it; a direct call changes nothing. Moving the grid slider to 200 sets gridGrey to 200 and
// leaves axisGrey as it was.
void Dialog3DGridBrightness::OnSliderValueChanged(int value)
{
    View3DBase* view = Dialog3DGridBrightnessDetail::View();
    if (view == nullptr)
        return;
    const auto grey = static_cast<std::uint8_t>(value);
    if (sender() == horizontalSlider)
        view->axisGrey = grey;
    else if (sender() == horizontalSlider_2)
        view->gridGrey = grey;
    else
        return;
    view->Redraw(false);
}

void Dialog3DGridBrightness::OnRejected()
{
    View3DBase* view = Dialog3DGridBrightnessDetail::View();
    if (view == nullptr)
        return;
    // All four values come from the moment the dialog was built, so any number of slider moves or
    // resets is undone in one go.
    view->axisGrey = savedAxisGrey;
    view->gridGrey = savedGridGrey;
    view->axisAlpha = savedAxisAlpha;
    view->gridAlpha = savedGridAlpha;
    view->Redraw(false);
}

void Dialog3DGridBrightness::OnSetDefault()
{
    {
        // Without the blockers each setValue that changes a position would run
        // OnSliderValueChanged; the view is written directly below instead. The inner scope ends
        // the blocking, so later moves by the user are reported again.
        const QSignalBlocker axes(horizontalSlider);
        const QSignalBlocker grid(horizontalSlider_2);
        horizontalSlider->setValue(ThemeGridBrightness::axis);
        horizontalSlider_2->setValue(ThemeGridBrightness::grid);
    }
    if (View3DBase* view = Dialog3DGridBrightnessDetail::View()) {
        // Only the view changes, not the saved greys. If the dialog opened with an axis grey of
        // 90, RESET followed by CANCEL brings back 90, not the theme's value.
        view->axisGrey = ThemeGridBrightness::axis;
        view->Redraw(false);
        view->gridGrey = ThemeGridBrightness::grid;
        view->Redraw(false);
    }
}

} // namespace Velira
