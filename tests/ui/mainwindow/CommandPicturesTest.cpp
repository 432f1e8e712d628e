// Every command of the program as started shows a picture of its own: each entry of the menu bar's
// menus, of the 2D and 3D windows' context menus, of the tool bars and of the 3D window's icon panels
// shows one, and no two commands show the same picture (compared pixel by pixel as it is seen), so that a
// tool is found by its picture rather than by its tool tip.
#include "ui/mainwindow/VeliraRuzivodi.h"

#include "StartedProgram.h"
#include "ui/mainwindow/TitleFrame.h"
#include "ui/views/BaseIcon.h"
#include "ui/views/QtView3D.h"
#include "ui/views/View3DWidget.h"
#include "ui/widgets/VLToolBar.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsItem>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace Velira;

namespace command_pictures_test {

using CommandPictures = started_program::StartedProgram;

// The picture's size on the tool bars, at which the pictures must be told apart.
constexpr int kSize = 24;

// An action where a person meets it.
struct Place
{
    QAction* action;
    QString where;
    // The entry stands in a menu, which shows its picture only where the action lets it.
    bool inMenu;
};

QString NameOf(const QAction* action)
{
    if (action->menu() != nullptr && !action->menu()->objectName().isEmpty())
        return action->menu()->objectName();
    return action->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(action->text()) : action->objectName();
}

void CollectMenu(const QMenu* menu, const QString& where, std::vector<Place>& places)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action) != nullptr)
            continue;
        const QString title = where + QStringLiteral(" > ") + action->text().trimmed();
        places.push_back({action, title, true});
        if (action->menu() != nullptr)
            CollectMenu(action->menu(), title, places);
    }
}

// The picture as a person sees it: the brightness of each pixel laid on the menus' dark ground. A
// command's picture is told apart by where it is light or dark, not by its tint alone (a grey and an
// amber copy of one drawing are one picture).
using Seen = std::vector<int>;
constexpr QRgb kGround = 0xFF333336;

Seen SeenOn(const QImage& image)
{
    Seen seen(kSize * kSize, qGray(kGround));
    for (int y = 0; y < image.height() && y < kSize; ++y)
        for (int x = 0; x < image.width() && x < kSize; ++x) {
            const QRgb c = image.pixel(x, y);
            const int alpha = qAlpha(c);
            seen[y * kSize + x] = (qGray(c) * alpha + qGray(kGround) * (255 - alpha)) / 255;
        }
    return seen;
}

// A pixel is drawn where it stands out of the ground, two pixels differ where one is clearly brighter.
constexpr int kContrast = 40;

int DrawnPixels(const Seen& seen)
{
    return int(
        std::count_if(seen.begin(), seen.end(), [](int grey) { return std::abs(grey - qGray(kGround)) > kContrast; }));
}

// The share of the pixels either picture draws where the two differ: 0 for one picture.
double Difference(const Seen& a, const Seen& b)
{
    int either = 0;
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - qGray(kGround)) > kContrast || std::abs(b[i] - qGray(kGround)) > kContrast)
            ++either;
        if (std::abs(a[i] - b[i]) > kContrast)
            ++differ;
    }
    return either == 0 ? 0.0 : double(differ) / double(either);
}

// Pairs of actions that are one command in two places and so rightly show one picture: one tool of
// the 2D and of the 3D window, and the face of a drop-down button with the tool it starts with.
const std::vector<std::pair<const char*, const char*>> kOneCommand = {
    {"action_PatternEdit", "actionEdit_Pattern_in_3D"},
    {"action_SeamModify", "actionEdit_Seam_Lines_in_3D"},
    {"actionSegment_Sewing", "actionSegment_Sewing_in_3D"},
    {"actionFree_Sewing", "actionFree_Sewing_in_3D"},
    {"action_EditTexture", "actionEdit_Texture_3D"},
    {"action_InsertPrintTexture", "actionCreate_Print_Overlay_3D"},
    {"actionShow_Stitch_Lines", "actionShow_Hem"},
    {"actionBox_Selecting_Tool", "actionMultiple_Selection"},
    {"actionBox_Pinning_Tool", "actionMultiple_Pinning"},
    {"actionBasic_Circumference_Measure", "actionCreate_Circumference_Measure"},
    {"actionBasic_Tape_Measure", "actionCreate_Tape_Measure"},
    // The two file menus carry the one file picture.
    {"menu_OpenFile", "menu_SaveFile"},
};

bool InTable(const QString& a, const QString& b)
{
    return std::any_of(kOneCommand.begin(), kOneCommand.end(), [&](const auto& pair) {
        return (a == QLatin1String(pair.first) && b == QLatin1String(pair.second)) ||
               (a == QLatin1String(pair.second) && b == QLatin1String(pair.first));
    });
}

// Every entry of the submenu and of its submenus.
QSet<const QAction*> EntriesOf(const QMenu* menu)
{
    QSet<const QAction*> entries;
    for (const QAction* action : menu->actions()) {
        entries.insert(action);
        if (action->menu() != nullptr)
            entries.unite(EntriesOf(action->menu()));
    }
    return entries;
}

// Whether the submenu holds the command, itself or in another place.
bool Holds(const QAction* submenu, const QAction* command)
{
    if (submenu->menu() == nullptr)
        return false;
    const QSet<const QAction*> entries = EntriesOf(submenu->menu());
    return entries.contains(command) || std::any_of(entries.begin(), entries.end(), [&](const QAction* entry) {
               return InTable(NameOf(entry), NameOf(command));
           });
}

// A submenu may show the picture of one of its entries, and a context menu's copy of a submenu (the
// same title or the same entries) the submenu's.
bool OneCommand(const QAction* a, const QAction* b)
{
    if (InTable(NameOf(a), NameOf(b)) || Holds(a, b) || Holds(b, a))
        return true;
    return a->menu() != nullptr && b->menu() != nullptr &&
           (a->text() == b->text() || EntriesOf(a->menu()) == EntriesOf(b->menu()));
}

TEST_F(CommandPictures, EveryCommandShowsAPictureOfItsOwn)
{
    Start({});
    Ui::VeliraRuzivodiClass& ui = window->ui;

    std::vector<Place> places;
    for (QAction* title : ui.myMenuBar->actions())
        CollectMenu(title->menu(), title->text(), places);
    for (int kind = 0; kind < int(VeliraRuzivodi::ContextMenu::Count); ++kind)
        if (const QMenu* menu = window->ContextMenuOf(VeliraRuzivodi::ContextMenu(kind)))
            CollectMenu(menu, QStringLiteral("context menu %1").arg(kind), places);
    QList<VLToolBar*> bars = frame->findChildren<VLToolBar*>();
    for (VLToolBar* bar : window->findChildren<VLToolBar*>())
        if (!bars.contains(bar))
            bars << bar;
    ASSERT_GT(bars.size(), 15);
    int buttons = 0;
    for (VLToolBar* bar : bars) {
        // The bar's buttons stand on it as widgets, each showing its action.
        for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (button->defaultAction() == nullptr)
                continue;
            const QString where = bar->objectName() + QStringLiteral(" button");
            places.push_back({button->defaultAction(), where, false});
            ++buttons;
            // A drop-down button's other tools.
            if (button->menu() != nullptr)
                for (QAction* tool : button->menu()->actions())
                    if (!tool->isSeparator())
                        places.push_back({tool, where + QStringLiteral(" > ") + tool->text(), true});
        }
    }
    ASSERT_GT(buttons, 50);
    QtView3D* scene = window->view3DWidget->GetScene();
    ASSERT_NE(scene, nullptr);
    int panelIcons = 0;
    for (QGraphicsItem* item : scene->items())
        if (const auto* icon = dynamic_cast<BaseIcon*>(item); icon != nullptr && icon->GetAction() != nullptr) {
            places.push_back({icon->GetAction(), QStringLiteral("3D window icon panel"), false});
            ++panelIcons;
        }
    ASSERT_GE(panelIcons, 18);

    // One picture per action, however many places show it.
    QHash<QAction*, Seen> shapes;
    std::vector<QAction*> order;
    QHash<QAction*, QString> whereOf;
    for (const Place& place : places) {
        SCOPED_TRACE(place.where.toStdString() + " (" + NameOf(place.action).toStdString() + ")");
        const QImage image =
            place.action->icon().pixmap(QSize(kSize, kSize)).toImage().convertToFormat(QImage::Format_ARGB32);
        const Seen seen = SeenOn(image);
        // A picture a person can see: a few dozen pixels at least.
        EXPECT_GT(DrawnPixels(seen), 24) << "shows no picture";
        if (place.inMenu) {
            EXPECT_TRUE(place.action->isIconVisibleInMenu()) << "shows no picture in its menu";
        }
        if (!shapes.contains(place.action)) {
            shapes.insert(place.action, seen);
            order.push_back(place.action);
            whereOf.insert(place.action, place.where);
        }
    }
    EXPECT_GT(order.size(), 400u);

    // Two commands whose pictures differ in less than a tenth of their pixels look alike at a glance.
    int alike = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            QAction* a = order[i];
            QAction* b = order[j];
            if (OneCommand(a, b))
                continue;
            const double difference = Difference(shapes[a], shapes[b]);
            if (difference < 0.1) {
                ++alike;
                ADD_FAILURE() << "one picture for two commands (" << int(difference * 100)
                              << "% differs): " << whereOf[a].toStdString() << " (" << NameOf(a).toStdString()
                              << ") and " << whereOf[b].toStdString() << " (" << NameOf(b).toStdString() << ")";
            }
        }
    }
    EXPECT_EQ(alike, 0);
}

} // namespace command_pictures_test
