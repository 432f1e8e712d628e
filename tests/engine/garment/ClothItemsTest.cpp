/*
 * Checks how a set of garment items shares pieces and seam-line pairs with other sets through
 * reference counts, while trims are held as plain pointers. The fixture plays the library: it owns
 * the pieces in two static lists and registers a purge that removes the unreferenced ones. Tests
 * fill sets so that each piece starts with one reference, then assign, append, swap, clear or
 * delete and compare the counts. Ids are saved before a deletion, since afterwards they are needed
 * to ask whether an element still lives.
 */
#include "engine/garment/ClothItems.h"
#include "engine/core/Services.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/core/ElementIdMap.h"
#include "engine/core/LibraryPurge.h"
#include "engine/seam/Basting.h"
#include "engine/seam/SeamLinePair.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Velira;
using VeliraTest::RecordingMessageBoxService;

namespace cloth_items_test {

// The overrides do nothing; they only make the class concrete, so that a test can create buttons
// as plain local objects.
class TestButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

class TestButtonHole : public ButtonHole
{
public:
    void SelectPlacement(int) override {}
};

// Pieces and seam-line pairs owned by a library, as the editors see them: the fixture keeps the
// shared lists and registers their purge the way the program's library does. Whatever a test
// leaves in the lists is deleted at the end.
struct ClothItemsFixture : ::testing::Test
{
    // The lists are static and outlive the fixture, so they must be emptied here or the next test
    // would start with these pieces. The count is set to zero first, which lets a test end with
    // references still held.
    ~ClothItemsFixture() override
    {
        for (std::vector<Element*>* list : {&Patterns(), &SeamLinePairs()}) {
            for (Element* element : *list) {
                element->referCount = 0;
                delete element;
            }
            list->clear();
        }
    }

    // Static because Purge, which is registered as a plain function, has to reach the list without
    // a fixture object.
    static std::vector<Element*>& Patterns()
    {
        static std::vector<Element*> list;
        return list;
    }
    static std::vector<Element*>& SeamLinePairs()
    {
        static std::vector<Element*> list;
        return list;
    }
    // The flag picks the list: true purges the seam-line pairs, false the patterns.
    static void Purge(bool seamLinePairList)
    {
        DeleteUnreferencedElements(seamLinePairList ? SeamLinePairs() : Patterns());
    }

    // A new piece is entered in the library list but gets no reference here; it stays at zero
    // until a set takes one.
    Pattern* NewPattern()
    {
        auto* pattern = new Pattern;
        Patterns().push_back(pattern);
        return pattern;
    }
    SeamLinePair* NewPair()
    {
        auto* pair = new SeamLinePair;
        SeamLinePairs().push_back(pair);
        return pair;
    }
    // A set holding the given pieces and pairs with one reference each, as AppendAll leaves it.
    void Fill(ClothItems& items, int patternCount, int pairCount)
    {
        // The temporary set lists the pieces without counting them, so AppendAll raises each from
        // 0 to 1. That one reference belongs to the filled set, and the temporary set has none to
        // give back.
        ClothItems source;
        for (int i = 0; i < patternCount; ++i)
            source.patterns.push_back(NewPattern());
        for (int i = 0; i < pairCount; ++i)
            source.seamLinePairs.push_back(NewPair());
        items.AppendAll(source);
    }

    // The id goes with the pointer because the address of a deleted element may be used again by a
    // new one. Callers must read the id while the element is alive.
    static bool Alive(const Element* element, quint32 id) { return ElementIdMap::IsLive(element, id); }

    ScopedService<LibraryPurgeFunction> purgeSlot{&Purge};
};

} // namespace cloth_items_test

using cloth_items_test::ClothItemsFixture;
using cloth_items_test::TestButton;
using cloth_items_test::TestButtonHole;

TEST_F(ClothItemsFixture, AssignTakesReferencesAndClearGivesThemBack)
{
    ClothItems editor;
    Fill(editor, 2, 1);
    // A local object can stand in the list because clearing a set drops the trim pointers without
    // deleting the trims.
    Piping piping;
    editor.pipings.push_back(&piping);
    editor.subLayers.emplace_back();
    editor.patterns.vertexIndexMap.Set({0, 3}, 7);
    editor.seamLinePairs.pickCode = 4;

    ClothItems controller;
    controller.Assign(editor);
    // One reference from Fill plus one from Assign makes 2; the clear below brings it back to 1.
    EXPECT_EQ(editor.patterns[0]->referCount, 2u);
    EXPECT_EQ(editor.patterns[1]->referCount, 2u);
    EXPECT_EQ(editor.seamLinePairs[0]->referCount, 2u);
    EXPECT_EQ(std::vector<Pattern*>(controller.patterns.begin(), controller.patterns.end()),
              std::vector<Pattern*>(editor.patterns.begin(), editor.patterns.end()));
    EXPECT_EQ(controller.patterns.vertexIndexMap, editor.patterns.vertexIndexMap);
    EXPECT_EQ(controller.seamLinePairs.pickCode, 4);
    EXPECT_EQ(controller.pipings, editor.pipings);
    EXPECT_EQ(controller.subLayers.size(), 1u);

    controller.Clear(true);
    EXPECT_EQ(editor.patterns[0]->referCount, 1u);
    EXPECT_EQ(editor.patterns[1]->referCount, 1u);
    EXPECT_EQ(editor.seamLinePairs[0]->referCount, 1u);
    EXPECT_TRUE(controller.patterns.empty() && controller.seamLinePairs.empty() && controller.pipings.empty() &&
                controller.subLayers.empty());
    // Both patterns are still in the library, as the editor set holds them.
    EXPECT_EQ(Patterns().size(), 2u);

    // Assigning a set to itself keeps every list and takes one more reference per piece.
    editor.Assign(editor);
    EXPECT_EQ(editor.patterns.size(), 2u);
    EXPECT_EQ(editor.patterns[0]->referCount, 2u);
    EXPECT_EQ(editor.seamLinePairs[0]->referCount, 2u);
    EXPECT_EQ(editor.pipings.size(), 1u);
    EXPECT_EQ(editor.subLayers.size(), 1u);
    EXPECT_EQ(editor.patterns.vertexIndexMap.size(), 1u);
    // This gives back one of the two references per piece; the fixture deletes the pieces with the
    // other one still counted.
    editor.Clear(true);
}

TEST_F(ClothItemsFixture, AppendNewItemsTakesOnlyWhatWasAddedAfterTheSnapshot)
{
    ClothItems source;
    Fill(source, 3, 1);
    Piping piping;
    source.pipings.push_back(&piping);
    // The copy constructor takes no references, so the counts stay at 1 and the snapshot needs no
    // clear that releases them.
    const ClothItems snapshot(source);
    EXPECT_EQ(snapshot.patterns[0]->referCount, 1u);

    ClothItems more;
    Fill(more, 2, 0);
    Basting basting;
    more.bastings.push_back(&basting);
    source.AppendAll(more);
    // The two new patterns went from 1 to 2 in AppendAll; this leaves them with the single
    // reference held by source.
    more.Clear(true);

    ClothItems added;
    // New items are those past the snapshot's length, list by list: patterns grew from 3 to 5, so
    // indices 3 and 4 are taken, and bastings grew from 0 to 1. Pairs and pipings kept their
    // length and give nothing.
    added.AppendNewItems(snapshot, source);
    EXPECT_EQ(std::vector<Pattern*>(added.patterns.begin(), added.patterns.end()),
              (std::vector<Pattern*>{source.patterns[3], source.patterns[4]}));
    EXPECT_TRUE(added.seamLinePairs.empty());
    EXPECT_TRUE(added.pipings.empty());
    EXPECT_EQ(added.bastings, std::vector<Basting*>{&basting});
    // Still 1, so the added set holds no reference and must not release any.
    EXPECT_EQ(source.patterns[3]->referCount, 1u);

    // A snapshot longer than the source adds nothing.
    ClothItems none;
    none.AppendNewItems(source, snapshot);
    EXPECT_TRUE(none.patterns.empty() && none.bastings.empty());
    source.Clear(true);
}

TEST_F(ClothItemsFixture, SwapExchangesEverythingAndSwappingBackRestores)
{
    ClothItems a, b;
    Fill(a, 2, 1);
    Fill(b, 1, 0);
    Basting basting;
    a.bastings.push_back(&basting);
    b.subLayers.emplace_back();
    b.subLayers.back().m_Direction = false;
    a.patterns.triangleIndexMap.Set({1, 1}, 9);
    a.patterns.sizeNames = QStringList{"S", "M"};
    a.seamLinePairs.pickCode = 2;
    // The addresses are saved before the swap, since the sets themselves can't show afterwards
    // what they held.
    const std::vector<Pattern*> aPatterns(a.patterns.begin(), a.patterns.end());
    const std::vector<Pattern*> bPatterns(b.patterns.begin(), b.patterns.end());

    SwapClothItems(a, b);
    EXPECT_EQ(std::vector<Pattern*>(b.patterns.begin(), b.patterns.end()), aPatterns);
    EXPECT_EQ(std::vector<Pattern*>(a.patterns.begin(), a.patterns.end()), bPatterns);
    EXPECT_EQ(b.patterns.triangleIndexMap.size(), 1u);
    EXPECT_EQ(b.patterns.sizeNames.size(), 2);
    EXPECT_EQ(b.seamLinePairs.size(), 1u);
    EXPECT_EQ(b.seamLinePairs.pickCode, 2);
    EXPECT_EQ(b.bastings.size(), 1u);
    ASSERT_EQ(a.subLayers.size(), 1u);
    EXPECT_FALSE(a.subLayers[0].m_Direction);

    SwapClothItems(a, b);
    EXPECT_EQ(std::vector<Pattern*>(a.patterns.begin(), a.patterns.end()), aPatterns);
    EXPECT_EQ(a.seamLinePairs.pickCode, 2);
    EXPECT_EQ(b.subLayers.size(), 1u);
    // Swapping moves the references along with the pieces, so two swaps leave each count at 1.
    for (Pattern* pattern : aPatterns)
        EXPECT_EQ(pattern->referCount, 1u);
    a.Clear(true);
    b.Clear(true);
}

// Fastenings match when both button and buttonhole are the same objects; the arbiters themselves
// may differ, as a1 and b1 do.
TEST_F(ClothItemsFixture, FindUnmatchedButtonArbiterLooksBothWays)
{
    TestButton button1, button2, button3;
    TestButtonHole hole1, hole2, hole3;
    ButtonArbiter a1(&button1, &hole1), a2(&button2, &hole2);
    ButtonArbiter b1(&button1, &hole1), b2(&button2, &hole2), b3(&button3, &hole3);
    ButtonArbiter crossed(&button2, &hole1);

    ClothItems mine, other;
    mine.buttonArbiters = {&a1, &a2};
    // The other order and the null entry must not count as a difference.
    other.buttonArbiters = {&b2, nullptr, &b1};
    EXPECT_EQ(mine.FindUnmatchedButtonArbiter(other), nullptr);

    // The extra fastening is in one set only, yet both calls must report it, so the search has to
    // cover the argument's list as well as the set's own.
    other.buttonArbiters.push_back(&b3);
    EXPECT_EQ(mine.FindUnmatchedButtonArbiter(other), &button3);
    EXPECT_EQ(other.FindUnmatchedButtonArbiter(mine), &button3);

    // The same button in another buttonhole is a different fastening.
    mine.buttonArbiters = {&crossed};
    // The crossed fastening has button2 with hole1, while the other set has button2 with hole2 and
    // button1 with hole1, so neither is a match.
    EXPECT_EQ(mine.FindUnmatchedButtonArbiter(other), &button2);
}

TEST_F(ClothItemsFixture, DeleteItemsDeletesTrimsAndLetsTheLibraryPurgeUnheldPieces)
{
    ClothItems items;
    Fill(items, 2, 1);
    Pattern* sole = items.patterns[0];
    Pattern* shared = items.patterns[1];
    SeamLinePair* pair = items.seamLinePairs[0];
    // The count becomes 2, so DeleteItems leaves 1 and the purge must spare this piece, while the
    // sole piece drops to 0 and goes.
    ++shared->referCount; // another holder
    const quint32 soleId = sole->id, sharedId = shared->id, pairId = pair->id;

    auto* piping = new Piping;
    auto* basting = new Basting;
    auto* arbiter = new ButtonArbiter;
    // The arbiter owns its tacks through unique_ptr, so deleting the arbiter must end the tack
    // too.
    arbiter->tacks.push_back(std::make_unique<Basting>());
    const Basting* tack = arbiter->tacks[0].get();
    const quint32 pipingId = piping->id, bastingId = basting->id, tackId = tack->id;
    // The null entries, placed both after and before a real trim, must be skipped without ending
    // the loop.
    items.pipings = {piping, nullptr};
    items.bastings = {nullptr, basting};
    items.buttonArbiters = {arbiter, nullptr};
    items.subLayers.emplace_back();

    items.DeleteItems();

    EXPECT_FALSE(Alive(piping, pipingId));
    EXPECT_FALSE(Alive(basting, bastingId));
    EXPECT_FALSE(Alive(tack, tackId));
    EXPECT_FALSE(Alive(sole, soleId));
    EXPECT_FALSE(Alive(pair, pairId));
    ASSERT_TRUE(Alive(shared, sharedId));
    EXPECT_EQ(shared->referCount, 1u);
    EXPECT_EQ(Patterns(), std::vector<Element*>{shared});
    EXPECT_TRUE(SeamLinePairs().empty());
    EXPECT_TRUE(items.patterns.empty() && items.seamLinePairs.empty() && items.pipings.empty() &&
                items.bastings.empty() && items.buttonArbiters.empty());
    // Sublayers are the one list that DeleteItems leaves as it was.
    EXPECT_EQ(items.subLayers.size(), 1u);
}

TEST_F(ClothItemsFixture, DeleteItemsSkipsPiecesAnEarlierPurgeAlreadyDeleted)
{
    RecordingMessageBoxService boxes;
    ClothItems items;
    Fill(items, 1, 0);
    // A piece appended without a reference: nobody holds it, so the purge after the first piece
    // deletes it before the loop reaches it.
    Pattern* unheld = NewPattern();
    items.patterns.push_back(unheld);
    const quint32 unheldId = unheld->id;

    // Releasing the first piece takes it from 1 to 0 and the purge then removes both patterns. The
    // second entry now points to a deleted piece and must be passed over without a release.
    items.DeleteItems();

    EXPECT_FALSE(Alive(unheld, unheldId));
    EXPECT_TRUE(Patterns().empty());
    // A release at count zero would have shown a fatal message, as the next test expects, so no
    // box means the entry was skipped.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ClothItemsFixture, ReleasingAPieceWithoutAReferenceIsFatal)
{
    RecordingMessageBoxService boxes;
    // Tells the recorder that a fatal error is part of this test.
    boxes.ExpectFatalErrors();
    ClothItems items;
    items.patterns.push_back(NewPattern());
    items.patterns[0]->name = "Front";

    items.Clear(true);

    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown[0].request.text.contains("MinusRefer() called."));
    EXPECT_TRUE(boxes.shown[0].request.text.contains("Element Name: Front"));
    EXPECT_EQ(boxes.programEndRequests, 1);
    // The refused release leaves the count at 0 instead of taking it below. The recorder only
    // notes the request to end the program, so Clear runs on and still empties the list.
    EXPECT_EQ(Patterns()[0]->referCount, 0u);
    EXPECT_TRUE(items.patterns.empty());
}
