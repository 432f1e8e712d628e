/*
 * Checks the names the library makes for new and copied elements. The two list-driven tests run
 * through tables: each case builds a ShownLists, which puts named fabrics and styles into the
 * library's program-wide shown lists, and the naming function then reads those lists. ShownLists
 * empties them at the end of its case, so two of them must not be alive at once. The copy-base
 * test needs no lists, since it works on the text of one name.
 */
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/core/ElementType.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velira;

namespace {

// With visible left out, {"FABRIC_5"} is a shown entry; {"FABRIC_5", false} is a hidden one.
struct Named
{
    const char* name;
    bool visible = true;
};

// Fills the shown fabric list and the shown button and buttonhole style lists with named entries
// for one test and empties them again afterwards.
class ShownLists
{
public:
    // The library's lists receive raw pointers while the vectors below keep the ownership. Each
    // element has its own allocation, so a growing vector moves the unique_ptr and the pointer in
    // the library's list stays valid.
    ShownLists(const std::vector<Named>& fabricNames, const std::vector<Named>& buttonNames = {},
               const std::vector<Named>& buttonHoleNames = {})
    {
        for (const Named& entry : fabricNames) {
            fabrics.push_back(std::make_unique<Fabric>(QString::fromUtf8(entry.name), false));
            fabrics.back()->SetVisible(entry.visible);
            Library::GetShownFabrics().push_back(fabrics.back().get());
        }
        Fill(buttonNames, Library::ShownButtonStyles(), buttonStyles);
        Fill(buttonHoleNames, Library::ShownButtonHoleStyles(), buttonHoleStyles);
    }
    // The body runs before the members are destroyed, so the library's lists are empty by the time
    // the elements go. Entries that others put into these lists are dropped too.
    ~ShownLists()
    {
        Library::GetShownFabrics().clear();
        Library::ShownButtonStyles().clear();
        Library::ShownButtonHoleStyles().clear();
    }
    ShownLists(const ShownLists&) = delete;
    ShownLists& operator=(const ShownLists&) = delete;

private:
    // Does for either style kind what the constructor does for fabrics; the name is set afterwards
    // because a style is made without arguments.
    template <typename Style>
    static void Fill(const std::vector<Named>& names, ButtonStyleLibrary<Style>& list,
                     std::vector<std::unique_ptr<Style>>& styles)
    {
        for (const Named& entry : names) {
            styles.push_back(std::make_unique<Style>());
            styles.back()->name = QString::fromUtf8(entry.name);
            styles.back()->SetVisible(entry.visible);
            list.push_back(styles.back().get());
        }
    }

    std::vector<std::unique_ptr<Fabric>> fabrics;
    std::vector<std::unique_ptr<ButtonHeadStyle>> buttonStyles;
    std::vector<std::unique_ptr<ButtonHoleStyle>> buttonHoleStyles;
};

} // namespace

// New names count on from the highest number of the kind's own prefix among the visible entries of
// the kind's own list; hidden entries only make the list non-empty.
TEST(LibraryNaming, NewNamesTakeTheNextNumberOfTheirKind)
{
    struct Case
    {
        const char* label;
        std::vector<Named> fabrics;
        std::vector<Named> buttons;
        std::vector<Named> buttonHoles;
        int kind;
        const char* expected;
    };
    // FABRIC_1, FABRIC_7 and FABRIC_x have 7 as their highest number, so FABRIC_8 follows; the x
    // is passed over. In the underscore case FABRIC_3_old counts as 3, while Cotton_12 and
    // fabric_20 miss the prefix, the latter by its letter case, which leaves FABRIC_4. A list
    // without entries gives the Default_ name instead.
    const Case cases[] = {
        {"empty fabric list", {}, {}, {}, ElementType::Fabric, "Default_Fabric"},
        {"default fabric only", {{"Default_Fabric"}}, {}, {}, ElementType::Fabric, "FABRIC_1"},
        {"highest number", {{"FABRIC_1"}, {"FABRIC_7"}, {"FABRIC_x"}}, {}, {}, ElementType::Fabric, "FABRIC_8"},
        {"only hidden entries", {{"FABRIC_5", false}}, {}, {}, ElementType::Fabric, "FABRIC_1"},
        {"hidden higher number ignored", {{"FABRIC_2"}, {"FABRIC_9", false}}, {}, {}, ElementType::Fabric, "FABRIC_3"},
        {"number between underscores, negative, other prefix",
         {{"FABRIC_3_old"}, {"FABRIC_-4"}, {"Cotton_12"}, {"fabric_20"}},
         {},
         {},
         ElementType::Fabric,
         "FABRIC_4"},
        {"fabrics do not count for buttons",
         {{"FABRIC_5"}},
         {{"Button_2"}},
         {},
         ElementType::ButtonHeadStyle,
         "Button_3"},
        {"empty button list", {{"FABRIC_5"}}, {}, {{"Buttonhole_1"}}, ElementType::ButtonHeadStyle, "Default_Button"},
        {"buttonholes by their own prefix",
         {},
         {{"Button_9"}},
         {{"Buttonhole_4"}, {"Button_7"}},
         ElementType::ButtonHoleStyle,
         "Buttonhole_5"},
        {"empty buttonhole list", {}, {{"Button_1"}}, {}, ElementType::ButtonHoleStyle, "Default_Buttonhole"},
        {"other kind", {{"FABRIC_1"}}, {}, {}, ElementType::InternalShape, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ShownLists lists(c.fabrics, c.buttons, c.buttonHoles);
        EXPECT_EQ(Library::MakeNewElementName(c.kind), QString::fromUtf8(c.expected));
    }
}

// A closing number is cut when the word before it is Copy or COPY, so Denim_Copy_3 becomes
// Denim_Copy. Otherwise _Copy is appended, so Denim_3 becomes Denim_3_Copy, and a lone 3 becomes
// 3_Copy. Names without text between their underscores come back unchanged.
TEST(LibraryNaming, CopyBaseNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Denim", "Denim_Copy"},
        {"Denim_Copy_3", "Denim_Copy"},
        {"Denim_Copy", "Denim_Copy_Copy"},
        {"Denim_3", "Denim_3_Copy"},
        {"Copy_3", "Copy"},
        {"3", "3_Copy"},
        {"A_COPY_2", "A_COPY"},
        {"", ""},
        {"__", "__"},
        // Sections are counted in the name as written: the doubled underscore cuts earlier.
        {"A__Copy_2", "A_"},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Library::MakeCopyBaseName(QString::fromUtf8(name)), QString::fromUtf8(expected));
    }
}

// Copies take the next number after the copy base among the visible names of the kind.
TEST(LibraryNaming, CopyNamesTakeTheNextCopyNumber)
{
    struct Case
    {
        const char* label;
        std::vector<Named> fabrics;
        std::vector<Named> buttons;
        int kind;
        const char* copied;
        const char* expected;
    };
    // The base keeps the spelling of the copied name: Denim_copy_4 has the base Denim_copy and the
    // highest number 4, so Denim_copy_5 follows. XDenim_Copy_5 holds the base past its start and
    // still counts, giving 6. Where nothing is scanned or found, numbering starts at 1.
    const Case cases[] = {
        {"first copy", {{"Denim"}}, {}, ElementType::Fabric, "Denim", "Denim_Copy_1"},
        {"copy of a copy", {{"Denim"}, {"Denim_Copy_1"}}, {}, ElementType::Fabric, "Denim_Copy_1", "Denim_Copy_2"},
        {"copy word in other case",
         {{"Denim"}, {"Denim_copy_4"}},
         {},
         ElementType::Fabric,
         "Denim_copy_4",
         "Denim_copy_5"},
        {"number before further text", {{"Denim_Copy_2_x"}}, {}, ElementType::Fabric, "Denim", "Denim_Copy_3"},
        {"the base itself does not count", {{"Denim_Copy"}}, {}, ElementType::Fabric, "Denim", "Denim_Copy_1"},
        {"base in the middle counts", {{"XDenim_Copy_5"}}, {}, ElementType::Fabric, "Denim", "Denim_Copy_6"},
        {"hidden copies do not count",
         {{"Denim_Copy_8", false}, {"Denim_Copy_2"}},
         {},
         ElementType::Fabric,
         "Denim",
         "Denim_Copy_3"},
        {"buttons scan the button list",
         {{"Shell_Copy_6"}},
         {{"Shell_Copy_1"}},
         ElementType::ButtonHeadStyle,
         "Shell",
         "Shell_Copy_2"},
        {"other kinds scan nothing", {{"Denim_Copy_4"}}, {}, ElementType::InternalShape, "Denim", "Denim_Copy_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ShownLists lists(c.fabrics, c.buttons);
        EXPECT_EQ(Library::MakeUniqueName(c.kind, QString::fromUtf8(c.copied)), QString::fromUtf8(c.expected));
    }
}
