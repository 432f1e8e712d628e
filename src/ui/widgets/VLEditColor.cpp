/*
 * Shows a caption beside a colour swatch and opens a modal palette when the swatch is pressed. The
 * press arrives through eventFilter and leads by OnDoubleClicked to RunColourDialog. While the
 * palette is open its changes are only passed on as colorChanged; accepting goes through SetColor,
 * which repaints the swatch and stores currentColor. openDialog is set for as long as the palette
 * runs and bars a second one.
 */
#include "ui/widgets/VLEditColor.h"

#include "ui/widgets/VLColorPalette.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Ui {

void VLEditColor::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLEditColor"));
    form->resize(141, 27);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form->setMinimumSize(106, 27);
    form->setAutoFillBackground(true);
    form->setWindowTitle(QStringLiteral("VLEditColor"));
    baseLayout = new QGridLayout(form);
    baseLayout->setObjectName(QStringLiteral("baseLayout"));
    baseLayout->setSpacing(0);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; the addLayout calls below attach the inner layouts, from the
    // innermost outwards.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    lbColorName = new QLabel(form);
    lbColorName->setObjectName(QStringLiteral("lbColorName"));
    lbColorName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lbColorName->setAutoFillBackground(true);
    horizontalLayout->addWidget(lbColorName);
    horizontalLayout_2->addLayout(horizontalLayout);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    lbNormal = new QLabel(form);
    lbNormal->setObjectName(QStringLiteral("lbNormal"));
    // SetColor reads this size for its image, so the swatch is 99 x 19.
    lbNormal->setFixedSize(99, 19);
    lbNormal->setAutoFillBackground(true);
    gridLayout->addWidget(lbNormal, 0, 0);
    horizontalLayout_2->addLayout(gridLayout);
    verticalLayout->addLayout(horizontalLayout_2);
    baseLayout->addLayout(verticalLayout, 0, 0);
}

} // namespace Ui

namespace Velira {

VLEditColor::VLEditColor(const QString& caption, QWidget* parent) : QWidget(parent)
{
    Init(caption);
}

VLEditColor::VLEditColor(const QString& caption, int colorKind, QWidget* parent) : QWidget(parent), colorKind(colorKind)
{
    Init(caption);
}

void VLEditColor::Init(const QString& caption)
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    if (!caption.isEmpty())
        ui.lbColorName->setText(caption);
    // Needs setupUi first, which creates the label.
    ui.lbNormal->installEventFilter(this);
}

VLEditColor::~VLEditColor()
{
    delete openDialog;
    openDialog = nullptr;
}

void VLEditColor::SetColor(const QColor& colour)
{
    // An invalid colour changes nothing and sends no signal.
    if (!colour.isValid())
        return;
    QColor opaque = colour;
    // Transparency is dropped: red with alpha 128 is shown, stored and sent as red with alpha 255.
    opaque.setAlpha(255);
    QImage swatch(ui.lbNormal->size(), QImage::Format_ARGB32_Premultiplied);
    swatch.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is turned into a pixmap.
        QPainter painter(&swatch);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(swatch.rect(), opaque);
    }
    ui.lbNormal->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui.lbNormal->setPixmap(QPixmap::fromImage(swatch));
    currentColor = opaque;
    emit colorChanged(opaque);
}

bool VLEditColor::eventFilter(QObject* watched, QEvent* event)
{
    // Single presses are enough, despite the name of the slot they reach. The dispatch below goes
    // by object name, so renaming a label cuts it off.
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const QString name = watched->objectName();
    if (name == QLatin1String("lbNormal")) {
        if (isEnabled())
            OnDoubleClicked(currentColor);
    } else if (name == QLatin1String("lbOpen")) {
        emit ColorSubItemShow(true);
        emit ShowPalette(static_cast<ColorType>(colorKind));
    } else if (name == QLatin1String("lbClose")) {
        emit ColorSubItemShow(false);
    }
    // The press is not swallowed; the label still receives it, after the palette has closed.
    return false;
}

void VLEditColor::OnDoubleClicked(QColor colour)
{
    RunColourDialog(colour);
}

void VLEditColor::RunColourDialog(QColor colour)
{
    accepted = false;
    // exec runs its own event loop, so a further call can arrive while the palette is open.
    if (openDialog != nullptr)
        return;
    openDialog = new VLColorPalette(this, colour);
    VLColorPalette* dialog = openDialog;
    // Passes on each change while the user is still choosing; the swatch stays as it was.
    connect(dialog, &VLColorPalette::ColorChanged, this, &VLEditColor::OnChangedColor);
    if (dialog->exec() == QDialog::Accepted) {
        accepted = true;
        const QColor chosen = dialog->GetCurrentColor();
        // Receivers get colorChanged from both calls, first with the opaque colour, then with the
        // colour as chosen.
        if (chosen.isValid()) {
            SetColor(chosen);
            OnChangedColor(chosen);
        }
    } else {
        // Hands over the colour the palette started with.
        OnColourDialogCancelled(colour);
    }
    // Cut before the deferred deletion, so the palette can send nothing more in the meantime.
    disconnect(dialog, &VLColorPalette::ColorChanged, this, &VLEditColor::OnChangedColor);
    dialog->deleteLater();
    openDialog = nullptr;
}

void VLEditColor::OnChangedColor(QColor colour)
{
    emit colorChanged(colour);
}

void VLEditColor::OnChangeColorSpectrum(QColor colour)
{
    // Unlike OnChangedColor, this also updates the swatch and the stored colour.
    SetColor(colour);
}

} // namespace Velira
