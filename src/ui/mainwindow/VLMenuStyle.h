#pragma once

#include <QtWidgets/QProxyStyle>

// The style of the title bar's mode menu: no frame or margin around the menu, and each entry's
// picture at its full 140 pixels, so that every entry is one picture of 140 x 37.
class VLMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    VLMenuStyle();
    ~VLMenuStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
