#include "engine/library/Library.h"

#include "engine/garment/ElementLibraryFunction.h"
#include "engine/pattern/piece/Pattern.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <map>

using namespace Velira;

// The library registers its purge while it is built, so that the holders below it (the garment
// item lists) delete the library's unreferenced elements through PurgeLibrary.
TEST(Library, HoldersBelowPurgeTheLibrarysListsThroughThePurgeItRegistered)
{
    auto* unheld = new Pattern;
    auto* held = new Pattern;
    auto* pair = new SeamLinePair;
    ++held->referCount;
    const quint32 unheldId = unheld->id, pairId = pair->id;
    Library::Patterns().assign({unheld, held});
    Library::SeamLinePairs().assign({pair});

    PurgeLibrary(false);
    EXPECT_FALSE(ElementIdMap::IsLive(unheld, unheldId));
    EXPECT_EQ(Library::Patterns(), std::vector<FabricShape2D*>{held});
    EXPECT_TRUE(ElementIdMap::IsLive(pair, pairId)) << "a pattern purge leaves the seam-line pairs";

    PurgeLibrary(true);
    EXPECT_FALSE(ElementIdMap::IsLive(pair, pairId));
    EXPECT_TRUE(Library::SeamLinePairs().empty());

    held->MinusRefer();
    PurgeLibrary(false);
    EXPECT_TRUE(Library::Patterns().empty());
}

// The style list the library holds is the one the style functions below it work on.
TEST(Library, StyleListItHoldsIsTheOneTheStyleFunctionsUse)
{
    TopStitchStylePropertyLibrary list;
    TopStitchStyleProperty style;
    list.push_back(&style);
    Library::SetTopStitchStyleList(&list);
    ElementPointerLibrary<TopStitchStyleProperty> snapshot;
    ElementLibraryFunction<TopStitchStyleProperty>().CollectElements(snapshot);
    Library::SetTopStitchStyleList(nullptr);
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(snapshot.begin(), snapshot.end()),
              std::vector<TopStitchStyleProperty*>{&style});
    EXPECT_EQ(Library::GetTopStitchStyleList(), nullptr);
}

// Preset files of a folder, in name order without regard to case and matched in any letter case:
// each is named after its file, other files are left out, a damaged preset still takes its place
// with the defaults, and loading again (or from a missing folder) only appends.
TEST(Library, PhysicalPresetsComeFromThePresetFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PatternPhysicalProperty silk;
    silk.name = QStringLiteral("Whatever the record says");
    silk.density = 0.0001f;
    ASSERT_TRUE(silk.SaveToFile(folder.filePath(QStringLiteral("silk.psp"))));
    PatternPhysicalProperty denim;
    denim.density = 0.0009f;
    ASSERT_TRUE(denim.SaveToFile(folder.filePath(QStringLiteral("Denim.PSP"))));
    ASSERT_TRUE(denim.SaveToFile(folder.filePath(QStringLiteral("Denim.txt"))));
    QFile damaged(folder.filePath(QStringLiteral("Broken.PSP")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("PSP but not a preset");
    damaged.close();

    Library::ReleasePresetCollections();
    Library::LoadPhysicalPropertyPresets(folder.path());
    std::vector<std::pair<QString, float>> found;
    for (const auto& preset : Library::PhysicalPresets())
        found.emplace_back(preset->name, preset->density);
    const PatternPhysicalProperty defaults;
    const std::vector<std::pair<QString, float>> expected{
        {defaults.name, defaults.density}, {QStringLiteral("Denim"), 0.0009f}, {QStringLiteral("silk"), 0.0001f}};
    EXPECT_EQ(found, expected);
    EXPECT_EQ(Library::FindPhysicalPropertyPresetIndex(QStringLiteral("silk")), 2);
    EXPECT_EQ(Library::FindPhysicalPropertyPresetIndex(QStringLiteral("Silk")), -1);

    Library::LoadPhysicalPropertyPresets(folder.filePath(QStringLiteral("missing")));
    EXPECT_EQ(Library::PhysicalPresets().size(), 3u);
    Library::LoadPhysicalPropertyPresets(folder.path());
    EXPECT_EQ(Library::PhysicalPresets().size(), 6u);
    Library::ReleasePresetCollections();
}
