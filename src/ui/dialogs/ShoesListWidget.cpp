/*
 * Fills a thumbnail list with a fixed table of shoes and passes a pressed item on to the avatar
 * editor. The item creation, the selection and the cursor handling are shared static helpers of
 * AvatarListWidget; this class adds the table and the call to OnSelectShoes.
 */
#include "ui/dialogs/ShoesListWidget.h"

#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtGui/QMouseEvent>

ShoesListWidget::ShoesListWidget(QWidget* parent) : QListWidget(parent) {}

ShoesListWidget::~ShoesListWidget() = default;

void ShoesListWidget::FillItems()
{
    struct Entry
    {
        // Goes into the picture's file name: "M04" gives pop_btn_img_avtstyle_shoes_M04_none.png.
        const char* icon;
        const char* kindTag;
        const char* itemPath;
    };
    // Each path names the left shoe; the editor finds the right one beside it. W02 has no shoe
    // file: pressing it tells the user the file cannot be loaded.
    static constexpr Entry kEntries[] = {
        {"M04", "man", "none"},
        {"M01", "man", "Avatar/Shoes/Male_Shoes/Male_Derby/Male_Derby_L.dae"},
        {"M03", "man", "Avatar/Shoes/Male_Shoes/Male_Sneakers/Male_Sneakers_L.dae"},
        {"M02", "man", "Avatar/Shoes/Male_Shoes/Male_Combat_Boots/Male_Combat_Boots_L.dae"},
        {"W06", "woman", "none"},
        {"W01", "woman", "Avatar/Shoes/Female_Shoes/Female_Open_Toe_Pump/Female_Open_Toe_Pump_L.dae"},
        {"W05", "woman", "Avatar/Shoes/Female_Shoes/Female_Sports/Female_Sports_L.dae"},
        {"W02", "", ""},
        {"W03", "woman", "Avatar/Shoes/Female_Shoes/Female_Strapped_Heel/Female_Strapped_Heel_L.dae"},
        {"W04", "woman", "Avatar/Shoes/Female_Shoes/Female_Open_Toe_Heeled_Bootie/Female_Open_Toe_Heeled_Bootie_L.dae"},
    };
    for (const Entry& entry : kEntries)
        AvatarListWidget::AddPickerItem(
            *this, QStringLiteral("pop_btn_img_avtstyle_shoes_%1_none.png").arg(QLatin1String(entry.icon)),
            QLatin1String(entry.kindTag), QLatin1String(entry.itemPath));
    AvatarListWidget::ApplyPickerSettings(*this, QStringLiteral("shoesListWidget"), QSize(80, 80));
}

// The base class handler is not called, so SelectItemAt does the selecting. It runs before the
// dialog is tested: without an editor the item is still selected, but nobody is told.
void ShoesListWidget::mousePressEvent(QMouseEvent* event)
{
    if (QListWidgetItem* item = AvatarListWidget::SelectItemAt(*this, event->position().toPoint());
        item != nullptr && dialog != nullptr)
        dialog->OnSelectShoes(item);
}

// Left empty so that the list's own double click handling does not run. The second press of a
// double click arrives here, so the same shoes are not put on twice.
void ShoesListWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void ShoesListWidget::mouseMoveEvent(QMouseEvent* event)
{
    AvatarListWidget::ShowCursorAt(*this, dialog, event->position().toPoint());
}
