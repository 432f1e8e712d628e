// The drop-down lists of the stitch pages and what their entries select in a stitch property.
#include "engine/seam/StitchChoiceLists.h"
#include "engine/seam/StitchProperty.h"

#include "StitchTestSupport.h"

#include <gtest/gtest.h>

using namespace Velira;

// An entry's position in its list is the selection number, with N/A at 0. The size and both ends
// together therefore show a lost or added entry even where the middle is not compared.
TEST(StitchChoiceLists, NumericListsStartWithNotAvailableAndEndAsTheStitchPageShowsThem)
{
    struct Case
    {
        const char* name;
        QStringList list;
        qsizetype size;
        QString second, last;
    };
    const std::vector<Case> cases = {
        {"offset", StitchOffsetLabels(), 12, "0\"", "1\""},
        {"distance", StitchDistanceLabels(), 11, "1/16\"", "1\""},
        {"spi", StitchSpiLabels(), 21, "SPI-1", "SPI-20"},
        {"pick interval", StitchPickIntervalLabels(), 7, "1\"", "1/32\""},
        {"cotton count", CottonCountLabels(), 97, "5", "100"},
        {"silk count", SilkCountLabels(), 6, "12\"s(Silk)", "60\"s"},
        {"tex", TexSizeLabels(), 202, "T-10", "T-300"},
        {"silk tex", SilkTexSizeLabels(), 6, "T-27", "T-136"},
        {"ply", ThreadPlyLabels(), 7, "1", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the test on a wrong size, because a list that is too short has no entry 1 to read
        // below.
        ASSERT_EQ(c.list.size(), c.size);
        EXPECT_EQ(c.list.front(), "N/A");
        EXPECT_EQ(c.list[1], c.second);
        EXPECT_EQ(c.list.back(), c.last);
    }
    // Single steps first, where the number is the position plus 9: 1 is T-10 and 190 is T-199.
    // Then steps of ten from 191 (T-200) to 201 (T-300), which with N/A makes the 202 entries.
    const QStringList tex = TexSizeLabels();
    EXPECT_EQ(tex[190], "T-199");
    EXPECT_EQ(tex[191], "T-200");
    EXPECT_EQ(tex[200], "T-290");
    EXPECT_EQ(CottonCountLabels()[50], "54"); // selection k is count k + 4
    EXPECT_EQ(StitchOffsetLabels()[8], "1/2\"");
    EXPECT_EQ(SilkCountLabels()[2], "20\"s(Zinuido)");
    EXPECT_EQ(StitchLineCountLabels(), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(StitchFaceLabels(), QStringList({"Both", "Front", "Back"}));
    // The size lists follow the thread kind: silk has its own.
    const QStringList kinds = ThreadKindLabels();
    // Thread kinds count from 1 but this list from 0, hence the minus one in the lookup that
    // follows.
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_EQ(kinds[kSilkThreadKind - 1], "Silk");
    // Runs to size() inclusive for the same reason: 1 to 3 are the listed kinds. Kind 0 is none of
    // them and still gets the cotton and general tex lists.
    for (int kind = 0; kind <= kinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        const bool silk = kind == kSilkThreadKind;
        EXPECT_EQ(ThreadCountLabels(kind), silk ? SilkCountLabels() : CottonCountLabels());
        EXPECT_EQ(ThreadTexLabels(kind), silk ? SilkTexSizeLabels() : TexSizeLabels());
    }
}

// Label positions go straight into the setters, so labels and presets must keep the same order and
// count. Lengths are expected at 25.4 mm to the inch.
TEST(StitchChoiceLists, TheLengthListsMatchTheStitchPropertysPresets)
{
    StitchTestSupport::FakeStitchLibrary library; // millimetres
    // The last offset label is one inch, and so is the last distance label.
    StitchProperty stitch;
    stitch.SetOffsetByIndex(int(StitchOffsetLabels().size()) - 1);
    EXPECT_FLOAT_EQ(stitch.GetOffset(), 25.4f);
    // The label is found by its exact text, inch mark included; indexOf gives -1 for one that is
    // not in the list.
    stitch.SetOffsetByIndex(StitchOffsetLabels().indexOf("1/2\""));
    EXPECT_FLOAT_EQ(stitch.GetOffset(), 12.7f);
    stitch.SetDistanceByIndex(int(StitchDistanceLabels().size()) - 1);
    EXPECT_FLOAT_EQ(stitch.GetDistance(), 25.4f);
    // The way back must agree too: the last of the 11 labels is index 10.
    EXPECT_EQ(stitch.GetDistanceIndex(), StitchDistanceLabels().size() - 1);
    stitch.SetDistanceByIndex(StitchDistanceLabels().indexOf("1/4\""));
    EXPECT_FLOAT_EQ(stitch.GetDistance(), 6.35f);
}

TEST(StitchChoiceLists, PresetListsNameTheLibrarysFilesWithoutSuffix)
{
    {
        // Without a library there is nothing to choose but a custom stitch.
        EXPECT_EQ(StitchPresetNames(), QStringList({"Custom"}));
        EXPECT_TRUE(MultiStitchPresetNames().isEmpty());
    }
    // Has to come after the checks above: from here on the name functions find this library,
    // though it is not passed to them.
    StitchTestSupport::FakeStitchLibrary library;
    library.stitches.push_back(std::make_unique<StitchProperty>());
    library.stitches.push_back(std::make_unique<StitchProperty>());
    // One name for each stitch added, in the same order. Custom takes place 0 of the result, so
    // Zigzag.STP, 1 here, is 2 there.
    library.stitchFileNames = {"Basic.STP", "Zigzag.STP"};
    library.multiStitches.push_back(std::make_unique<MultiStitchProperty>());
    library.multiStitches.push_back(std::make_unique<MultiStitchProperty>());
    // No Custom entry is put in front of these, so places stay the same. Only the last suffix is
    // cut: Denim.v2.MSTP keeps its inner dot, and None has nothing to lose.
    library.multiStitchFileNames = {"None", "Denim.v2.MSTP"};
    EXPECT_EQ(StitchPresetNames(), QStringList({"Custom", "Basic", "Zigzag"}));
    EXPECT_EQ(MultiStitchPresetNames(), QStringList({"None", "Denim.v2"}));
}
