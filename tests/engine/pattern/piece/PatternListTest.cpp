/*
 * Exercises PatternList as a container and as the place where work on many pieces is coordinated:
 * ownership, index maps, lookup, deletion, overlap, arrangement, drawing, graded sizes and
 * textures. Most tests keep the pieces on the stack or in unique_ptr and put plain pointers into a
 * list that does not own them. Pieces, parent nodes, twins and graphics point at one another, so
 * several tests undo those links by hand before the objects go out of scope. DrawnPiece replaces
 * real drawing by a log, which turns the drawing order into a list that can be compared.
 */
#include "engine/pattern/piece/PatternList.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/pattern/line/DummyShape2D.h"

#include "PieceTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Velira;

namespace PatternListTestDetail {

// A piece that records its drawing calls in a shared log.
class DrawnPiece : public Pattern
{
public:
    // The log is held by reference and shared by several pieces, so it must outlive them. The two
    // flags answer the virtual queries by which the list sorts its pieces when drawing.
    DrawnPiece(std::string pieceName, std::vector<std::string>& drawLog, bool piping = false, bool button = false)
        : Pattern(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}}), label(std::move(pieceName)), log(drawLog),
          isPiping(piping), isButton(button)
    {}
    bool IsSpecialPattern() const override { return isPiping; }
    bool IsButtonHead() const override { return isButton; }
    void Draw2D(int, bool, int, bool, Camera*) override { log.push_back(label); }
    // The prefix keeps the link pass apart from the piece pass in the shared log.
    void DrawSymmetryLink(const vec4&, const vec4&) override { log.push_back("link " + label); }

    std::string label;
    std::vector<std::string>& log;
    bool isPiping, isButton;
};

// A square piece of the given size centred at centre (global coordinates).
std::unique_ptr<Pattern> Square(const vec2& centre, float size)
{
    // The corners run counterclockwise from the lower left: centre (30, 0) and size 10 give (25,
    // -5), (35, -5), (35, 5) and (25, 5).
    const float h = size / 2.f;
    return std::make_unique<Pattern>(
        std::vector<vec2>{centre + vec2(-h, -h), centre + vec2(h, -h), centre + vec2(h, h), centre + vec2(-h, h)});
}

} // namespace PatternListTestDetail

using namespace PatternListTestDetail;

TEST(PatternList, ListsNeverDeleteUnlessTheyOwn)
{
    // This piece is on the heap because the owning list deletes it in Clear. The other one is on
    // the stack, where a delete by a list would be an error.
    auto* owned = new Pattern;
    Pattern kept;
    {
        PatternList list;
        list.push_back(&kept);
        list.Clear(true); // not owning: the argument does not matter
        EXPECT_TRUE(list.empty());
        list.push_back(&kept);
        list.owning = true; // the destructor forgets even an owning list's pieces
        PatternList copy(list);
        copy.owning = false;
    }
    PatternList owning(true);
    owning.push_back(owned);
    owning.vertexIndexMap.Set({0, 1}, 5);
    owning.sizeNames = {"S", "M"};
    owning.currentSizeIndex = 1;
    // Clearing removes the pieces and the size names, but the vertex index map and the current
    // size index survive. Code that reuses a cleared list still meets those old values.
    owning.Clear(false);
    EXPECT_TRUE(owning.empty()); // and the piece deleted, which the sanitizer build checks
    EXPECT_TRUE(owning.sizeNames.isEmpty());
    EXPECT_EQ(owning.LookupIndex({0, 1}), 5);
    EXPECT_EQ(owning.currentSizeIndex, 1);
}

TEST(PatternList, IndexMapsAnswerMinusOneAndKeepTheFirstEntry)
{
    Pattern piece;
    piece.triangleCount = 2;
    piece.triangles = {0, 1, 2, 1, 3, 2};
    // Vertices 1 and 3 are welded to each other. Triangle 1 has the corners 1, 3 and 2, so two of
    // them fall together and it has no area left; triangle 0, with 0, 1 and 2, keeps three
    // distinct corners.
    piece.WeldGroups = {{}, {1, 3}, {}, {1}};
    PatternList list;
    list.push_back(&piece);
    EXPECT_EQ(list.LookupIndex({0, 9}), -1);
    EXPECT_EQ(list.LookupTriangleIndex({0, 0}), -1);
    EXPECT_TRUE(list.AddTriangleIndex({0, 0}, 40));
    // A second entry under the same key is refused and the stored 40 stays, so the order of adding
    // decides.
    EXPECT_FALSE(list.AddTriangleIndex({0, 0}, 41));
    EXPECT_EQ(list.LookupTriangleIndex({0, 0}), 40);
    EXPECT_FALSE(list.AddTriangleIndex({0, 1}, 42)); // collapsed by welding
    EXPECT_EQ(list.LookupTriangleIndex({0, 1}), -1);

    PatternList copy;
    copy.sizeNames = {"kept"};
    // CopyFrom takes over the pieces and the index map but leaves the size names of the target
    // alone.
    copy.CopyFrom(list);
    EXPECT_EQ(copy.LookupTriangleIndex({0, 0}), 40);
    EXPECT_EQ(copy.front(), &piece);
    EXPECT_EQ(copy.sizeNames, QStringList{"kept"});
}

// The array of entries in key order follows every change of the map, asked for before or after.
TEST(PatternList, IndexMapArrayFollowsEveryChange)
{
    using Entries = std::vector<PieceIndexMap::Entry>;
    PieceIndexMap map;
    // Asking while the map is empty matters: an array built at this point and never renewed would
    // make the later checks fail.
    EXPECT_TRUE(map.InKeyOrder().empty());
    map.emplace({1, 0}, 7);
    map.emplace({0, 2}, 5);
    map.Set({0, 1}, 4);
    // Entries come out by the first number of the key and then the second, whatever the order of
    // insertion: {1, 0} went in first and stands last.
    EXPECT_EQ(map.InKeyOrder(), (Entries{{{0, 1}, 4}, {{0, 2}, 5}, {{1, 0}, 7}}));
    EXPECT_FALSE(map.emplace({0, 2}, 9).second);
    map.Set({1, 0}, 8); // a new value under a key it has: the same size
    EXPECT_EQ(map.InKeyOrder(), (Entries{{{0, 1}, 4}, {{0, 2}, 5}, {{1, 0}, 8}}));
    // The copy is taken before the erase, so it must still list three entries while the map itself
    // lists two.
    const PieceIndexMap copy = map;
    map.erase({0, 1});
    EXPECT_EQ(map.InKeyOrder(), (Entries{{{0, 2}, 5}, {{1, 0}, 8}}));
    EXPECT_EQ(copy.InKeyOrder().size(), 3u);
    map.clear();
    EXPECT_TRUE(map.InKeyOrder().empty());
    // Assignment replaces the whole content, and the array has to follow that as well.
    map = {{{2, 3}, 1}};
    EXPECT_EQ(map.InKeyOrder(), (Entries{{{2, 3}, 1}}));
}

TEST(PatternList, AddingAndFindingPieces)
{
    PieceTest::TestLibrary library;
    Transformer editorNode;
    Pattern a({{0, 0}, {10, 0}, {0, 10}}), b({{0, 0}, {10, 0}, {0, 10}});
    {
        PatternList list;
        // Adding registers the piece with the library, counts a reference and, when a node is
        // given, makes the piece its child. Plain push_back, used in other tests, is only the
        // container operation.
        list.AddPattern(&a, &editorNode);
        list.AddPattern(&b, nullptr);
        EXPECT_EQ(library.shapes, (std::vector<FabricShape2D*>{&a, &b}));
        EXPECT_EQ(a.referCount, 1u);
        EXPECT_EQ(a.parent, &editorNode);
        list.UpdatePatternIndices();
        EXPECT_EQ(b.patternIndex, 1);

        // The text differs from the one searched for below, but the numbers 7 and 3 agree, and
        // that is enough for a match. The flag does count: with flag1 set the same numbers find
        // nothing.
        b.gid = ElementGID("other text", 7, 3);
        EXPECT_EQ(list.FindByGID(ElementGID("file.dxf", 7, 3)), &b);
        ElementGID flagged("file.dxf", 7, 3);
        flagged.flag1 = true;
        EXPECT_EQ(list.FindByGID(flagged), nullptr);

        EXPECT_FALSE(list.HasLineGIDs());
        // One line with a number of its own, in any piece, is enough for the list to answer true.
        a.m_LineList[1]->m_LineGID.shapeGID = 4;
        EXPECT_TRUE(list.HasLineGIDs());

        FabricShape2D graphic;
        EXPECT_FALSE(list.ContainsPrintTexture(&graphic));
        b.PrintTextures.push_back(&graphic);
        EXPECT_TRUE(list.ContainsPrintTexture(&graphic));
        EXPECT_FALSE(list.ContainsPrintTexture(nullptr));
        // The graphic ends with this block while b lives on, so b must drop its pointer first.
        b.PrintTextures.clear();
        // An empty list gives the zero vector instead of dividing by a count of zero.
        EXPECT_EQ(PatternList().GetCentroid(), vec3());
    }
    // The count raised by AddPattern is set back by hand, and the piece leaves the node while both
    // still exist: a is declared after editorNode and so is destroyed before it.
    a.referCount = b.referCount = 0;
    editorNode.RemoveChild(&a);
}

TEST(PatternList, DeletingSelectedPiecesTakesTheirTwins)
{
    struct Case
    {
        const char* name;
        bool selectedLocked, twinLocked;
        // In the second case piece 0 is locked and stays, while its unlocked twin, piece 1, goes;
        // that leaves positions 0 and 2.
        std::vector<int> remaining; // positions in the original list
    };
    const Case cases[] = {
        {"selected piece and its unselected twin", false, false, {2}},
        {"a locked selected piece gives only its twin", true, false, {0, 2}},
        {"both locked", true, true, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Pattern>> pieces;
        for (int i = 0; i < 3; ++i)
            pieces.push_back(Square(vec2(30.f * i, 0), 10.f));
        Transformer editorNode;
        PatternList list;
        for (auto& piece : pieces) {
            list.push_back(piece.get());
            editorNode.AddChild(piece.get());
        }
        // Only piece 0 gets selected below, so piece 1 can be deleted only by way of this link.
        pieces[0]->SetTwin(pieces[1].get());
        pieces[0]->m_IsLocked = c.selectedLocked;
        pieces[1]->m_IsLocked = c.twinLocked;
        pieces[0]->Select();
        // One point of the last piece is selected: deleting it still leaves a square of three.
        pieces[2]->m_PointList[0]->Select();

        list.DeleteSelected();
        std::vector<Pattern*> expected;
        for (int i : c.remaining)
            expected.push_back(pieces[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(std::vector<Pattern*>(list.begin(), list.end()), expected);
        // The node must lose the same pieces as the list. The objects themselves survive, as the
        // vector owns them and the list does not.
        EXPECT_EQ(editorNode.children.size(), expected.size());
        // The pair is unlinked while both pieces still exist, before the vector destroys them one
        // by one.
        pieces[0]->DetachTwin();
    }
}

TEST(PatternList, MostlyOverlappingNeedsSevenTenthsOfThePieceCountInPairs)
{
    // Squares of 20 mm every 15 mm along x overlap their neighbours only; the rest lie far apart.
    for (const int chained : {7, 8}) {
        SCOPED_TRACE(chained);
        std::vector<std::unique_ptr<Pattern>> pieces;
        PatternList list;
        for (int i = 0; i < 10; ++i) {
            // Neighbours 15 apart with a size of 20 overlap by 5, while the next but one, 30
            // apart, leaves a gap of 10. A chain of 7 therefore has 6 pairs and a chain of 8 has
            // 7.
            const vec2 centre = i < chained ? vec2(15.f * i, 0) : vec2(1000.f * i, 500);
            pieces.push_back(Square(centre, 20.f));
            list.push_back(pieces.back().get());
        }
        // 6 crossing pairs fall short of 7, 7 reach it.
        EXPECT_EQ(list.AreMostlyOverlapping(), chained - 1 >= 7);
    }
    // With no pieces, 0 pairs would reach a threshold of 0, yet the answer is false.
    EXPECT_FALSE(PatternList().AreMostlyOverlapping());
}

TEST(PatternList, PiecesInsideOrOnTopOfOneAnotherCountAsOverlapping)
{
    // Three pieces whose outlines never cross: each box overlaps the others' (a piece inside a
    // larger one, a copy on top of it), or lies far from them.
    struct Case
    {
        const char* what;
        vec2 second, third;
        float secondSize, thirdSize;
        bool crowded;
    };
    // Three pieces form three pairs. In the first two cases all three overlap, which is more than
    // 0.7 times 3, or 2.1; in the last case none does.
    for (const Case& c : {Case{"nested", vec2(0, 0), vec2(0, 0), 40.f, 20.f, true},
                          Case{"on top of each other", vec2(0, 0), vec2(0, 0), 80.f, 80.f, true},
                          Case{"apart", vec2(500, 0), vec2(1000, 0), 80.f, 80.f, false}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<Pattern>> pieces;
        pieces.push_back(Square(vec2(0, 0), 80.f));
        pieces.push_back(Square(c.second, c.secondSize));
        pieces.push_back(Square(c.third, c.thirdSize));
        PatternList list;
        for (auto& piece : pieces) {
            piece->UpdateBounds();
            list.push_back(piece.get());
        }
        EXPECT_EQ(list.AreMostlyOverlapping(), c.crowded);
    }
}

TEST(PatternList, ArrangingInRowsFromAStartPosition)
{
    std::vector<std::unique_ptr<Pattern>> pieces;
    PatternList list;
    for (int i = 0; i < 8; ++i) {
        // All pieces start at the same centre with sizes from 10 to 24, so each expected position
        // follows from the sizes alone.
        pieces.push_back(Square(vec2(7.f, 3.f), 10.f + 2.f * static_cast<float>(i)));
        list.push_back(pieces.back().get());
    }
    list.ArrangeInRows(3, 5);
    const auto box = [&](int i) { return pieces[static_cast<std::size_t>(i)]->m_BoundingRectangle; };
    const auto near = [](const vec2& a, const vec2& b) { return Length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(box(0).GetCentre(), vec2(7, 3))); // before the start: untouched
    EXPECT_TRUE(near(box(3).GetCentre(), vec2(0, 0)));
    // Piece 4 touches piece 3 on the left. Piece 5 starts a row centred on x = 0, its centre a full
    // height below piece 4's lower edge; 6 and 7 follow it to the left on the same centre line.
    EXPECT_NEAR(box(4).m_Max.x, box(3).m_Min.x, 1e-4f);
    EXPECT_NEAR(box(4).GetCentre().y, 0.f, 1e-4f);
    EXPECT_NEAR(box(5).GetCentre().x, 0.f, 1e-4f);
    // Traced with the sizes: piece 4 is 18 high around y = 0, so its lower edge is at -9. Piece 5
    // is 20 high, which puts its centre at -9 - 20 = -29. It spans x from -10 to 10, so piece 6
    // ends at -10 and piece 7, after a width of 22, at -32.
    EXPECT_NEAR(box(5).GetCentre().y, box(4).m_Min.y - (box(5).m_Max.y - box(5).m_Min.y), 1e-4f);
    EXPECT_NEAR(box(6).m_Max.x, box(5).m_Min.x, 1e-4f);
    EXPECT_NEAR(box(7).m_Max.x, box(6).m_Min.x, 1e-4f);
    EXPECT_NEAR(box(7).GetCentre().y, box(5).GetCentre().y, 1e-4f);
    for (const auto& piece : pieces)
        EXPECT_FALSE(piece->IsSelected());
}

TEST(PatternList, DrawingOrderOfTheWindow)
{
    PieceTest::TestHost host;
    std::vector<std::string> log;
    // The button head goes into the list first and the piping between the plain pieces, so that
    // list order and drawing order differ.
    DrawnPiece button("button", log, false, true), a("a", log), piping("piping", log, true), b("b", log);
    PatternList list;
    for (Pattern* piece : std::initializer_list<Pattern*>{&button, &a, &piping, &b})
        list.push_back(piece);

    list.Draw2D(0xD5, false, 0, false, nullptr);
    // All links come first, in list order. Then the plain pieces follow, and the button head is
    // last so that it lies on top. The piping gets a link but no drawing of its own here.
    EXPECT_EQ(log, (std::vector<std::string>{"link button", "link a", "link piping", "link b", "a", "b", "button"}));
    log.clear();
    host.mode = 3; // placement on fabric: no symmetry links
    list.Draw2D(0xD5, false, 0, false, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "button"}));
}

TEST(PatternList, SwitchingTheGradedSizeReachesEveryShape)
{
    Pattern piece({{0, 0}, {10, 0}, {0, 10}});
    // Entry 0 repeats the present position and entry 1 moves it by 1 along x, so switching to size
    // 1 and back can be told apart.
    for (Point* point : piece.m_PointList)
        point->sizePositions = {point->position, point->position + vec2(1, 0)};
    Shape2D* line = PieceTest::AddInternalShape(piece, {{2, 2}, {4, 2}}, false, false);
    // Only the second point of the internal line is given graded positions here. It shows that the
    // size change goes beyond the outline to the inner shapes.
    line->m_PointList[1]->sizePositions = {line->m_PointList[1]->position, vec2(9, 9)};
    PatternList list;
    list.push_back(&piece);
    list.ApplySize(1);
    EXPECT_EQ(piece.m_PointList[0]->position, piece.m_PointList[0]->sizePositions[1]);
    EXPECT_EQ(line->m_PointList[1]->position, vec2(9, 9));
    list.ApplySize(0);
    EXPECT_EQ(line->m_PointList[1]->position, line->m_PointList[1]->sizePositions[0]);
}

TEST(PatternList, PaintingDrawsTheOutlineOfEveryVisiblePiece)
{
    // Three squares side by side; the middle one is hidden.
    auto left = Square({10, 10}, 12);
    auto hidden = Square({30, 10}, 12);
    auto right = Square({50, 10}, 12);
    left->m_Color = vec3(1.f, 0.f, 0.f);
    hidden->m_Color = vec3(0.f, 1.f, 0.f);
    right->m_Color = vec3(0.f, 0.f, 0.5f);
    hidden->visible = false;
    PatternList list;
    for (Pattern* piece : {left.get(), hidden.get(), right.get()})
        list.push_back(piece);

    // Each drawing gets a fresh white image of the same size, so that whole images can be
    // compared. The painter has to end before the image is handed out.
    const auto paint = [](const auto& draw) {
        QImage image(64, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        painter.end();
        return image;
    };
    for (const int drawMode : {0, 3}) {
        SCOPED_TRACE(drawMode);
        const QImage image = paint([&](QPainter& painter) { list.Paint(painter, false, false, 0, drawMode); });
        // The lower edges run along y = 4; the inside of a piece stays unfilled.
        EXPECT_EQ(image.pixelColor(10, 4), drawMode == 0 ? QColor(255, 0, 0) : QColor(255, 0, 76));
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(30, 4), QColor(Qt::white));
        // A blue of 0.5 becomes 127. In mode 3 the blue part is higher by 0.3: 0.8 gives 204 here,
        // and 0.3 gives the 76 of the red piece.
        EXPECT_EQ(image.pixelColor(50, 4), drawMode == 0 ? QColor(0, 0, 127) : QColor(0, 0, 204));
        // The list draws exactly what each visible piece draws on its own.
        const QImage pieces = paint([&](QPainter& painter) {
            // Naming Shape2D calls that class's version directly, and the hidden piece is left out
            // by hand.
            left->Shape2D::DrawWithPainter(painter, drawMode);
            right->Shape2D::DrawWithPainter(painter, drawMode);
        });
        EXPECT_EQ(image, pieces);
    }
}

TEST(PatternList, CollectingTexturesTakesThePiecesAndTheirGraphicsFabrics)
{
    // The images of the maps of the face materials.
    Image pieceBase, pieceNormal, graphicBase, unused;
    Texture pieceBaseMap, pieceNormalMap, graphicMap, unusedMap;
    const std::tuple<Texture*, Image*, int> maps[] = {{&pieceBaseMap, &pieceBase, Texture::kBaseTexture},
                                                      {&pieceNormalMap, &pieceNormal, Texture::kNormalMap},
                                                      {&graphicMap, &graphicBase, Texture::kBaseTexture},
                                                      {&unusedMap, &unused, Texture::kBaseTexture}};
    // The type is set before a map goes to a face, since one face takes both a base texture and a
    // normal map below.
    for (const auto& [texture, image, type] : maps) {
        texture->SetImageElement(image);
        texture->m_Type = type;
    }
    const auto front = [](Fabric& fabric) { return fabric.GetMaterial2D(0)->GetFace(Material2D::kFront); };

    PieceTest::TestLibrary library;
    // A piece made while the library has no fabric wears none.
    auto bare = Square({20, 0}, 10);
    ASSERT_EQ(bare->fabric, nullptr);
    auto* fabric = new Fabric;
    library.AddFabric(fabric);
    // Pieces made from here on wear the current fabric, which is why the bare piece had to be made
    // earlier.
    library.current = fabric;
    auto* other = new Fabric;
    library.AddFabric(other);
    ASSERT_NE(front(*fabric), nullptr);
    front(*fabric)->SetTexture(&pieceBaseMap);
    front(*fabric)->SetTexture(&pieceNormalMap);
    // A fabric that no piece wears adds nothing.
    front(*other)->SetTexture(&unusedMap);

    auto piece = Square({0, 0}, 10);
    ASSERT_EQ(piece->fabric, fabric);
    PieceTest::TestGraphic graphic(false);
    ASSERT_NE(graphic.fabric, nullptr);
    front(*graphic.fabric)->SetTexture(&graphicMap);
    piece->PrintTextures.push_back(&graphic);

    PatternList list;
    list.push_back(bare.get());
    list.push_back(piece.get());
    // A null entry and a piece without fabric must both be passed over without a crash.
    list.push_back(nullptr);
    std::set<Image*> images;
    list.CollectTextures(images);
    // The graphic's image is found through the piece that carries it. The image of the second
    // fabric is missing because the list looks at what pieces wear, not at the whole library.
    EXPECT_EQ(images, (std::set<Image*>{&pieceBase, &pieceNormal, &graphicBase}));
    // The graphic is declared after the piece and so destroyed before it; the piece must not keep
    // a pointer to it.
    piece->PrintTextures.clear();
    // The maps live on this stack: the materials let go of them first.
    for (Fabric* holder : {fabric, other, graphic.fabric})
        front(*holder)->ReleaseTextures();
}
