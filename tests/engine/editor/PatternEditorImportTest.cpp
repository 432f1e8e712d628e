// Pattern files read into the editor through the pattern file readers (PacX, DXF with its rule
// file, AMX with its seams) as one undo step, and seam-line pairs made from sewing records.
#include "engine/core/MainFrameBase.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/core/interchange/SewingRecord.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"

#include "support/FileBytes.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

using namespace Velira;

namespace {

// The main window's part in an import: the size choice it answers with and the size lists it was
// shown.
class ImportFrame : public MainFrameBase
{
public:
    // Both outputs are written even when accept is false, so a cancelled choice still hands back
    // chosenSize and rotation. The caller has to go by the returned bool. The question goes into
    // asked as one string, for example "Import Pattern: S,M", so a test can check the title, the
    // names, their order and how often it was asked.
    bool ChoosePatternSize(const QString& title, const QStringList& names, int& size, int& turn) override
    {
        asked << title + ": " + names.join(",");
        size = chosenSize;
        turn = rotation;
        return accept;
    }
    // Keeps the offered sizes as one comma-joined entry per call and ignores the second argument.
    // A test comparing sizeLists with a one-entry list therefore also proves the list was
    // refreshed exactly once.
    bool RefreshSizeList(const QStringList& sizes, int) override
    {
        sizeLists << sizes.join(",");
        return true;
    }
    // The defaults stand for a user who accepts the first size without turning the pieces. A test
    // that cares about the choice sets these three before it calls Load.
    bool accept = true;
    int chosenSize = 0;
    int rotation = 0;
    QStringList asked;
    QStringList sizeLists;
};

// The member order matters: frameSlot takes the address of frame, so frame has to be declared
// first. Members are destroyed in reverse, so the slot goes before the frame it points to. The
// temporary folder and the files written to it last as long as the board.
struct ImportBoard : PatternEditorTest::EditorBoard
{
    ImportFrame frame;
    ScopedService<MainFrameBase> frameSlot{&frame};
    QTemporaryDir folder;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot stand
        // in a function that returns a QString. After a failed write the path is still returned
        // and the load that follows runs on it.
        EXPECT_TRUE(VeliraTest::WriteAll(path, bytes));
        return path;
    }
    // Sets the four options the tests vary and leaves the rest of PatternImportOption at its
    // defaults. A test that needs another option, such as the scale, fills in its own and calls
    // LoadPatterns itself. With merge false the file replaces the garment; with merge true its
    // pieces join those on the board.
    void Load(int kind, const QString& path, bool merge = false, bool offerSizes = false, float unitWhenUnnamed = 1.f)
    {
        PatternImportOption option;
        option.sourceFormat = kind;
        option.sourcePath = path;
        option.addToScene = merge;
        option.unitWhenUnnamed = unitWhenUnnamed;
        editor.LoadPatterns(nullptr, 265, option, offerSizes, true);
    }
};

// Two graded sizes of a 100 x 50 piece placed twice, the second copy turned a half turn about
// (300, 0).
const QByteArray kPacx =
    "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
    "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
    "<Instance GID=\"2\" PatternName=\"Back\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"-1\" X=\"300\" Y=\"0\"/>"
    "<BoundaryShape>"
    "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/><P X=\"100\" Y=\"50\"/><P X=\"0\" Y=\"50\"/>"
    "</PointList><PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"110\" Y=\"0\"/><P X=\"110\" Y=\"55\"/>"
    "<P X=\"0\" Y=\"55\"/></PointList>"
    "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
    "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
    "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
    "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
    "</BoundaryShape>"
    "<InternalShape GID=\"21\" Hole=\"false\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"10\" Y=\"10\">"
    "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"20\" Y=\"0\"/></PointList>"
    "<PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"22\" Y=\"0\"/></PointList>"
    "<Line GID=\"31\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line></InternalShape>"
    "</Pattern></PacX>";

using PatternEditorTest::GlobalPoints;

// Compares per coordinate, so two points match when x and y each differ by less than 0.001. The
// margin takes up float rounding from the turns and unit conversions of an import.
bool Near(const vec2& a, const vec2& b)
{
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// The first line of the shape that has control points; null when none has.
const Line* CurvedLine(const Shape2D& shape)
{
    // Null entries in the line list are passed over. The result points into the shape's own line,
    // so callers can hold it across ChangeSize and read the moved points through it, as long as
    // the shape keeps that line.
    for (const Line* line : shape.m_LineList)
        if (line != nullptr && !line->m_ControlPoints.empty())
            return line;
    return nullptr;
}

// Looks for the corner anywhere in the outline, so the checks do not depend on which point a
// reader makes the first. An outline without points gives false.
bool HasCorner(const Pattern& pattern, const vec2& corner)
{
    const std::vector<vec2> corners = GlobalPoints(pattern);
    return std::any_of(corners.begin(), corners.end(), [&](const vec2& c) { return Near(c, corner); });
}

} // namespace

TEST(PatternEditorImport, APacxFileReplacesTheGarmentWithOnePiecePerInstanceAsOneUndoStep)
{
    ImportBoard board;
    const QString path = board.Write("front.pacx", kPacx);
    board.Load(PatternImportOption::PacX, path);

    // ASSERT, because the next lines index into the list; with fewer pieces the test has to stop
    // here. The instances come in file order, Front and then Back.
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    Pattern& front = *board.editor.patterns[0];
    Pattern& back = *board.editor.patterns[1];
    EXPECT_EQ(front.name, "Front");
    EXPECT_EQ(front.gid.patternGID, 1);
    EXPECT_EQ(back.gid.patternGID, 2);
    ASSERT_EQ(front.m_LineList.size(), 4u);
    EXPECT_EQ(front.m_LineList[1]->m_LineGID.shapeGID, 12);
    EXPECT_TRUE(HasCorner(front, {100, 50}));
    // Traced for Back: its corner (100, 50) turned a half turn is (-100, -50), and the instance's
    // place (300, 0) added gives (200, -50).
    EXPECT_TRUE(HasCorner(back, {200, -50})) << "the half turn about the instance's point";
    ASSERT_EQ(back.InternalShapes.size(), 1u);
    EXPECT_EQ(back.InternalShapes[0]->gid.patternGID, 21);
    EXPECT_EQ(back.InternalShapes[0]->m_LineList[0]->m_LineGID.shapeGID, 31);
    // The names follow the order of the point lists in the file, and CurrentSize "S" makes index 0
    // the current one. ChangeSize takes indices into this same list.
    EXPECT_EQ(board.editor.m_SizeNames, (QStringList{"S", "M"}));
    EXPECT_EQ(board.editor.m_CurrentSize, 0);
    EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::PatternFile).path, path);
    // The mask covers two bits, and the check holds when at least one of them is set.
    EXPECT_NE(board.editor.m_DisplayFlags & 0xC0u, 0u);
    ASSERT_EQ(board.Records(), 1);
    // The import has just added a record, so the two positions agree only if the load moved the
    // saved position along with the current one. The merge test further down expects the opposite.
    EXPECT_EQ(board.editor.savedStackPos, board.editor.curStackPos) << "a replaced garment is not modified";

    // Front stands unturned at the origin, so its corner in M is the file's own (110, 55). The
    // reference taken before the change is still used, so changing the size has to alter the piece
    // in place and not put a new one on the board.
    board.editor.ChangeSize(1, false);
    EXPECT_TRUE(HasCorner(front, {110, 55})) << "the pieces carry both sizes";

    // A single Undo has to empty the board although the size was changed after the import. If
    // ChangeSize(1, false) recorded a step of its own, that step would be undone first and the
    // pieces would still be there.
    board.editor.Undo();
    EXPECT_TRUE(board.editor.patterns.empty());
    board.editor.Redo();
    EXPECT_EQ(board.editor.patterns.size(), 2u);
}

TEST(PatternEditorImport, TheSizeChoiceSelectsASizeAndTurnsThePiecesOrCancelsTheImport)
{
    ImportBoard board;
    const QString path = board.Write("front.pacx", kPacx);
    // The refusal comes first, on an empty board, so that a piece or a record left over from a
    // cancelled import would show at once. The second load then runs on the same board and also
    // shows that the cancelled one left nothing in its way.
    board.frame.accept = false;
    board.Load(PatternImportOption::PacX, path, false, true);
    EXPECT_EQ(board.frame.asked, (QStringList{"Import Pattern: S,M"}));
    EXPECT_TRUE(board.editor.patterns.empty());
    EXPECT_EQ(board.Records(), 0) << "a cancelled choice loads nothing";

    board.frame.accept = true;
    board.frame.chosenSize = 1;
    board.frame.rotation = 1;
    board.Load(PatternImportOption::PacX, path, false, true);
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    EXPECT_EQ(board.editor.m_CurrentSize, 1);
    // In M the corner is (110, 55). A quarter turn clockwise takes (x, y) to (y, -x), which gives
    // (55, -110). With size S the same corner would be (50, -100), so this one point checks both
    // the size and the turn.
    EXPECT_TRUE(HasCorner(*board.editor.patterns[0], {55, -110})) << "M, turned a quarter turn clockwise";
}

TEST(PatternEditorImport, MergingSwitchesToPatternEditAndSelectsTheNewPieces)
{
    ImportBoard board;
    Pattern* kept = board.AddPanel(-500);
    // Starts in another mode than the one expected afterwards, since otherwise the switch to
    // PatternEdit could not be told from a mode that never changed.
    board.editor.SetEditMode(EditMode::FreeSewing);
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", kPacx), true);
    EXPECT_EQ(board.editor.GetEditMode(), EditMode::PatternEdit);
    ASSERT_EQ(board.editor.patterns.size(), 3u);
    // Compared by pointer: the panel that was there has to be the same object, still first in the
    // list, with the imported pieces after it.
    EXPECT_EQ(board.editor.patterns[0], kept);
    EXPECT_FALSE(kept->IsSelected());
    EXPECT_TRUE(board.editor.patterns[1]->IsSelected());
    EXPECT_TRUE(board.editor.patterns[2]->IsSelected());
    EXPECT_NE(board.editor.savedStackPos, board.editor.curStackPos) << "a merge changes the garment";
}

TEST(PatternEditorImport, ADxfBesideItsRuleFileBringsTheRulesSizes)
{
    ImportBoard board;
    // A DXF file is a run of pairs, a group code on one line and its value on the next. This
    // builds one pair, so pair(10, "100") gives "10\n100\n", an x coordinate of 100.
    const auto pair = [](int code, const QByteArray& value) { return QByteArray::number(code) + "\n" + value + "\n"; };
    // Group 70 with the value 1 marks the polyline as closed, so the four vertices make four sides
    // and the first corner is not repeated at the end.
    QByteArray square = pair(0, "POLYLINE") + pair(70, "1");
    for (const char* corner : {"0 0", "100 0", "100 80", "0 80"}) {
        const QList<QByteArray> xy = QByteArray(corner).split(' ');
        square += pair(0, "VERTEX") + pair(8, "1") + pair(10, xy[0]) + pair(20, xy[1]);
    }
    square += pair(0, "SEQEND");
    // The text stands exactly on the corner (100, 80), and "#5" ties that corner to rule 5 of the
    // rule file. The other three corners have no such text and so stay put in all sizes.
    const QByteArray grade = pair(0, "TEXT") + pair(10, "100") + pair(20, "80") + pair(1, "#5");
    const QByteArray dxf = pair(0, "SECTION") + pair(2, "BLOCKS") + pair(0, "BLOCK") + pair(2, "FRONT") +
                           pair(0, "TEXT") + pair(10, "0") + pair(20, "0") + pair(1, "PIECE NAME: Front") + grade +
                           square + pair(0, "ENDBLK") + pair(0, "ENDSEC") + pair(0, "EOF");
    // The rule's numbers are x, y pairs in the order of the size list: S (-5, -5), M (0, 0), L (5,
    // 5). The sample size M has no offset because the drawing itself is in that size. The file
    // shares the drawing's base name and has to be in the folder before the load looks for it.
    board.Write("front.rul", "SIZE LIST: S M L\nSAMPLE SIZE: M\nRULE: DELTA 5, -5, -5, 0, 0, 5, 5\n");
    board.Load(PatternImportOption::Dxf, board.Write("front.dxf", dxf));

    EXPECT_EQ(board.frame.sizeLists, (QStringList{"S,M,L"}));
    EXPECT_EQ(board.editor.m_SizeNames, (QStringList{"S", "M", "L"}));
    EXPECT_EQ(board.editor.m_CurrentSize, 1);
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    Pattern& front = *board.editor.patterns[0];
    EXPECT_EQ(front.name, "Front");
    EXPECT_EQ(board.Records(), 1);
    // A copy taken in M, the size the import leaves current, so the change to L below can be
    // measured against it. Index 2 is the corner (100, 80) that carries the grade text, index 0
    // the ungraded corner (0, 0).
    const std::vector<vec2> before = GlobalPoints(front);
    board.editor.ChangeSize(2, false);
    EXPECT_TRUE(Near(GlobalPoints(front)[2], before[2] + vec2(5, 5))) << "the graded corner moves with the size";
    EXPECT_TRUE(Near(GlobalPoints(front)[0], before[0])) << "a corner without a grade point stays";

    board.messages.shown.clear();
    // This name was not written to the folder, so the path leads nowhere. The load is not a merge:
    // had the garment been cleared before the file was read, the piece count below would be 0.
    board.Load(PatternImportOption::Dxf, board.folder.filePath("missing.dxf"));
    ASSERT_EQ(board.messages.shown.size(), 1u);
    EXPECT_EQ(board.messages.shown[0].request.text, "Failed to load DXF file.");
    EXPECT_EQ(board.editor.patterns.size(), 1u) << "a file that does not load leaves the garment as it was";
}

// A file graded by rules names the points the rules move and none of the points between them
// (tests/fixtures/dxf/make_graded_curves.py): the waist curve's ends rise by 10 mm in L and sink by
// 10 in S, the dart line's by 5. In each size the curves between them move with their ends, their
// shape kept, and come back to the sample size's place. The rules' offsets are lengths of the file
// as its points are: a file in inches, whether it names its unit or the import's unit choice says
// so, moves them as far as its points, in millimetres.
TEST(PatternEditorImport, TheCurvesOfADxfGradedByRulesKeepTheirShapeInEverySize)
{
    // The base name without its ending, because both the drawing and the rule file beside it are
    // read from here.
    const QString inches = QStringLiteral("tests/fixtures/dxf/graded_curves_aama_inch");
    struct File
    {
        const char* what;
        QString path;
        float unitWhenUnnamed;
    };
    // The empty path of the third entry asks for a drawing made on the spot. The second entry
    // leaves the unit choice at 1 although the file is in inches, so the unit the file names has
    // to win over the choice. Read as millimetres, the 10 mm rise would come out as about 0.39.
    for (const File& file : {File{"millimetres", QStringLiteral("tests/fixtures/dxf/graded_curves_aama.dxf"), 1.f},
                             File{"inches the file names", inches + QStringLiteral(".dxf"), 1.f},
                             File{"inches chosen for a file that names no unit", QString(), 25.4f}}) {
        SCOPED_TRACE(file.what);
        ImportBoard board;
        QString path = file.path;
        if (path.isEmpty()) {
            QByteArray drawing = VeliraTest::ReadAll(inches + QStringLiteral(".dxf"));
            // Checked before the cut, because replace does nothing when the text is not found. The
            // file would then still name its unit, and the case would pass without testing the
            // chosen unit at all. In the DXF header $INSUNITS 1 stands for inches.
            ASSERT_TRUE(drawing.contains("$INSUNITS\r\n 70\r\n1\r\n"));
            drawing.replace("  9\r\n$INSUNITS\r\n 70\r\n1\r\n", "");
            path = board.Write(QStringLiteral("front.dxf"), drawing);
            // The changed drawing lies in the board's own folder, away from the fixtures, so the
            // rules have to be copied beside it under the same base name. The other two cases are
            // loaded from the fixture folder, where their rule files already lie.
            board.Write(QStringLiteral("front.rul"), VeliraTest::ReadAll(inches + QStringLiteral(".rul")));
        }
        board.Load(PatternImportOption::Dxf, path, false, false, file.unitWhenUnnamed);
        EXPECT_TRUE(board.messages.shown.empty());
        ASSERT_EQ(board.editor.m_SizeNames, (QStringList{"S", "M", "L"}));
        ASSERT_EQ(board.editor.m_CurrentSize, 1);
        ASSERT_EQ(board.editor.patterns.size(), 1u);
        Pattern& front = *board.editor.patterns[0];
        const Line* waist = CurvedLine(front);
        const Line* dart = nullptr;
        // The dart line may come in as an internal shape or as a dummy shape, so both lists are
        // searched. Once a curve is found the later shapes no longer replace it.
        for (const Shape2D* shape : front.InternalShapes)
            dart = dart != nullptr ? dart : CurvedLine(*shape);
        for (const Shape2D* shape : front.DummyShapes)
            dart = dart != nullptr ? dart : CurvedLine(*shape);
        ASSERT_NE(waist, nullptr) << "the waist comes in as a curve";
        ASSERT_NE(dart, nullptr) << "the dart line comes in as a curve";
        // Copies and not references: the line's samples change with the size, and these have to
        // keep the state of M for the comparisons below.
        const std::vector<vec2> waistM = waist->m_Samples;
        const std::vector<vec2> dartM = dart->m_Samples;

        struct Case
        {
            int size;
            float waistLift;
            float dartLift;
        };
        // The sample size comes last on purpose. By then the curves have been through L and S, so
        // an error that builds up from one change to the next shows as a curve that does not come
        // back to its place.
        for (const Case& c : {Case{2, 10.f, 5.f}, Case{0, -10.f, -5.f}, Case{1, 0.f, 0.f}}) {
            SCOPED_TRACE(board.editor.m_SizeNames[c.size].toStdString());
            board.editor.ChangeSize(c.size, false);
            // The tuples carry pointers to the saved samples, so nothing is copied. Both curves go
            // through the same check and differ only in their lift, for example 10 for the waist
            // and 5 for the dart line in L.
            for (const auto& [line, sample, lift] :
                 {std::tuple{waist, &waistM, c.waistLift}, std::tuple{dart, &dartM, c.dartLift}}) {
                // The samples are compared index by index, so their number has to stay the same; a
                // curve sampled anew with another count would make the loop below read past the
                // end.
                ASSERT_EQ(line->m_Samples.size(), sample->size());
                // The largest distance of a sample from its lifted place. One bound on the worst
                // point covers the whole curve and gives one failure instead of one for each
                // sample.
                float worst = 0.f;
                for (std::size_t i = 0; i < sample->size(); ++i)
                    worst = std::max(worst, Length(line->m_Samples[i] - ((*sample)[i] + vec2(0.f, lift))));
                EXPECT_LT(worst, 0.01f) << "the sample size's curve moved by its ends' " << lift << " mm";
            }
        }
    }
}

// The waist's corners of the graded front move sideways in opposite slants (rules 2 and 4: the
// right corner by (10, 2) in L, the left one by (10, -2)): the curve between them moves sideways
// too, each point turned between its ends' slants the shorter way round, through straight right in
// L and straight left in S, never up or down further than its ends.
TEST(PatternEditorImport, ACurveWhoseEndsGradeSidewaysMovesSidewaysInEverySize)
{
    QByteArray drawing = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/dxf/graded_curves_aama.dxf"));
    const QByteArray leftCorner = "  0\r\nTEXT\r\n  8\r\n1\r\n 10\r\n0\r\n 20\r\n100\r\n 40\r\n2.5\r\n  1\r\n# ";
    // The byte run is the grade text at (0, 100), the waist's left corner, followed by its rule
    // number. It has to occur exactly once: with none the replace would leave rule 2 at both ends,
    // and with more it would regrade other corners too.
    ASSERT_EQ(drawing.count(leftCorner + "2\r\n"), 1);
    drawing.replace(leftCorner + "2\r\n", leftCorner + "4\r\n");
    ImportBoard board;
    const QString path = board.Write(QStringLiteral("front.dxf"), drawing);
    // The pairs stand in the order S, M, L. In S the left end moves by (-10, 2) and the right one
    // by (-10, -2), directions of about 169 and -169 degrees. The shorter way between them passes
    // through 180, straight left. A plain average of the two angles would be 0, straight right,
    // and would fail the check for S.
    board.Write(
        QStringLiteral("front.rul"),
        "UNITS: METRIC\nNUMBER OF SIZES: 3\nSIZE LIST: S M L\nSAMPLE SIZE: M\nRULE: DELTA 1\n0,0, 0,0, 0,0\n"
        "RULE: DELTA 2\n-10,-2, 0,0, 10,2\nRULE: DELTA 3\n0,-5, 0,0, 0,5\nRULE: DELTA 4\n-10,2, 0,0, 10,-2\nEND\n");
    board.Load(PatternImportOption::Dxf, path);
    EXPECT_TRUE(board.messages.shown.empty());
    ASSERT_EQ(board.editor.m_SizeNames, (QStringList{"S", "M", "L"}));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Line* waist = CurvedLine(*board.editor.patterns[0]);
    ASSERT_NE(waist, nullptr);
    // Control points are those between a curve's ends; the PacX curve with one middle point
    // further down has just one. Requiring more than two keeps the loop below from passing with
    // little or nothing to compare.
    ASSERT_GT(waist->m_ControlPoints.size(), 2u);
    // The points the curve runs through, in the sample size and after a change of size: the file
    // grades its ends only, so each of them moves by the offset its grading gave it.
    const auto points = [&] {
        // Reads the positions anew at each call, through the line pointer taken before the size
        // changes, so the same lambda serves for the sample size and for each size after it.
        std::vector<vec2> out;
        for (std::size_t k = 0; k < waist->m_ControlPoints.size(); ++k)
            out.push_back(waist->m_ControlPoints[k]->position);
        return out;
    };
    const std::vector<vec2> inM = points();
    for (const auto& [size, sideways] : {std::pair{2, 10.f}, std::pair{0, -10.f}, std::pair{1, 0.f}}) {
        SCOPED_TRACE(board.editor.m_SizeNames[size].toStdString());
        board.editor.ChangeSize(size, false);
        const std::vector<vec2> now = points();
        ASSERT_EQ(now.size(), inM.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(i);
            // Both ends move by a length of about 10.2, the root of 10² + 2². A point between them
            // that turns through the horizontal and keeps that length moves up to 10.2 sideways,
            // which is why the margin is 0.3. Sideways and slant together stay within the ends'
            // own 2 mm, with 0.05 left for rounding.
            EXPECT_NEAR(now[i].x - inM[i].x, sideways, 0.3f);
            EXPECT_LE(std::abs(now[i].y - inM[i].y), 2.05f) << "the slant lies between its ends' slants";
        }
    }
}

// A pattern system of another platform names its files in any letter case: the rule file beside the
// drawing is found whatever case its name is written in, and grades the piece into its sizes.
TEST(PatternEditorImport, TheRuleFileBesideADxfIsFoundInAnyLetterCase)
{
    const QByteArray drawing = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/dxf/graded_curves_aama.dxf"));
    const QByteArray rules = VeliraTest::ReadAll(QStringLiteral("tests/fixtures/dxf/graded_curves_aama.rul"));
    ASSERT_FALSE(drawing.isEmpty());
    ASSERT_FALSE(rules.isEmpty());
    // Each pair gets its own board and so its own folder. In a shared folder, the rule file of the
    // first pair could be found for the second drawing. On a file system that ignores case the
    // names match anyway, so the test says most where case counts.
    for (const auto& [dxf, rul] : {std::pair{"front.dxf", "FRONT.RUL"}, std::pair{"FRONT.DXF", "Front.Rul"}}) {
        SCOPED_TRACE(std::string(dxf) + " beside " + rul);
        ImportBoard board;
        const QString path = board.Write(QString::fromLatin1(dxf), drawing);
        board.Write(QString::fromLatin1(rul), rules);
        board.Load(PatternImportOption::Dxf, path);
        EXPECT_TRUE(board.messages.shown.empty());
        EXPECT_EQ(board.editor.m_SizeNames, (QStringList{"S", "M", "L"}));
        ASSERT_EQ(board.editor.patterns.size(), 1u);
        const std::vector<vec2> corners = GlobalPoints(*board.editor.patterns[0]);
        board.editor.ChangeSize(2, false);
        const std::vector<vec2> large = GlobalPoints(*board.editor.patterns[0]);
        ASSERT_EQ(large.size(), corners.size());
        // Starts at 0 and takes only rises into account, so it gives the height of the corner that
        // goes up furthest and stays 0 if no rule was applied. The rules do not lift all corners,
        // hence the largest value and not the first.
        float lift = 0.f;
        for (std::size_t i = 0; i < corners.size(); ++i)
            lift = std::max(lift, large[i].y - corners[i].y);
        EXPECT_NEAR(lift, 10.f, 1e-3f) << "the rules raise the waist by 10 mm in L";
    }
}

// A PacX file whose second size lists only the corners: the curve's control point, given in the
// first size only, follows the curve's ends, which rise by 10 mm.
TEST(PatternEditorImport, APacxControlPointGivenInOneSizeFollowsItsGradedCurve)
{
    ImportBoard board;
    const QByteArray pacx =
        "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>"
        "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
        "<BoundaryShape>"
        "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/><P X=\"100\" Y=\"50\"/>"
        "<P X=\"0\" Y=\"50\"/><P X=\"50\" Y=\"70\"/></PointList>"
        "<PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"100\" Y=\"0\"/><P X=\"100\" Y=\"60\"/>"
        "<P X=\"0\" Y=\"60\"/></PointList>"
        "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
        "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
        "<Line GID=\"13\" Type=\"2\"><I Index=\"2\"/><I Index=\"4\"/><I Index=\"3\"/></Line>"
        "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
        "</BoundaryShape></Pattern></PacX>";
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", pacx));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Line* top = CurvedLine(*board.editor.patterns[0]);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->m_ControlPoints.size(), 1u);
    board.editor.ChangeSize(1, false);
    // Both ends rise from 50 to 60, so the control point follows from 70 to 80. Left where S has
    // it, it would stand at (50, 70) and the curve would be flatter in M than in S.
    EXPECT_TRUE(Near(top->m_ControlPoints[0]->position, {50, 80})) << "M";
    // Going back has to give the file's own point again, which shows that the derived place in M
    // did not overwrite the one given for S.
    board.editor.ChangeSize(0, false);
    EXPECT_TRUE(Near(top->m_ControlPoints[0]->position, {50, 70})) << "S";
}

// A file Valentina wrote (tests/fixtures/dxf): its piece with the seam line drawn inside; and a
// hand-laid block whose notch sits on the outline and whose drill hole becomes a marker circle.
TEST(PatternEditorImport, ADxfPieceBringsItsInternalLinesNotchesAndDrillHoles)
{
    ImportBoard board;
    board.Load(PatternImportOption::Dxf, QStringLiteral("tests/fixtures/dxf/valentina_dart_aama.dxf"));
    EXPECT_TRUE(board.messages.shown.empty());
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Pattern& dart = *board.editor.patterns[0];
    // The two checks belong together: the line drawn inside the piece has to come in as a dummy
    // shape and must not appear as an internal shape as well.
    EXPECT_TRUE(dart.InternalShapes.empty());
    ASSERT_EQ(dart.DummyShapes.size(), 1u) << "the seam line, drawn";
    EXPECT_EQ(dart.DummyShapes[0]->dummyType, 1);
    EXPECT_TRUE(HasCorner(dart, vec2(370.31875f, 0.08545f))) << "placed where the file's INSERT puts it";
    EXPECT_TRUE(HasCorner(dart, vec2(185.13316f, 202.66622f))) << "the dart's tip";

    const auto pair = [](int code, const QByteArray& value) { return QByteArray::number(code) + "\n" + value + "\n"; };
    QByteArray square = pair(0, "POLYLINE") + pair(8, "1") + pair(70, "1");
    for (const char* corner : {"0 0", "100 0", "100 80", "0 80"}) {
        const QList<QByteArray> xy = QByteArray(corner).split(' ');
        square += pair(0, "VERTEX") + pair(8, "1") + pair(10, xy[0]) + pair(20, xy[1]);
    }
    square += pair(0, "SEQEND");
    // The first point, on layer 4, lies at (100, 40), the middle of the right side from (100, 0)
    // to (100, 80), and becomes the notch. The second, on layer 13, lies at (30, 30), well inside
    // the square, and becomes the drill hole.
    const QByteArray marks = pair(0, "POINT") + pair(8, "4") + pair(10, "100") + pair(20, "40") + pair(0, "POINT") +
                             pair(8, "13") + pair(10, "30") + pair(20, "30");
    const QByteArray dxf = pair(0, "SECTION") + pair(2, "BLOCKS") + pair(0, "BLOCK") + pair(2, "FRONT") + square +
                           marks + pair(0, "ENDBLK") + pair(0, "ENDSEC") + pair(0, "EOF");
    // This load replaces the garment, so the reference dart taken above must not be used from here
    // on.
    board.Load(PatternImportOption::Dxf, board.Write("marks.dxf", dxf));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Pattern& front = *board.editor.patterns[0];
    std::size_t notches = 0;
    // Counted over the whole outline, so the test does not depend on which line is the right side.
    // A total of 1 also rules out a notch set on two lines.
    for (const Line* line : front.m_LineList)
        notches += line->m_Notches.size();
    EXPECT_EQ(notches, 1u);
    ASSERT_EQ(front.DummyShapes.size(), 1u) << "the drill hole's marker";
}

TEST(PatternEditorImport, AnAmxFileBringsItsPlacedCopiesSewnInTheSameUndoStep)
{
    ImportBoard board;
    const QByteArray amx =
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
        "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
        "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
        "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
        "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"0\" type=\"1\"/></l></g>"
        "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"100\" y=\"0\" type=\"1\"/><pt x=\"100\" y=\"80\" "
        "type=\"1\"/></l></g>"
        "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"100\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"0\" "
        "type=\"1\"/></l></g>"
        "</sewlines></parts>"
        "<sewing><group gid=\"71\" foldAngle=\"90\">"
        "<side posId=\"11\"><s gid=\"22\" ratio=\"0\"/><s gid=\"22\" ratio=\"1\"/></side>"
        "<side posId=\"12\" isReverse=\"true\"><s gid=\"32\" ratio=\"0\"/><s gid=\"32\" ratio=\"1\"/></side>"
        "</group></sewing>"
        "<arrangement><e><normalPos gid=\"11\" visible=\"true\"/><mirrorPos gid=\"12\" visible=\"true\"/></e>"
        "</arrangement></amx>";
    board.Load(PatternImportOption::Amx, board.Write("front.amx", amx));

    ASSERT_EQ(board.editor.patterns.size(), 2u);
    Pattern* normal = board.editor.patterns[0];
    Pattern* mirrored = board.editor.patterns[1];
    EXPECT_EQ(normal->gid.patternGID, 11);
    EXPECT_EQ(mirrored->gid.patternGID, 12);
    ASSERT_EQ(mirrored->m_LineList.size(), 3u);
    // The mirrored copy keeps the line order and takes its numbers from mirGid, so index 1 is the
    // right side in both copies. The sewing sides find their lines by these numbers.
    EXPECT_EQ(mirrored->m_LineList[1]->m_LineGID.shapeGID, 32);
    ASSERT_EQ(board.editor.seamLinePairs.size(), 1u);
    const SeamLinePair& pair = *board.editor.seamLinePairs.front();
    EXPECT_EQ(pair.gid.shapeGID, 71);
    // The fold angle of 90 degrees gives minus the cosine of 45 degrees, about -0.707, a quarter
    // of the way from folded shut at 0 to folded the other way at 360.
    EXPECT_NEAR(pair.foldValue, -std::sqrt(0.5f), 1e-5f);
    // What is sewn: each copy's right side alone (80 mm), the reversed one from its end back to its
    // start, not round the rest of the outline.
    EXPECT_EQ(pair.first.shape, normal);
    EXPECT_EQ(pair.first.startLine, normal->m_LineList[1]);
    EXPECT_EQ(pair.first.endLine, normal->m_LineList[1]);
    EXPECT_TRUE(pair.first.isForward);
    // The right side runs from (100, 0) to (100, 80). Start and end lie on the same line, so a
    // side read in the wrong direction could go round the outline instead, past the other two
    // sides of 100 and about 128 mm.
    EXPECT_NEAR(pair.first.GetLength(false), 80.f, 0.01f);
    EXPECT_EQ(pair.second.shape, mirrored);
    EXPECT_EQ(pair.second.startLine, mirrored->m_LineList[1]);
    EXPECT_EQ(pair.second.endLine, mirrored->m_LineList[1]);
    EXPECT_FALSE(pair.second.isForward) << "the reversed side runs backwards";
    // The file gives the ratios 0 and 1 for this side too; the reversal turns them into a run from
    // 1 to 0. Position and direction have to be turned together, or the length below would no
    // longer be 80.
    EXPECT_EQ(pair.second.startPosition, 1.f);
    EXPECT_EQ(pair.second.endPosition, 0.f);
    EXPECT_NEAR(pair.second.GetLength(false), 80.f, 0.01f);
    ASSERT_EQ(board.Records(), 1);
    // One Undo has to take away the pieces and the seam alike. The reference pair points at a seam
    // that leaves the editor here, so it must not be read afterwards.
    board.editor.Undo();
    EXPECT_TRUE(board.editor.patterns.empty());
    EXPECT_TRUE(board.editor.seamLinePairs.empty());
}

TEST(PatternEditorImport, AnAmxHalfComesWholeOnItsMirrorLineBesideItsMirroredTwin)
{
    ImportBoard board;
    // A 60 x 80 half whose left side lies on the part's mirror line, placed with its twin.
    const QByteArray amx =
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size><views><view curSizeRowIdx=\"0\" "
        "curSizeColIdx=\"0\"/></views><parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Back\" gid=\"5\" "
        "isSetMirror=\"true\" mirrorX1=\"0\" mirrorY1=\"80\" mirrorX2=\"0\" mirrorY2=\"0\"><pos gid=\"11\" "
        "mirrorGid=\"12\" x0=\"0\" y0=\"0\" x1=\"0\" y1=\"0\"/><sewlines><g gid=\"24\" mirGid=\"34\"><l><startpt "
        "x=\"0\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"0\" type=\"1\"/></l></g><g gid=\"21\" mirGid=\"31\"><l><startpt "
        "x=\"0\" y=\"0\" type=\"1\"/><pt x=\"60\" y=\"0\" type=\"1\"/></l></g><g gid=\"22\" mirGid=\"32\"><l><startpt "
        "x=\"60\" y=\"0\" type=\"1\"/><pt x=\"60\" y=\"80\" type=\"1\"/></l></g><g gid=\"23\" "
        "mirGid=\"33\"><l><startpt x=\"60\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"80\" "
        "type=\"1\"/></l></g></sewlines><line><startpt x=\"10\" y=\"40\" type=\"1\"/><pt x=\"50\" y=\"40\" "
        "type=\"1\"/></line></parts><arrangement><e><normalPos gid=\"11\" visible=\"true\"/></e><e><mirrorPos "
        "gid=\"12\" visible=\"true\"/></e></arrangement></amx>";
    board.Load(PatternImportOption::Amx, board.Write("half.amx", amx));

    ASSERT_EQ(board.editor.patterns.size(), 2u);
    Pattern& normal = *board.editor.patterns[0];
    Pattern& mirrored = *board.editor.patterns[1];
    // The bounds have to be brought up to date before they are read, since the checks look at the
    // stored rectangle directly.
    normal.UpdateBounds(true);
    mirrored.UpdateBounds(true);
    // The half spans x from 0 to 60 with its left side on the mirror line x = 0. Unfolded it spans
    // -60 to 60, while the twin is the half reflected and spans -60 to 0. A twin that was unfolded
    // as well would reach 60.
    EXPECT_NEAR(normal.m_BoundingRectangle.m_Min.x, -60.f, 1e-3f);
    EXPECT_NEAR(normal.m_BoundingRectangle.m_Max.x, 60.f, 1e-3f) << "unfolded across x = 0";
    EXPECT_NEAR(mirrored.m_BoundingRectangle.m_Min.x, -60.f, 1e-3f);
    EXPECT_NEAR(mirrored.m_BoundingRectangle.m_Max.x, 0.f, 1e-3f) << "the twin stays a half";
    ASSERT_EQ(board.Records(), 1) << "the unfold is part of the import's step";
}

// A pattern file whose pieces the program could not take is refused before anything of the work
// goes, each kind of file the same: the message names the piece and its size (or how far the file
// reaches), and the garment keeps its pieces and its history. The same square read at a hundredth of
// its scale comes in.
TEST(PatternEditorImport, APieceTooLargeToMeshIsRefusedWithItsSizeBeforeTheWorkIsReplaced)
{
    const QByteArray tenMetres =
        "<PacX Version=\"2.0\" CurrentSize=\"\"><Pattern>"
        "<Instance GID=\"1\" PatternName=\"Sail\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
        "<BoundaryShape><PointList Size=\"\"><P X=\"0\" Y=\"0\"/><P X=\"10000\" Y=\"0\"/>"
        "<P X=\"10000\" Y=\"10000\"/><P X=\"0\" Y=\"10000\"/></PointList>"
        "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
        "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
        "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
        "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
        "</BoundaryShape></Pattern></PacX>";
    // The same square as an AMX part, closed by its fourth line back to (0, 0). The arrangement
    // places only the normal copy, so one piece is measured.
    const QByteArray tenMetreAmx =
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
        "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
        "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Awning\" gid=\"5\">"
        "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
        "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"10000\" y=\"0\" "
        "type=\"1\"/></l></g>"
        "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"10000\" y=\"0\" type=\"1\"/><pt x=\"10000\" "
        "y=\"10000\" type=\"1\"/></l></g>"
        "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"10000\" y=\"10000\" type=\"1\"/><pt x=\"0\" "
        "y=\"10000\" type=\"1\"/></l></g>"
        "<g gid=\"24\" mirGid=\"34\"><l><startpt x=\"0\" y=\"10000\" type=\"1\"/><pt x=\"0\" y=\"0\" "
        "type=\"1\"/></l></g>"
        "</sewlines></parts>"
        "<arrangement><e><normalPos gid=\"11\" visible=\"true\"/></e></arrangement></amx>";
    struct Case
    {
        const char* file;
        int kind;
        // Decides where the file comes from: with text given it is written to the board's folder,
        // otherwise the name is looked up among the fixtures.
        QByteArray text; // empty: the fixture of that name
        const char* said;
    };
    // Three of the drawings are refused for the size of their piece. The one beyond 10 km gets
    // another message, which tells how far the drawing reaches from its origin and not what the
    // piece measures.
    const std::vector<Case> cases = {
        {"oversize_square-10000mm.dxf", PatternImportOption::Dxf, {}, "\"P0\" measures 10000 x 10000 mm"},
        {"oversize_square-100000mm.dxf", PatternImportOption::Dxf, {}, "\"P0\" measures 100000 x 100000 mm"},
        {"oversize_huge-coords.dxf", PatternImportOption::Dxf, {}, "\"P0\" measures 10000000 x 10000000 mm"},
        {"oversize_beyond-10km.dxf", PatternImportOption::Dxf, {}, "reaches 30000 m from the drawing's origin"},
        {"sail.pacx", PatternImportOption::PacX, tenMetres, "\"Sail\" measures 10000 x 10000 mm"},
        {"awning.amx", PatternImportOption::Amx, tenMetreAmx, "\"Awning\" measures 10000 x 10000 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ImportBoard board;
        board.Load(PatternImportOption::PacX, board.Write("front.pacx", kPacx));
        // A copy of the pointers, so the comparison after the refused load asks for the same piece
        // objects in the same order. Pieces removed and built again alike would not pass.
        const std::vector<Pattern*> work = board.editor.patterns;
        ASSERT_EQ(work.size(), 2u);
        const int records = board.Records();
        const QString file = Library::GetCurrentFile(Library::CurrentFile::PatternFile).path;
        // Cleared after the first import, so that the count of 1 below belongs to the refused file
        // alone.
        board.messages.shown.clear();
        board.Load(c.kind, c.text.isEmpty() ? QStringLiteral("tests/fixtures/dxf/") + QLatin1String(c.file)
                                            : board.Write(QLatin1String(c.file), c.text));
        ASSERT_EQ(board.messages.shown.size(), 1u);
        EXPECT_TRUE(board.messages.shown[0].request.text.contains(QLatin1String(c.said)))
            << board.messages.shown[0].request.text.toStdString();
        EXPECT_EQ(board.editor.patterns, work) << "the work keeps its pieces";
        EXPECT_EQ(board.Records(), records) << "and its history";
        // The refused file must not become the current pattern file either; the path has to stay
        // that of the garment on the board.
        EXPECT_EQ(Library::GetCurrentFile(Library::CurrentFile::PatternFile).path, file);
    }

    // The counterpart to the refusals: 10000 mm at a scale of 0.01 is 100 mm, so the limit has to
    // be applied to the scaled piece and not to the numbers in the file. The option is filled in
    // by hand because Load has no parameter for the scale.
    ImportBoard board;
    PatternImportOption option;
    option.sourceFormat = PatternImportOption::Dxf;
    option.sourcePath = QStringLiteral("tests/fixtures/dxf/oversize_square-10000mm.dxf");
    option.scale = 0.01f;
    board.editor.LoadPatterns(nullptr, 265, option, false, true);
    ASSERT_EQ(board.editor.patterns.size(), 1u) << "a 100 mm square";
    EXPECT_TRUE(HasCorner(*board.editor.patterns.front(), {100, 100}));
}

// An AMX file whose parts make no piece (none placed, or an outline that fails validation) is
// refused with a message before anything of the work goes, rather than replacing it with nothing.
TEST(PatternEditorImport, AnAmxFileThatMakesNoPieceIsRefusedBeforeTheWorkIsReplaced)
{
    // Builds a part with a right triangle through (0, 0), (far, 0) and (far, far) and puts the
    // given arrangement after it. Outline size and placement can thus be varied separately while
    // the rest of the file stays the same.
    const auto amx = [](const char* far, const char* arrangement) {
        return QByteArray("<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
                          "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
                          "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
                          "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
                          "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"") +
               far + "\" y=\"0\" type=\"1\"/></l></g><g gid=\"22\" mirGid=\"32\"><l><startpt x=\"" + far +
               "\" y=\"0\" type=\"1\"/><pt x=\"" + far + "\" y=\"" + far +
               "\" type=\"1\"/></l></g><g gid=\"23\" mirGid=\"33\"><l><startpt x=\"" + far + "\" y=\"" + far +
               "\" type=\"1\"/><pt x=\"0\" y=\"0\" type=\"1\"/></l></g></sewlines></parts>" + arrangement + "</amx>";
    };
    const char* const placed = "<arrangement><e><normalPos gid=\"11\" visible=\"true\"/></e></arrangement>";
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    // Each case has one cause. The first has a good outline of 100 but no arrangement, so no copy
    // is placed. The second is placed, but its corners lie only 0.001 apart.
    for (const Case& c : {Case{"unplaced", amx("100", "")}, Case{"collapsed", amx("0.001", placed)}}) {
        SCOPED_TRACE(c.name);
        ImportBoard board;
        board.Load(PatternImportOption::PacX, board.Write("front.pacx", kPacx));
        const std::vector<Pattern*> work = board.editor.patterns;
        ASSERT_EQ(work.size(), 2u);
        const int records = board.Records();
        board.messages.shown.clear();
        board.Load(PatternImportOption::Amx, board.Write("none.amx", c.text));
        ASSERT_EQ(board.messages.shown.size(), 1u);
        EXPECT_EQ(board.messages.shown[0].request.text,
                  QStringLiteral("Failed to load AMX file. It holds no piece that can be made."));
        EXPECT_EQ(board.editor.patterns, work) << "the work keeps its pieces";
        EXPECT_EQ(board.Records(), records) << "and its history";
    }
    // The same part placed comes in.
    ImportBoard board;
    // Differs from the unplaced case only in its arrangement, which shows that the refusal there
    // came from the missing placement and not from the way the file is written. It places the
    // normal copy alone, hence one piece.
    board.Load(PatternImportOption::Amx, board.Write("front.amx", amx("100", placed)));
    EXPECT_EQ(board.editor.patterns.size(), 1u);
}

// A button's circle across a piece's straight edge: the edge's stretch between the two crossings
// and the arc above it share both ends but not their points, and are no seam of their own. The
// file comes in without a failed check.
TEST(PatternEditorImport, AnAmxButtonAcrossTheOutlineMakesNoSeamWithTheEdge)
{
    // The two lines of the outline run from (0, 0) to (0, 10) and from (9, 20) to (9, 0), which
    // leaves the stretch between (9, 0) and (0, 0) to be closed. The button is placed at y = 0,
    // the height of that stretch.
    const QByteArray text =
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
        "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
        "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Back\" gid=\"6\"><pos gid=\"14\"/><sewlines><g gid=\"1\">"
        "<l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"0\" y=\"10\" type=\"1\"/></l>"
        "<l><startpt x=\"9\" y=\"20\" type=\"6\"/><pt x=\"9\" y=\"0\" type=\"1\"/></l></g></sewlines>"
        "<button><unibutton><ellipse x=\"4\" y=\"0\" width=\"2\" height=\"2\"/></unibutton></button></parts>"
        "<arrangement><e><normalPos gid=\"14\" visible=\"true\"/></e></arrangement></amx>";
    ImportBoard board;
    board.Load(PatternImportOption::Amx, board.Write("back.amx", text));
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(board.messages.shown.empty()) << board.messages.shown.front().request.text.toStdString();
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Pattern& piece = *board.editor.patterns.front();
    EXPECT_EQ(piece.InternalShapes.size(), 1u) << "the button's circle";
}

TEST(PatternEditorImport, FoldAnglesGiveFoldValuesFromMinusOneToOne)
{
    // The three angles are the middle and both ends of the range: 180 lies flat and gives 0, and 0
    // and 360 give the full fold to either side. Minus the cosine of half the angle fits them and
    // also the -0.707 for 90 degrees in the AMX test above.
    EXPECT_NEAR(PatternEditor::FoldValueOfAngle(180.f), 0.f, 1e-6f);
    EXPECT_NEAR(PatternEditor::FoldValueOfAngle(0.f), -1.f, 1e-6f);
    EXPECT_NEAR(PatternEditor::FoldValueOfAngle(360.f), 1.f, 1e-6f);
}

TEST(PatternEditorImport, SewingRecordsResolveByIdentityOnOutlinesAndInternalShapes)
{
    PatternEditorTest::EditorBoard board;
    Pattern* one = board.AddPanel(0);
    Pattern* other = board.AddPanel(300);
    one->gid = ElementGID("t", 1, 0);
    other->gid = ElementGID("t", 2, 0);
    // The panels' lines get the numbers 10 to 13 in outline order, so that the record below can
    // name them: 11 is index 1 and 12 is index 2.
    for (std::size_t i = 0; i < 4; ++i)
        one->m_LineList[i]->m_LineGID = ElementGID("t", 0, qint32(10 + i));
    Shape2D* first = PatternEditorTest::AddInternalShape(*other, {{320, 10}, {360, 10}});
    Shape2D* copy = PatternEditorTest::AddInternalShape(*other, {{320, 40}, {360, 40}});
    first->gid = ElementGID("t", 5, 0);
    first->m_LineList[0]->m_LineGID = ElementGID("t", 0, 90);
    copy->gid = ElementGID("t", 6, 0);
    copy->m_SourceShapeGID = 5;
    copy->m_LineList[0]->m_LineGID = ElementGID("t", 0, 80);

    SewingRecord record;
    record.id = InterchangeId("t", 0, 71);
    record.foldAngle = 180.f;
    record.sides[0].pattern = InterchangeId("t", 1, 0);
    record.sides[0].startLine = InterchangeId("t", 0, 11);
    record.sides[0].endLine = InterchangeId("t", 0, 12);
    record.sides[0].endPosition = 0.5f;
    record.sides[1].pattern = InterchangeId("t", 2, 0);
    record.sides[1].onInternalShape = true;
    record.sides[1].internalShape = InterchangeId("t", 5, 0);
    record.sides[1].startLine = InterchangeId("t", 0, 80);
    record.sides[1].endLine = InterchangeId("t", 0, 80);
    // A true direction comes out as isForward false. The first side leaves the field at its
    // default and comes out forward.
    record.sides[1].direction = true;

    bool ok = false;
    // The built pair belongs to the caller and is not put on the board, so the unique_ptr has to
    // free it. The count of 1 after the import below confirms that this call added nothing to the
    // editor's seams.
    std::unique_ptr<SeamLinePair> pair(board.editor.BuildSeamLinePairFromRecord(record, ok));
    ASSERT_TRUE(ok);
    EXPECT_EQ(pair->first.startLine, one->m_LineList[1]);
    EXPECT_EQ(pair->first.endLine, one->m_LineList[2]);
    EXPECT_EQ(pair->first.endPosition, 0.5f);
    EXPECT_TRUE(pair->first.isForward);
    EXPECT_EQ(pair->second.shape, copy) << "found on the shape made from the same one of the file";
    EXPECT_FALSE(pair->second.isForward);

    SewingRecord stray = record;
    stray.sides[0].pattern = InterchangeId("t", 9, 0);
    // The stray record names pattern 9, which is not on the board, and stands first on purpose: if
    // one bad record ended the batch, the good one after it would be lost. The skip is silent, and
    // the call leaves one undo record.
    board.editor.AddImportedSeamLinePairs({stray, record});
    ASSERT_EQ(board.editor.seamLinePairs.size(), 1u) << "a record naming no imported pattern is skipped";
    EXPECT_EQ(board.editor.seamLinePairs.front()->gid.shapeGID, 71);
    EXPECT_EQ(board.Records(), 1);
    EXPECT_TRUE(board.messages.shown.empty());
    // Starts as true, the opposite of what is expected, so the check shows that the call itself
    // sets the flag on failure. In the successful call above ok starts as false for the same
    // reason.
    bool found = true;
    EXPECT_EQ(board.editor.BuildSeamLinePairFromRecord(stray, found), nullptr);
    EXPECT_FALSE(found);
}
