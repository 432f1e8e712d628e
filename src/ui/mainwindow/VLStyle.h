#pragma once

#include <QtWidgets/QProxyStyle>

#include <memory>

// The program's application style: the dark grey palette with its orange-brown highlight, replacing
// every palette the application asks for, a few metrics of its own, and its own painting of push
// button labels, check boxes, radio buttons, the progress groove, size grips, splitters, dock titles,
// tool bars, menus, the menu bar and tabs. Everything else is Fusion's.
class VLStyle : public QProxyStyle
{
    Q_OBJECT
public:
    VLStyle();
    ~VLStyle() override;

    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // The first colour with its red, green and blue mixed in: percent is the first colour's share;
    // the colour model and alpha stay the first colour's.
    static QColor mixColors(const QColor& first, const QColor& second, int percent);
    // Fills rect with a top-to-bottom gradient: the brush's own stops when it carries a gradient,
    // else start and stop.
    static void fillVerticalGradient(QPainter* painter, const QRect& rect, const QColor& start, const QColor& stop,
                                     const QBrush& brush);

    // The colours every painter derives from the option's palette.
    struct Colours
    {
        QColor background, light, base, button, shade, outlineShade, edgeShadow, tabTint, highlight;
    };
    static Colours DeriveColours(const QPalette& palette);

private:
    void DrawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawCheckOrRadio(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                          const Colours& colours) const;
    static void DrawProgressBarGroove(const QStyleOption* option, QPainter* painter, const Colours& colours);
    static void DrawSizeGrip(const QStyleOption* option, QPainter* painter, const Colours& colours);
    static void DrawSplitter(const QStyleOption* option, QPainter* painter, const Colours& colours);
    void DrawDockWidgetTitle(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                             const Colours& colours) const;
    static void DrawToolBar(const QStyleOption* option, QPainter* painter, const Colours& colours);
    // Menus, the menu bar and tabs (VLStyleMenus.cpp).
    void DrawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                      const Colours& colours) const;
    void DrawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                         const Colours& colours) const;
    static void DrawMenuBarEmptyArea(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                                     const Colours& colours);
    void DrawTabShape(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                      const Colours& colours) const;

    // Qt's plain Windows style: the metrics and the check box, radio button and unusual tab painting
    // that this style takes from it rather than from Fusion.
    std::unique_ptr<QStyle> windowsStyle;
};
