// The item block of garment files: every list a garment holds comes back when it is saved and
// opened again, and each list is read only by the file versions that hold it.
#include "engine/project/SceneGraph.h"

#include "engine/cloth/trim/ButtonArbiter.h"
#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/cloth/trim/ButtonStyleLibrary.h"
#include "engine/cloth/trim/Piping.h"
#include "engine/cloth/trim/TrimPatternItems.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/graphic/PrintTexture.h"
#include "engine/pattern/line/Tack.h"
#include "engine/pattern/line/TackOnAvatar.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/pattern/piece/IPatternItems.h"
#include "engine/pattern/piece/PatternRecordSupport.h"
#include "engine/pattern/piece/PipingPattern.h"
#include "engine/scene/gl/GraphicOptions.h"
#include "engine/seam/MultiStitchProperty.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SeamLineStitchPair.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/ThickRegion.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/FileBytes.h"
#include "support/GarmentFileScene.h"
#include "support/RecordBytes.h"
#include "support/RecordingMessageBoxService.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace Velira;

namespace GarmentItemBlockTestDetail {

using SceneGraphTest::WindowlessScene;
using VeliraTest::ReadAll;

QStringList ShownTexts(const VeliraTest::RecordingMessageBoxService& boxes)
{
    QStringList texts;
    for (const auto& shown : boxes.shown)
        texts.append(shown.request.text);
    return texts;
}

std::vector<QString> PieceNames(const std::vector<Pattern*>& pieces)
{
    std::vector<QString> names;
    for (const Pattern* piece : pieces)
        names.push_back(piece->name);
    return names;
}

// The offset of the first byte where two files differ, -1 when they are equal.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// Where a pattern end lies, by the position of its piece in the garment.
struct End
{
    std::ptrdiff_t piece;
    vec2 position;
    qint32 triangle;
    vec3 weights;
    bool operator==(const End&) const = default;
};

End EndOf(const ParametricPoint& point, const std::vector<Pattern*>& pieces)
{
    const auto at = std::find(pieces.begin(), pieces.end(), point.pattern);
    return {at != pieces.end() ? at - pieces.begin() : -1, point.position, point.triangleIndex, point.weights};
}

// Where a seam line lies (by the position of its piece and of its outline lines) and the pair's
// sewing fields.
struct SeamRecord
{
    struct Side
    {
        std::ptrdiff_t piece;
        qint32 startLine;
        qint32 endLine;
        float startPosition;
        float endPosition;
        bool forward;
        vec3 colour;
        bool operator==(const Side&) const = default;
    };
    Side first;
    Side second;
    qint32 seamAllowanceSides;
    bool activate;
    bool show;
    float foldValue;
    float bendingScale;
    bool operator==(const SeamRecord&) const = default;
};

std::vector<SeamRecord> SeamsOf(const PatternEditor& editor)
{
    const auto side = [&](const SeamLine& line) {
        const auto at = std::find(editor.patterns.begin(), editor.patterns.end(), line.shape);
        return SeamRecord::Side{at != editor.patterns.end() ? at - editor.patterns.begin() : -1,
                                line.startLine != nullptr ? line.startLine->m_Index : -1,
                                line.endLine != nullptr ? line.endLine->m_Index : -1,
                                line.startPosition,
                                line.endPosition,
                                line.isForward,
                                line.m_Color};
    };
    std::vector<SeamRecord> seams;
    for (const SeamLinePair* pair : editor.seamLinePairs)
        seams.push_back({side(pair->first), side(pair->second), pair->seamAllowanceSides, pair->activate, pair->show,
                         pair->foldValue, pair->bendingScale});
    return seams;
}

// What a garment file keeps of a printed graphic: its placement on the piece, its mesh bound to the
// piece's triangles, and its own fabric.
struct GraphicRecord
{
    float width = 0.f;
    float height = 0.f;
    qint32 face = 0;
    float grainAngle = 0.f;
    vec2 textureOrigin;
    std::vector<vec2> corners; // global
    std::vector<quint32> triangles;
    std::vector<QByteArray> bindings;
    std::vector<vec2> textureCoordinates;
    QString fabricName;
    float fabricDensity = 0.f;
    bool operator==(const GraphicRecord&) const = default;
};

void PrintTo(const GraphicRecord& graphic, std::ostream* out)
{
    *out << "{" << graphic.width << " x " << graphic.height << ", face " << graphic.face << ", grain "
         << graphic.grainAngle << ", origin (" << graphic.textureOrigin.x << ", " << graphic.textureOrigin.y << "), "
         << graphic.corners.size() << " corners, " << graphic.triangles.size() / 3 << " triangles, "
         << graphic.bindings.size() << " bindings, " << graphic.textureCoordinates.size()
         << " texture coordinates, fabric " << graphic.fabricName.toStdString() << " of density "
         << graphic.fabricDensity << "}";
}

GraphicRecord RecordOf(const PrintTexture& graphic)
{
    GraphicRecord record;
    record.width = graphic.width;
    record.height = graphic.height;
    record.face = graphic.face;
    record.grainAngle = graphic.grainAngle;
    record.textureOrigin = graphic.textureOrigin;
    const Matrix3 global = graphic.GetGlobalMatrix();
    for (const Point* point : graphic.m_PointList)
        record.corners.push_back(global.TransformPoint(point->position));
    record.triangles = graphic.triangles;
    for (const VertexPlacement& binding : graphic.vertexPlacements)
        record.bindings.emplace_back(reinterpret_cast<const char*>(binding.data), qsizetype(sizeof(binding.data)));
    record.textureCoordinates = graphic.textureCoordinates;
    if (const Fabric* fabric = graphic.GetFabric()) {
        record.fabricName = fabric->name;
        record.fabricDensity = fabric->physical.density;
    }
    return record;
}

// One band of a line: its kind and row, its distance from the line, its path and where it lies on
// the piece's mesh.
struct Band
{
    int kind = -1;
    int row = -1;
    float offset = 0.f;
    std::size_t edges = 0;
    std::vector<vec2> positions;
    std::size_t bindings = 0;
    bool operator==(const Band&) const = default;
};

void PrintTo(const Band& band, std::ostream* out)
{
    *out << "{kind " << band.kind << ", row " << band.row << ", offset " << band.offset << ", " << band.edges
         << " edges, " << band.positions.size() << " positions, " << band.bindings << " bindings}";
}

std::vector<Band> BandsOf(const ThickParametricLine& line)
{
    std::vector<Band> bands;
    for (IBandRegion* region : line.m_Regions) {
        Band band;
        band.kind = region->GetRegionKind();
        band.row = region->GetRowIndex();
        if (const auto* thick = dynamic_cast<const ThickRegion*>(region)) {
            band.offset = thick->GetOffset();
            band.edges = thick->edges.size();
            band.positions = thick->positions;
            band.bindings = thick->trianglePoints.size();
        }
        bands.push_back(band);
    }
    return bands;
}

// The bands of the garment's lines: the thick lines of each piece, then both lines of each seam.
std::vector<std::vector<Band>> GarmentBands(const PatternEditor& editor)
{
    std::vector<std::vector<Band>> bands;
    for (const Pattern* piece : editor.patterns) {
        for (const ThickParametricLine* line : piece->m_ThickLineList)
            bands.push_back(BandsOf(*line));
    }
    for (const SeamLinePair* pair : editor.seamLinePairs) {
        bands.push_back(BandsOf(pair->first));
        bands.push_back(BandsOf(pair->second));
    }
    return bands;
}

// The "Use Shader" graphic option, which seam-allowance bands need, on for the length of a test.
class ShaderOn
{
public:
    ShaderOn() : former(GraphicOptions::Get().useShader) { GraphicOptions::Get().useShader = true; }
    ~ShaderOn() { GraphicOptions::Get().useShader = former; }
    ShaderOn(const ShaderOn&) = delete;
    ShaderOn& operator=(const ShaderOn&) = delete;

private:
    bool former;
};

class GarmentItemBlock : public ::testing::Test, public VeliraTest::GarmentFileScene
{
protected:
    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // A style "Edge" whose first stitch is sewn in two rows, 1 mm and 3 mm inside the line, kept by
    // the garment's style list.
    TopStitchStyleProperty* AddStyle()
    {
        auto* style = new TopStitchStyleProperty;
        style->Initialize(QStringLiteral("Edge"));
        style->stitchDefinition->presetName = QStringLiteral("Edge");
        StitchProperty& stitch = *style->stitchDefinition->m_Stitches[0];
        stitch.m_InUse = true;
        stitch.m_NumberOfLines = 2;
        stitch.m_Offset = 1.f;
        stitch.m_Distance = 2.f;
        stitch.m_StitchWidth = 0.5f;
        stitch.m_TypeName = QStringLiteral("Straight");
        // The unused slots name their type as the style record reads them back (an empty type name
        // takes the preset name), so that the style saves the same before and after a reading.
        for (StitchProperty* slot : style->stitchDefinition->m_Stitches) {
            if (slot->m_TypeName.isEmpty())
                slot->m_TypeName = slot->m_PresetName;
        }
        style->Fix();
        styleStore.push_back(style);
        styles.push_back(style);
        return style;
    }

    // The pieces' thick lines go before their styles, and the styles before the library lets go of
    // the materials their stitches share with it (which clearing the garment does).
    void DropLinesAndStyles()
    {
        for (Pattern* piece : editor.patterns) {
            std::set<ThickParametricLine*> lines(piece->m_ThickLineList.begin(), piece->m_ThickLineList.end());
            lines.insert(piece->m_OwnedThickLineList.begin(), piece->m_OwnedThickLineList.end());
            piece->m_ThickLineList.clear();
            piece->m_OwnedThickLineList.owning = false;
            piece->m_OwnedThickLineList.Clear(false);
            piece->m_OwnedThickLineList.owning = true;
            for (ThickParametricLine* line : lines)
                delete line;
        }
        styles.clear();
        styleStore.Clear(true);
    }

    // Saves the stream, clears the scene and opens the stream again.
    void SaveAndReopen(WindowlessScene& scene, const QString& path)
    {
        std::set<QString> files;
        ASSERT_TRUE(scene.WriteGarmentStream(path, files));
        DropLinesAndStyles();
        ClearGarment();
        // A new scene of the program lists the built-in seam allowance again (the teardown dropped it).
        if (withSeamAllowance)
            Library::AddNoneSeamAllowancePreset();
        std::vector<ClothFileInfo> history;
        QString id;
        ASSERT_TRUE(scene.LoadGarment(path, &editor, false, &history, id, false, false, false, true))
            << ShownTexts(boxes).join('\n').toStdString();
        scene.garmentFileInfos = history;
        Library::GetState().garmentId = id;
    }

    // The scene has the program's built-in seam allowance, the seams' default.
    void ListSeamAllowance()
    {
        Library::AddNoneSeamAllowancePreset();
        withSeamAllowance = true;
    }

    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir folder;
    bool withSeamAllowance = false;
};

} // namespace GarmentItemBlockTestDetail

using namespace GarmentItemBlockTestDetail;

// A garment holding every list is saved and opened again through the engine as the program wires
// it: each list compares equal, the printed graphic and the seams' allowance bands among them, and
// the garment written again is the same file byte for byte.
TEST_F(GarmentItemBlock, ASavedGarmentGivesBackEveryList)
{
    const ShaderOn shader;
    ListSeamAllowance();
    WindowlessScene scene;
    scene.currentUserID = QStringLiteral("test"); // the second save extends the same history entry
    MakeGarment(scene);
    AddEveryItemList();
    // The topstitch is sewn in a style, which gives it its bands.
    editor.patterns[1]->m_ThickLineList[0]->SetStyle(AddStyle());
    editor.patterns[1]->UpdateThickRegionMeshes();
    ASSERT_EQ(editor.patterns[0]->PrintTextures.size(), 1u);
    const auto* madeGraphic = dynamic_cast<const PrintTexture*>(editor.patterns[0]->PrintTextures[0]);
    ASSERT_NE(madeGraphic, nullptr);
    const GraphicRecord graphicMade = RecordOf(*madeGraphic);
    ASSERT_FALSE(graphicMade.bindings.empty()) << "the graphic lies on the piece's mesh";
    const std::vector<std::vector<Band>> bandsMade = GarmentBands(editor);
    ASSERT_EQ(bandsMade.size(), 5u) << "the topstitch and both lines of the two seams";
    ASSERT_EQ(bandsMade[0].size(), 3u) << "two stitch rows and their puckering band";
    for (int row = 0; row < 2; ++row)
        EXPECT_FALSE(bandsMade[0][std::size_t(row)].positions.empty()) << "row " << row << " lies on the piece's mesh";
    for (std::size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bandsMade[i].size(), 1u) << "each line of the first seam carries its seam allowance";
        EXPECT_EQ(bandsMade[i][0].kind, 2) << "the plain allowance strip";
        EXPECT_FALSE(bandsMade[i][0].positions.empty()) << "the strip lies on the piece's mesh";
    }
    EXPECT_TRUE(bandsMade[3].empty() && bandsMade[4].empty()) << "the piping's seam has no bands";
    const std::vector<SeamRecord> seamsMade = SeamsOf(editor);
    const QString first = Path("first.pac");
    SaveAndReopen(scene, first);
    EXPECT_TRUE(ShownTexts(boxes).isEmpty()) << ShownTexts(boxes).join('\n').toStdString();

    const std::vector<Pattern*>& pieces = editor.patterns;
    ASSERT_EQ(PieceNames(pieces), (std::vector<QString>{"Front", "Back", "Strip"}));
    EXPECT_EQ(SeamsOf(editor), seamsMade);
    Pattern* front = pieces[0];
    Pattern* back = pieces[1];
    auto* strip = dynamic_cast<PipingPattern*>(pieces[2]);
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->PipingWidth, 9.4f);

    ASSERT_EQ(back->m_ThickLineList.size(), 1u);
    const ThickParametricLine& topstitch = *back->m_ThickLineList[0];
    EXPECT_EQ(topstitch.m_Kind, 3);
    EXPECT_EQ(topstitch.shape, back);
    EXPECT_EQ(topstitch.startLine, back->m_LineList[3]);
    EXPECT_EQ(topstitch.endLine, back->m_LineList[3]);
    ASSERT_NE(topstitch.style, nullptr);
    EXPECT_EQ(topstitch.style->name, "Edge");

    ASSERT_EQ(editor.seamLinePairs.size(), 2u);
    const SeamLinePair& seam = *editor.seamLinePairs[0];
    const SeamLinePair& sewn = *editor.seamLinePairs[1];
    EXPECT_EQ(seam.first.shape, front);
    EXPECT_EQ(seam.second.shape, back);
    EXPECT_EQ(sewn.first.shape, strip);
    EXPECT_EQ(sewn.second.shape, front);

    ASSERT_EQ(editor.subLayers.size(), 1u);
    EXPECT_EQ(editor.subLayers[0].m_HeadPattern, front);
    EXPECT_EQ(editor.subLayers[0].m_TailPattern, back);
    EXPECT_FALSE(editor.subLayers[0].m_Direction);

    ASSERT_EQ(editor.pipings.size(), 1u);
    const Piping& piping = *editor.pipings[0];
    EXPECT_EQ(piping.pipingPattern, strip);
    EXPECT_EQ(piping.seamLinePairs, std::vector<SeamLinePair*>{editor.seamLinePairs[1]});
    EXPECT_FLOAT_EQ(piping.width, 4.5f);
    EXPECT_FLOAT_EQ(piping.particleDistance, 2.f);
    EXPECT_EQ(piping.name, "Collar piping");
    ASSERT_EQ(piping.lines.size(), 1u);
    const ParametricLine& line = *piping.lines[0];
    EXPECT_EQ(line.shape, front);
    EXPECT_EQ(line.startLine, front->m_LineList[0]);
    EXPECT_EQ(line.endLine, front->m_LineList[2]);
    EXPECT_FLOAT_EQ(line.startPosition, 0.25f);
    EXPECT_FLOAT_EQ(line.endPosition, 0.5f);
    EXPECT_TRUE(line.isForward);
    EXPECT_EQ(piping.fractions.size(), 2u) << "the chain's break points are set again";

    ASSERT_EQ(editor.bastings.size(), 2u);
    const auto* tack = dynamic_cast<const Tack*>(editor.bastings[0]);
    const auto* held = dynamic_cast<const TackOnAvatar*>(editor.bastings[1]);
    ASSERT_NE(tack, nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(tack->threadLength, 3.f);
    ASSERT_EQ(tack->firstEnds.size(), 1u);
    ASSERT_EQ(tack->secondEnds.size(), 1u);
    ParametricPoint expectFront;
    expectFront.SetOnTriangle(front, 0, vec3(0.2f, 0.3f, 0.5f));
    ParametricPoint expectBack;
    expectBack.SetOnTriangle(back, 1, vec3(0.6f, 0.2f, 0.2f));
    EXPECT_EQ(EndOf(tack->firstEnds[0], pieces), EndOf(expectFront, pieces));
    EXPECT_EQ(EndOf(tack->secondEnds[0], pieces), EndOf(expectBack, pieces));
    EXPECT_FLOAT_EQ(held->threadLength, 1.5f);
    ASSERT_EQ(held->avatarEnds.size(), 1u);
    EXPECT_EQ(held->avatarEnds[0].triangleIndex, 17);
    EXPECT_EQ(held->avatarEnds[0].meshIndex, 2);
    EXPECT_EQ(held->avatarEnds[0].weights, vec3(0.1f, 0.8f, 0.1f));
    ASSERT_EQ(held->patternEnds.size(), 1u);
    EXPECT_EQ(EndOf(held->patternEnds[0], pieces), EndOf(expectBack, pieces));

    EXPECT_EQ(editor.uvGuideBox.m_Min, vec2(-50.f, -20.f));
    EXPECT_EQ(editor.uvGuideBox.m_Max, vec2(300.f, 400.f));
    EXPECT_TRUE(editor.uvGuideSelectable);

    // The graphic comes back on its piece with its placement, mesh and own fabric.
    ASSERT_EQ(front->PrintTextures.size(), 1u);
    EXPECT_TRUE(back->PrintTextures.empty());
    EXPECT_TRUE(strip->PrintTextures.empty());
    const auto* graphic = dynamic_cast<const PrintTexture*>(front->PrintTextures[0]);
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->parent, front);
    EXPECT_EQ(graphic->GetPattern(), front);
    ASSERT_NE(graphic->GetFabric(), nullptr);
    EXPECT_NE(graphic->GetFabric(), front->GetFabric()) << "the graphic prints with its own fabric";
    EXPECT_EQ(RecordOf(*graphic), graphicMade);

    // The first seam's lines have the default allowance and their strips again, laid on the mesh as
    // before; the piping's seam has none.
    EXPECT_EQ(seam.first.seamAllowance, Library::SeamAllowancePresets().front().get());
    EXPECT_EQ(seam.second.seamAllowance, Library::SeamAllowancePresets().front().get());
    EXPECT_EQ(sewn.first.seamAllowance, nullptr);
    EXPECT_EQ(sewn.second.seamAllowance, nullptr);
    EXPECT_EQ(GarmentBands(editor), bandsMade);

    // What was read, written again, is the same stream.
    const QString second = Path("second.pac");
    std::set<QString> files;
    ASSERT_TRUE(scene.WriteGarmentStream(second, files));
    EXPECT_EQ(FirstDifference(ReadAll(second), ReadAll(first)), -1);
    DropLinesAndStyles();
}

namespace GarmentItemBlockTestDetail {

class FileButton : public ButtonHead
{
public:
    void DrawWithMesh(IndexedMesh*) override {}
    void SelectPlacement(int) override {}
};

class FileButtonHole : public ButtonHole
{
public:
    void SelectPlacement(int) override {}
};

// Buttons and buttonholes as the trims make them: a buttonhole's record is a marker here; buttons
// name their style by its position in the library's list, as in the program.
struct TrimItems : TrimPatternItems
{
    TrimItems()
    {
        headStyleAt = [](int position) -> ButtonHeadStyle* {
            ButtonHeadStyleLibrary& styles = Library::MasterButtonStyles();
            return position >= 0 && static_cast<std::size_t>(position) < styles.size()
                       ? styles[static_cast<std::size_t>(position)]
                       : nullptr;
        };
        headStylePosition = [](const ButtonHeadStyle* style) -> int {
            return Library::MasterButtonStyles().IndexOf(style);
        };
    }
    FabricShape2D* CopyGraphic(const FabricShape2D&, Pattern&) override { return nullptr; }
    Shape2D* CopyTextureShape(const Shape2D&, Pattern&) override { return nullptr; }
    void DrawButtonHole2D(FabricShape2D&, int) override {}
    void WriteGraphic(FILE* stream, const FabricShape2D&) override { BinaryRecord::Write(stream, qint32(0x4b0)); }
    FabricShape2D* ReadGraphic(FILE* stream, unsigned int, bool buttonHole, Pattern&,
                               const GraphicRecordBases&) override
    {
        qint32 marker = 0;
        if (!buttonHole || !BinaryRecord::Read(stream, marker) || marker != 0x4b0)
            return nullptr;
        return new FileButtonHole;
    }
    Pattern* CreateButtonHead() override { return new FileButton; }
};

} // namespace GarmentItemBlockTestDetail

// Fastened pairs name their button and buttonhole by position among the buttons and buttonholes
// of the file, so a pair of the second button and the first buttonhole comes back as that pair.
TEST_F(GarmentItemBlock, FastenedButtonsComeBackWithTheirButtonholes)
{
    TrimItems trimItems;
    const ScopedService<IPatternItems> trims(&trimItems);
    WindowlessScene scene;
    scene.currentUserID = QStringLiteral("test");
    MakeGarment(scene);
    Pattern* front = editor.patterns[0];
    std::vector<FileButtonHole*> holes;
    for (Pattern* piece : {front, editor.patterns[1]}) {
        auto* hole = new FileButtonHole;
        piece->PrintTextures.push_back(hole);
        piece->OwnedPrintTextures.push_back(hole);
        piece->OwnedPrintTextures.owning = true;
        holes.push_back(hole);
    }
    // Two buttons of one style on the front, the top one on its first triangle, the lower one on
    // its second.
    auto* style = new ButtonHeadStyle;
    style->visible = true;
    Library::AddButtonStyle(style, false);
    std::vector<FileButton*> buttons;
    for (qint32 triangle : {0, 1}) {
        auto* button = new FileButton;
        ParametricPoint point;
        point.pattern = front;
        point.triangleIndex = triangle;
        point.weights = vec3(0.25f, 0.25f, 0.5f);
        button->InitializeFromStyle(style, {point}, {0});
        ++button->referCount;
        editor.patterns.push_back(button);
        buttons.push_back(button);
    }
    editor.buttonArbiters.push_back(new ButtonArbiter(buttons[1], holes[0]));
    editor.buttonArbiters.push_back(new ButtonArbiter(buttons[0], holes[1]));

    const QString first = Path("buttons.pac");
    SaveAndReopen(scene, first);
    EXPECT_TRUE(ShownTexts(boxes).isEmpty()) << ShownTexts(boxes).join('\n').toStdString();
    ASSERT_EQ(editor.patterns.size(), 4u);
    ASSERT_EQ(PieceNames({editor.patterns[0], editor.patterns[1]}), (std::vector<QString>{"Front", "Back"}));
    for (std::size_t i : {2u, 3u}) {
        const auto* button = dynamic_cast<const ButtonHead*>(editor.patterns[i]);
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->placements.size(), 1u);
        EXPECT_EQ(button->placements[0].point.pattern, editor.patterns[0]);
        EXPECT_EQ(button->placements[0].point.triangleIndex, static_cast<qint32>(i - 2)) << "in their order";
    }
    ASSERT_EQ(editor.patterns[0]->PrintTextures.size(), 1u);
    ASSERT_EQ(editor.patterns[1]->PrintTextures.size(), 1u);
    ASSERT_EQ(editor.buttonArbiters.size(), 2u);
    EXPECT_EQ(editor.buttonArbiters[0]->head, editor.patterns[3]);
    EXPECT_EQ(editor.buttonArbiters[0]->hole, editor.patterns[0]->PrintTextures[0]);
    EXPECT_EQ(editor.buttonArbiters[1]->head, editor.patterns[2]);
    EXPECT_EQ(editor.buttonArbiters[1]->hole, editor.patterns[1]->PrintTextures[0]);
    for (const ButtonArbiter* pair : editor.buttonArbiters) {
        EXPECT_TRUE(pair->head->fastened);
        EXPECT_TRUE(pair->hole->fastened);
    }

    // Under the same name in another folder: the stream names the style files beside the garment.
    ASSERT_TRUE(QDir().mkpath(Path("again")));
    const QString second = Path("again/buttons.pac");
    std::set<QString> files;
    ASSERT_TRUE(scene.WriteGarmentStream(second, files));
    EXPECT_EQ(FirstDifference(ReadAll(second), ReadAll(first)), -1);
}

// A button whose placed vertices fell out of step with its style's simulation mesh (a long session
// saved a button of 144 head vertices beside one of its style's 26, and the open refused the file)
// writes the style's mesh moved by its placement, which its reader takes; a button in step writes
// its own vertices.
TEST_F(GarmentItemBlock, AButtonOutOfStepWithItsStyleWritesARecordItsReaderTakes)
{
    TrimItems trimItems;
    const ScopedService<IPatternItems> trims(&trimItems);
    auto* style = new ButtonHeadStyle;
    style->visible = true;
    style->simulationPositions = {0.f, 0.f, 0.f, 2.f, 0.f, 0.f, 0.f, 2.f, 0.f};
    style->simulationTriangles = {0, 1, 2};
    Library::AddButtonStyle(style, false);
    const Matrix4 placement = Matrix4::Translation(vec3(15.f, 5.f, 0.f));
    const std::vector<float> styleMeshMoved{15.f, 5.f, 0.f, 17.f, 5.f, 0.f, 15.f, 7.f, 0.f};
    const std::vector<float> inStep{15.f, 5.f, 1.f, 17.f, 5.f, 1.f, 15.f, 7.f, 1.f};
    const std::vector<float> headVertices(3 * 4, 1.f);
    struct Case
    {
        const char* name;
        const std::vector<float>& own;
        const std::vector<float>& read;
    };
    for (const Case& c : {Case{"out of step", headVertices, styleMeshMoved}, Case{"in step", inStep, inStep}}) {
        SCOPED_TRACE(c.name);
        auto written = std::make_unique<FileButton>();
        written->InitializeFromStyle(style, {}, {});
        written->PlacementMatrix = placement;
        written->positions3D = c.own;
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        written->Write(stream);
        std::rewind(stream);
        auto read = std::make_unique<FileButton>();
        EXPECT_TRUE(read->Read(stream, SceneGraph::kGarmentVersion, QString(), 0, 0, nullptr, 0, 0, 0, 0, false));
        EXPECT_EQ(std::fgetc(stream), EOF) << "the record is read whole";
        std::fclose(stream);
        EXPECT_EQ(read->GetHeadStyle(), style);
        EXPECT_EQ(read->positions3D, c.read);
    }

    // A record an earlier release wrote out of step with its style (the placed mesh of another
    // count) is read whole, and its button is placed anew once the pieces are there.
    auto written = std::make_unique<FileButton>();
    written->InitializeFromStyle(style, {}, {});
    written->PlacementMatrix = placement;
    written->positions3D = inStep;
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    written->Write(stream);
    std::rewind(stream);
    style->simulationPositions = {0.f, 0.f, 0.f, 2.f, 0.f, 0.f, 0.f, 2.f, 0.f, 2.f, 2.f, 0.f};
    style->simulationTriangles = {0, 1, 2, 1, 3, 2};
    auto read = std::make_unique<FileButton>();
    EXPECT_TRUE(read->Read(stream, SceneGraph::kGarmentVersion, QString(), 0, 0, nullptr, 0, 0, 0, 0, false));
    EXPECT_EQ(std::fgetc(stream), EOF) << "the record is read whole";
    std::fclose(stream);
    EXPECT_EQ(read->GetHeadStyle(), style);
    EXPECT_TRUE(read->placeAgainAfterRead) << "the button is placed anew from its placement";
}

namespace GarmentItemBlockTestDetail {

// An item block without pieces, laid out by hand for the version: the pattern and seam blocks,
// then each later block the version holds, one tack and one tack on the avatar in the basting
// block, the UV guide (-1, -2)-(3, 4) not selectable, and a marker after the block.
constexpr qint32 kMarker = 0x600d;

VeliraTest::RecordBytes PiecelessBlock(unsigned int v)
{
    VeliraTest::RecordBytes block;
    block << qint32(0) << quint32(0) << quint32(0); // size index, size names, pieces
    block << qint32(0);                             // seam-line pairs
    if (v >= 94)
        block << qint32(0); // sub-layers
    if (v >= 235)
        block << qint32(0); // pipings
    if (v >= 237) {
        block << qint32(2);
        for (const qint32 kind : {0, 1}) {
            block << kind;
            if (v >= 247)
                block << 2.5f; // thread length
            block << qint32(0);
        }
    }
    if (v >= 240 && v <= 262)
        block << qint32(0); // placeholder shapes
    if (v >= 243)
        block << qint32(0); // fastened buttons
    if (v >= 264)
        block << -1.f << -2.f << 3.f << 4.f << quint8(0);
    block << kMarker;
    return block;
}

} // namespace GarmentItemBlockTestDetail

// Each list is read by the versions that hold it, and only by them: the reader stops right before
// the marker that follows the block.
TEST_F(GarmentItemBlock, EachListIsReadByTheVersionsThatHoldIt)
{
    const unsigned int versions[] = {93, 94, 234, 235, 236, 237, 239, 240, 242, 243, 246, 247, 250, 262, 263, 264, 265};
    for (const unsigned int v : versions) {
        SCOPED_TRACE(v);
        ClearGarment();
        editor.uvGuideBox.m_Min = vec2(7.f, 7.f);
        editor.uvGuideBox.m_Max = vec2(8.f, 8.f);
        editor.uvGuideSelectable = true;
        const VeliraTest::RecordBytes block = PiecelessBlock(v);
        const PatternTest::File stream = PatternTest::StreamOf(block.data);
        ASSERT_TRUE(editor.ReadGarmentItems(stream.get(), v, PatternImportOption(), nullptr, 0, 0, 0, false));
        qint32 next = 0;
        ASSERT_TRUE(BinaryRecord::Read(stream.get(), next));
        EXPECT_EQ(next, kMarker);

        if (v >= 237) {
            ASSERT_EQ(editor.bastings.size(), 2u);
            EXPECT_NE(dynamic_cast<Tack*>(editor.bastings[0]), nullptr);
            EXPECT_NE(dynamic_cast<TackOnAvatar*>(editor.bastings[1]), nullptr) << "kind 1 is a tack on the avatar";
            EXPECT_FLOAT_EQ(editor.bastings[1]->threadLength, v >= 247 ? 2.5f : 0.f);
        } else {
            EXPECT_TRUE(editor.bastings.empty());
        }
        const bool guide = v >= 264;
        EXPECT_EQ(editor.uvGuideBox.m_Min, guide ? vec2(-1.f, -2.f) : vec2(7.f, 7.f));
        EXPECT_EQ(editor.uvGuideBox.m_Max, guide ? vec2(3.f, 4.f) : vec2(8.f, 8.f));
        EXPECT_EQ(editor.uvGuideSelectable, !guide);
    }
}

// A damaged list refuses the whole block: the garment open before keeps its lists, and nothing read
// of the block stays.
TEST_F(GarmentItemBlock, ADamagedListLeavesTheOpenGarmentAlone)
{
    WindowlessScene scene;
    MakeGarment(scene);
    AddEveryItemList();
    const std::vector<Pattern*> pieces = editor.patterns;
    const std::size_t libraryPieces = Library::Patterns().size();

    struct Case
    {
        const char* name;
        VeliraTest::RecordBytes tail; // after the seam-line pairs of a pieceless block
    };
    std::vector<Case> cases(4);
    cases[0].name = "a sub-layer naming no piece";
    cases[0].tail << qint32(1) << qint32(0) << qint32(0) << quint8(1);
    cases[1].name = "a piping whose strip is no piece";
    cases[1].tail << qint32(0) << qint32(1) << qint32(0) << qint32(0) << qint32(0) << 1.f << 1.f << qint32(0);
    cases[2].name = "a tack whose end names no piece";
    cases[2].tail << qint32(0) << qint32(0) << qint32(1) << qint32(0) << 1.f << qint32(1);
    for (int i = 0; i < 2; ++i)
        cases[2].tail << qint32(0) << 0.f << 0.f << qint32(0) << 0.f << 0.f << 0.f;
    cases[3].name = "a fastened pair without buttons";
    cases[3].tail << qint32(0) << qint32(0) << qint32(0) << qint32(1) << qint32(0) << qint32(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VeliraTest::RecordBytes block;
        block << qint32(0) << quint32(0) << quint32(0) << qint32(0);
        block.data.insert(block.data.end(), c.tail.data.begin(), c.tail.data.end());
        block << -1.f << -2.f << 3.f << 4.f << quint8(0);
        const PatternTest::File stream = PatternTest::StreamOf(block.data);
        PatternImportOption merge;
        merge.addToScene = true;
        EXPECT_FALSE(editor.ReadGarmentItems(stream.get(), 265, merge, nullptr, 0, 0, 0, false));
        EXPECT_EQ(editor.patterns, pieces);
        EXPECT_EQ(editor.seamLinePairs.size(), 2u);
        EXPECT_EQ(editor.subLayers.size(), 1u);
        EXPECT_EQ(editor.pipings.size(), 1u);
        EXPECT_EQ(editor.bastings.size(), 2u);
        EXPECT_TRUE(editor.buttonArbiters.empty());
        EXPECT_EQ(editor.uvGuideBox.m_Min, vec2(-50.f, -20.f));
        EXPECT_EQ(Library::Patterns().size(), libraryPieces);
    }
}

// The seams that sew a piping's strip on keep no stitches of their own when read; other seams keep
// theirs.
TEST_F(GarmentItemBlock, APipingsSeamsAreReadWithoutStitches)
{
    WindowlessScene scene;
    MakeGarment(scene);
    AddEveryItemList();
    for (SeamLinePair* pair : editor.seamLinePairs) {
        auto* stitch = new SeamLineStitchPair;
        stitch->PlaceOnSeam(pair);
        pair->stitches.push_back(stitch);
        pair->ownedStitches.push_back(stitch);
    }
    SaveAndReopen(scene, Path("stitched.pac"));
    EXPECT_TRUE(ShownTexts(boxes).isEmpty()) << ShownTexts(boxes).join('\n').toStdString();
    ASSERT_EQ(editor.seamLinePairs.size(), 2u);
    ASSERT_EQ(editor.pipings.size(), 1u);
    ASSERT_EQ(editor.pipings[0]->seamLinePairs, std::vector<SeamLinePair*>{editor.seamLinePairs[1]});
    EXPECT_EQ(editor.seamLinePairs[0]->stitches.size(), 1u);
    EXPECT_TRUE(editor.seamLinePairs[1]->stitches.empty());
    EXPECT_EQ(editor.seamLinePairs[1]->first.style, nullptr);
    EXPECT_EQ(editor.seamLinePairs[1]->second.style, nullptr);
}

namespace GarmentItemBlockTestDetail {

class PageCountingFrame : public MainFrameBase
{
public:
    void RefreshPropertyPage() override { ++pageRefreshes; }
    int pageRefreshes = 0;
};

// The item block of an old stream with one piece, cut (by fabric index 0) from the first fabric of
// the fabric block, and no seams or sub-layers.
VeliraTest::RecordBytes OnePieceBlock(unsigned int v)
{
    VeliraTest::RecordBytes block;
    block.data = PatternRecordSupport::OldBlock(v).Block(1);
    block << qint32(0) << qint32(0);
    return block;
}

} // namespace GarmentItemBlockTestDetail

// Streams of versions 202 to 210 hold every fabric of the scene they were saved from: those no piece
// carries are gone once the garment is read, the rest stay. Up to version 206 the pieces have no
// pressure of their own and take their fabric's; later pieces keep the one they hold. Added to a
// work, the work's own fabrics and pieces keep what they have.
TEST_F(GarmentItemBlock, OldStreamsDropTheFabricsNoPieceCarriesAndGiveThePiecesTheirFabricsPressure)
{
    struct Case
    {
        unsigned int version;
        bool merge;
        bool spareStays;
        float pressure;
    };
    // The old piece records hold 7 as their own pressure from version 207 on.
    const Case cases[] = {{202, false, false, 4.5f}, {205, false, false, 4.5f}, {206, false, false, 4.5f},
                          {207, false, false, 7.f},  {210, false, false, 7.f},  {211, false, true, 7.f},
                          {205, true, false, 4.5f},  {211, true, true, 7.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << (c.merge ? ", added to a work" : ""));
        ClearGarment();
        Fabric* workFabric = nullptr;
        Fabric* kept = nullptr;
        Pattern* workPiece = nullptr;
        if (c.merge) {
            workFabric = AddFabric("Lining", 0.2f);
            workFabric->physical.vertexValue = 8.f;
            workPiece = AddPiece("Back", workFabric);
            workPiece->Pressure = 2.f;
            // A fabric of the work that no piece carries (the user's own, made and kept for later).
            kept = AddFabric("Kept", 0.1f);
        }
        // The fabric block read just before: Cotton, cut into the piece, and Spare, cut into nothing.
        // The stored fabric indices count from the first of them.
        const int fabricBase = static_cast<int>(Library::Fabrics().size());
        FabricLibrary read;
        for (const auto& [name, value] : {std::pair{"Cotton", 4.5f}, std::pair{"Spare", 9.f}}) {
            auto* fabric = new Fabric(QString::fromLatin1(name), false);
            fabric->physical.vertexValue = value;
            read.push_back(fabric);
            Library::AddFabric(fabric, false);
        }
        Fabric* cotton = read[0];
        Fabric* spare = read[1];
        const std::size_t fabricsBefore = Library::Fabrics().size();

        const PatternTest::File stream = PatternTest::StreamOf(OnePieceBlock(c.version).data);
        PatternImportOption option;
        option.addToScene = c.merge;
        ASSERT_TRUE(editor.ReadGarmentItems(stream.get(), c.version, option, &read, fabricBase, 0, 0, false));
        ASSERT_EQ(editor.patterns.size(), c.merge ? 2u : 1u);
        const Pattern& piece = *editor.patterns.back();
        ASSERT_EQ(piece.fabric, cotton);
        EXPECT_FLOAT_EQ(piece.Pressure, c.pressure);

        const auto listed = [](const FabricLibrary& list, const Fabric* fabric) {
            return std::find(list.begin(), list.end(), fabric) != list.end();
        };
        const auto inLibrary = [](const Fabric* fabric) {
            return std::find(Library::Fabrics().begin(), Library::Fabrics().end(), fabric) != Library::Fabrics().end();
        };
        EXPECT_TRUE(inLibrary(cotton));
        EXPECT_EQ(inLibrary(spare), c.spareStays);
        EXPECT_EQ(listed(Library::GetShownFabrics(), spare), c.spareStays) << "the fabric panel lists what is left";
        EXPECT_EQ(listed(read, spare), c.spareStays) << "the garment's fabrics are what is left";
        EXPECT_EQ(Library::Fabrics().size(), fabricsBefore - (c.spareStays ? 0 : 1));
        if (c.merge) {
            EXPECT_FLOAT_EQ(workPiece->Pressure, 2.f) << "the work's pieces keep their pressure";
            EXPECT_EQ(workPiece->fabric, workFabric);
            EXPECT_TRUE(inLibrary(workFabric));
            EXPECT_TRUE(inLibrary(kept)) << "a fabric of the work stays, carried or not";
        }
    }
}

// Once a garment's items are read the window's property page is shown afresh: the one shown may be
// of what the read replaced. A block that does not read leaves it alone.
TEST_F(GarmentItemBlock, AReadGarmentHasThePropertyPageShownAfresh)
{
    PageCountingFrame frame;
    const ScopedService<MainFrameBase> frameSlot(&frame);
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "a whole block" : "a block cut short");
        ClearGarment();
        frame.pageRefreshes = 0;
        VeliraTest::RecordBytes block = PiecelessBlock(SceneGraph::kGarmentVersion);
        if (!whole)
            block.data.resize(block.data.size() - 8);
        const PatternTest::File stream = PatternTest::StreamOf(block.data);
        EXPECT_EQ(editor.ReadGarmentItems(stream.get(), SceneGraph::kGarmentVersion, PatternImportOption(), nullptr, 0,
                                          0, 0, false),
                  whole);
        EXPECT_EQ(frame.pageRefreshes, whole ? 1 : 0);
    }
}

// A tack end is written by its triangle: one whose triangle no longer lies under its place (the
// piece was meshed anew and nothing bound it again) is written with the triangle under its place.
TEST_F(GarmentItemBlock, ATackEndIsSavedOnTheTriangleUnderItsPlace)
{
    WindowlessScene scene;
    MakeGarment(scene);
    AddEveryItemList();
    auto* tack = dynamic_cast<Tack*>(editor.bastings[0]);
    ASSERT_NE(tack, nullptr);
    ASSERT_FALSE(tack->firstEnds.empty());
    ParametricPoint& end = tack->firstEnds[0];
    const vec3 weights(0.2f, 0.3f, 0.5f);
    end.SetOnTriangle(end.pattern, 1, weights);
    const vec2 place = end.position;
    end.triangleIndex = 0;
    end.weights = vec3(1.f, 0.f, 0.f);

    SaveAndReopen(scene, Path("tack.pac"));
    ASSERT_FALSE(editor.bastings.empty());
    auto* read = dynamic_cast<Tack*>(editor.bastings[0]);
    ASSERT_NE(read, nullptr);
    ASSERT_FALSE(read->firstEnds.empty());
    const ParametricPoint& readEnd = read->firstEnds[0];
    EXPECT_EQ(readEnd.triangleIndex, 1);
    EXPECT_NEAR(readEnd.weights.x, weights.x, 1e-5f);
    EXPECT_NEAR(readEnd.weights.y, weights.y, 1e-5f);
    EXPECT_NEAR(readEnd.weights.z, weights.z, 1e-5f);
    EXPECT_NEAR(readEnd.position.x, place.x, 1e-4f);
    EXPECT_NEAR(readEnd.position.y, place.y, 1e-4f);
}
