// The hair and shoes the program ships, put on the shipped women from the avatar editor's thumbnails
// as a person does: each thumbnail offered puts its item on the avatar, the 3D window shows it on
// her head or on both her feet, and a project saved with it brings it back when opened.
#include "MainWindowScreen.h"
#include "OnTheAvatar.h"

#include "engine/avatar/Avatar.h"
#include "engine/avatar/AvatarRoot.h"
#include "engine/avatar/SkinController.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/scene/Transformer3D.h"
#include "support/TestData.h"
#include "support/WidgetShots.h"
#include "ui/dialogs/AccessoryListWidget.h"
#include "ui/dialogs/AvatarListWidget.h"
#include "ui/dialogs/DialogAvatarEditor.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Velira;

namespace avatar_accessories_test {

class AvatarAccessories : public on_the_avatar::ProgramOnTheAvatar
{
protected:
    // Avatar > Avatar Editor on its "AVATAR STYLE" tab.
    DialogAvatarEditor* OpenStylePage()
    {
        DialogAvatarEditor* editor = window->avatarEditor;
        if (editor == nullptr) {
            ADD_FAILURE() << "no avatar editor";
            return nullptr;
        }
        if (!editor->isVisible())
            MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.action_AvatarStyle);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(editor));
        editor->avatarEditor->setCurrentIndex(0);
        return editor;
    }
    // A press on the thumbnail of the row, as the hand makes it.
    static void Pick(QListWidget& list, int row)
    {
        QListWidgetItem* item = list.item(row);
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->isHidden()) << "row " << row << " is offered";
        list.scrollToItem(item);
        QTest::qWait(30);
        const QPoint at = list.visualItemRect(item).center();
        VeliraTest::PointAt(list.viewport(), at);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(100);
    }
    // The rows of the list the editor offers.
    static std::vector<int> Offered(const QListWidget& list)
    {
        std::vector<int> rows;
        for (int row = 0; row < list.count(); ++row)
            if (!list.item(row)->isHidden())
                rows.push_back(row);
        return rows;
    }
    // The accessories hanging on the avatar, by their node names.
    std::vector<std::string> Worn() const
    {
        std::vector<Transformer3D*> nodes;
        if (AvatarRoot* root = Avatar::Instance().GetCurrentAvatarRoot())
            root->CollectAttachedRoots(nodes);
        std::vector<std::string> names;
        for (const Transformer3D* node : nodes)
            names.push_back(node->name.toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The 3D window alone, from the front, with the editor out of the way.
    QImage Shot(const QString& name)
    {
        if (window->avatarEditor->isVisible())
            on_the_avatar::CloseAvatarEditor(*window->avatarEditor);
        return StageShot(name);
    }
    // The pixels of the box about the place of the scene that differ from the other shot.
    int Changed(const QImage& a, const QImage& b, const vec3& at, int halfWidth, int halfHeight) const
    {
        const QPoint centre = OnStage(at);
        int count = 0;
        for (int y = centre.y() - halfHeight; y <= centre.y() + halfHeight; ++y)
            for (int x = centre.x() - halfWidth; x <= centre.x() + halfWidth; ++x) {
                if (!a.rect().contains(x, y) || !b.rect().contains(x, y))
                    continue;
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                count +=
                    std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60
                        ? 1
                        : 0;
            }
        return count;
    }
    // Where the head and the two feet stand (the body faces the camera: its left foot on the
    // window's right).
    vec3 Head() const { return body.At(0.93f); }
    vec3 Foot(bool left) const
    {
        // The middle of the body's skin within 40 mm of the ground on that side.
        vec3 sum;
        int count = 0;
        for (const vec3& p : avatar->mainSkinController->positions)
            if (p.y < body.bottom + 40.f && (left ? p.x > body.middle.x : p.x < body.middle.x)) {
                sum = sum + p;
                ++count;
            }
        return count > 0 ? sum / float(count) : body.At(0.f);
    }
};

// Every hair and pair of shoes the editor offers the first woman: a press on its thumbnail hangs it
// on her, the hair on her head and a shoe on each foot, and the 3D window shows it there; "none"
// takes it off again. Both files of every offered item are in the asset folder. The thumbnails
// answered "File not found.": the program shipped no hair and no shoes.
TEST_F(AvatarAccessories, EveryThumbnailOfferedPutsItsItemOnTheAvatar)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    const QImage bare = Shot(QStringLiteral("accessories_bare"));
    DialogAvatarEditor* editor = OpenStylePage();
    ASSERT_NE(editor, nullptr);
    const std::vector<int> hairs = Offered(*editor->hairList);
    const std::vector<int> shoes = Offered(*editor->shoesList);
    EXPECT_EQ(hairs, (std::vector<int>{0, 1, 2, 3})) << "\"none\", W01, W02 and W03";
    EXPECT_EQ(shoes, (std::vector<int>{4, 5, 6, 8, 9})) << "\"none\", W01, W05, W03 and W04";

    struct Kind
    {
        const char* name;
        QListWidget* list;
        std::vector<int> rows;
        std::vector<std::string> worn;
        std::function<int(const QImage&)> changed;
    };
    const std::vector<Kind> kinds = {
        {"hair",
         editor->hairList,
         hairs,
         {"VL_Hair"},
         [&](const QImage& shot) { return Changed(bare, shot, Head(), 40, 40); }},
        {"shoes",
         editor->shoesList,
         shoes,
         {"shoes_l", "shoes_r"},
         [&](const QImage& shot) {
             return std::min(Changed(bare, shot, Foot(true), 18, 14), Changed(bare, shot, Foot(false), 18, 14));
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Each item in turn, then "none" (the first row offered) after the last.
        std::vector<int> rows(kind.rows.begin() + 1, kind.rows.end());
        rows.push_back(kind.rows.front());
        for (const int row : rows) {
            SCOPED_TRACE(testing::Message()
                         << "row " << row << ", " << kind.list->item(row)->whatsThis().toStdString());
            OpenStylePage();
            Pick(*kind.list, row);
            EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
            boxes.shown.clear();
            const QImage shot = Shot(QStringLiteral("accessories_%1_%2").arg(QLatin1String(kind.name)).arg(row));
            if (kind.list->item(row)->whatsThis() == QLatin1String("none")) {
                EXPECT_TRUE(Worn().empty()) << "\"none\" takes it off";
                EXPECT_LE(kind.changed(shot), 6) << "the window shows her without it";
                continue;
            }
            EXPECT_EQ(Worn(), kind.worn);
            EXPECT_GT(kind.changed(shot), 120) << "the window shows it on her";
        }
    }
    ExpectNoBox();
}

// The avatar editor's three thumbnail lists lay their items out in rows as wide as the list: the
// eight avatars stand in two rows, every offered thumbnail is drawn inside the list's width, and no
// list scrolls sideways. The avatars stood in one row behind a horizontal scroll bar.
TEST_F(AvatarAccessories, TheThumbnailListsStandInRowsAsWideAsTheList)
{
    for (const bool added : {false, true}) {
        SCOPED_TRACE(added ? "after File > Add > Avatar" : "at the start");
        if (added) {
            QImage shot;
            MainWindowScreen::AnswerFileDialog(
                VeliraTest::programDataFile(QStringLiteral("Assets/Avatar/Body/Female_A_V0_2_2.avt")),
                QStringLiteral("thumbnail_list_add_avatar"), shot);
            window->ui.action_AddAvatar->trigger();
            QTest::qWait(500);
        }
        DialogAvatarEditor* editor = OpenStylePage();
        ASSERT_NE(editor, nullptr);
        QTest::qWait(100);
        const struct
        {
            const char* name;
            QListWidget* list;
            int rows; // the rows its offered items fill
        } lists[] = {
            {"avatars", editor->avatarList, 2},
            {"hair", editor->hairList, 1},
            {"shoes", editor->shoesList, 1},
        };
        for (const auto& l : lists) {
            SCOPED_TRACE(l.name);
            QWidget* viewport = l.list->viewport();
            std::vector<int> tops;
            for (const int row : Offered(*l.list)) {
                const QRect at = l.list->visualItemRect(l.list->item(row));
                EXPECT_GE(at.left(), 0) << "row " << row;
                EXPECT_LE(at.right(), viewport->width()) << "row " << row << " drawn past the list's width";
                if (std::find(tops.begin(), tops.end(), at.top()) == tops.end())
                    tops.push_back(at.top());
            }
            EXPECT_EQ(int(tops.size()), l.rows);
            EXPECT_FALSE(l.list->horizontalScrollBar()->isVisible()) << "the list scrolls sideways";
            // The last row as the screen shows it: thumbnails, not the empty list.
            const QImage shot = WidgetShots::Grab(viewport, QStringLiteral("thumbnail_list_%1").arg(l.name));
            const int lastTop = *std::max_element(tops.begin(), tops.end());
            const QRect lastRow = QRect(0, lastTop, viewport->width(), 40) & shot.rect();
            EXPECT_GT(WidgetShots::DistinctColours(shot, lastRow), 10) << "the last row is drawn";
        }
    }
}

// The second woman wears the same hair and shoes: the shoes follow her own feet and the hair her
// head. A project saved with them, opened after they were taken off, brings both back on her.
TEST_F(AvatarAccessories, AProjectSavedWithHairAndShoesBringsThemBack)
{
    ASSERT_NO_FATAL_FAILURE(OnlyThe3DWindowFromTheFront());
    DialogAvatarEditor* editor = OpenStylePage();
    ASSERT_NE(editor, nullptr);
    Pick(*editor->avatarList, 1);
    AvatarRoot* woman = Avatar::Instance().GetCurrentAvatarRoot();
    ASSERT_TRUE(woman != nullptr && woman->modelPath.contains(QLatin1String("Female_B"))) << "the second woman";
    avatar = woman;
    FindBody();
    const QImage bare = Shot(QStringLiteral("accessories_second_bare"));
    OpenStylePage();
    Pick(*editor->hairList, 3);
    OpenStylePage();
    Pick(*editor->shoesList, 9);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"VL_Hair", "shoes_l", "shoes_r"}));
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
    const QImage dressed = Shot(QStringLiteral("accessories_second_dressed"));
    EXPECT_GT(Changed(bare, dressed, Head(), 40, 40), 120) << "the hair on her head";
    for (const bool left : {true, false})
        EXPECT_GT(Changed(bare, dressed, Foot(left), 18, 14), 120) << (left ? "the left" : "the right") << " shoe";
    // Every vertex of a shoe glued to her skin lies on her foot, a few millimetres off it.
    std::vector<SkinController*> skins;
    woman->CollectControllers(skins);
    for (const SkinController* skin : skins) {
        if (!skin->attached || skin->parentSkin == nullptr)
            continue;
        float farthest = 0.f;
        for (const vec3& p : skin->positions) {
            float nearest = 1e9f;
            for (const vec3& q : woman->mainSkinController->positions)
                nearest = std::min(nearest, Length(p - q));
            farthest = std::max(farthest, nearest);
        }
        EXPECT_LT(farthest, 20.f) << "a shoe stands off her foot";
    }

    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("dressed.Zprj"));
    QImage dialog;
    MainWindowScreen::AnswerFileDialog(project, QStringLiteral("accessories-project-saved"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionSave_Project);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(project); }, 10000)) << "the project is saved";
    boxes.shown.clear();
    // Taken off with "none", then the project opened.
    OpenStylePage();
    Pick(*editor->hairList, 0);
    OpenStylePage();
    Pick(*editor->shoesList, 4);
    ASSERT_TRUE(Worn().empty());
    MainWindowScreen::AnswerFileDialog(project, QStringLiteral("accessories-project-opened"), dialog);
    MainWindowScreen::ClickMenuEntry(window->ui.myMenuBar, window->ui.actionOpen_Project);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Worn().size() == 3u; }, 10000))
        << "the opened project brings the hair and both shoes back";
    EXPECT_EQ(Worn(), (std::vector<std::string>{"VL_Hair", "shoes_l", "shoes_r"}));
    avatar = Avatar::Instance().GetCurrentAvatarRoot();
    FindBody();
    const QImage reopened = Shot(QStringLiteral("accessories_second_reopened"));
    EXPECT_GT(Changed(bare, reopened, Head(), 40, 40), 120) << "the window shows the hair again";
    for (const bool left : {true, false})
        EXPECT_GT(Changed(bare, reopened, Foot(left), 18, 14), 120)
            << "and the " << (left ? "left" : "right") << " shoe";
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << "the open said: " << shown.request.text.toStdString();
}

// The left shoe of W04 whose mapping file names no skin of the avatar (its first record names
// another body), as a user's edited file may: choosing W04 after W01 says why W04 is not worn, and
// the W01 shoes stay on her feet and stay the ones chosen in the list.
TEST_F(AvatarAccessories, ShoesWhoseMappingNamesNoSkinOfTheAvatarAreRefusedInWords)
{
    DialogAvatarEditor* editor = OpenStylePage();
    ASSERT_NE(editor, nullptr);
    QListWidget& shoes = *editor->shoesList;
    ASSERT_TRUE(shoes.item(5)->whatsThis().contains(QLatin1String("Female_Open_Toe_Pump"))) << "W01";
    Pick(shoes, 5);
    ASSERT_EQ(Worn(), (std::vector<std::string>{"shoes_l", "shoes_r"})) << "W01 on her feet";
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().request.text.toStdString();
    std::vector<Transformer3D*> nodes;
    avatar->CollectAttachedRoots(nodes);
    std::vector<quint32> worn;
    for (const Transformer3D* node : nodes)
        worn.push_back(node->id);

    const QString mapping = GetAssetFolderPath() + QStringLiteral("Avatar/Shoes/Female_Shoes/"
                                                                  "Female_Open_Toe_Heeled_Bootie/"
                                                                  "Female_Open_Toe_Heeled_Bootie_L.acc");
    QFile file(mapping);
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::WriteOwner));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray shipped = file.readAll();
    file.close();
    const auto putBack = qScopeGuard([&] {
        QFile out(mapping);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(shipped);
    });
    QByteArray edited = shipped;
    const qsizetype first = edited.indexOf("bodyShape_skin");
    ASSERT_GT(first, 0);
    edited.insert(first, "no");
    {
        QFile out(mapping);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(edited), edited.size());
    }

    OpenStylePage();
    ASSERT_TRUE(shoes.item(9)->whatsThis().contains(QLatin1String("Bootie")));
    Pick(shoes, 9);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].request.text,
              QStringLiteral("Failed to load Accessory.\nIts mapping file Female_Open_Toe_Heeled_Bootie_L.acc does not "
                             "fit the avatar."));
    boxes.shown.clear();
    nodes.clear();
    avatar->CollectAttachedRoots(nodes);
    std::vector<quint32> still;
    for (const Transformer3D* node : nodes)
        still.push_back(node->id);
    EXPECT_EQ(still, worn) << "the W01 shoes stay on her feet";
    const QList<QListWidgetItem*> chosen = shoes.selectedItems();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(shoes.row(chosen.front()), 5) << "W01 stays chosen";
    ExpectNoBox();
}

} // namespace avatar_accessories_test
