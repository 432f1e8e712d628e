// DXF pattern files written by another pattern program, imported the way the File menu's DXF import
// does it: into the pattern editor under a main window whose 3D view makes the cloth, so that the
// seam rebuild and the synchronisation with the 3D side run as in the program. The files are a skirt
// drafted for these tests and exported by Valentina in every layout and several releases
// (tests/fixtures/dxf/make_skirt_fixtures.py; the draft is tests/fixtures/dxf/skirt/). Any internal
// error box fails a test.
#include "engine/cloth/ClothController.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Memo.h"
#include "engine/view/View3DBase.h"

#include "support/DxfText.h"
#include "support/FileBytes.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace Velira;
using PatternEditorTest::GlobalPoints;

namespace pattern_editor_dxf_import_test {

// The main window as the import reaches it: the size list it is handed and the engine's own 3D view,
// which makes the cloth when the editor synchronises.
struct Frame : MainFrameBase
{
    View3DBase* GetView3D() override { return &view3D; }
    bool RefreshSizeList(const QStringList& sizes, int) override
    {
        sizeLists << sizes.join(",");
        return true;
    }
    View3DBase view3D;
    QStringList sizeLists;
};

struct DxfBoard : PatternEditorTest::EditorBoard
{
    ~DxfBoard()
    {
        editor.RemoveGarmentUndoRecords();
        Library::RemoveClothController(Library::GetClothController());
    }
    // shapes: the import option that takes the internal lines of any file in detail.
    void Load(const QString& path, bool merge = false, bool shapes = false)
    {
        PatternImportOption option;
        option.sourceFormat = PatternImportOption::Dxf;
        option.sourcePath = path;
        option.addToScene = merge;
        option.readerFlagA = shapes;
        editor.LoadPatterns(nullptr, 265, option, false, true);
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(VeliraTest::WriteAll(path, bytes));
        return path;
    }
    Pattern* Find(const QString& name) const
    {
        for (Pattern* pattern : editor.patterns) {
            if (pattern->name == name)
                return pattern;
        }
        return nullptr;
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& shown : messages.shown)
            texts << shown.request.text;
        return texts;
    }

    Frame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    QTemporaryDir folder;
};

QString DxfFixture(const char* name)
{
    return QStringLiteral("tests/fixtures/dxf/") + QString::fromLatin1(name);
}

QByteArray DxfFixtureBytes(const char* name)
{
    QFile file(DxfFixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The skirt's measures (cm) in each size, as the measurement files S.vit and M.vit give them.
struct Size
{
    const char* name;
    float waist;
    float hip;
    float hipDepth;
    float length;
};
constexpr Size kS{"S", 68.f, 94.f, 20.f, 56.f};
constexpr Size kM{"M", 76.f, 102.f, 21.f, 58.f};

// The extent along x (axis 0) or y (axis 1) of the points.
float Extent(const std::vector<vec2>& points, int axis)
{
    const auto value = [axis](const vec2& p) { return axis == 0 ? p.x : p.y; };
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [&](const vec2& a, const vec2& b) { return value(a) < value(b); });
    return value(*high) - value(*low);
}

// The length of the straight stretch of the outline that lies along its left side (the fold of the
// front): the extent in y of the points within half a millimetre of the smallest x.
float LeftEdgeLength(const std::vector<vec2>& points)
{
    const float left =
        std::min_element(points.begin(), points.end(), [](const vec2& a, const vec2& b) { return a.x < b.x; })->x;
    std::vector<vec2> onEdge;
    std::copy_if(points.begin(), points.end(), std::back_inserter(onEdge),
                 [left](const vec2& p) { return p.x < left + 0.5f; });
    return Extent(onEdge, 1);
}

// The lengths of the straight horizontal stretches between consecutive points, of 100 mm or more.
std::vector<float> HorizontalEdges(const std::vector<vec2>& points)
{
    std::vector<float> lengths;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const vec2& a = points[k];
        const vec2& b = points[(k + 1) % points.size()];
        if (std::fabs(a.y - b.y) < 0.5f && std::fabs(a.x - b.x) >= 100.f)
            lengths.push_back(std::fabs(a.x - b.x));
    }
    return lengths;
}

bool HasLength(const std::vector<float>& lengths, float expected, float tolerance)
{
    return std::any_of(lengths.begin(), lengths.end(), [&](float l) { return std::fabs(l - expected) < tolerance; });
}

// The global places of the notches on the pattern's outline.
std::vector<vec2> NotchPlaces(const Pattern& pattern)
{
    std::vector<vec2> places;
    const Matrix3 global = pattern.GetGlobalMatrix();
    for (const Line* line : pattern.m_LineList) {
        for (const Notch& notch : line->m_Notches)
            places.push_back(global.TransformPoint(line->GetPointAt(notch.position)));
    }
    return places;
}

std::vector<const DummyShape2D*> DrawnLines(const Pattern& pattern, qint32 kind)
{
    std::vector<const DummyShape2D*> lines;
    for (const DummyShape2D* line : pattern.DummyShapes) {
        if (line->dummyType == kind)
            lines.push_back(line);
    }
    return lines;
}

QStringList MemoTexts(const Pattern& pattern)
{
    QStringList texts;
    for (const Memo* memo : pattern.Memos)
        texts << memo->text;
    return texts;
}

// A file whose header names its unit comes in at the size it gives: the skirt redrawn in inches is
// the skirt drafted in centimetres. A file that names none takes the unit the import is given for
// such files (the DXF options' unit). Read in centimetres the skirt is ten times its size: its
// pieces together pass the vertices one file's pieces may have at the particle distance of 20 mm,
// and come in where new pieces are meshed at 40 mm (read in inches, they would be metres long and
// be refused at any, see PatternEditorImport).
TEST(PatternEditorDxfImport, TheDrawingsUnitGivesTheSize)
{
    const struct
    {
        const char* file;
        float unitWhenUnnamed;
        float factor; // the drafted lengths times this
        float particleDistance = 20.f;
    } cases[] = {
        {"skirt_M_aama_2013_inch.dxf", 1.f, 1.f},
        {"skirt_M_aama_2013_inch.dxf", 10.f, 1.f},
        {"skirt_M_aama_r12.dxf", 1.f, 1.f},
        {"skirt_M_aama_r12.dxf", 10.f, 10.f, 40.f},
    };
    const float particleDistance = Library::GetState().particleDistance;
    const auto restore = qScopeGuard([&] { Library::GetState().particleDistance = particleDistance; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.unitWhenUnnamed));
        DxfBoard board;
        PatternImportOption option;
        option.sourceFormat = PatternImportOption::Dxf;
        option.sourcePath = DxfFixture(c.file);
        option.unitWhenUnnamed = c.unitWhenUnnamed;
        Library::GetState().particleDistance = c.particleDistance;
        board.editor.LoadPatterns(nullptr, 265, option, false, true);
        EXPECT_TRUE(board.messages.shown.empty()) << board.Messages().join(" | ").toStdString();
        Pattern* band = board.Find("Waistband");
        ASSERT_NE(band, nullptr);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 0), c.factor * 10.f * (kM.waist + 3.f + 2.f), 0.5f * c.factor);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 1), c.factor * 10.f * (8.f + 2.f), 0.5f * c.factor);
    }
}

// The import options' rotation is in degrees, as the options dialog shows it: a quarter turn lays
// the waistband's length along y.
TEST(PatternEditorDxfImport, TheImportRotationTurnsEachPieceByItsDegrees)
{
    const struct
    {
        float degrees;
        int lengthAxis;
    } cases[] = {{0.f, 0}, {90.f, 1}, {-90.f, 1}, {180.f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        DxfBoard board;
        PatternImportOption option;
        option.sourceFormat = PatternImportOption::Dxf;
        option.sourcePath = DxfFixture("skirt_M_aama_r12.dxf");
        option.readerParameter = c.degrees;
        board.editor.LoadPatterns(nullptr, 265, option, false, true);
        Pattern* band = board.Find("Waistband");
        ASSERT_NE(band, nullptr);
        EXPECT_NEAR(Extent(GlobalPoints(*band), c.lengthAxis), 10.f * (kM.waist + 3.f + 2.f), 0.5f);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 1 - c.lengthAxis), 10.f * (8.f + 2.f), 0.5f);
    }
}

// Valentina's skirt with one fault put into the back's cut line: a group code changed, a number
// that does not parse, the vertex list cut short. Each would bring the back in at another size
// without a word; the file is refused, naming the block and the fault, and the work stays.
TEST(PatternEditorDxfImport, ADamagedFileIsRefusedNamingTheBlock)
{
    const struct
    {
        const char* file;
        const char* message;
    } refused[] = {
        {"skirt_M_aama_r12_damaged_code.dxf",
         "Failed to load DXF file.\nThe file is damaged in the block \"BACK\": a point with group code 10 but not 20."},
        {"skirt_M_aama_r12_damaged_number.dxf", "Failed to load DXF file.\nThe file is damaged in the block \"BACK\": "
                                                "the value \"*\" of group code 10, which is no "
                                                "number."},
        {"skirt_M_aama_r12_damaged_vertices.dxf", "Failed to load DXF file.\nThe file is damaged in the block "
                                                  "\"BACK\": a POLYLINE whose vertex list ends without "
                                                  "SEQEND."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.file);
        DxfBoard board;
        Pattern* kept = board.AddPanel(0);
        board.Load(DxfFixture(c.file), true);
        // The number the file spoils stands as "*" in the expected text.
        const QStringList messages = board.Messages();
        ASSERT_EQ(messages.size(), 1);
        const QStringList around = QString::fromUtf8(c.message).split(QLatin1Char('*'));
        EXPECT_TRUE(messages[0].startsWith(around.front()) && messages[0].endsWith(around.back()))
            << messages[0].toStdString();
        if (around.size() == 2) {
            EXPECT_TRUE(messages[0].mid(around[0].size()).contains(QLatin1Char(','))) << "the decimal comma";
        }
        EXPECT_EQ(board.Records(), 0);
        EXPECT_EQ(board.editor.patterns, std::vector<Pattern*>{kept});
    }
}

// A square piece whose corner lies beyond the range of a float: the number read as 0, the corner
// fell onto another and the square came in as a triangle without a word. A number too large for the
// geometry is refused as one that is no number is, naming its group code and where it stands, and so
// is a point an arc's bulge puts out there; the same file with 500 there imports its square.
TEST(PatternEditorDxfImport, ANumberBeyondTheRangeOfTheGeometryIsRefusedNamingItsGroupCode)
{
    const QList<QByteArray> control = DxfFixtureBytes("float-overflow_control-500.dxf").split('\n');
    ASSERT_EQ(control.value(33), "500") << "the x of the second corner";
    ASSERT_EQ(control.value(65), "P0") << "the block the INSERT places";
    // The control with the value line at index `at` replaced, or with pairs put in after it.
    const auto with = [&control](int at, const QByteArray& value) {
        QList<QByteArray> lines = control;
        lines[at] = value;
        return lines.join('\n');
    };
    const auto adding = [&control](int after, const QByteArray& pairs) {
        QList<QByteArray> lines = control;
        lines[after] += "\n" + pairs;
        return lines.join('\n');
    };
    const QString inBlock = QStringLiteral("Failed to load DXF file.\nThe file is damaged in the block \"P0\": ");
    const struct
    {
        const char* what;
        QByteArray file;
        QString said;
    } refused[] = {
        {"an x of 1e39", DxfFixtureBytes("float-overflow_x-1e39.dxf"),
         inBlock + "the value \"1e39\" of group code 10, beyond the 10 km any garment lies within."},
        {"a y of 1e300", DxfFixtureBytes("float-overflow_y-1e300.dxf"),
         inBlock + "the value \"1e300\" of group code 20, beyond the 10 km any garment lies within."},
        {"an x of -1e39", with(33, "-1e39"),
         inBlock + "the value \"-1e39\" of group code 10, beyond the 10 km any garment lies within."},
        {"an x beyond a double", with(33, "1e400"),
         inBlock + "the value \"1e400\" of group code 10, beyond the 10 km any garment lies within."},
        {"a rotation of 1e39 degrees", adding(65, "50\n1e39"),
         "Failed to load DXF file.\nThe file is damaged in the ENTITIES section: the value \"1e39\" of group code 50, "
         "an "
         "angle beyond any the program computes with."},
        // 500 mm along the chord, the arc's centre some 1e40 mm away.
        {"a bulge that puts the arc beyond a float", adding(27, "42\n1e38"),
         "Failed to load DXF file.\nThe pattern reaches 2"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        DxfBoard board;
        Pattern* kept = board.AddPanel(0);
        board.Load(board.Write(QStringLiteral("square.dxf"), c.file), true);
        const QStringList messages = board.Messages();
        EXPECT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
        EXPECT_TRUE(messages.value(0).startsWith(c.said)) << messages.value(0).toStdString();
        EXPECT_EQ(board.Records(), 0);
        EXPECT_EQ(board.editor.patterns, std::vector<Pattern*>{kept});
    }
    DxfBoard board;
    board.Load(DxfFixture("float-overflow_control-500.dxf"));
    EXPECT_TRUE(board.messages.shown.empty()) << board.Messages().join(" | ").toStdString();
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    EXPECT_EQ(GlobalPoints(*board.editor.patterns[0]).size(), 4u) << "the square's four corners";
}

// A T-notch (its stem and the crossbar across its inner end) and a double or triple notch (strokes
// 1.5 mm apart) are one notch each, where they meet the outline; Valentina's own label ("B", "Back",
// "Fabric, Cut 2") gives the quantity, and an ASTM file's name text the piece's name.
TEST(PatternEditorDxfImport, MarksAndLabelsOfAnotherProgramComeInAsOne)
{
    vec2 plainBackNotch;
    {
        DxfBoard plain;
        plain.Load(DxfFixture("skirt_M_aama_r12.dxf"));
        Pattern* back = plain.Find("Back");
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(NotchPlaces(*back).size(), 1u);
        plainBackNotch = NotchPlaces(*back)[0];
    }
    for (const char* file : {"skirt_M_aama_r12_marks.dxf", "skirt_M_astm_r12_marks.dxf"}) {
        SCOPED_TRACE(file);
        const bool astm = QByteArray(file).contains("astm");
        DxfBoard board;
        board.Load(DxfFixture(file));
        EXPECT_TRUE(board.messages.shown.empty()) << board.Messages().join(" | ").toStdString();
        ASSERT_EQ(board.editor.patterns.size(), 3u);
        Pattern* back = board.Find(astm ? "Back" : "BACK");
        Pattern* band = board.Find("Waistband");
        ASSERT_TRUE(back != nullptr && band != nullptr);
        EXPECT_EQ(back->Quantity, 2);
        EXPECT_EQ(back->PieceName, astm ? QStringLiteral("Back") : QString());
        const std::vector<vec2> backNotches = NotchPlaces(*back);
        ASSERT_EQ(backNotches.size(), 1u) << "the T-notch";
        EXPECT_LT(Length(backNotches[0] - plainBackNotch), 0.5f) << "where the plain notch is, not 3 mm inside";
        const std::vector<vec2> bandNotches = NotchPlaces(*band);
        EXPECT_EQ(bandNotches.size(), 2u) << "the double notch at the middle and the triple one at the corner";
    }
}

} // namespace pattern_editor_dxf_import_test

using namespace pattern_editor_dxf_import_test;

// Every release of the AAMA and ASTM layouts gives the three pieces as drafted: the front's fold and
// the waistband in the drafted lengths with their seam allowances, the back's hem along its sew line,
// the notches at the hip and on the waistband, the grain, the quantities, the texts and the drill
// hole; one undo step, and the cloth made of the three.
TEST(PatternEditorDxfImport, TheSkirtInEveryReleaseAndLayoutComesInAsDrafted)
{
    struct Case
    {
        const char* file;
        Size size;
        // ASTM files name the piece once more on their annotation layer.
        bool astm;
    };
    const Case cases[] = {
        {"skirt_S_aama_r10.dxf", kS, false},  {"skirt_M_aama_r12.dxf", kM, false}, {"skirt_S_aama_2000.dxf", kS, false},
        {"skirt_M_aama_2013.dxf", kM, false}, {"skirt_M_astm_r10.dxf", kM, true},  {"skirt_S_astm_r12.dxf", kS, true},
        {"skirt_S_astm_2013.dxf", kS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        DxfBoard board;
        board.Load(DxfFixture(c.file));
        EXPECT_TRUE(board.messages.shown.empty()) << board.Messages().join(" | ").toStdString();
        ASSERT_EQ(board.editor.patterns.size(), 3u);
        Pattern* front = board.Find("Front");
        Pattern* back = board.Find("Back");
        Pattern* band = board.Find("Waistband");
        ASSERT_TRUE(front != nullptr && back != nullptr && band != nullptr);
        EXPECT_EQ(board.editor.m_SizeNames, QStringList{c.size.name});
        EXPECT_EQ(board.editor.m_CurrentSize, 0);

        // 1 cm of seam allowance everywhere but along the fold.
        EXPECT_NEAR(LeftEdgeLength(GlobalPoints(*front)), 10.f * (c.size.length + 2.f), 0.5f);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 0), 10.f * (c.size.waist + 3.f + 2.f), 0.5f);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 1), 10.f * (8.f + 2.f), 0.5f);
        // The sew line of a file of another program is drawn on the piece: it shapes no cloth.
        for (Pattern* piece : {front, back, band}) {
            SCOPED_TRACE(piece->name.toStdString());
            EXPECT_TRUE(piece->InternalShapes.empty());
            ASSERT_EQ(DrawnLines(*piece, 1).size(), 1u) << "the sew line";
            EXPECT_TRUE(DrawnLines(*piece, 1)[0]->m_LineList.IsClosed());
            EXPECT_EQ(piece->Category, "Skirt");
        }
        const std::vector<vec2> backSewLine = GlobalPoints(*DrawnLines(*back, 1)[0]);
        EXPECT_TRUE(HasLength(HorizontalEdges(backSewLine), 10.f * (c.size.hip / 4.f + 4.f), 0.5f))
            << "the hem of the back's sew line";

        EXPECT_EQ(front->Quantity, 1);
        EXPECT_EQ(back->Quantity, 2);
        EXPECT_EQ(band->Quantity, 1);
        EXPECT_NEAR(front->grainAngle, 0.f, 0.01f);
        EXPECT_NEAR(back->grainAngle, 0.f, 0.01f);
        EXPECT_NEAR(band->grainAngle, 270.f, 0.01f) << "across the waistband";

        // The front's notch at the hip: the hip depth below the waist, 1 cm of hem allowance above the
        // hem's cut line.
        const std::vector<vec2> frontNotches = NotchPlaces(*front);
        ASSERT_EQ(frontNotches.size(), 1u);
        const std::vector<vec2> frontOutline = GlobalPoints(*front);
        const float hem = std::min_element(frontOutline.begin(), frontOutline.end(), [](const vec2& a, const vec2& b) {
                              return a.y < b.y;
                          })->y;
        EXPECT_NEAR(frontNotches[0].y - hem, 10.f * (c.size.length - c.size.hipDepth + 1.f), 1.f);
        EXPECT_EQ(NotchPlaces(*back).size(), 1u);
        // The waistband's notches: at its middle and at a corner.
        const std::vector<vec2> bandNotches = NotchPlaces(*band);
        ASSERT_EQ(bandNotches.size(), 2u);
        const std::vector<vec2> bandOutline = GlobalPoints(*band);
        const float bandLeft =
            std::min_element(bandOutline.begin(), bandOutline.end(), [](const vec2& a, const vec2& b) {
                return a.x < b.x;
            })->x;
        const auto atCorner = [&](const vec2& notch) {
            return std::any_of(bandOutline.begin(), bandOutline.end(),
                               [&](const vec2& corner) { return Length(corner - notch) < 1.f; });
        };
        const bool middleFirst = !atCorner(bandNotches[0]);
        EXPECT_NEAR(bandNotches[middleFirst ? 0 : 1].x - bandLeft, 10.f * (c.size.waist / 2.f + 1.f), 1.f);
        EXPECT_TRUE(atCorner(bandNotches[middleFirst ? 1 : 0]));

        // The back's drill hole: a marker circle 8 cm from its centre back.
        const std::vector<const DummyShape2D*> holes = DrawnLines(*back, 3);
        ASSERT_EQ(holes.size(), 1u);
        const std::vector<vec2> marker = GlobalPoints(*holes[0]);
        float markerLeft = marker[0].x;
        float markerRight = marker[0].x;
        for (const vec2& p : marker) {
            markerLeft = std::min(markerLeft, p.x);
            markerRight = std::max(markerRight, p.x);
        }
        const float sewLeft =
            std::min_element(backSewLine.begin(), backSewLine.end(), [](const vec2& a, const vec2& b) {
                return a.x < b.x;
            })->x;
        EXPECT_NEAR((markerLeft + markerRight) / 2.f - sewLeft, 80.f, 0.5f);

        QStringList frontMemos{"Fold"};
        if (c.astm)
            frontMemos << "Front";
        EXPECT_EQ(MemoTexts(*front), frontMemos);

        ASSERT_EQ(board.Records(), 1);
        const ClothController* cloth = Library::GetClothController();
        ASSERT_NE(cloth, nullptr) << "the synchronisation made the cloth";
        EXPECT_EQ(cloth->patterns.size(), 3u);
        board.editor.Undo();
        EXPECT_TRUE(board.editor.patterns.empty());
    }
}

// A file without AAMA layers: the closed lines inside no other become the pieces, with no word of
// the file's layout since its pieces come in, the lines inside them (the sew lines and the drill hole's circle, the
// notches and grain arrows) their base lines, drawn on them, and the texts inside them their texts.
TEST(PatternEditorDxfImport, AFlatFileBringsItsClosedLinesAsPiecesAndItsOpenOnesAsBaseLines)
{
    for (const char* file : {"skirt_S_flat_r12.dxf", "skirt_M_flat_2000.dxf"}) {
        SCOPED_TRACE(file);
        DxfBoard board;
        board.Load(DxfFixture(file));
        EXPECT_EQ(board.Messages(), QStringList{});
        ASSERT_EQ(board.editor.patterns.size(), 3u);
        // By their quantities and their closed base lines: the front and waistband once with their sew
        // lines, the back twice with its drill hole's circle besides its sew line.
        std::vector<std::pair<qint32, std::size_t>> pieces;
        std::size_t baseLines = 0;
        for (const Pattern* pattern : board.editor.patterns) {
            EXPECT_TRUE(pattern->InternalShapes.empty());
            const std::vector<const DummyShape2D*> drawn = DrawnLines(*pattern, 1);
            pieces.emplace_back(pattern->Quantity,
                                std::count_if(drawn.begin(), drawn.end(),
                                              [](const DummyShape2D* line) { return line->m_LineList.IsClosed(); }));
            baseLines += drawn.size();
            EXPECT_EQ(drawn.size(), pattern->DummyShapes.size());
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, (std::vector<std::pair<qint32, std::size_t>>{{1, 1}, {1, 1}, {2, 2}}));
        // Four closed lines, four notches and three grain arrows.
        EXPECT_EQ(baseLines, 11u);
        EXPECT_EQ(board.Records(), 1);
        EXPECT_NE(Library::GetClothController(), nullptr);
    }
}

// Files that hold no pattern to import say so and import nothing: binary DXF, an empty file, a file
// cut short at any place, a file of blanks. (Merged into a garment, which keeps its piece.)
TEST(PatternEditorDxfImport, BinaryEmptyAndTruncatedFilesImportNothingAndSayWhy)
{
    const QByteArray whole = DxfFixtureBytes("skirt_M_aama_r12.dxf");
    const QString noSection = QStringLiteral("Failed to load DXF file.\nThe file holds no DXF section.");
    const QString cutShort =
        QStringLiteral("Failed to load DXF file.\nThe file is cut short: it ends before its content does.");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"binary", DxfFixtureBytes("skirt_S_aama_r12_binary.dxf"),
         "Failed to load DXF file.\nThis is a binary DXF file, which cannot be read; save it as an ASCII DXF file and "
         "import "
         "that."},
        {"empty", QByteArray(), noSection},
        {"blanks", QByteArray("\n  \r\n\n"), noSection},
        {"cut at 60 %", whole.left(whole.size() * 6 / 10), cutShort},
        {"cut at 95 %", whole.left(whole.size() * 95 / 100), cutShort},
        {"cut before EOF", whole.left(whole.lastIndexOf("ENDSEC")), cutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DxfBoard board;
        Pattern* kept = board.AddPanel(0);
        board.Load(board.Write(QStringLiteral("pattern.dxf"), c.bytes), true);
        EXPECT_EQ(board.Messages(), QStringList{c.message});
        EXPECT_EQ(board.Records(), 0);
        EXPECT_EQ(board.editor.patterns, std::vector<Pattern*>{kept});
    }
    // Whole, the same bytes import.
    DxfBoard board;
    board.Load(board.Write(QStringLiteral("pattern.dxf"), whole));
    EXPECT_TRUE(board.messages.shown.empty());
    EXPECT_EQ(board.editor.patterns.size(), 3u);
}

// A piece that cannot be built is named with the reason, and the others come in: one whose outline
// crosses itself, one with internal lines but no outline. A piece with a great many needless
// vertices (a hundred thousand along the front's fold) comes in like the others.
TEST(PatternEditorDxfImport, APieceLeftOutIsNamedWithItsReasonAndTheOthersComeIn)
{
    const auto polyline = [](const char* layer, std::initializer_list<std::pair<int, int>> points, bool closed) {
        QByteArray text = VeliraTest::DxfPairs({{0, "POLYLINE"}, {8, layer}, {66, "1"}, {70, closed ? "1" : "0"}});
        for (const auto& [x, y] : points) {
            const QByteArray xs = QByteArray::number(x);
            const QByteArray ys = QByteArray::number(y);
            text += VeliraTest::DxfPairs({{0, "VERTEX"}, {8, layer}, {10, xs.constData()}, {20, ys.constData()}});
        }
        return text + VeliraTest::DxfPairs({{0, "SEQEND"}});
    };
    const auto block = [](const char* name, const QByteArray& entities) {
        const QByteArray piece = QByteArray("Piece Name: ") + name;
        return VeliraTest::DxfPairs({{0, "BLOCK"}, {8, "1"}, {2, name}, {70, "0"}}) + entities +
               VeliraTest::DxfPairs({{0, "TEXT"}, {8, "1"}, {10, "5"}, {20, "5"}, {1, piece.constData()}}) +
               VeliraTest::DxfPairs({{0, "ENDBLK"}});
    };
    const auto file = [](const QByteArray& blocks) {
        return VeliraTest::DxfPairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks +
               VeliraTest::DxfPairs({{0, "ENDSEC"}, {0, "EOF"}});
    };
    // The front's cut-out crosses its outline: it cannot be a hole, and is drawn on the piece.
    const QByteArray frontBlock = block("Front", polyline("1", {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true) +
                                                     polyline("11", {{80, 20}, {120, 20}, {120, 40}, {80, 40}}, true));
    const QByteArray back = block("Back", polyline("1", {{200, 0}, {300, 80}, {300, 0}, {200, 80}}, true));
    const QByteArray pocket = block("Pocket", polyline("8", {{400, 0}, {440, 0}, {440, 40}}, false));
    {
        DxfBoard board;
        board.Load(board.Write(QStringLiteral("pieces.dxf"), file(frontBlock + back + pocket)));
        ASSERT_EQ(board.editor.patterns.size(), 1u);
        const Pattern& made = *board.editor.patterns[0];
        EXPECT_EQ(made.name, "Front");
        EXPECT_TRUE(made.InternalShapes.empty());
        EXPECT_EQ(DrawnLines(made, 1).size(), 1u);
        EXPECT_EQ(board.Messages(), QStringList{"Some of the file was not imported:\n"
                                                "\"Back\": its outline crosses itself.\n"
                                                "\"Pocket\": it has neither a closed cut line nor a sew line."});
        EXPECT_EQ(board.Records(), 1);
        EXPECT_NE(Library::GetClothController(), nullptr) << "the seams were rebuilt and the cloth made";
    }
    // Nothing to import: the file is refused, with why.
    {
        DxfBoard none;
        none.Load(none.Write(QStringLiteral("none.dxf"), file(back)));
        EXPECT_TRUE(none.editor.patterns.empty());
        EXPECT_EQ(none.Messages(), QStringList{"Failed to load DXF file.\nNo piece of the file could be imported.\n"
                                               "\"Back\": its outline crosses itself."});
        EXPECT_EQ(none.Records(), 0) << "nothing to undo";
    }

    // The identities tie the pieces to the file for the refresh: the piece's place among the file's
    // pieces (the two left out count), one running count from 1 over the whole import, the pattern
    // sharing its count with its first line, and the shape or drawn line named by its record. Read in
    // detail (the shapes option) the internal line is a shape whose lines carry its record; read as
    // the file of another program it is drawn, its lines numbered within it. Every line of a drill
    // hole's mark carries the hole's place among the block's holes, counted from 0.
    const QByteArray holes = VeliraTest::DxfPairs({{0, "POINT"}, {8, "13"}, {10, "80"}, {20, "20"}}) +
                             VeliraTest::DxfPairs({{0, "POINT"}, {8, "13"}, {10, "80"}, {20, "60"}});
    for (const bool shapes : {true, false}) {
        SCOPED_TRACE(shapes ? "the shapes option" : "drawn");
        const QByteArray inner =
            block("Front", polyline("1", {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true) +
                               polyline("8", {{20, 20}, {60, 20}, {60, 50}, {20, 50}}, true) + holes);
        DxfBoard board;
        const QString path = board.Write(QStringLiteral("identities.dxf"), file(back + pocket + inner));
        board.Load(path, false, shapes);
        ASSERT_EQ(board.editor.patterns.size(), 1u);
        const Pattern& made = *board.editor.patterns[0];
        ASSERT_EQ(made.InternalShapes.size() + DrawnLines(made, 1).size(), 1u);
        ASSERT_EQ(made.InternalShapes.size(), shapes ? 1u : 0u);
        const auto same = [&](const ElementGID& gid, qint32 pattern, qint32 shape) {
            return gid.text == path && gid.patternGID == pattern && gid.shapeGID == shape;
        };
        EXPECT_TRUE(same(made.gid, 2, 1));
        qint32 count = 1;
        for (const Line* line : made.m_LineList)
            EXPECT_TRUE(same(line->m_LineGID, 2, count++));
        EXPECT_EQ(count, 5);
        const Shape2D& shape = shapes ? *made.InternalShapes[0] : static_cast<const Shape2D&>(*DrawnLines(made, 1)[0]);
        EXPECT_TRUE(same(shape.gid, 1, 0));
        qint32 index = 0;
        for (const Line* line : shape.m_LineList)
            EXPECT_TRUE(same(line->m_LineGID, shapes ? 1 : index++, count++));
        EXPECT_EQ(count, 9);
        const std::vector<const DummyShape2D*> marks = DrawnLines(made, 3);
        ASSERT_EQ(marks.size(), 2u) << "one mark per drill hole";
        for (qint32 hole = 0; hole < 2; ++hole) {
            SCOPED_TRACE(hole);
            ASSERT_FALSE(marks[std::size_t(hole)]->m_LineList.empty());
            for (const Line* line : marks[std::size_t(hole)]->m_LineList)
                EXPECT_TRUE(same(line->m_LineGID, hole, count++));
        }
    }

    // The front's cut line runs up its fold from the hem to the closing vertex at the waist: a hundred
    // thousand more vertices on the way.
    QByteArray dense = DxfFixtureBytes("skirt_M_aama_r12.dxf");
    const qsizetype front = dense.indexOf("\nFRONT\n");
    const qsizetype end = dense.indexOf("\nSEQEND\n", front);
    const qsizetype closing = dense.lastIndexOf("\n  0\nVERTEX\n", end);
    ASSERT_TRUE(front > 0 && closing > front);
    QByteArray extra;
    for (int k = 1; k <= 100000; ++k) {
        const QByteArray y = QByteArray::number(0.28 + 600.0 * k / 100001.0, 'f', 6);
        extra += "\n  0\nVERTEX\n  8\n1\n 10\n10.0855\n 20\n" + y;
    }
    dense.insert(closing, extra);
    {
        DxfBoard denseBoard;
        denseBoard.Load(denseBoard.Write(QStringLiteral("dense.dxf"), dense));
        EXPECT_TRUE(denseBoard.messages.shown.empty()) << denseBoard.Messages().join(" | ").toStdString();
        ASSERT_EQ(denseBoard.editor.patterns.size(), 3u);
        ASSERT_NE(denseBoard.Find("Front"), nullptr);
        EXPECT_NEAR(LeftEdgeLength(GlobalPoints(*denseBoard.Find("Front"))), 600.f, 0.5f);
    }
}

// One file with both sizes, whose curves Valentina cut into points of its own for each size: every
// piece takes both sizes, its points corresponding at the corners they share, and switching the size
// gives each piece the size's drafted lengths.
TEST(PatternEditorDxfImport, AFileOfTwoSizesGivesEveryPieceBoth)
{
    DxfBoard board;
    board.Load(DxfFixture("skirt_sizes_aama_r12.dxf"));
    EXPECT_TRUE(board.messages.shown.empty()) << board.Messages().join(" | ").toStdString();
    ASSERT_EQ(board.editor.patterns.size(), 3u);
    EXPECT_EQ(board.editor.m_SizeNames, (QStringList{"M", "S"}));
    EXPECT_EQ(board.editor.m_CurrentSize, 1) << "the file's sample size";
    Pattern* front = board.Find("Front");
    Pattern* back = board.Find("Back");
    Pattern* band = board.Find("Waistband");
    ASSERT_TRUE(front != nullptr && back != nullptr && band != nullptr);
    for (const auto& [index, size] : {std::pair{0, kM}, std::pair{1, kS}, std::pair{0, kM}}) {
        SCOPED_TRACE(size.name);
        board.editor.ChangeSize(index, false);
        EXPECT_NEAR(LeftEdgeLength(GlobalPoints(*front)), 10.f * (size.length + 2.f), 0.5f);
        EXPECT_NEAR(Extent(GlobalPoints(*band), 0), 10.f * (size.waist + 3.f + 2.f), 0.5f);
        ASSERT_EQ(DrawnLines(*back, 1).size(), 1u);
        EXPECT_TRUE(
            HasLength(HorizontalEdges(GlobalPoints(*DrawnLines(*back, 1)[0])), 10.f * (size.hip / 4.f + 4.f), 0.5f))
            << "the back's drawn sew line follows the size";
    }
}

// The sew line of a file of another program, on the AAMA layer 8 or the ASTM layer 14: drawn on the
// piece, shaping no cloth, unless the shapes option takes the file's lines as internal shapes.
TEST(PatternEditorDxfImport, TheSewLineOfAnotherProgramsFileIsDrawnUnlessTheShapesOptionMakesItAShape)
{
    for (const char* file : {"skirt_M_aama_r12.dxf", "skirt_S_astm_r12.dxf"}) {
        for (const bool shapes : {false, true}) {
            SCOPED_TRACE(std::string(file) + (shapes ? ", the shapes option" : ""));
            DxfBoard board;
            board.Load(DxfFixture(file), false, shapes);
            ASSERT_EQ(board.editor.patterns.size(), 3u);
            for (const Pattern* piece : board.editor.patterns) {
                SCOPED_TRACE(piece->name.toStdString());
                const std::vector<const DummyShape2D*> drawn = DrawnLines(*piece, 1);
                ASSERT_EQ(piece->InternalShapes.size() + drawn.size(), 1u) << "the sew line";
                const Shape2D& sewLine =
                    shapes ? *piece->InternalShapes.at(0) : static_cast<const Shape2D&>(*drawn.at(0));
                EXPECT_TRUE(sewLine.m_LineList.IsClosed());
                EXPECT_EQ(sewLine.gid.patternGID, 1) << "named by its line of the file";
            }
        }
    }
}

// The program's own files (their AUTHOR text names it) decide line by line, the first row that
// applies: a hole (closed, layer 11) is a shape; in a file of a version above 0 a line its export
// marked as an internal shape (code 250 = 1) is one; a line on layer 1, 14 or 84 is one; any other is
// drawn. The shapes option makes every line of layers 1, 8, 11, 14 and 84 a shape in any file, and
// a line of another layer drawn whatever its mark. A line that would make the piece fail its checks
// as a shape (a hole crossing the outline) is drawn instead.
TEST(PatternEditorDxfImport, AnOwnFilesInternalLinesFollowTheirLayerAndMarkInTheOrderOfTheTable)
{
    const auto pair = [](int code, const QByteArray& value) {
        return QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + value + "\r\n";
    };
    const auto polyline = [&](const char* layer, std::vector<std::pair<int, int>> points, bool closed, int mark) {
        QByteArray text = pair(0, "POLYLINE") + pair(8, layer) + pair(66, "1") + pair(70, closed ? "1" : "0") +
                          pair(250, QByteArray::number(mark));
        for (const auto& [x, y] : points)
            text +=
                pair(0, "VERTEX") + pair(8, layer) + pair(10, QByteArray::number(x)) + pair(20, QByteArray::number(y));
        return text + pair(0, "SEQEND");
    };
    const auto square = [](int x, int y, int side) {
        return std::vector<std::pair<int, int>>{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    };
    // The internal lines in the order the import numbers them (the sew lines, then those of layer 8,
    // the cut-outs and the other layers).
    const struct
    {
        const char* what;
        QByteArray entities;
    } lines[] = {
        {"unmarked, layer 14", polyline("14", {{20, 120}, {60, 120}, {60, 160}}, false, 0)},
        {"marked, layer 8", polyline("8", square(20, 20, 40), true, 1)},
        {"unmarked, layer 8", polyline("8", {{100, 30}, {140, 30}, {140, 60}}, false, 0)},
        {"hole, layer 11", polyline("11", square(200, 20, 40), true, 1)},
        {"hole crossing the outline", polyline("11", square(280, 220, 60), true, 1)},
        {"marked, layer 20", polyline("20", square(120, 200, 40), true, 1)},
    };
    QByteArray entities = polyline("1", square(0, 0, 300), true, 2);
    for (const auto& line : lines)
        entities += line.entities;
    const auto file = [&](const QByteArray& texts) {
        return pair(0, "SECTION") + pair(2, "BLOCKS") + pair(0, "BLOCK") + pair(8, "1") + pair(2, "FRONT") +
               pair(70, "0") + entities + pair(0, "TEXT") + pair(8, "1") + pair(10, "5") + pair(20, "5") +
               pair(1, "Piece Name: FRONT") + texts + pair(0, "ENDBLK") + pair(0, "ENDSEC") + pair(0, "EOF");
    };
    const auto text = [&](const char* value) {
        return pair(0, "TEXT") + pair(8, "1") + pair(10, "5") + pair(20, "15") + pair(1, value);
    };
    const QByteArray own = text("AUTHOR: BRE Drapeworks Inc.");
    const struct
    {
        const char* what;
        QByteArray texts;
        bool shapesOption;
        const char* made;
    } cases[] = {
        // What each line becomes: 'S' an internal shape, 'D' a drawn line.
        {"the program's own file", own + text("VERSION: 2"), false, "SSDSDS"},
        {"the program's own file of version 0", own, false, "SDDSDD"},
        {"another program's file", QByteArray(), false, "DDDDDD"},
        {"another program's file, the shapes option", QByteArray(), true, "SSSSDD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DxfBoard board;
        board.Load(board.Write(QStringLiteral("front.dxf"), file(c.texts)), false, c.shapesOption);
        ASSERT_EQ(board.editor.patterns.size(), 1u) << board.Messages().join(" | ").toStdString();
        const Pattern& piece = *board.editor.patterns[0];
        QString made(int(std::size(lines)), QLatin1Char('?'));
        for (const Shape2D* shape : piece.InternalShapes)
            if (shape->gid.patternGID >= 1 && shape->gid.patternGID <= made.size())
                made[shape->gid.patternGID - 1] = QLatin1Char('S');
        for (const DummyShape2D* drawn : DrawnLines(piece, 1))
            if (drawn->gid.patternGID >= 1 && drawn->gid.patternGID <= made.size())
                made[drawn->gid.patternGID - 1] = QLatin1Char('D');
        EXPECT_EQ(made.toStdString(), c.made);
        for (const Shape2D* shape : piece.InternalShapes)
            EXPECT_EQ(shape->m_IsHole, shape->gid.patternGID == 4) << "only the closed line of layer 11 is a hole";
        EXPECT_NE(Library::GetClothController(), nullptr) << "the shapes let the cloth be made";
    }
}
