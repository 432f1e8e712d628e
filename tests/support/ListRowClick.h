#pragma once

#include <gtest/gtest.h>

#include <QtCore/QPoint>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

namespace VeliraTest {

// A click on a list row's tick box, or on its text, where the list draws them (the row scrolled
// into view first).
inline void ClickListRow(QListWidget* list, int row, bool onTickBox)
{
    QListWidgetItem* item = list->item(row);
    if (item == nullptr) {
        ADD_FAILURE() << "the list has no row " << row;
        return;
    }
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    const QRect tickBox = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    const QPoint at = onTickBox ? tickBox.center() : QPoint(option.rect.right() - 10, option.rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace VeliraTest
