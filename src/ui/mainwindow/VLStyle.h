#pragma once

#include <QtWidgets/QProxyStyle>

// The program's application style: Qt's Fusion style with the dark palette of the program's theme,
// which replaces every palette the application asks for.
class VLStyle : public QProxyStyle
{
    Q_OBJECT
public:
    VLStyle();

    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};
