// VLStyle's painting of popup-menu items, menu-bar items, the empty part of a menu bar and tab shapes.
#include "ui/mainwindow/VLStyle.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QStyleOption>

#include <algorithm>

namespace {

// Holds one save() of a painter for as long as the object lives, so that a drawing method may
// return at any point and still hand the painter back with the pen, font, hints and transform it
// came with. Copying is deleted because a copy would call restore() a second time for the same
// save().
struct MenuPainterSave
{
    explicit MenuPainterSave(QPainter* p) : painter(p) { painter->save(); }
    ~MenuPainterSave() { painter->restore(); }
    MenuPainterSave(const MenuPainterSave&) = delete;
    MenuPainterSave& operator=(const MenuPainterSave&) = delete;
    QPainter* painter;
};

// The white tick of a checked item, 8 x 7, in five degrees of opacity.
const QImage& CheckImage()
{
    static const QImage image = [] {
        static const unsigned char pixels[7][8] = {
            {0, 0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 1, 2, 0}, {0, 0, 0, 0, 1, 2, 0, 0}, {5, 0, 0, 1, 3, 0, 0, 0},
            {3, 4, 2, 2, 1, 0, 0, 0}, {0, 0, 3, 4, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0},
        };
        QImage tick(8, 7, QImage::Format_Indexed8);
        // The table has to be in place before the loop: setPixel() on an indexed image takes an
        // index and rejects one the table does not hold. The indices follow the order of this
        // list, not the strength of the colour.
        tick.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 0x55), qRgba(255, 255, 255, 0xAA),
                            qRgba(255, 255, 255, 0xBB), qRgba(255, 255, 255, 0xFF), qRgba(255, 255, 255, 0x33)});
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x)
                tick.setPixel(x, y, pixels[y][x]);
        return tick;
    }();
    return image;
}

// A gradient from the rectangle's top to twice its bottom: the button brush's stops when it has a
// gradient (and own is set), else the button colour darkening by a tenth.
QLinearGradient MenuBarGradient(const QRect& r, const QPalette& palette, bool own)
{
    // For a bar from row 0 to row 27 the gradient ends at row 54, so the bottom row shows it only
    // half-way and the second colour is never fully reached.
    QLinearGradient gradient(r.left(), r.top(), r.left(), 2 * r.bottom());
    const QBrush& button = palette.button();
    if (own && button.gradient() != nullptr) {
        gradient.setStops(button.gradient()->stops());
    } else {
        gradient.setColorAt(0, button.color());
        gradient.setColorAt(1, button.color().darker(110));
    }
    return gradient;
}

} // namespace

// Paints from back to front: background, check mark, icon, text and submenu arrow. The places of
// mark, icon, text and arrow are worked out for left to right and then passed through
// visualRect(), which mirrors them within the item when its direction is right to left. A
// separator takes a path of its own and returns early.
void VLStyle::DrawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                           const Colours& colours) const
{
    MenuPainterSave save(painter);
    const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (menuItem == nullptr)
        return;
    const QColor highlightOutline = colours.highlight.darker(125);
    const QColor menuBackground = colours.background.lighter(104);
    const QRect& option_rect = menuItem->rect;

    if (menuItem->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(option_rect, menuBackground);
        int w = 0;
        if (!menuItem->text.isEmpty()) {
            painter->setFont(menuItem->font);
            proxy()->drawItemText(painter, option_rect.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                  menuItem->palette, (menuItem->state & State_Enabled) != 0, menuItem->text,
                                  QPalette::Text);
            // In an item from 0 to 199 a title 60 wide makes w 65: the line runs from 70 to 194
            // left to right, and from 5 to 129 right to left.
            w = menuItem->fontMetrics.horizontalAdvance(menuItem->text) + 5;
        }
        painter->setPen(colours.edgeShadow.lighter(106));
        const int y = option_rect.center().y();
        if (menuItem->direction == Qt::RightToLeft)
            painter->drawLine(option_rect.left() + 5, y, option_rect.right() - 5 - w, y);
        else
            painter->drawLine(option_rect.left() + 5 + w, y, option_rect.right() - 5, y);
        return;
    }

    // A disabled item does not count as selected here and keeps the plain background, whereas
    // active further down looks at State_Selected alone.
    const bool selected = (menuItem->state & State_Selected) && (menuItem->state & State_Enabled);
    if (selected) {
        // The fill stays inside the outline at both sides. For an item 200 wide and 22 high at 0,
        // 0 it covers columns 1 to 197 and rows 0 to 20; the adjust below widens that to columns 0
        // to 198 for the outline, whose lines leave the corner pixels free.
        QRect r = option_rect.adjusted(1, 0, -2, -1);
        fillVerticalGradient(painter, r, colours.highlight, highlightOutline, QBrush(colours.highlight));
        r.adjust(-1, 0, 1, 0);
        painter->setPen(QPen(QBrush(highlightOutline), 0));
        painter->drawLine(QPoint(r.left(), r.top() + 1), QPoint(r.left(), r.bottom() - 1));
        painter->drawLine(QPoint(r.right(), r.top() + 1), QPoint(r.right(), r.bottom() - 1));
        painter->drawLine(QPoint(r.left() + 1, r.bottom()), QPoint(r.right() - 1, r.bottom()));
        painter->drawLine(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.top()));
    } else {
        painter->fillRect(option_rect, menuBackground);
    }

    const bool checkable = menuItem->checkType != QStyleOptionMenuItem::NotCheckable;
    const bool checked = menuItem->checked;
    const bool sunken = (menuItem->state & State_Sunken) != 0;
    const bool enabled = (menuItem->state & State_Enabled) != 0;
    // At least 20 pixels even in a menu without icons, so there is room for the mark: a widest
    // icon of 16 gives 20, one of 24 gives 24.
    int checkColumn = std::max(menuItem->maxIconWidth, 20);
    const bool comboBox = qobject_cast<const QComboBox*>(widget) != nullptr;
    if (comboBox) {
        // A combo box's entries show no check mark, so an entry without an icon gives up the
        // column and its text starts 5 pixels from the edge.
        checkColumn = menuItem->icon.isNull() ? 0 : menuItem->maxIconWidth;
    } else {
        const QRect check = visualRect(menuItem->direction, option_rect,
                                       QRect(option_rect.left() + 7, option_rect.center().y() - 6, 13, 13));
        if (checkable) {
            if (menuItem->checkType == QStyleOptionMenuItem::Exclusive) {
                if (checked || sunken) {
                    painter->setRenderHint(QPainter::Antialiasing);
                    painter->setPen(Qt::NoPen);
                    const QPalette::ColorRole role = !enabled   ? QPalette::Text
                                                     : selected ? QPalette::HighlightedText
                                                                : QPalette::ButtonText;
                    painter->setBrush(menuItem->palette.brush(menuItem->palette.currentColorGroup(), role));
                    painter->drawEllipse(check.adjusted(4, 4, -4, -4));
                }
            } else if (menuItem->icon.isNull() && (checked || sunken)) {
                // Reached only by a non-exclusive entry without an icon; a checked entry with an
                // icon gets a sunken panel behind the icon further down.
                const QImage& tick = CheckImage();
                painter->drawImage(
                    QPoint(check.center().x() - tick.width() / 2, check.center().y() - tick.height() / 2), tick);
            }
        }
    }

    const bool disabled = !enabled;
    const bool active = (menuItem->state & State_Selected) != 0;
    const QRect checkCell = visualRect(menuItem->direction, option_rect,
                                       QRect(option_rect.x(), option_rect.y(), checkColumn, option_rect.height()));
    if (!menuItem->icon.isNull()) {
        const QIcon::Mode mode = disabled ? QIcon::Disabled : active ? QIcon::Active : QIcon::Normal;
        int size = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
        QSize iconSize(size, size);
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            iconSize = combo->iconSize();
        const QPixmap pixmap = menuItem->icon.pixmap(iconSize, mode, checked ? QIcon::On : QIcon::Off);
        // The layout counts in device-independent pixels: a pixmap of 32 pixels at a ratio of 2
        // takes up 16 here.
        const QSize shown = pixmap.deviceIndependentSize().toSize();
        QRect pixmapRect(QPoint(), shown);
        pixmapRect.moveCenter(checkCell.center());
        painter->setPen(menuItem->palette.text().color());
        if (checkable && checked) {
            QStyleOption panel = *option;
            if (active)
                panel.palette.setBrush(QPalette::Button, mixColors(colours.background, colours.highlight, 50));
            panel.state |= State_Sunken;
            panel.rect = checkCell;
            proxy()->drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
        }
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    }

    painter->setPen(selected ? menuItem->palette.highlightedText().color() : menuItem->palette.text().color());
    // Set only for a disabled item. Etching requires disabled as well, so the two places that go
    // back to this colour never read it unset.
    QColor disabledColour;
    if (disabled) {
        disabledColour = menuItem->palette.text().color();
        painter->setPen(disabledColour);
    }
    const int x = option_rect.x();
    const int y = option_rect.y();
    const int w = option_rect.width();
    const int h = option_rect.height();
    const int tab = menuItem->reservedShortcutWidth;
    const int xm = checkColumn + 5;
    // With an item 200 wide and 26 high at 0, 0, a check column of 20 and 40 reserved for
    // shortcuts, xm is 25 and the text gets 121 pixels: columns 25 to 145, rows 8 to 17.
    const QRect textRect =
        visualRect(menuItem->direction, option_rect, QRect(x + xm, y + 8, w - xm - 15 - tab + 1, h - 16));
    QString text = menuItem->text;
    if (!text.isEmpty()) {
        MenuPainterSave textSave(painter);
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (styleHint(SH_UnderlineShortcut, menuItem, widget) == 0)
            flags |= Qt::TextHideMnemonic;
        const bool etch = disabled && !active && proxy()->styleHint(SH_EtchDisabledText, option, widget) != 0;
        // Label and shortcut come in one string: "Open\tCtrl+O" has its tab at 4 and splits into
        // "Open" and "Ctrl+O". Without a tab the whole text is the label.
        const qsizetype tabIndex = text.indexOf(QLatin1Char('\t'));
        if (tabIndex >= 0) {
            const QRect shortcutRect =
                visualRect(menuItem->direction, option_rect,
                           QRect(textRect.topRight(), QPoint(option_rect.right(), textRect.bottom())));
            const QString shortcut = text.mid(tabIndex + 1);
            if (etch) {
                painter->setPen(menuItem->palette.light().color());
                painter->drawText(shortcutRect.adjusted(1, 1, 1, 1), flags, shortcut);
                painter->setPen(disabledColour);
            }
            painter->drawText(shortcutRect, flags, shortcut);
            text = text.left(tabIndex);
        }
        QFont font = menuItem->font;
        // A font given in pixels reports -1 as its point size; QFontInfo yields the size in points
        // of the font really used, which setPointSizeF() can take.
        font.setPointSizeF(QFontInfo(menuItem->font).pointSizeF());
        if (menuItem->menuItemType == QStyleOptionMenuItem::DefaultItem)
            font.setBold(true);
        painter->setFont(font);
        if (etch) {
            // The light copy lies one pixel down and to the right and must come first, so that the
            // text proper covers it and only a pale edge remains.
            painter->setPen(menuItem->palette.light().color());
            painter->drawText(textRect.adjusted(1, 1, 1, 1), flags, text);
            painter->setPen(disabledColour);
        }
        painter->drawText(textRect, flags, text);
    }

    if (menuItem->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A height of 26 gives an arrow of 11 pixels; in an item 200 wide at 0, 0 it starts at
        // column 186 and row 8.
        const int dim = (h - 4) / 2;
        const QRect arrow = visualRect(
            menuItem->direction, option_rect,
            QRect(option_rect.left() + option_rect.width() - 3 - dim, option_rect.top() + h / 2 - dim / 2, dim, dim));
        QStyleOptionMenuItem arrowOption = *menuItem;
        arrowOption.rect = arrow;
        arrowOption.state = enabled ? State_Enabled : State_None;
        if (selected)
            arrowOption.palette.setColor(QPalette::ButtonText, menuItem->palette.highlightedText().color());
        proxy()->drawPrimitive(QApplication::isRightToLeft() ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight,
                               &arrowOption, painter, widget);
    }
}

void VLStyle::DrawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                              const Colours& colours) const
{
    MenuPainterSave save(painter);
    const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (menuItem == nullptr)
        return;
    const QColor highlightOutline = colours.highlight.darker(125);
    QStyleOptionMenuItem item = *menuItem;
    item.rect = menuItem->rect.adjusted(0, 3, 0, -1);
    const QRect& r = menuItem->rect;
    painter->fillRect(r, QBrush(MenuBarGradient(r, menuItem->palette, true)));
    // The qualified name calls the base class's version directly, so the title does not come back
    // through an override of drawControl() in this style.
    QCommonStyle::drawControl(CE_MenuBarItem, &item, painter, widget);
    if ((menuItem->state & State_Selected) && (menuItem->state & State_Sunken)) {
        fillVerticalGradient(painter, r.adjusted(1, 1, -1, -1), colours.highlight, highlightOutline,
                             menuItem->palette.highlight());
        painter->setPen(QPen(QBrush(highlightOutline), 0));
        // Unlike a menu item's frame, the sides run down to the last row: only the upper corners
        // stay free, and the lower ones are square.
        painter->drawLine(QPoint(r.left(), r.top() + 1), QPoint(r.left(), r.bottom()));
        painter->drawLine(QPoint(r.right(), r.top() + 1), QPoint(r.right(), r.bottom()));
        painter->drawLine(QPoint(r.left() + 1, r.bottom()), QPoint(r.right() - 1, r.bottom()));
        painter->drawLine(QPoint(r.left() + 1, r.top()), QPoint(r.right() - 1, r.top()));
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (styleHint(SH_UnderlineShortcut, menuItem, widget) == 0)
            flags |= Qt::TextHideMnemonic;
        const bool enabled = (menuItem->state & State_Enabled) != 0;
        // The highlight has covered the title drawn by the base class, so it is written once more
        // on top.
        proxy()->drawItemText(painter, item.rect, flags, menuItem->palette, enabled, menuItem->text,
                              enabled ? QPalette::HighlightedText : QPalette::Text);
    }
}

void VLStyle::DrawMenuBarEmptyArea(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                                   const Colours& colours)
{
    MenuPainterSave save(painter);
    const QColor edge = mixColors(colours.background.darker(120), colours.shade.lighter(140), 60);
    const QRect& r = option->rect;
    painter->fillRect(r, QBrush(MenuBarGradient(r, option->palette, false)));
    // The line along the bottom is drawn only for a bar directly inside a QMainWindow. A null
    // parent is allowed: qobject_cast gives null for it.
    if (widget != nullptr && qobject_cast<const QMainWindow*>(widget->parentWidget()) != nullptr) {
        painter->setPen(edge);
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
}

// Draws all four rounded shapes with one set of lines, those of a tab whose outer edge is at the
// top; the painter's transform turns them to the other three sides. The flags up front turn the
// option's logical positions into left and right as seen, so the code after the switch needs no
// test of direction.
void VLStyle::DrawTabShape(const QStyleOption* option, QPainter* painter, const QWidget* widget,
                           const Colours& colours) const
{
    MenuPainterSave save(painter);
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (tab == nullptr)
        return;
    const bool north = tab->shape == QTabBar::RoundedNorth;
    const bool south = tab->shape == QTabBar::RoundedSouth;
    // Direction swaps the two ends of a horizontal row only, and with them the neighbours; right
    // to left, the tab at Beginning is the rightmost.
    const bool mirrored = tab->direction == Qt::RightToLeft && (north || south);
    const bool selected = (tab->state & State_Selected) != 0;
    const bool last = tab->position == (mirrored ? QStyleOptionTab::Beginning : QStyleOptionTab::End);
    const bool only = tab->position == QStyleOptionTab::OnlyOneTab;
    const bool leftCorner = (tab->cornerWidgets & QStyleOptionTab::LeftCornerWidget) != 0;
    const bool atBeginning = only || tab->position == (tab->direction == Qt::RightToLeft ? QStyleOptionTab::End
                                                                                         : QStyleOptionTab::Beginning);
    const bool previousSelected =
        tab->selectedPosition == (mirrored ? QStyleOptionTab::NextIsSelected : QStyleOptionTab::PreviousIsSelected);
    const bool nextSelected =
        tab->selectedPosition == (mirrored ? QStyleOptionTab::PreviousIsSelected : QStyleOptionTab::NextIsSelected);
    const int alignment = proxy()->styleHint(SH_TabBar_Alignment, tab, widget);
    const bool leftAligned = alignment == (mirrored ? Qt::AlignRight : Qt::AlignLeft);
    const bool rightAligned = alignment == (mirrored ? Qt::AlignLeft : Qt::AlignRight);
    // The number of rows by which side edges stop short of the bottom. Halving rounds down, so an
    // overlap of 3 leaves 1 for the selected tab, whose edges reach further down.
    int border = proxy()->pixelMetric(PM_TabBarBaseOverlap, tab, widget);
    if (selected)
        border /= 2;
    const QColor activeHighlight = tab->palette.color(QPalette::Active, QPalette::Highlight);

    QRect rect = tab->rect;
    int x1 = rect.left();
    int y1 = rect.top();
    int x2 = rect.right();
    int y2 = rect.bottom();
    // Swaps the axes of the rectangle and of the corner values together, since the fills use one
    // and the lines the other. A side tab 30 wide and 100 high at 0, 50 becomes 100 wide and 30
    // high at 50, 0.
    const auto flip = [&] {
        rect = QRect(rect.top(), rect.left(), rect.height(), rect.width());
        std::swap(x1, y1);
        std::swap(x2, y2);
    };
    QTransform transform;
    switch (tab->shape) {
    case QTabBar::RoundedNorth:
        break;
    case QTabBar::RoundedSouth:
        transform.rotate(180);
        transform.translate(0, -rect.height() + 1);
        transform.scale(-1, 1);
        painter->setTransform(transform, true);
        break;
    case QTabBar::RoundedWest:
        transform.rotate(270);
        transform.scale(-1, 1);
        painter->setTransform(transform, true);
        flip();
        break;
    case QTabBar::RoundedEast:
        transform.rotate(90);
        // The shift needs the width as it is before flip() exchanges it with the height.
        transform.translate(0, -rect.width() + 1);
        painter->setTransform(transform, true);
        flip();
        break;
    default:
        // Other shapes go to windowsStyle with the painter as the caller gave it. The save()
        // afterwards gives the guard's destructor a state to restore; without it the calls would
        // not pair up.
        painter->restore();
        windowsStyle->drawControl(CE_TabBarTabShape, tab, painter, widget);
        painter->save();
        return;
    }

    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    if (tab->palette.button().gradient() == nullptr) {
        if (selected) {
            gradient.setColorAt(0, colours.background.lighter(104));
            gradient.setColorAt(1, colours.tabTint);
            painter->fillRect(rect.adjusted(0, 2, 0, -1), QBrush(gradient));
        } else {
            // Lowers the outline of an unselected tab by two rows, so the selected one stands
            // taller. It has to happen before the lines below read y1.
            y1 += 2;
            gradient.setColorAt(0, colours.background);
            gradient.setColorAt(1, colours.shade.lighter(120));
            painter->fillRect(rect.adjusted(0, 2, 0, -2), QBrush(gradient));
        }
    }

    if (selected) {
        painter->setPen(QPen(QBrush(activeHighlight), 0));
        painter->drawLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
        painter->drawLine(x1, y1 + 2, x2, y1 + 2);
    } else {
        painter->setPen(colours.shade);
        painter->drawLine(x1, y2 - 1, x2 + 2, y2 - 1);
        if (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::RoundedWest) {
            painter->setPen(colours.light);
            painter->drawLine(x1, y2, x2, y2);
        }
    }

    // Neighbours share their border: a tab draws its left edge only when it is selected or first
    // in the row. Elsewhere the right edge of the tab before it serves.
    if (atBeginning || selected) {
        const int a = atBeginning && leftCorner ? 1 : 0;
        const int b1 = (only || atBeginning) && selected && leftAligned ? 0 : border;
        const int b2 = (only || atBeginning) && leftAligned ? 0 : border;
        painter->setPen(colours.light);
        painter->drawLine(x1 + 1, y1 + 3, x1 + 1, y2 - a - b1);
        painter->drawPoint(x1 + 1, y1 + 1);
        painter->setPen(colours.shade);
        painter->drawLine(x1, y1 + 2, x1, y2 - a - b2);
    }

    // With x1 at 0 and x2 at 99 the top line runs from 2 to 97, leaving room for the corners.
    // Towards a selected neighbour it goes to the tab's own edge instead.
    const int beg = previousSelected ? x1 : x1 + 2;
    const int end = nextSelected ? x2 : x2 - 2;
    if (!selected) {
        painter->setPen(colours.light);
        painter->drawLine(beg - 2, y1 + 1, end, y1 + 1);
        painter->setPen(colours.outlineShade);
    } else {
        painter->setPen(QPen(QBrush(activeHighlight.darker(150)), 0));
    }
    painter->drawLine(beg, y1, end, y1);
    if (atBeginning || selected) {
        painter->drawPoint(beg - 1, y1 + 1);
    } else {
        painter->drawPoint(beg - 1, y1);
        painter->drawPoint(beg - 2, y1);
        if (!last) {
            painter->setPen(colours.shade.lighter(130));
            painter->drawPoint(end + 1, y1);
            painter->drawPoint(end + 2, y1);
            painter->drawPoint(end + 2, y1 + 1);
        }
    }

    // The right edge is left out only beside a selected neighbour, which draws its own left one.
    // In a row A, B, C with B selected, A draws no right edge, B draws both and C draws its right
    // one.
    if (last || selected || only || !nextSelected) {
        const int c1 = (only || last) && selected && rightAligned ? 0 : border;
        painter->setPen(colours.outlineShade);
        painter->drawLine(x2, y1 + 2, x2, y2 - c1);
        if (selected)
            painter->setPen(QPen(QBrush(activeHighlight.darker(150)), 0));
        else
            painter->setPen(colours.outlineShade);
        painter->drawPoint(x2 - 1, y1 + 1);
        if (selected) {
            const int c2 = (only || last) && rightAligned ? 0 : border;
            painter->setPen(colours.background.darker(110));
            painter->drawLine(x2 - 1, y1 + 3, x2 - 1, y2 - c2);
        }
    }
}
