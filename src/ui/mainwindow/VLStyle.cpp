#include "ui/mainwindow/VLStyle.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

#include <algorithm>

namespace {

// The saturation and value of a colour scaled, each capped at 255, with the colour's hue.
QColor StyleScaled(const QColor& colour, double saturation, double value)
{
    QColor result;
    result.setHsv(colour.hue(), std::min(255, static_cast<int>(colour.saturation() * saturation)),
                  std::min(255, static_cast<int>(colour.value() * value)), 255);
    return result;
}

// Saves the painter for the lifetime of the guard.
struct PainterSave
{
    explicit PainterSave(QPainter* p) : painter(p) { painter->save(); }
    ~PainterSave() { painter->restore(); }
    PainterSave(const PainterSave&) = delete;
    PainterSave& operator=(const PainterSave&) = delete;
    QPainter* painter;
};

QPen StyleWidePen(const QColor& colour, int width)
{
    return QPen(QBrush(colour), width);
}

} // namespace

VLStyle::VLStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))),
      windowsStyle(QStyleFactory::create(QStringLiteral("Windows")))
{}

VLStyle::~VLStyle() = default;

void VLStyle::polish(QPalette& palette)
{
    // The incoming colours are dropped: the program has one palette.
    palette = QPalette();
    struct Row
    {
        QPalette::ColorRole role;
        QColor active, inactive, disabled;
    };
    const Row rows[] = {
        {QPalette::Window, QColor(36, 36, 36), QColor(136, 136, 136), QColor(36, 36, 36)},
        {QPalette::WindowText, QColor(230, 230, 230), QColor(230, 230, 230), QColor(50, 50, 50)},
        {QPalette::Base, QColor(45, 45, 45), QColor(45, 45, 45), QColor(45, 45, 45)},
        {QPalette::Text, QColor(230, 230, 230), QColor(230, 230, 230), QColor(130, 130, 130)},
        {QPalette::AlternateBase, QColor(65, 65, 65), QColor(65, 65, 65), QColor(65, 65, 65)},
        {QPalette::Highlight, QColor(147, 66, 0), QColor(147, 66, 0), QColor(147, 66, 0)},
        {QPalette::Button, QColor(55, 55, 55), QColor(55, 55, 55), QColor(55, 55, 55)},
        {QPalette::ButtonText, QColor(153, 153, 153), QColor(153, 153, 153), QColor(153, 153, 153)},
        {QPalette::BrightText, QColor(0, 230, 0), QColor(0, 230, 0), QColor(0, 230, 0)},
        {QPalette::Light, QColor(180, 180, 180), QColor(180, 180, 180), QColor(180, 180, 180)},
        {QPalette::Midlight, QColor(60, 60, 60), QColor(60, 60, 60), QColor(60, 60, 60)},
        {QPalette::Dark, QColor(120, 120, 120), QColor(120, 120, 120), QColor(120, 120, 120)},
        {QPalette::Mid, QColor(30, 30, 30), QColor(30, 30, 30), QColor(30, 30, 30)},
    };
    for (const Row& row : rows) {
        palette.setColor(QPalette::Active, row.role, row.active);
        palette.setColor(QPalette::Inactive, row.role, row.inactive);
        palette.setColor(QPalette::Disabled, row.role, row.disabled);
    }
}

int VLStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ButtonDefaultIndicator:
        return 0;
    case PM_MenuBarItemSpacing:
        return 1;
    case PM_ToolBarIconSize:
        return 32;
    case PM_ButtonIconSize:
        return 16;
    default:
        // The plain Windows metrics, not Fusion's.
        return windowsStyle->pixelMetric(metric, option, widget);
    }
}

int VLStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolButton_PopupDelay)
        return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QColor VLStyle::mixColors(const QColor& first, const QColor& second, int percent)
{
    QColor result = first;
    const auto mix = [percent](int a, int b) { return b * (100 - percent) / 100 + a * percent / 100; };
    result.setRgb(mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue()),
                  first.alpha());
    return result.convertTo(first.spec());
}

void VLStyle::fillVerticalGradient(QPainter* painter, const QRect& rect, const QColor& start, const QColor& stop,
                                   const QBrush& brush)
{
    const int cx = (rect.left() + rect.right()) / 2;
    QLinearGradient gradient(cx, rect.top(), cx, rect.bottom());
    if (const QGradient* own = brush.gradient()) {
        gradient.setStops(own->stops());
    } else {
        gradient.setColorAt(0, start);
        gradient.setColorAt(1, stop);
    }
    painter->fillRect(rect, QBrush(gradient));
}

VLStyle::Colours VLStyle::DeriveColours(const QPalette& palette)
{
    Colours c;
    c.background = palette.window().color();
    c.light = palette.light().color();
    c.base = palette.base().color();
    c.button = palette.button().color();
    c.shade = StyleScaled(c.button, 1.9, 0.7);
    c.outlineShade = StyleScaled(c.button, 2.0, 0.6);
    c.edgeShadow = mixColors(c.background.darker(120), c.shade.lighter(130), 60);
    c.tabTint = mixColors(c.background, c.shade.lighter(135), 60);
    c.highlight = palette.highlight().color();
    return c;
}

void VLStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    const Colours colours = DeriveColours(option->palette);
    switch (element) {
    case CE_PushButtonLabel:
        DrawPushButtonLabel(option, painter, widget);
        return;
    case CE_CheckBox:
    case CE_RadioButton:
        DrawCheckOrRadio(element, option, painter, widget, colours);
        return;
    case CE_TabBarTabShape:
        DrawTabShape(option, painter, widget, colours);
        return;
    case CE_ProgressBarGroove:
        DrawProgressBarGroove(option, painter, colours);
        return;
    case CE_MenuItem:
        DrawMenuItem(option, painter, widget, colours);
        return;
    case CE_MenuVMargin:
    case CE_MenuHMargin:
    case CE_MenuEmptyArea:
        return;
    case CE_MenuBarItem:
        DrawMenuBarItem(option, painter, widget, colours);
        return;
    case CE_MenuBarEmptyArea:
        DrawMenuBarEmptyArea(option, painter, widget, colours);
        return;
    case CE_SizeGrip:
        DrawSizeGrip(option, painter, colours);
        return;
    case CE_Splitter:
        DrawSplitter(option, painter, colours);
        return;
    case CE_DockWidgetTitle:
        DrawDockWidgetTitle(option, painter, widget, colours);
        return;
    case CE_ToolBar:
        DrawToolBar(option, painter, colours);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
}

void VLStyle::DrawPushButtonLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr)
        return;
    QRect label = button->rect;
    int flags = Qt::AlignVCenter;
    flags |= styleHint(SH_UnderlineShortcut, button, widget) != 0 ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    if (!button->icon.isNull()) {
        const QIcon::Mode mode = !(button->state & State_Enabled)   ? QIcon::Disabled
                                 : (button->state & State_HasFocus) ? QIcon::Active
                                                                    : QIcon::Normal;
        const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button->icon.pixmap(button->iconSize, mode, state);
        const int pixmapWidth = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
        const int pixmapHeight = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
        int w = pixmapWidth;
        if (!button->text.isEmpty())
            w += button->fontMetrics.boundingRect(button->rect, flags, button->text).width() + 2;
        const int h = pixmapHeight;
        QPoint point(button->rect.left() + button->rect.width() / 2 - w / 2,
                     button->rect.top() + button->rect.height() / 2 - h / 2);
        if (button->direction == Qt::RightToLeft)
            point.rx() += pixmapWidth;
        painter->drawPixmap(visualPos(button->direction, button->rect, point), pixmap);
        if (button->direction == Qt::RightToLeft)
            label.translate(-point.x() - 2, 0);
        else
            label.translate(point.x() + pixmapWidth, 0);
        if (!button->text.isEmpty())
            flags |= Qt::AlignLeft;
    } else {
        flags |= Qt::AlignHCenter;
    }
    if (button->features & QStyleOptionButton::HasMenu)
        label.setRight(label.right() - pixelMetric(PM_MenuButtonIndicator, button, widget));
    proxy()->drawItemText(painter, label, flags, button->palette, (button->state & State_Enabled) != 0, button->text,
                          QPalette::ButtonText);
}

void VLStyle::DrawCheckOrRadio(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget, const Colours& colours) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr)
        return;
    if ((button->state & State_MouseOver) && (button->state & State_Enabled))
        painter->fillRect(button->rect, colours.background.lighter(104));
    QStyleOptionButton narrowed = *button;
    narrowed.rect.adjust(2, 0, -2, 0);
    windowsStyle->drawControl(element, &narrowed, painter, widget);
}

void VLStyle::DrawProgressBarGroove(const QStyleOption* option, QPainter* painter, const Colours& colours)
{
    PainterSave save(painter);
    const QRect& r = option->rect;
    painter->fillRect(r, option->palette.base());
    const QColor border = colours.shade.lighter(110);
    painter->setPen(StyleWidePen(border, 0));
    painter->drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    painter->drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter->drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    painter->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
    const QColor corner = mixColors(border, colours.background, 50);
    const QColor inner = mixColors(border, colours.base, 50);
    painter->setPen(corner);
    painter->drawPoint(r.right(), r.top());
    painter->drawPoint(r.left(), r.top());
    painter->drawPoint(r.right(), r.bottom());
    painter->drawPoint(r.left(), r.bottom());
    painter->setPen(inner);
    painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter->drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() + 1);
}

void VLStyle::DrawSizeGrip(const QStyleOption* option, QPainter* painter, const Colours& colours)
{
    PainterSave save(painter);
    const int x = option->rect.left();
    const int y = option->rect.top();
    const int w = option->rect.width();
    const int h = option->rect.height();
    const int s = std::min(w, h);
    if (h > w)
        painter->translate(0, h - w);
    else
        painter->translate(w - h, 0);
    const QPen light = StyleWidePen(option->palette.light().color(), 1);
    const QPen ridge = StyleWidePen(colours.shade.lighter(120), 1);
    const bool rightToLeft = option->direction == Qt::RightToLeft;
    int sx = rightToLeft ? x + s : x;
    int sy = y;
    for (int pass = 0; pass < 4; ++pass) {
        if (rightToLeft) {
            painter->setPen(light);
            painter->drawLine(x, sy - 1, sx + 1, s);
            painter->setPen(ridge);
            painter->drawLine(x, sy, sx, s);
            sx -= 4;
        } else {
            painter->setPen(light);
            painter->drawLine(sx - 1, s, s, sy - 1);
            painter->setPen(ridge);
            painter->drawLine(sx, s, s, sy);
            sx += 4;
        }
        sy += 4;
    }
}

void VLStyle::DrawSplitter(const QStyleOption* option, QPainter* painter, const Colours& colours)
{
    PainterSave save(painter);
    const QRect& r = option->rect;
    const bool hover = (option->state & State_MouseOver) && (option->state & State_Enabled);
    painter->fillRect(r, hover ? colours.background.lighter(106) : colours.background);
    const QColor groove = mixColors(colours.shade.lighter(110), colours.button, 40);
    const QColor gripShadow = groove.darker(110);
    const QPoint centre = r.center();
    const QBrush lightBrush = option->palette.light();
    for (int i = -20; i < 20; i += 2) {
        if (!(option->state & State_Horizontal)) {
            painter->setPen(StyleWidePen(gripShadow, 1));
            painter->drawLine(centre.x() + i, r.top() + 4, centre.x() + i, r.bottom() - 4);
            painter->setPen(QPen(lightBrush, 1));
            painter->drawLine(centre.x() + i + 1, r.top() + 4, centre.x() + i + 1, r.bottom() - 4);
        } else {
            painter->setPen(StyleWidePen(gripShadow, 1));
            painter->drawLine(r.left() + 4, centre.y() + i, r.right() - 4, centre.y() + i);
            painter->setPen(QPen(lightBrush, 1));
            painter->drawLine(r.left() + 4, centre.y() + i + 1, r.right() - 4, centre.y() + i + 1);
        }
    }
}

void VLStyle::DrawDockWidgetTitle(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                                  const Colours& colours) const
{
    PainterSave save(painter);
    const auto* dock = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
    if (dock == nullptr)
        return;
    const bool vertical = dock->version >= 2 && dock->verticalTitleBar;
    QRect title = subElementRect(SE_DockWidgetTitleBarText, dock, widget);
    QRect frame = dock->rect.adjusted(0, 0, -1, vertical ? -1 : 0);
    painter->setPen(dock->palette.light().color());
    painter->drawRect(frame.translated(1, 1));
    painter->setPen(colours.edgeShadow);
    painter->drawRect(frame);
    if (vertical) {
        const QRect& r = dock->rect;
        const QRect q(r.topLeft(), QSize(r.height(), r.width()));
        title = QRect(q.left() + r.bottom() - title.bottom(), q.top() + title.left() - r.left(), title.height(),
                      title.width());
        painter->translate(q.left(), q.top() + q.width());
        painter->rotate(-90);
        painter->translate(-q.left(), -q.top());
    }
    if (!dock->title.isEmpty()) {
        const QString text = painter->fontMetrics().elidedText(dock->title, Qt::ElideRight, title.width());
        proxy()->drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, dock->palette,
                              (dock->state & State_Enabled) != 0, text, QPalette::WindowText);
    }
}

void VLStyle::DrawToolBar(const QStyleOption* option, QPainter* painter, const Colours& colours)
{
    PainterSave save(painter);
    const auto* bar = qstyleoption_cast<const QStyleOptionToolBar*>(option);
    if (bar == nullptr)
        return;
    bool left = true;
    bool right = true;
    bool bottom = true;
    const bool firstLine =
        bar->positionOfLine == QStyleOptionToolBar::Beginning || bar->positionOfLine == QStyleOptionToolBar::OnlyOne;
    const auto topRules = [&] {
        if (bar->positionWithinLine == QStyleOptionToolBar::Beginning)
            left = false;
        else if (bar->positionWithinLine == QStyleOptionToolBar::End)
            right = false;
        else if (bar->positionWithinLine == QStyleOptionToolBar::OnlyOne)
            left = right = false;
        if (bar->direction == Qt::RightToLeft)
            right = left;
    };
    switch (bar->toolBarArea) {
    case Qt::LeftToolBarArea:
        if (firstLine)
            left = false;
        break;
    case Qt::RightToolBarArea:
        if (firstLine)
            right = false;
        break;
    case Qt::BottomToolBarArea:
        if (firstLine)
            bottom = false;
        topRules();
        break;
    case Qt::TopToolBarArea:
        topRules();
        break;
    default:
        break;
    }
    const QRect& r = bar->rect;
    const QColor light = colours.background.lighter(110);
    painter->setPen(light);
    painter->drawLine(r.left(), r.top(), r.right(), r.top());
    if (left) {
        painter->setPen(light);
        painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
    if (right) {
        painter->setPen(colours.edgeShadow);
        painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    if (bottom) {
        painter->setPen(colours.edgeShadow);
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
}
