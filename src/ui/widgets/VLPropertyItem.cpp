#include "ui/widgets/VLPropertyItem.h"

#include "ui/widgets/ColorAndStyleSheet.h"
#include "ui/widgets/VLEditColor.h"
#include "ui/widgets/VLIcons.h"
#include "ui/widgets/VLPropertyWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Velira;

namespace Ui {

namespace {

// An arrow label with its picture; where the resources lack it, the icon theme's arrow stands in.
QLabel* ArrowLabel(QWidget* form, const char* name, const char* image, Velira::VLIcons::Icon standIn)
{
    auto* label = new QLabel(form);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(19, 19);
    label->setIndent(0);
    if (image != nullptr) {
        QPixmap picture(QString::fromLatin1(image));
        if (picture.isNull())
            picture = Velira::VLIcons::Get(standIn).pixmap(16, 16);
        label->setPixmap(picture);
    }
    return label;
}

} // namespace

void VLPropertyItem::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VLPropertyItem"));
    form->resize(94, 70);
    form->setWindowTitle(QStringLiteral("VLPropertyItem"));
    widgetLayout = new QVBoxLayout(form);
    widgetLayout->setObjectName(QStringLiteral("widgetLayout"));
    widgetLayout->setSpacing(0);
    widgetLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    detailLayout = new QVBoxLayout();
    detailLayout->setObjectName(QStringLiteral("detailLayout"));
    detailLayout->setSpacing(0);
    lbNone = ArrowLabel(form, "lbNone", nullptr, Velira::VLIcons::RowClosed);
    lbClose = ArrowLabel(form, "lbClose", ":/VeliraRuzivodi/Resources/Property/property_icon_close.png",
                         Velira::VLIcons::RowClosed);
    lbOpen = ArrowLabel(form, "lbOpen", ":/VeliraRuzivodi/Resources/Property/property_icon_open.png",
                        Velira::VLIcons::RowOpen);
    detailLayout->addWidget(lbNone);
    detailLayout->addWidget(lbClose);
    detailLayout->addWidget(lbOpen);
    horizontalLayout->addLayout(detailLayout);
    verticalLayout->addLayout(horizontalLayout);

    lineLayout = new QVBoxLayout();
    lineLayout->setObjectName(QStringLiteral("lineLayout"));
    lineLayout->setSpacing(0);
    QMargins margins = lineLayout->contentsMargins();
    lineLayout->setContentsMargins(19, margins.top(), margins.right(), margins.bottom());
    line = new QFrame(form);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    lineLayout->addWidget(line);
    verticalLayout->addLayout(lineLayout);

    frameLayout = new QVBoxLayout();
    frameLayout->setObjectName(QStringLiteral("frameLayout"));
    frameLayout->setSpacing(0);
    margins = frameLayout->contentsMargins();
    frameLayout->setContentsMargins(19, margins.top(), margins.right(), margins.bottom());
    childFrame = new QFrame(form);
    childFrame->setObjectName(QStringLiteral("childFrame"));
    childFrame->setFrameShape(QFrame::NoFrame);
    childFrame->setFrameShadow(QFrame::Plain);
    childFrame->setLineWidth(0);
    childFrame->setMidLineWidth(0);
    subSetLayout = new QVBoxLayout(childFrame);
    subSetLayout->setObjectName(QStringLiteral("subSetLayout"));
    subSetLayout->setSpacing(0);
    subSetLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(childFrame);
    verticalLayout->addLayout(frameLayout);
    widgetLayout->addLayout(verticalLayout);
}

} // namespace Ui

VLPropertyItem::VLPropertyItem(QObject* headerControl) : QWidget(nullptr), headerControl(headerControl)
{
    ui.setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    fixedHeader = false;
    hasSubItems = true;
    ShowSubItem(false);
    hasSubItems = false;
    rememberedOpen = true;
    refresh = true;
    ui.lbClose->hide();
    ui.childFrame->setStyleSheet(QStringLiteral("QFrame{background-color:%1;} QWidget{background-color:%1;}")
                                     .arg(g_colorAndStyleSheet.VL_BG_BASE_1DEPTH_COLOR));
    StyleLine();
    ui.lbClose->installEventFilter(this);
    ui.lbOpen->installEventFilter(this);
}

VLPropertyItem::~VLPropertyItem() = default;

void VLPropertyItem::StyleLine()
{
    ui.line->setStyleSheet(
        QStringLiteral("QFrame {background-image: url(%1); background-repeat: repeat-x; border: none;}")
            .arg(g_colorAndStyleSheet.VL_LINE_BASE_IMG_PATH));
}

bool VLPropertyItem::IsCheckBoxHeader() const
{
    return headerControl != nullptr && headerControl->objectName() == QLatin1String("VLCheckbox");
}

void VLPropertyItem::AddItem(QWidget* control)
{
    if (auto* swatch = qobject_cast<VLEditColor*>(control))
        connect(swatch, &VLEditColor::ColorSubItemShow, this, &VLPropertyItem::ShowSubItem);
    if (control->objectName() == QLatin1String("VLCheckbox")) {
        if (auto* checkBox = qobject_cast<VLPropertyWidget*>(control)) {
            connect(checkBox, &VLPropertyWidget::CheckTriggered, this, &VLPropertyItem::ShowSubItemAndTreeController);
            connect(checkBox, &VLPropertyWidget::SubItemTriggered, this, &VLPropertyItem::ShowSubItem);
        }
    }
    ui.horizontalLayout->addWidget(control);
    if (auto* binding = dynamic_cast<VLPropertyRowControl*>(control))
        binding->ownerItem = this;
}

void VLPropertyItem::AddSubItem(QWidget* item)
{
    AddSubItem(item, g_colorAndStyleSheet.VL_MARGIN_SUBITEM_LEFT_SIZE.toInt(),
               g_colorAndStyleSheet.VL_MARGIN_SUBITEM_RIGHT_SIZE.toInt());
}

void VLPropertyItem::AddSubItem(QWidget* item, int left, int right)
{
    auto* layout = new QVBoxLayout();
    layout->setSpacing(0);
    layout->setContentsMargins(left, 0, right, 0);
    layout->addWidget(item);
    ui.subSetLayout->addLayout(layout);
    if (IsCheckBoxHeader()) {
        ui.lbOpen->hide();
        ui.lbClose->hide();
        ui.lbNone->show();
        layout->setContentsMargins(0, 0, right, 0);
        hasSubItems = true;
        return;
    }
    if (!ui.lbClose->isVisible() && !fixedHeader) {
        ui.lbClose->show();
        ui.lbNone->hide();
        layout->setContentsMargins(0, 0, right, 0);
    }
    hasSubItems = true;
}

void VLPropertyItem::ShowSubItem(bool open)
{
    if (!hasSubItems)
        return;
    if (!fixedHeader) {
        ui.lbClose->setVisible(!open);
        ui.lbOpen->setVisible(open);
    }
    ui.childFrame->setVisible(open);
    StyleLine();
}

void VLPropertyItem::ShowSubItemAndTreeController(bool checked)
{
    ui.lbNone->hide();
    ShowSubItem(checked);
    if (hasSubItems && checked) {
        ui.lbNone->hide();
        ui.lbClose->hide();
        ui.lbOpen->show();
    } else {
        ui.lbClose->hide();
        ui.lbOpen->hide();
        ui.lbNone->show();
    }
}

void VLPropertyItem::OpenSubItem()
{
    ui.lbNone->hide();
    if (!hasSubItems)
        return;
    if (!fixedHeader) {
        ui.lbClose->hide();
        ui.lbOpen->show();
    }
    ui.childFrame->show();
    StyleLine();
}

bool VLPropertyItem::eventFilter(QObject* watched, QEvent* event)
{
    if (isEnabled() && event->type() == QEvent::MouseButtonPress) {
        if (watched->objectName() == QLatin1String("lbClose")) {
            ShowSubItem(true);
            rememberedOpen = true;
        } else if (watched->objectName() == QLatin1String("lbOpen")) {
            ShowSubItem(false);
            rememberedOpen = false;
        }
    }
    return false;
}
