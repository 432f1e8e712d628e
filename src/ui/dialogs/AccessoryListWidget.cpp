/*
 * Serves both the hair and the shoes list with one widget, the kind given at construction choosing
 * the table, the icon names and the editor call. FillItems turns the table into items whose tips
 * carry the data, and a press passes the chosen item to the editor, which can read them back from
 * it. Item building, selection and cursor handling are borrowed from AvatarListWidget's static
 * helpers.
 */
#include "ui/dialogs/AccessoryListWidget.h"

#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <QtGui/QMouseEvent>

#include <span>

namespace {

struct Entry
{
    // Only the part that varies in the picture's file name, not a whole name.
    const char* icon;
    const char* kindTag;
    // A .dae path, or the word "none" for the entry that takes the hair or shoes off.
    const char* itemPath;
};

// The table's order is the order on screen: items are appended one by one and the list does not
// sort. That is why W08, the "none" entry, stands ahead of W01.
constexpr Entry kHairEntries[] = {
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

// Each path names the left shoe; the editor finds the right one beside it. W02 has no shoe file:
// pressing it tells the user the file cannot be loaded.
constexpr Entry kShoesEntries[] = {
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

} // namespace

AccessoryListWidget::AccessoryListWidget(Kind kind, QWidget* parent) : QListWidget(parent), kind(kind) {}

AccessoryListWidget::~AccessoryListWidget() = default;

void AccessoryListWidget::FillItems()
{
    const bool hair = kind == Hair;
    // The two tables differ in length and so in type; the span gives the loop below one type for
    // both.
    const std::span<const Entry> entries = hair ? std::span<const Entry>(kHairEntries) : kShoesEntries;
    // %1 takes the entry's icon part: W08 gives pop_btn_img_avtstyle_hair_W08_none.png. The
    // "_none" there belongs to the picture's name and has nothing to do with a "none" path.
    const QString icon = hair ? QStringLiteral("pop_btn_img_avtstyle_hair_%1_none.png")
                              : QStringLiteral("pop_btn_img_avtstyle_shoes_%1_none.png");
    // Items are added without clearing the list, so a second call would show every entry twice.
    for (const Entry& entry : entries)
        AvatarListWidget::AddPickerItem(*this, icon.arg(QLatin1String(entry.icon)), QLatin1String(entry.kindTag),
                                        QLatin1String(entry.itemPath));
    AvatarListWidget::ApplyPickerSettings(
        *this, hair ? QStringLiteral("hairListWidget") : QStringLiteral("shoesListWidget"), QSize(80, 80));
}

void AccessoryListWidget::mousePressEvent(QMouseEvent* event)
{
    // The selection changes before the dialog is checked, so a list without an editor still shows
    // what was pressed. The base class is not called, which keeps its own press handling out.
    QListWidgetItem* item = AvatarListWidget::SelectItemAt(*this, event->position().toPoint());
    if (item == nullptr || dialog == nullptr)
        return;
    if (kind == Hair)
        dialog->OnSelectHair(item);
    else
        dialog->OnSelectShoes(item);
}

// The first press already put the item on the avatar; a double click adds nothing.
void AccessoryListWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void AccessoryListWidget::mouseMoveEvent(QMouseEvent* event)
{
    AvatarListWidget::ShowCursorAt(*this, dialog, event->position().toPoint());
}
