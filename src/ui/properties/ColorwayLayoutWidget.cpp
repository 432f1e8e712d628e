/*
 * Provides a frameless container of fixed width whose public inner grid, gLayout, callers fill
 * directly; the outer grid has no margins, so the 10 pixels at each side of gLayout are the only
 * inset set here.
 */
#include "ui/properties/ColorwayLayoutWidget.h"

#include <QtWidgets/QGridLayout>

ColorwayLayoutWidget::ColorwayLayoutWidget(QWidget* ownerWidget, QWidget* mainWindowWidget, int width)
    : QWidget(ownerWidget), owner(ownerWidget), mainWindow(mainWindowWidget)
{
    setObjectName(QStringLiteral("ColorwayLayoutWidget"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    gLayout = new QGridLayout();
    gLayout->setObjectName(QStringLiteral("gLayout"));
    gLayout->setSpacing(0);
    gLayout->setContentsMargins(10, 0, 10, 0);
    outer->addLayout(gLayout, 0, 0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedWidth(width);
}
