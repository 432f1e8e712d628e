#include "engine/library/Library.h"

#include "engine/garment/ElementLibraryFunction.h"

#include <gtest/gtest.h>

using namespace Velira;

// The library registers its purge while it is built, so that the holders below it (the garment
// item lists) delete the library's unreferenced elements through PurgeLibrary.
TEST(Library, HoldersBelowPurgeTheLibrarysListsThroughThePurgeItRegistered)
{
    auto* unheld = new Element;
    auto* held = new Element;
    auto* pair = new Element;
    ++held->referCount;
    const quint32 unheldId = unheld->id, pairId = pair->id;
    Library::Patterns() = {unheld, held};
    Library::SeamLinePairs() = {pair};

    PurgeLibrary(false);
    EXPECT_FALSE(ElementIdMap::IsLive(unheld, unheldId));
    EXPECT_EQ(Library::Patterns(), std::vector<Element*>{held});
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
