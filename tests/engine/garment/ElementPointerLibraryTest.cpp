/*
 * Exercises the style library: naming, adding, duplicating, lookup, selection queries, snapshots
 * and loading from files. Several tests pair an owning store, built with true, with a second
 * library, built with false and linked to it. Both hold the same pointers, so styles added through
 * the second library must turn up in the store too. A recorder stands in for message boxes where
 * failed checks matter, and counts in ElementIdMap show whether elements were freed.
 */
#include "engine/garment/ElementPointerLibrary.h"

#include "engine/core/ElementIdMap.h"
#include "engine/core/ElementType.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <gtest/gtest.h>
#include <memory>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace style_library_test {

using StyleLibrary = ElementPointerLibrary<TopStitchStyleProperty>;

// Adds a style with the given name and stitch preset; the library owns it.
TopStitchStyleProperty* AddStyle(StyleLibrary& library, const QString& name, const QString& preset = "None",
                                 bool visible = true)
{
    auto* style = new TopStitchStyleProperty;
    style->name = name;
    style->stitchDefinition->presetName = preset;
    style->SetVisible(visible);
    library.push_back(style);
    return style;
}

// A style kind whose preset files are two text lines (name, stitch preset), so that loading can
// succeed or fail on demand.
class TextFileStyle : public TopStitchStyleProperty
{
public:
    // A file that cannot be opened returns false before name or preset changes, which gives the
    // tests their failing load. Any file that opens is accepted, and a missing second line reads
    // as a null string.
    bool LoadFromFile(const QString& filePath) override
    {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&file);
        name = in.readLine();
        stitchDefinition->presetName = in.readLine();
        return true;
    }
};

QString WritePreset(const QTemporaryDir& dir, const QString& fileName, const QString& name, const QString& preset)
{
    const QString path = dir.filePath(fileName);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The temporary stream flushes when it is destroyed at the end of this statement, and the file
    // closes on return, so the preset is complete on disk before a caller gets its path.
    QTextStream(&file) << name << "\n" << preset << "\n";
    return path;
}

} // namespace style_library_test

using namespace style_library_test;

// Empty text asks for a default name, other text for a copy name. The number is one above the
// highest among the visible names, so StitchStyle_1 and StitchStyle_4 give StitchStyle_5, with the
// gap left open. Hidden names do not count, so a result may equal a hidden style's name. A name
// that already ends in a copy number is counted on instead of getting a second suffix, in its own
// letter case. Coat_3 has no copy part and is kept whole.
TEST(ElementPointerLibrary, MakeUniqueNameNumbersAboveVisibleNames)
{
    struct Case
    {
        std::vector<QString> visible;
        std::vector<QString> hidden;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {{}, {}, "", "Default_Stitch_Style"},
        {{"Default_Stitch_Style"}, {}, "", "StitchStyle_1"},
        {{"StitchStyle_1", "StitchStyle_4"}, {}, "", "StitchStyle_5"},
        {{"StitchStyle_1"}, {"StitchStyle_7"}, "", "StitchStyle_2"},
        {{"Coat"}, {}, "Coat", "Coat_Copy_1"},
        {{"Coat", "Coat_Copy_1"}, {}, "Coat_Copy_1", "Coat_Copy_2"},
        {{"Coat_3"}, {}, "Coat_3", "Coat_3_Copy_1"},
        {{"coat_copy_7"}, {}, "coat_copy_7", "coat_copy_8"},
        {{"Coat"}, {"Coat_Copy_1"}, "Coat", "Coat_Copy_1"},
        {{"Coat_Copy_2", "Coat_Copy_1"}, {}, "Coat", "Coat_Copy_3"},
        {{}, {}, "___", "____1"},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh library, because names left from an earlier row would raise the
        // numbers.
        StyleLibrary library(true);
        for (const QString& name : c.visible)
            AddStyle(library, name);
        for (const QString& name : c.hidden)
            AddStyle(library, name, "None", false);
        EXPECT_EQ(library.MakeUniqueName(c.text), c.expected) << c.text.toStdString();
    }
}

TEST(ElementPointerLibrary, AddNewElementMakesTheOnlySelectedAndCurrentStyle)
{
    // The store is declared first and so destroyed last; the linked library never outlives the
    // store it points to.
    StyleLibrary store(true);
    StyleLibrary library(false);
    library.SetLinkedLibrary(&store);
    std::vector<TopStitchStyleProperty*> out;

    library.AddNewElement(out);
    // The second call appends to the same list. The default name is taken by now, so this style
    // gets the first numbered one.
    library.AddNewElement(out);

    ASSERT_EQ(out.size(), 2u);
    // Both libraries must hold the very pointers returned, in the same order, not copies of the
    // styles.
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(library.begin(), library.end()), out);
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(store.begin(), store.end()), out);
    EXPECT_EQ(out[0]->name, "Default_Stitch_Style");
    EXPECT_EQ(out[1]->name, "StitchStyle_1");
    // Adding the second style leaves the first neither selected nor fixed; a fixed style is what
    // GetFixedElement returns as the current one.
    EXPECT_FALSE(out[0]->IsSelected());
    EXPECT_FALSE(out[0]->IsFixed());
    EXPECT_TRUE(out[1]->IsSelected());
    EXPECT_EQ(library.GetFixedElement(), out[1]);

    const TopStitchStyleProperty& style = *out[1];
    EXPECT_EQ(style.type, ElementType::TopStitchStyleProperty);
    EXPECT_EQ(style.defaultName, "Default_Stitch_Style");
    EXPECT_EQ(style.category, "StitchStyle");
    EXPECT_FALSE(style.IsUsed2());
    ASSERT_NE(style.stitchDefinition, nullptr);
    EXPECT_EQ(style.stitchDefinition->presetName, "None");
    EXPECT_EQ(style.referCount, 0u);
}

TEST(ElementPointerLibrary, DuplicateElementsCopiesInIndexOrderAndSelectsOnlyTheCopies)
{
    RecordingMessageBoxService boxes;
    StyleLibrary store(true);
    StyleLibrary library(false);
    library.SetLinkedLibrary(&store);
    TopStitchStyleProperty* coat = AddStyle(store, "Coat", "Jeans");
    TopStitchStyleProperty* shirt = AddStyle(store, "Shirt", "Oxford");
    library.push_back(coat);
    library.push_back(shirt);
    // The original starts out selected and fixed, so that the checks below can see both marks
    // being taken away.
    coat->Select();
    coat->Fix();

    std::vector<TopStitchStyleProperty*> out;
    // The order of the indices decides the order of the copies: index 1 puts Shirt_Copy_1 at place
    // 2, then index 0 puts Coat_Copy_1 at place 3.
    library.DuplicateElements({1, 0}, out);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->name, "Shirt_Copy_1");
    EXPECT_EQ(out[1]->name, "Coat_Copy_1");
    EXPECT_EQ(out[1]->stitchDefinition->presetName, "Jeans");
    // The copy has the same preset but its own stitch definition; sharing one would let an edit of
    // the copy change the original.
    EXPECT_NE(out[1]->stitchDefinition, coat->stitchDefinition);
    ASSERT_EQ(library.size(), 4u);
    EXPECT_EQ(library[2], out[0]);
    EXPECT_EQ(library[3], out[1]);
    EXPECT_EQ(store.size(), 4u);
    EXPECT_FALSE(coat->IsSelected());
    EXPECT_FALSE(coat->IsFixed());
    EXPECT_TRUE(out[0]->IsSelected() && out[0]->IsFixed());
    EXPECT_TRUE(out[1]->IsSelected() && out[1]->IsFixed());
    // Several styles can be fixed at once. Here the answer is the first copy, at place 2, although
    // the one at place 3 is fixed as well.
    EXPECT_EQ(library.GetFixedElement(), out[0]);

    // Duplicating a copy numbers on from the visible copies.
    out.clear();
    library.DuplicateElements({3}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "Coat_Copy_2");
    // No message box means that no check failed in either duplication.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(ElementPointerLibrary, MissingElementsAreFailedChecksThatAreNotUsed)
{
    // The recorder counts requests to end the program, so the test can carry on after a failed
    // check and look at what the call returned.
    RecordingMessageBoxService boxes;
    boxes.ExpectFatalErrors();
    StyleLibrary library(true);
    TopStitchStyleProperty* coat = AddStyle(library, "Coat");
    // This style is never pushed, so its address cannot be in the library.
    TopStitchStyleProperty stranger;

    EXPECT_EQ(library.IndexOf(coat), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(library.IndexOf(&stranger), StyleLibrary::NotFound);
    EXPECT_EQ(boxes.programEndRequests, 1);

    // An index past the end is reported and skipped; the valid one is still duplicated.
    std::vector<TopStitchStyleProperty*> out;
    // The library holds one style here, so 5 is out of range and 0 is valid. The bad index comes
    // first to show that it does not stop the rest.
    library.DuplicateElements({5, 0}, out);
    EXPECT_EQ(boxes.programEndRequests, 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "Coat_Copy_1");
    EXPECT_EQ(library.size(), 2u);
}

TEST(ElementPointerLibrary, FindEqualNeedsSameStitchesAndSameName)
{
    StyleLibrary library(true);
    AddStyle(library, "Coat", "Jeans");
    AddStyle(library, "Shirt", "Oxford");

    TopStitchStyleProperty probe;
    probe.name = "Shirt";
    probe.stitchDefinition->presetName = "Oxford";
    EXPECT_EQ(library.FindEqual(&probe), 1u);

    // Names are compared with regard to case, so the same stitches do not help.
    probe.name = "shirt";
    EXPECT_EQ(library.FindEqual(&probe), StyleLibrary::NotFound);

    // The name belongs to index 0 and the stitches to index 1. Both must match within one style,
    // so neither is found.
    probe.name = "Coat";
    EXPECT_EQ(library.FindEqual(&probe), StyleLibrary::NotFound);
}

TEST(ElementPointerLibrary, SelectionQueriesSkipHiddenOrUnselectedStyles)
{
    StyleLibrary store(true);
    StyleLibrary library(false);
    library.SetLinkedLibrary(&store);
    TopStitchStyleProperty* shown = AddStyle(store, "Shown");
    TopStitchStyleProperty* hidden = AddStyle(store, "Hidden", "None", false);
    TopStitchStyleProperty* idle = AddStyle(store, "Idle");
    library.assign(store.begin(), store.end());
    shown->Select();
    // The flag is set on the field itself, so the hidden style counts as selected whatever
    // Select() does.
    hidden->selected = true;

    std::vector<TopStitchStyleProperty*> visible;
    library.GetSelectedVisible(visible);
    EXPECT_EQ(visible, std::vector<TopStitchStyleProperty*>{shown});

    std::vector<TopStitchStyleProperty*> linked;
    // This query reads the linked store, which holds the same three styles in the same order, so
    // both answers agree.
    library.GetLinkedSelectedVisible(linked);
    EXPECT_EQ(linked, visible);

    std::vector<SelectedElement> selection;
    // Unlike the two queries above, this one does not filter by visibility: the hidden style is
    // included and only the unselected one is left out.
    library.GetSelection(selection);
    ASSERT_EQ(selection.size(), 2u);
    EXPECT_EQ(selection[0].GetElement(), shown);
    EXPECT_EQ(selection[1].GetElement(), hidden);
    // Selecting a style does not make it current. Fix() does, even for a style that is not
    // selected.
    EXPECT_EQ(library.GetFixedElement(), nullptr);
    idle->Fix();
    EXPECT_EQ(library.GetFixedElement(), idle);
}

TEST(ElementPointerLibrary, ResetElementAndSnapshotKeepsCountedCopiesOfEveryStyle)
{
    StyleLibrary library(true);
    TopStitchStyleProperty* coat = AddStyle(library, "Coat", "Jeans");
    TopStitchStyleProperty* shirt = AddStyle(library, "Shirt", "Oxford");
    // Address and id are noted before the reset, which destroys these stitches. The old pointer is
    // not dereferenced later; the id tells the old object from a new one at the same address.
    MultiStitchProperty* oldShirtStitches = shirt->stitchDefinition.get();
    const quint32 oldShirtStitchesId = oldShirtStitches->id;

    std::vector<TopStitchStyleProperty*> copies;
    std::vector<TopStitchStyleProperty*> originals;
    // Index 1 resets the shirt alone, but every style is copied. The copies are made from the
    // state before the reset, so copies[1] still has Oxford while the shirt itself ends with None.
    library.ResetElementAndSnapshot(1, copies, originals);

    EXPECT_EQ(originals, (std::vector<TopStitchStyleProperty*>{coat, shirt}));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->name, "Coat");
    EXPECT_EQ(copies[1]->name, "Shirt");
    EXPECT_EQ(copies[1]->stitchDefinition->presetName, "Oxford");
    EXPECT_EQ(copies[0]->referCount, 1u);
    EXPECT_EQ(copies[1]->referCount, 1u);

    EXPECT_EQ(shirt->name, "Shirt");
    EXPECT_FALSE(ElementIdMap::IsLive(oldShirtStitches, oldShirtStitchesId));
    // The reset keeps the style object and its name but gives it new stitches and a preview.
    ASSERT_NE(shirt->stitchDefinition, nullptr);
    EXPECT_EQ(shirt->stitchDefinition->presetName, "None");
    EXPECT_NE(shirt->preview, nullptr);
    EXPECT_EQ(coat->stitchDefinition->presetName, "Jeans");

    // The copies are not in the library, so the test frees them, giving back the one reference
    // each arrived with first.
    for (TopStitchStyleProperty* copy : copies) {
        copy->MinusRefer();
        delete copy;
    }
}

TEST(ElementPointerLibrary, LoadFilesKeepsThoseThatLoadInPathOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = WritePreset(dir, "a.sst", "Denim", "Jeans");
    const QString last = WritePreset(dir, "c.sst", "Linen", "Oxford");
    ElementPointerLibrary<TextFileStyle> library(true);

    // A style is several elements (its stitches and their materials): count those of one.
    std::size_t perStyle = ElementIdMap::Size();
    {
        const TextFileStyle probe;
        // The variable holds the count from before the probe and now becomes the difference: 10
        // before and 14 with the probe alive would give 4.
        perStyle = ElementIdMap::Size() - perStyle;
    }
    // Face materials outlive their holders until the material list is purged.
    IMaterialLibrary::Get().PurgeMaterials();
    // Counted after a purge, and the final count follows one too, so leftover face materials do
    // not blur the comparison.
    const std::size_t before = ElementIdMap::Size();
    std::vector<TextFileStyle*> out;
    // The missing file sits in the middle to show that a failure neither stops the later file nor
    // leaves a null in the result.
    library.LoadFiles({first, dir.filePath("missing.sst"), last}, out);

    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->name, "Denim");
    EXPECT_EQ(out[1]->name, "Linen");
    // Loading does not add the styles to the library, so the caller has to delete them.
    EXPECT_TRUE(library.empty());
    // Only the two loaded styles (and their stitch definitions) are still alive.
    IMaterialLibrary::Get().PurgeMaterials();
    // A style created for the missing file and not freed would leave the count above two styles'
    // worth.
    EXPECT_EQ(ElementIdMap::Size(), before + 2 * perStyle);
    for (TextFileStyle* style : out)
        delete style;
}

TEST(ElementPointerLibrary, ImportFilesTakesOnlyStylesNotAlreadyShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ElementPointerLibrary<TextFileStyle> store(true);
    ElementPointerLibrary<TextFileStyle> library(false);
    library.SetLinkedLibrary(&store);
    for (const auto& [name, visible] : {std::pair{"Denim", true}, std::pair{"Linen", false}}) {
        auto* style = new TextFileStyle;
        style->name = name;
        style->stitchDefinition->presetName = "Jeans";
        style->SetVisible(visible);
        // Both styles are fixed so that the import has a current mark to take away.
        style->Fix();
        store.push_back(style);
        library.push_back(style);
    }
    const QStringList paths = {WritePreset(dir, "denim.sst", "Denim", "Jeans"),
                               WritePreset(dir, "linen.sst", "Linen", "Jeans"),
                               WritePreset(dir, "wool.sst", "Denim", "Tweed")};

    // The list starts with an old entry to show that a successful import replaces its content
    // instead of appending.
    std::vector<TextFileStyle*> added{library[0]};
    library.ImportFiles(paths, added);

    // The visible Denim is equal to the first file; the hidden Linen does not count; the third
    // file has other stitches.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->name, "Linen");
    EXPECT_EQ(added[1]->stitchDefinition->presetName, "Tweed");
    ASSERT_EQ(library.size(), 4u);
    EXPECT_EQ(library[2], added[0]);
    EXPECT_EQ(library[3], added[1]);
    EXPECT_EQ(store.size(), 4u);
    EXPECT_FALSE(library[0]->IsFixed());
    EXPECT_TRUE(added[0]->IsSelected() && added[0]->IsFixed());
    EXPECT_EQ(library.GetFixedElement(), added[0]);

    // Nothing loads: the list handed in stays as it was, and so does the current element.
    std::vector<TextFileStyle*> untouched{library[0]};
    library.ImportFiles({dir.filePath("none.sst")}, untouched);
    EXPECT_EQ(untouched, std::vector<TextFileStyle*>{library[0]});
    EXPECT_EQ(library.size(), 4u);
    EXPECT_TRUE(added[0]->IsFixed());
    EXPECT_EQ(library.GetFixedElement(), added[0]);

    // Only a style the library shows: none joins, and the current element stays current.
    std::vector<TextFileStyle*> none;
    library.ImportFiles({paths[0]}, none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(library.size(), 4u);
    EXPECT_TRUE(added[0]->IsFixed());
    EXPECT_EQ(library.GetFixedElement(), added[0]);
}
