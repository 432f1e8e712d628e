#include "ui/mainwindow/VLMenuStyle.h"

#include <QtWidgets/QStyleFactory>

VLMenuStyle::VLMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

VLMenuStyle::~VLMenuStyle() = default;

int VLMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuPanelWidth:
        return 0;
    case PM_SmallIconSize:
        return 140;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
