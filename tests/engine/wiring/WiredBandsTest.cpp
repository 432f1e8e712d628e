// Bands on the engine as the program wires it: a piece's topstitch, hem and seam-allowance lines
// get their band regions from the garment's style list and the seam module, and the bands lie on
// the piece's mesh.
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/line/SeamLine.h"
#include "engine/pattern/shape/Transformer2D.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SeamLinePair.h"
#include "engine/seam/SeamLineStitch.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/ThickRegion.h"

#include "engine/project/WindowlessScene.h"
#include "support/GarmentFileScene.h"

#include "support/RecordingMessageBoxService.h"

#include "WiredBandsSupport.h"

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace Velira;
using namespace WiredBandsTestDetail;

namespace {

// The garment's lines go before their styles, and the styles before the library lets go of the
// materials their stitches share with it (which the garment scene's teardown does).
void DropLinesAndStyles(VeliraTest::GarmentFileScene& garment)
{
    garment.editor.seamLinePairs.clear();
    for (Pattern* piece : garment.editor.patterns) {
        std::set<ThickParametricLine*> lines(piece->m_ThickLineList.begin(), piece->m_ThickLineList.end());
        lines.insert(piece->m_OwnedThickLineList.begin(), piece->m_OwnedThickLineList.end());
        piece->m_ThickLineList.clear();
        piece->m_OwnedThickLineList.owning = false;
        piece->m_OwnedThickLineList.Clear(false);
        piece->m_OwnedThickLineList.owning = true;
        for (ThickParametricLine* line : lines)
            delete line;
    }
    garment.styles.clear();
    garment.styleStore.Clear(true);
}

} // namespace

// A topstitch gets one stitch band per row and the puckering band of its stitch; once the piece is
// meshed every row lies on the piece's triangles at its own distance from the line. A hem holds
// the same style but carries no stitch band.
TEST(WiredBands, TopstitchRowsAreBuiltOnThePieceAndAHemCarriesNone)
{
    StyleScene styles;
    {
        Pattern piece(Square());
        piece.m_OwnedThickLineList.owning = true;
        ThickParametricLine& topstitch = DrawLine(piece, 3);
        ThickParametricLine& hem = DrawLine(piece, 1);
        EXPECT_EQ(topstitch.style, styles.style) << "a new line takes the current style";
        EXPECT_EQ(hem.style, styles.style);
        EXPECT_EQ(styles.style->referCount, 2u) << "one reference per line that holds the style";
        EXPECT_EQ(KindsAndRows(topstitch), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
        EXPECT_TRUE(hem.m_Regions.empty());
        EXPECT_FLOAT_EQ(styles.style->stitchDefinition->m_Puckerings[0]->m_Offset, 5.f)
            << "the puckering band is centred between the two rows";

        // The piece rebuilds its bands on its mesh, as it does after every remeshing.
        MeshAsGrid(piece);
        piece.UpdateThickLines();
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(row);
            auto* band = dynamic_cast<ThickRegion*>(topstitch.m_Regions[static_cast<std::size_t>(row)]);
            ASSERT_NE(band, nullptr) << "the seam module's band region";
            EXPECT_EQ(band->stitch, &styles.Stitch());
            EXPECT_FLOAT_EQ(band->GetOffset(), 3.f + 4.f * float(row));
            ASSERT_FALSE(band->edges.empty()) << "the band's path follows the line";
            ASSERT_FALSE(band->positions.empty()) << "the band is cut out of the piece's mesh";
            EXPECT_EQ(band->trianglePoints.size(), band->positions.size());
            for (const vec2& position : band->positions) {
                // Inside the piece, within the stitch's width around the row, along the drawn stretch.
                EXPECT_NEAR(position.y, band->GetOffset(), 1.f);
                EXPECT_GE(position.x, 20.f - 1.f);
                EXPECT_LE(position.x, 80.f + 1.f);
            }
            for (const BandTrianglePoint& binding : band->trianglePoints)
                EXPECT_LT(static_cast<quint32>(binding.triangle), piece.triangleCount);
        }
    }
    EXPECT_EQ(styles.style->referCount, 0u) << "the lines gave their references back";
}

// The puckering of a stitch learns where the stitch's rows lie whenever a topstitch rebuilds its
// bands: centred on the rows, as wide as their span and 20 mm past either outer row; a stitch
// without rows leaves it as it was. The user's own Width share of the picture stays.
TEST(WiredBands, ATopstitchTellsThePuckeringWhereItsRowsLie)
{
    const struct
    {
        const char* name;
        int rows;
        float offset;
        float distance;
        std::size_t stitchBands;
        float centre;
        float width;
    } cases[] = {
        {"three rows", 3, 5.f, 6.35f, 3, 11.35f, 52.7f},
        {"one row", 1, 5.f, 6.35f, 1, 5.f, 40.f},
        {"no count", 0, 7.f, 6.35f, 1, 7.f, 40.f},
        {"a negative count", -3, 7.f, 6.35f, 1, 7.f, 40.f},
        {"no rows at all", 10000, 5.f, 6.35f, 0, -1.f, -1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StyleScene styles;
        StitchProperty& stitch = styles.Stitch();
        stitch.m_NumberOfLines = c.rows;
        stitch.m_Offset = c.offset;
        stitch.m_Distance = c.distance;
        PuckeringProperty& puckering = *styles.style->stitchDefinition->m_Puckerings[0];
        puckering.m_Offset = -1.f;
        puckering.m_RowBandWidth = -1.f;
        puckering.m_Width = 7;
        Pattern piece(Square());
        piece.m_OwnedThickLineList.owning = true;
        const ThickParametricLine& topstitch = DrawLine(piece, 3);
        std::size_t stitchBands = 0;
        for (const IBandRegion* band : topstitch.m_Regions)
            stitchBands += band->GetRegionKind() == 0 ? 1 : 0;
        EXPECT_EQ(stitchBands, c.stitchBands);
        EXPECT_NEAR(puckering.m_Offset, c.centre, 1e-4f);
        EXPECT_NEAR(puckering.m_RowBandWidth, c.width, 1e-4f);
        EXPECT_EQ(puckering.m_Width, 7) << "the user's share of the picture";
    }
}

// A seam line with a seam allowance gets its strip (kind 2 for the plain allowance, 3 for the
// rippled ones), built at once along the line. The plain strip has a width of its own and is placed
// on the piece's mesh; a rippled one takes its width from its ripple picture, which these tests do
// not have.
TEST(WiredBands, ASeamAllowanceBuildsItsStripAlongTheSeamLine)
{
    StyleScene styles;
    const struct
    {
        const char* name;
        int preset;
        int kind;
        bool hasWidth;
    } cases[] = {{"plain allowance", 1, 2, true}, {"rippled allowance", 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern piece(Square());
        MeshAsGrid(piece);
        SeamAllowanceProperty allowance;
        ASSERT_NE(allowance.m_Puckering, nullptr);
        allowance.m_Puckering->m_Preset = c.preset;
        SeamLine seam;
        seam.Set(&piece, vec3(1.f, 0.f, 0.f), piece.m_LineList[1], piece.m_LineList[1], 0.f, 1.f, true);
        seam.SetSeamAllowance(&allowance);
        ASSERT_EQ(seam.m_Regions.size(), 1u);
        auto* strip = dynamic_cast<ThickRegion*>(seam.m_Regions[0]);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->GetRegionKind(), c.kind);
        EXPECT_EQ(strip->seamAllowance, &allowance);
        if (!c.hasWidth)
            continue;
        EXPECT_FALSE(strip->edges.empty()) << "a seam-allowance strip is built when it is made";
        seam.MapRegionsToMesh(piece.triangleBoxes, piece.searchGrid);
        EXPECT_FALSE(strip->positions.empty());
        for (const vec2& position : strip->positions)
            EXPECT_NEAR(position.x, 100.f, 10.f) << "the strip runs along the right line";
    }
}

// The garment file saves the visible styles that its pieces' topstitches and its seams' stitches
// use, and each line stores the position of its style among them: unused and hidden styles take
// no position.
TEST(WiredBands, ATopstitchNamesItsStyleAmongTheStylesTheGarmentSaves)
{
    VeliraTest::GarmentFileScene garment;
    const ShaderOption shader(false);
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);
    std::vector<TopStitchStyleProperty*> made;
    for (const char* name : {"Hidden", "Plain", "Seam", "Double", "Unused"}) {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QString::fromLatin1(name));
        style->stitchDefinition->presetName = QString::fromLatin1(name);
        garment.styleStore.push_back(style);
        garment.styles.push_back(style);
        made.push_back(style);
    }
    made[0]->visible = false;
    Pattern& front = *garment.editor.patterns[0];
    Pattern& back = *garment.editor.patterns[1];
    front.m_OwnedThickLineList.owning = true;
    DrawLine(front, 3).SetStyle(made[1]);
    DrawLine(front, 3).SetStyle(made[3]);
    DrawLine(front, 3).SetStyle(made[0]);
    // A seam from the front's bottom to the back's bottom, with a stitch sewn along it.
    auto seam = std::make_unique<SeamLinePair>();
    seam->first.Set(&front, vec3(1.f, 0.f, 0.f), front.m_LineList[0], front.m_LineList[0], 0.f, 1.f, true);
    seam->second.Set(&back, vec3(1.f, 0.f, 0.f), back.m_LineList[0], back.m_LineList[0], 0.f, 1.f, true);
    auto* stitch = new SeamLineStitchPair;
    stitch->PlaceOnSeam(seam.get());
    stitch->SetStitchProperty(made[2], false);
    seam->stitches.push_back(stitch);
    seam->ownedStitches.push_back(stitch);
    garment.editor.seamLinePairs.push_back(seam.get());

    garment.styles.UpdateUsed2Flags();
    std::vector<bool> marked;
    for (const TopStitchStyleProperty* style : made)
        marked.push_back(style->IsUsed2());
    EXPECT_EQ(marked, (std::vector<bool>{true, true, true, true, false})) << "the styles the garment's lines use";

    const IThickLineServices* services = Services::Get<IThickLineServices>();
    ASSERT_NE(services, nullptr);
    std::vector<qint32> saved;
    for (const ThickParametricLine* line : front.m_ThickLineList)
        saved.push_back(services->GetSavedStyleIndex(line->style));
    saved.push_back(services->GetSavedStyleIndex(stitch->GetStyle()));
    saved.push_back(services->GetSavedStyleIndex(made[4]));
    EXPECT_EQ(saved, (std::vector<qint32>{0, 2, 0, 1, 0})) << "Plain, Seam and Double are saved, in list order";
    // The reader finds a style by its position among the visible styles of the list.
    EXPECT_EQ(services->GetStyleByListIndex(0), made[1]);
    EXPECT_EQ(services->GetStyleByListIndex(2), made[3]);
    EXPECT_EQ(services->GetStyleByListIndex(4), nullptr);
    // A change of a style reaches the piece's lines that use it.
    std::vector<ThickParametricLine*> users;
    Library::CollectLinesUsingTopStitchStyles({made[1], made[3]}, users);
    EXPECT_EQ(users, (std::vector<ThickParametricLine*>{front.m_ThickLineList[0], front.m_ThickLineList[1]}));

    garment.editor.seamLinePairs.clear();
    seam.reset();
    DropLinesAndStyles(garment);
}

// A topstitch keeps its style through the garment file: the opened line holds the style read with
// the garment (found by its saved position) and has its bands again.
TEST(WiredBands, ATopstitchKeepsItsStyleThroughTheGarmentFile)
{
    VeliraTest::RecordingMessageBoxService boxes;
    VeliraTest::GarmentFileScene garment;
    const ShaderOption shader(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stitched.zpac"));
    {
        SceneGraphTest::WindowlessScene scene;
        garment.MakeGarment(scene);
        std::vector<TopStitchStyleProperty*> made;
        for (const char* name : {"Plain", "Unused", "Double"}) {
            auto* style = new TopStitchStyleProperty;
            style->Initialize(QString::fromLatin1(name));
            style->stitchDefinition->presetName = QString::fromLatin1(name);
            garment.styleStore.push_back(style);
            garment.styles.push_back(style);
            made.push_back(style);
        }
        StitchProperty& stitch = *made[2]->stitchDefinition->m_Stitches[0];
        stitch.m_InUse = true;
        stitch.m_NumberOfLines = 2;
        Pattern& front = *garment.editor.patterns[0];
        front.m_OwnedThickLineList.owning = true;
        DrawLine(front, 3).SetStyle(made[0]);
        DrawLine(front, 3).SetStyle(made[2]);
        ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
    }
    DropLinesAndStyles(garment);
    garment.ClearGarment();

    SceneGraphTest::WindowlessScene scene;
    std::vector<ClothFileInfo> history;
    QString garmentId;
    const bool opened = scene.LoadGarment(path, &garment.editor, false, &history, garmentId, false, false, false, true);
    for (const auto& shown : boxes.shown)
        ADD_FAILURE() << shown.request.text.toStdString();
    ASSERT_TRUE(opened);
    ASSERT_EQ(garment.editor.patterns.size(), 2u);
    const Pattern& front = *garment.editor.patterns[0];
    ASSERT_EQ(front.m_ThickLineList.size(), 2u);
    std::vector<QString> names;
    for (const ThickParametricLine* line : front.m_ThickLineList)
        names.push_back(line->style != nullptr ? line->style->name : QStringLiteral("none"));
    EXPECT_EQ(names, (std::vector<QString>{"Plain", "Double"}));
    EXPECT_EQ(KindsAndRows(*front.m_ThickLineList[1]), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}))
        << "the opened line has its bands again (without shaders, no puckering band)";
    DropLinesAndStyles(garment);
}

// The cloth keeps its own lists of the garment's pieces and seams until the garment is
// synchronised again: a style that only a line of the cloth's lists still uses is saved with the
// garment, and opening the garment brings it back into the style list.
TEST(WiredBands, AStyleOnlyTheClothStillUsesIsSavedWithTheGarment)
{
    enum class Left
    {
        Seam,
        Piece
    };
    struct Case
    {
        const char* what;
        Left left;
    };
    const Case cases[] = {
        {"a stitch along a seam the 2D editor no longer lists", Left::Seam},
        {"a topstitch of a piece the 2D editor no longer lists", Left::Piece},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VeliraTest::RecordingMessageBoxService boxes;
        VeliraTest::GarmentFileScene garment;
        const ShaderOption shader(false);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("cloth.zpac"));
        Pattern* pocket = nullptr;
        SeamLinePair* seam = nullptr;
        {
            SceneGraphTest::WindowlessScene scene;
            garment.MakeGarment(scene);
            std::vector<TopStitchStyleProperty*> made;
            for (const char* name : {"Plain", "OnCloth", "Unused"}) {
                auto* style = new TopStitchStyleProperty;
                style->Initialize(QString::fromLatin1(name));
                garment.styleStore.push_back(style);
                garment.styles.push_back(style);
                made.push_back(style);
            }
            Pattern& front = *garment.editor.patterns[0];
            Pattern& back = *garment.editor.patterns[1];
            front.m_OwnedThickLineList.owning = true;
            DrawLine(front, 3).SetStyle(made[0]);
            if (c.left == Left::Seam) {
                seam = garment.AddSeamLinePair(&front, 0, &back, 0);
                auto* stitch = new SeamLineStitchPair;
                stitch->PlaceOnSeam(seam);
                stitch->SetStitchProperty(made[1], false);
                seam->stitches.push_back(stitch);
                seam->ownedStitches.push_back(stitch);
            } else {
                pocket = garment.AddPiece("Pocket", garment.editor.patterns[0]->fabric);
                pocket->m_OwnedThickLineList.owning = true;
                DrawLine(*pocket, 3).SetStyle(made[1]);
            }
            ASSERT_NE(scene.BuildGarmentCloth(garment.editor, {}, false), nullptr);
            // The 2D editor lets go of the item; the cloth still holds it.
            if (c.left == Left::Seam)
                garment.editor.seamLinePairs.clear();
            else
                garment.editor.patterns.pop_back();
            ASSERT_TRUE(scene.SaveGarmentContainer(path, QString()));
        }
        Library::RemoveClothController(Library::GetClothController());
        // The pocket goes with the garment's pieces, the seam (and its stitch) before its style.
        if (pocket != nullptr)
            garment.editor.patterns.push_back(pocket);
        if (seam != nullptr) {
            auto& pairs = Library::SeamLinePairs();
            pairs.erase(std::find(pairs.begin(), pairs.end(), seam));
            seam->MinusRefer();
            delete seam;
        }
        DropLinesAndStyles(garment);
        garment.ClearGarment();

        SceneGraphTest::WindowlessScene scene;
        std::vector<ClothFileInfo> history;
        QString garmentId;
        ASSERT_TRUE(scene.LoadGarment(path, &garment.editor, false, &history, garmentId, false, false, false, true));
        for (const auto& shown : boxes.shown)
            ADD_FAILURE() << shown.request.text.toStdString();
        std::vector<QString> names;
        for (const TopStitchStyleProperty* style : garment.styles)
            names.push_back(style->name);
        EXPECT_EQ(names, (std::vector<QString>{"Plain", "OnCloth"}));
        DropLinesAndStyles(garment);
    }
}

// A garment file from before seams held their own stitches stands for one stitch along the whole
// seam by the style of the seam's first line, unless that style is the first of the list. The
// opened file's styles have never been saved from this program, so no save has marked them.
TEST(WiredBands, AnOldSeamLineStyleOpensAsAStitchAlongTheWholeSeam)
{
    VeliraTest::GarmentFileScene garment;
    const ShaderOption shader(false);
    SceneGraphTest::WindowlessScene scene;
    garment.MakeGarment(scene);
    std::vector<TopStitchStyleProperty*> made;
    for (const char* name : {"Plain", "Seam"}) {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QString::fromLatin1(name));
        style->stitchDefinition->presetName = QString::fromLatin1(name);
        garment.styleStore.push_back(style);
        garment.styles.push_back(style);
        made.push_back(style);
    }
    Pattern& front = *garment.editor.patterns[0];
    Pattern& back = *garment.editor.patterns[1];
    // The seam lines of a garment file name their pieces by their place under the editor.
    Transformer2D root;
    root.type = ElementType::PatternEditor;
    root.AddChild(&front);
    root.AddChild(&back);
    for (const qint32 styleIndex : {0, 1}) {
        SCOPED_TRACE(styleIndex);
        SeamLinePair source;
        source.first.Set(&front, vec3(1.f, 0.f, 0.f), front.m_LineList[0], front.m_LineList[0], 0.f, 1.f, true);
        source.second.Set(&back, vec3(1.f, 0.f, 0.f), back.m_LineList[0], back.m_LineList[0], 0.f, 1.f, true);
        // A pair record of file version 240: each seam line with its band settings (no curved
        // flag yet) and its style's place in the list, the pair's values through the user-seam
        // flag, and an empty list of old stitch records.
        std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
        ASSERT_NE(file, nullptr);
        FILE* out = file.get();
        for (const SeamLine* line : {&source.first, &source.second}) {
            line->WriteBinary(out);
            BinaryRecord::Write(out, qint32(0));
            for (int flag = 0; flag < 3; ++flag)
                BinaryRecord::WriteFlag(out, false);
            BinaryRecord::Write(out, qint32(3));
            BinaryRecord::Write(out, line == &source.first ? styleIndex : qint32(0));
        }
        BinaryRecord::Write(out, qint32(0));  // gid
        BinaryRecord::Write(out, qint32(-1)); // not sewn
        BinaryRecord::Write(out, 1.f);
        BinaryRecord::Write(out, 0.f);
        BinaryRecord::Write(out, qint32(0)); // no solver elements
        BinaryRecord::WriteFlag(out, true);
        BinaryRecord::WriteFlag(out, false);
        BinaryRecord::Write(out, qint32(1)); // stitch on the second line
        BinaryRecord::WriteFlag(out, true);
        BinaryRecord::Write(out, qint32(0)); // old stitch records
        std::rewind(out);

        SeamLinePair read;
        ASSERT_TRUE(read.Read(out, 240, &root, 0, QString()));
        if (styleIndex == 0) {
            EXPECT_TRUE(read.stitches.empty()) << "the first style of the list stands for no stitch";
            continue;
        }
        ASSERT_EQ(read.stitches.size(), 1u);
        const SeamLineStitchPair& stitch = *read.stitches[0];
        EXPECT_EQ(stitch.startFraction, 0.f);
        EXPECT_EQ(stitch.endFraction, 1.f);
        EXPECT_EQ(stitch.sideMode, 1) << "the side the file's pair names";
        EXPECT_EQ(stitch.GetStyle(), made[1]);
        EXPECT_EQ(read.ownedStitches.size(), 1u) << "the pair owns the stitch it made";
    }
    front.DetachFromParent();
    back.DetachFromParent();
    DropLinesAndStyles(garment);
}
