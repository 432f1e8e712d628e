/*
 * Fills a list with built-in hair thumbnails and passes a press on one of them to the avatar
 * editor. AvatarListWidget's static helpers do the shared picker work: adding items, applying
 * settings, finding the pressed item and choosing the cursor. A press reaches the editor only once
 * the public dialog pointer is set.
 */
#include "ui/dialogs/HairListWidget.h"

#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtGui/QMouseEvent>

HairListWidget::HairListWidget(QWidget* parent) : QListWidget(parent) {}

HairListWidget::~HairListWidget() = default;

// Nothing here empties the list first, so the call is meant for a freshly made widget.
void HairListWidget::FillItems()
{
    struct Entry
    {
        const char* icon;
        const char* kindTag;
        const char* itemPath;
    };
    // Table order is the order of adding, which is not the order of the icon numbers: W08 opens
    // the woman group and W05 closes it.
    static constexpr Entry kEntries[] = {
        {"W08", "woman", "none"},
        {"W01", "woman", "Avatar/Hair/Female_Hair/Female_Ponytail/Female_Ponytail.dae"},
        {"W02", "woman", "Avatar/Hair/Female_Hair/Female_Bun_B/Female_Bun_B.dae"},
        {"W03", "woman", "Avatar/Hair/Female_Hair/Female_Bun_A/Female_Bun_A.dae"},
        {"W04", "woman", "Avatar/Hair/Female_Hair/Female_Bob/Female_Bob.dae"},
        {"W06", "woman_west", "Avatar/Hair/Female_Hair/Female_Pixie_Cut_B/Female_Pixie_Cut_B.dae"},
        {"W07", "woman_east", "Avatar/Hair/Female_Hair/Female_Pixie_Cut_A/Female_Pixie_Cut_A.dae"},
        {"W05", "woman", "Avatar/Hair/Female_Hair/Female_Bowl_Cut/Female_Bowl_Cut.dae"},
        {"M06", "man", "none"},
        {"M01", "man", "Avatar/Hair/Male_Hair/Male_Short/Male_Short.dae"},
        {"M02", "man_east", "Avatar/Hair/Male_Hair/Male_Slicked_A/Male_Slicked_A.dae"},
        {"M04", "man_east", "Avatar/Hair/Male_Hair/Male_Bowl_Cut_A/Male_Bowl_Cut_A.dae"},
        {"M03", "man_west", "Avatar/Hair/Male_Hair/Male_Slicked_B/Male_Slicked_B.dae"},
        {"M05", "man_west", "Avatar/Hair/Male_Hair/Male_Bowl_Cut_B/Male_Bowl_Cut_B.dae"},
        {"K02", "kid", "none"},
        {"K01", "kid", "Avatar/Hair/Kid_Hair/Kid_Bob/Kid_Bob.dae"},
    };
    // The icon code goes into the file name, so W08 gives pop_btn_img_avtstyle_hair_W08_none.png.
    // The "none" there belongs to the picture's name and is unrelated to an item path of "none".
    for (const Entry& entry : kEntries)
        AvatarListWidget::AddPickerItem(
            *this, QStringLiteral("pop_btn_img_avtstyle_hair_%1_none.png").arg(QLatin1String(entry.icon)),
            QLatin1String(entry.kindTag), QLatin1String(entry.itemPath));
    AvatarListWidget::ApplyPickerSettings(*this, QStringLiteral("hairListWidget"), QSize(80, 80));
}

void HairListWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so selection rests on SelectItemAt alone. A press that finds
    // no item, or comes while dialog is null, loads nothing.
    if (QListWidgetItem* item = AvatarListWidget::SelectItemAt(*this, event->position().toPoint());
        item != nullptr && dialog != nullptr)
        dialog->OnSelectHair(item);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so the empty
// body keeps a double click from loading the same hair twice.
void HairListWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void HairListWidget::mouseMoveEvent(QMouseEvent* event)
{
    AvatarListWidget::ShowCursorAt(*this, dialog, event->position().toPoint());
}
