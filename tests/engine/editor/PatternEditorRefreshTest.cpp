// Imported patterns brought up to date with their PacX, AMX and DXF files, and the copy-buffer
// questions of the Edit menu.
#include "engine/core/MessageBoxService.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/interchange/AmxRecords.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/shape/Shape2D.h"
#include "engine/seam/SeamLinePair.h"

#include "support/FileBytes.h"

#include "PatternEditorTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Velira;

namespace {

// Keeps a temporary folder beside the editor board, so a test can write its import files there and
// hand the editor real paths. QTemporaryDir removes the folder with its contents when the board
// goes.
struct RefreshBoard : PatternEditorTest::EditorBoard
{
    QTemporaryDir folder;

    // Returns the path so that the call can stand inside Load or a refresh. The check is EXPECT
    // because gtest's ASSERT macros return without a value and do not compile in a function that
    // returns one; after a failed write the test therefore still runs on.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(VeliraTest::WriteAll(path, bytes));
        return path;
    }
    // Brings a file in through the editor's own import, so the patterns carry the identities that
    // a later refresh matches them by. Undo records made here count in Records(), which is why
    // tests read that count after loading.
    void Load(int kind, const QString& path)
    {
        PatternImportOption option;
        option.sourceFormat = kind;
        option.sourcePath = path;
        editor.LoadPatterns(nullptr, 265, option, false, true);
    }
    // Finds the first pattern with exactly this name and gives null when there is none, so the
    // tests use it both to find a renamed pattern and to show that one has left.
    Pattern* Named(const QString& name) const
    {
        for (Pattern* pattern : editor.patterns)
            if (pattern->name == name)
                return pattern;
        return nullptr;
    }
};

// A PacX file of one w x 50 element placed once per (GID, name), its lines numbered 11 to 14.
QByteArray Pacx(const std::vector<std::pair<int, const char*>>& instances, int width)
{
    // The line numbers stay the same from call to call, whatever the width. Two files made here
    // with the same instance GID therefore describe the same lines at different sizes, which is
    // what a refresh needs to match them.
    QByteArray bytes = "<PacX Version=\"2.0\" CurrentSize=\"S\"><Pattern>";
    // The GID also sets the place, at X = 300 * GID: instances 1 and 2 stand at 300 and 600, so
    // outlines up to 300 wide do not overlap. The R values are the identity matrix, leaving the
    // outline unturned.
    for (const auto& [gid, name] : instances)
        bytes += "<Instance GID=\"" + QByteArray::number(gid) + "\" PatternName=\"" + name +
                 "\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"" + QByteArray::number(gid * 300) + "\" Y=\"0\"/>";
    const QByteArray w = QByteArray::number(width);
    bytes += "<BoundaryShape><PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"" + w + "\" Y=\"0\"/><P X=\"" + w +
             "\" Y=\"50\"/><P X=\"0\" Y=\"50\"/></PointList><PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"" + w +
             "\" Y=\"0\"/><P X=\"" + w +
             "\" Y=\"55\"/><P X=\"0\" Y=\"55\"/></PointList>"
             "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
             "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
             "<Line GID=\"13\" Type=\"0\"><I Index=\"2\"/><I Index=\"3\"/></Line>"
             "<Line GID=\"14\" Type=\"0\"><I Index=\"3\"/><I Index=\"0\"/></Line>"
             "</BoundaryShape></Pattern></PacX>";
    return bytes;
}

// Measures the extent along x from the global corner points, so a pattern's placement does not
// change the result but a rotation would. The shape needs at least one point, since front() of an
// empty vector is undefined.
float Width(const Shape2D& shape)
{
    const std::vector<vec2> corners = PatternEditorTest::GlobalPoints(shape);
    float least = corners.front().x;
    float most = least;
    for (const vec2& c : corners) {
        least = std::min(least, c.x);
        most = std::max(most, c.x);
    }
    return most - least;
}

// A DXF file with one square block per (name, size).
QByteArray Dxf(const std::vector<std::pair<const char*, int>>& pieces)
{
    // DXF is a text format of pairs, a group code on one line and its value on the next; each
    // entry below is one such pair.
    const auto pair = [](int code, const QByteArray& value) { return QByteArray::number(code) + "\n" + value + "\n"; };
    QByteArray dxf = pair(0, "SECTION") + pair(2, "BLOCKS");
    for (const auto& [name, size] : pieces) {
        // The piece's name stands in the block name and again in the PIECE NAME text. Code 70 with
        // value 1 marks the polyline as closed, so four vertices are enough and the first is not
        // repeated.
        dxf += pair(0, "BLOCK") + pair(2, name) + pair(0, "TEXT") + pair(10, "0") + pair(20, "0") +
               pair(1, QByteArray("PIECE NAME: ") + name) + pair(0, "POLYLINE") + pair(8, "1") + pair(70, "1");
        const QByteArray s = QByteArray::number(size);
        for (const auto& [x, y] :
             std::vector<std::pair<QByteArray, QByteArray>>{{"0", "0"}, {s, "0"}, {s, s}, {"0", s}})
            dxf += pair(0, "VERTEX") + pair(8, "1") + pair(10, x) + pair(20, y);
        dxf += pair(0, "SEQEND") + pair(0, "ENDBLK");
    }
    return dxf + pair(0, "ENDSEC") + pair(0, "EOF");
}

// One part with a 100 x 80 triangle outline placed as copy 11 (and mirrored as 12), sewn to itself.
QByteArray Amx(int width, bool normalVisible = true, int offset = 50)
{
    // The three line groups run (0,0) to (w,0), (w,0) to (w,80) and (w,80) back to (0,0), so width
    // moves two of the corners. The visibility and offset arguments reach placement 11 alone; the
    // mirrored placement 12 stays visible in each file made here.
    const QByteArray w = QByteArray::number(width);
    return "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
           "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
           "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
           "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines>"
           "<g gid=\"21\" mirGid=\"31\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"" +
           w +
           "\" y=\"0\" type=\"1\"/></l></g>"
           "<g gid=\"22\" mirGid=\"32\"><l><startpt x=\"" +
           w + "\" y=\"0\" type=\"1\"/><pt x=\"" + w +
           "\" y=\"80\" type=\"1\"/></l></g>"
           "<g gid=\"23\" mirGid=\"33\"><l><startpt x=\"" +
           w +
           "\" y=\"80\" type=\"1\"/><pt x=\"0\" y=\"0\" type=\"1\"/></l></g>"
           "</sewlines></parts>"
           "<arrangement><e><normalPos gid=\"11\" visible=\"" +
           (normalVisible ? "true" : "false") + "\" offset=\"" + QByteArray::number(offset) +
           "\"/><mirrorPos gid=\"12\" visible=\"true\"/></e></arrangement></amx>";
}

} // namespace

// Instances are matched by GID and not by name: GID 1 is in both files and is renamed, GID 2 is
// missing from the second and leaves, GID 3 is new. With the panel made on the board that comes to
// three patterns.
TEST(PatternEditorRefresh, APacxRefreshRebuildsMatchedPatternsDropsUnlistedImportsAndAddsNewInstances)
{
    RefreshBoard board;
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", Pacx({{1, "Front"}, {2, "Back"}}, 100)));
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    // The panel stands at -800, clear of the imports at 300 and 600. The record count is read
    // after it and the load, so the comparison below measures the refresh alone.
    Pattern* own = board.AddPanel(-800);
    const int before = board.Records();

    // The upper-case extension is deliberate: the refresh has to recognise a PacX file whatever
    // the case of its ending.
    const QString changed = board.Write("changed.PACX", Pacx({{1, "Front Left"}, {3, "Yoke"}}, 120));
    EXPECT_TRUE(board.editor.RefreshPatternsFromFile(changed, QString(), changed));
    EXPECT_TRUE(board.messages.shown.empty()) << "the lines carry identities: no question";
    EXPECT_EQ(board.Records(), before + 1);
    ASSERT_EQ(board.editor.patterns.size(), 3u);
    Pattern* front = board.Named("Front Left");
    ASSERT_NE(front, nullptr) << "renamed after the instance";
    EXPECT_NEAR(Width(*front), 120.f, 1e-3f);
    EXPECT_EQ(board.Named("Back"), nullptr) << "an imported pattern the file no longer lists leaves";
    Pattern* yoke = board.Named("Yoke");
    ASSERT_NE(yoke, nullptr);
    EXPECT_TRUE(yoke->IsSelected());
    EXPECT_FALSE(front->IsSelected());
    EXPECT_NE(std::find(board.editor.patterns.begin(), board.editor.patterns.end(), own), board.editor.patterns.end())
        << "a pattern made in the program stays";

    // A single undo has to reverse the rename, the new width, the removal and the addition
    // together, since the refresh made one record. The three patterns are then Front, Back and the
    // panel.
    board.editor.Undo();
    EXPECT_NE(board.Named("Back"), nullptr);
    EXPECT_EQ(board.Named("Yoke"), nullptr);
    EXPECT_EQ(board.editor.patterns.size(), 3u);
}

// Without line identities a refresh cannot tell which new line a seam belongs to, so it asks
// first. No must leave the seam and the history untouched and return false; Yes drops the seam and
// adds one record.
TEST(PatternEditorRefresh, PatternsWithoutLineIdentitiesAskBeforeTheirSeamsGo)
{
    struct Case
    {
        int answer;
        bool refreshed;
        std::size_t pairsAfter;
    };
    for (const Case& c : {Case{MessageBoxResult::No, false, 1u}, Case{MessageBoxResult::Yes, true, 0u}}) {
        SCOPED_TRACE(c.answer);
        RefreshBoard board;
        Pattern* one = board.AddPanel(0);
        Pattern* other = board.AddPanel(300);
        // This gid lets the panel match instance 1 of the file, while its lines have none of the
        // identities 11 to 14. The other panel gets no gid and serves as the far end of the seam.
        one->gid = ElementGID("t", 1, 0);
        board.Sew(*one, 1, *other, 3);
        board.messages.answer = c.answer;
        const int before = board.Records();
        const QString path = board.Write("a.pacx", Pacx({{1, "Front"}}, 100));
        EXPECT_EQ(board.editor.RefreshPatternsFromFile(path, QString(), path), c.refreshed);
        ASSERT_EQ(board.messages.shown.size(), 1u);
        EXPECT_EQ(board.messages.shown[0].request.boxType, MessageBoxType::YesNo);
        EXPECT_EQ(board.editor.seamLinePairs.size(), c.pairsAfter);
        EXPECT_EQ(board.Records(), before + (c.refreshed ? 1 : 0));
        if (c.refreshed) {
            board.editor.Undo();
            EXPECT_EQ(board.editor.seamLinePairs.size(), 1u) << "the seams come back on undo";
        }
    }
}

TEST(PatternEditorRefresh, TwoLinesOfOneIdentityInTheFileAreTwoLinesOfTheRefreshedPattern)
{
    RefreshBoard board;
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", Pacx({{1, "Front"}}, 100)));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    // The last line of a damaged file carries the identity of the first.
    QByteArray damaged = Pacx({{1, "Front"}}, 120);
    // The outline's identities become 11, 12, 13, 11. A lookup by identity alone would give the
    // first Line object for the last entry too.
    damaged.replace("<Line GID=\"14\"", "<Line GID=\"11\"");
    const QString path = board.Write("damaged.pacx", damaged);
    EXPECT_TRUE(board.editor.RefreshPatternsFromFile(path, QString(), path));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Pattern& front = *board.editor.patterns.front();
    ASSERT_EQ(front.m_LineList.size(), 4u);
    // The size check above would pass even if one Line stood in the list twice; putting the
    // pointers in a set counts the distinct objects.
    EXPECT_EQ(std::set<const Line*>(front.m_LineList.begin(), front.m_LineList.end()).size(), 4u)
        << "each line once in the outline";
    EXPECT_NEAR(Width(front), 120.f, 1e-3f);
}

TEST(PatternEditorRefresh, AnInternalShapeTheFileNoLongerHasStaysWithThePieceForTheUndo)
{
    RefreshBoard board;
    QByteArray withShape = Pacx({{1, "Front"}}, 100);
    // The file holds a single BoundaryShape, so this replacement inserts one triangle. Its lines
    // are numbered 1 to 3, apart from the outline's 11 to 14, and its point lists are alike in
    // both sizes.
    withShape.replace("</BoundaryShape>",
                      "</BoundaryShape><InternalShape GID=\"4\" Hole=\"false\" R0=\"1\" R1=\"0\" R2=\"0\" "
                      "R3=\"1\" X=\"0\" Y=\"0\"><PointList Size=\"S\"><P X=\"10\" Y=\"10\"/><P X=\"30\" "
                      "Y=\"10\"/><P X=\"30\" Y=\"30\"/></PointList><PointList Size=\"M\"><P X=\"10\" Y=\"10\"/>"
                      "<P X=\"30\" Y=\"10\"/><P X=\"30\" Y=\"30\"/></PointList>"
                      "<Line GID=\"1\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
                      "<Line GID=\"2\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>"
                      "<Line GID=\"3\" Type=\"0\"><I Index=\"2\"/><I Index=\"0\"/></Line></InternalShape>");
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", withShape));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    Pattern& front = *board.editor.patterns.front();
    ASSERT_EQ(front.InternalShapes.size(), 1u);
    Shape2D* const shape = front.InternalShapes.front();
    // InternalShapes lists what is in the piece now, OwnedInternalShapes what the piece has to
    // delete. The count must stay at one through refresh, undo and redo: at zero nobody would
    // delete the shape, and at two it would be listed for deletion twice.
    const auto owned = [&front, shape] {
        return std::count(front.OwnedInternalShapes.begin(), front.OwnedInternalShapes.end(), shape);
    };

    const QString path = board.Write("without.pacx", Pacx({{1, "Front"}}, 120));
    ASSERT_TRUE(board.editor.RefreshPatternsFromFile(path, QString(), path));
    EXPECT_TRUE(front.InternalShapes.empty());
    // Out of the piece, not forgotten: the piece deletes it when it goes.
    EXPECT_EQ(owned(), 1);
    board.editor.Undo();
    // Undo must put back the same object, not an equal copy, so the pointer taken before the
    // refresh is compared.
    ASSERT_EQ(front.InternalShapes.size(), 1u);
    EXPECT_EQ(front.InternalShapes.front(), shape);
    EXPECT_EQ(owned(), 1);
    board.editor.Redo();
    EXPECT_TRUE(front.InternalShapes.empty());
    EXPECT_EQ(owned(), 1);
}

TEST(PatternEditorRefresh, UndoingARefreshThatListsTheLinesInAnotherOrderGivesEachLineItsOwnEnds)
{
    RefreshBoard board;
    board.Load(PatternImportOption::PacX, board.Write("front.pacx", Pacx({{1, "Front"}}, 100)));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    const Pattern& front = *board.editor.patterns.front();
    // The ends are keyed by the Line object and not by its place in the outline, so the comparison
    // still means something when the order of the list changes.
    const auto ends = [&front] {
        std::map<const Line*, std::pair<vec2, vec2>> all;
        for (const Line* line : front.m_LineList)
            all[line] = {line->m_StartPoint->position, line->m_EndPoint->position};
        return all;
    };
    const auto before = ends();

    // The same outline, begun at its third line.
    QByteArray turned = Pacx({{1, "Front"}}, 120);
    // The text must match what Pacx writes byte for byte, or the first replacement finds nothing
    // and the second leaves the two lines in the file twice. Removal has to come before insertion,
    // because replace acts on each occurrence and would take the moved lines out again. The order
    // becomes 13, 14, 11, 12.
    const QByteArray first = "<Line GID=\"11\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
                             "<Line GID=\"12\" Type=\"0\"><I Index=\"1\"/><I Index=\"2\"/></Line>";
    turned.replace(first, QByteArray());
    turned.replace("</BoundaryShape>", first + "</BoundaryShape>");
    const QString path = board.Write("turned.pacx", turned);
    ASSERT_TRUE(board.editor.RefreshPatternsFromFile(path, QString(), path));
    EXPECT_NEAR(Width(front), 120.f, 1e-3f);

    board.editor.Undo();
    EXPECT_EQ(ends(), before);
}

// The two readers report differently: PacX names the path and the system's reason, AMX shows a
// fixed text. Only the last message is compared, so others may come before it. The zero record
// count also relies on AddPanel recording nothing.
TEST(PatternEditorRefresh, AFileThatDoesNotReadChangesNothing)
{
    for (const char* name : {"missing.pacx", "missing.amx"}) {
        SCOPED_TRACE(name);
        RefreshBoard board;
        board.AddPanel(0);
        EXPECT_FALSE(board.editor.RefreshPatternsFromFile(board.folder.filePath(name), QString(), QString()));
        ASSERT_FALSE(board.messages.shown.empty());
        EXPECT_EQ(board.messages.shown.back().request.text, QString(name).endsWith("pacx")
                                                                ? "Failed to load PacX File\nCannot read file " +
                                                                      board.folder.filePath(name) +
                                                                      ":\nNo such file or directory. - W14002"
                                                                : QString("Failed to load AMX file."));
        EXPECT_EQ(board.editor.patterns.size(), 1u);
        EXPECT_EQ(board.Records(), 0);
    }
}

TEST(PatternEditorRefresh, AnAmxRefreshUpdatesOutlinesInPlaceAndDeletesWhatTheFileHides)
{
    RefreshBoard board;
    board.Load(PatternImportOption::Amx, board.Write("front.amx", Amx(100)));
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    Pattern* normal = board.editor.patterns[0];

    Pattern* mirrored = board.editor.patterns[1];
    const Line* mirroredLine = mirrored->m_LineList[0];
    ASSERT_EQ(board.Records(), 1);
    // The content is the same but the file name is new, so the placements have to be recognised by
    // their identities and not by the path.
    board.editor.RefreshPatternsFromFile(board.Write("same.amx", Amx(100)), QString(), QString());
    ASSERT_EQ(board.editor.patterns.size(), 2u) << "placements already in the editor are not added again";
    EXPECT_EQ(board.editor.patterns[0], normal);
    EXPECT_NEAR(Width(*normal), 100.f, 1e-3f);
    EXPECT_EQ(mirrored->m_LineList[0], mirroredLine) << "the mirrored copy is the file's too: kept as it is";
    EXPECT_EQ(board.Records(), 1) << "nothing rebuilt, the history stays";
    EXPECT_EQ(board.editor.seamLinePairs.size(), 0u);

    // Here the width changes, so both outlines are rebuilt. Unlike a PacX refresh, which adds an
    // undo record, this empties the history, and the rebuild cannot be undone.
    EXPECT_TRUE(
        board.editor.RefreshPatternsFromFile(board.Write("wider.amx", Amx(140, true, 0)), QString(), QString()));
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    EXPECT_EQ(board.editor.patterns[0], normal) << "the same pattern, rebuilt in place";
    EXPECT_NEAR(Width(*normal), 140.f, 1e-3f);
    EXPECT_NEAR(Width(*mirrored), 140.f, 1e-3f);
    EXPECT_EQ(board.Records(), 0) << "the history before the rebuild no longer fits the shapes";
    const auto xs = [](const Pattern& pattern) {
        std::vector<float> out;
        for (const vec2& corner : PatternEditorTest::GlobalPoints(pattern))
            out.push_back(corner.x);
        return out;
    };
    // Reflection about x = 0 turns the largest x of the normal pattern into the smallest of the
    // mirrored one: if the normal one spans 0 to 140, the mirrored one must begin at -140.
    const std::vector<float> mirroredXs = xs(*mirrored);
    const std::vector<float> normalXs = xs(*normal);
    EXPECT_NEAR(*std::min_element(mirroredXs.begin(), mirroredXs.end()),
                -*std::max_element(normalXs.begin(), normalXs.end()), 1e-3f)
        << "the mirrored copy still lies reflected about the vertical axis, as the import lays it";
    EXPECT_FLOAT_EQ(normal->arrangement.offset, -100.f) << "offset 0 of the file";

    // The width stays at 140, so no outline is rebuilt and the deletion remains a step that undo
    // can take back. The mirrored placement is still visible and is the one pattern left.
    EXPECT_TRUE(board.editor.RefreshPatternsFromFile(board.Write("hidden.amx", Amx(140, false)), QString(), QString()));
    EXPECT_EQ(board.editor.patterns.size(), 1u) << "a placement no longer visible deletes its pattern";
    board.editor.Undo();
    EXPECT_EQ(board.editor.patterns.size(), 2u);
}

// The returned angle is that of the line from the first placement point to the second, atan2(40 -
// 0, 30 - 10), and does not depend on mirroring. A mirrored point gets x = 2 * 10 - x, so 25
// becomes -5, and y is kept. With no points the result is 0.
TEST(PatternEditorRefresh, AMirroredPlacementReflectsAboutTheVerticalThroughItsFirstPoint)
{
    AmxPosition placement;
    placement.x0 = 10.f;
    placement.y0 = 0.f;
    placement.x1 = 30.f;
    placement.y1 = 40.f;
    std::vector<vec2> none;
    EXPECT_EQ(PatternEditor::MirrorPlacementPoints(none, placement), 0.f);
    for (const bool mirrored : {false, true}) {
        placement.isMirrored = mirrored;
        std::vector<vec2> points{{25.f, 7.f}, {10.f, 3.f}};
        EXPECT_FLOAT_EQ(PatternEditor::MirrorPlacementPoints(points, placement), std::atan2(40.f, 20.f));
        EXPECT_FLOAT_EQ(points[0].x, mirrored ? -5.f : 25.f);
        EXPECT_FLOAT_EQ(points[0].y, 7.f);
        EXPECT_FLOAT_EQ(points[1].x, 10.f) << "a point on the vertical stays";
    }
}

TEST(PatternEditorRefresh, ADxfRefreshMatchesPatternsByNameWhateverTheCaseAndAddsTheRest)
{
    RefreshBoard board;
    board.Load(PatternImportOption::Dxf, board.Write("front.dxf", Dxf({{"Front", 100}})));
    ASSERT_EQ(board.editor.patterns.size(), 1u);
    Pattern* front = board.editor.patterns[0];
    EXPECT_EQ(front->gid.text, board.folder.filePath("front.dxf")) << "the import keeps its source";
    const QString changed = board.Write("changed.dxf", Dxf({{"FRONT", 130}, {"Sleeve", 60}}));

    // The refresh asks on each call, so the answer has to be set beforehand. The record count is
    // read after the refused call, and the increase of one below belongs to the accepted one.
    board.messages.answer = MessageBoxResult::No;
    board.editor.RefreshPatternsFromDxf(changed);
    EXPECT_NEAR(Width(*front), 100.f, 1e-3f) << "NO leaves everything";
    const int before = board.Records();

    board.messages.answer = MessageBoxResult::Yes;
    board.editor.RefreshPatternsFromDxf(changed);
    // Resizing Front and adding Sleeve share one record, so the single undo below removes Sleeve
    // and brings the width back to 100.
    EXPECT_EQ(board.Records(), before + 1);
    ASSERT_EQ(board.editor.patterns.size(), 2u);
    EXPECT_EQ(board.editor.patterns[0], front);
    EXPECT_NEAR(Width(*front), 130.f, 1e-3f);
    EXPECT_EQ(board.editor.patterns[1]->name, "Sleeve");
    EXPECT_EQ(board.editor.patterns[1]->gid.text, changed);

    board.editor.Undo();
    EXPECT_EQ(board.editor.patterns.size(), 1u);
    EXPECT_NEAR(Width(*front), 100.f, 1e-3f);

    // The earlier questions are cleared so that the count covers this call alone. The answer is
    // still Yes, which lets the refresh go past the question and reach the file that is not there.
    board.messages.shown.clear();
    board.editor.RefreshPatternsFromDxf(board.folder.filePath("gone.dxf"));
    ASSERT_EQ(board.messages.shown.size(), 2u) << "the question, then the failure";
    EXPECT_EQ(board.messages.shown[1].request.text, "Failed to load DXF file.");
}

TEST(PatternEditorRefresh, SymmetricPasteNeedsPresentTwinlessSourcesAndNoRemeshSinceTheCopy)
{
    RefreshBoard board;
    Pattern* one = board.AddPanel(0);
    EXPECT_TRUE(board.editor.CopySourcesPresent()) << "an empty buffer";
    // SelectSelfOnly leaves a twin out of the selection. That matters for the second copy below,
    // where just one half of a pair may reach the buffer.
    one->SelectSelfOnly();
    board.editor.CopySelection();
    ASSERT_EQ(board.editor.m_PastePatterns.size(), 1u);
    EXPECT_FALSE(board.editor.CopyBufferHasSymmetricSource());
    EXPECT_FALSE(board.editor.HasGeometryChangeSinceCopy());
    EXPECT_TRUE(board.editor.CopySourcesPresent());

    // The pointer stays usable after the removal because the undo history keeps the pattern; the
    // steps below bring it back and give it a twin.
    board.editor.RemovePatternWithUndo(one);
    EXPECT_FALSE(board.editor.CopySourcesPresent()) << "the deleted source";
    EXPECT_TRUE(board.editor.HasGeometryChangeSinceCopy()) << "the deletion rebuilds the cloth";
    board.editor.Undo();
    EXPECT_TRUE(board.editor.CopySourcesPresent());

    Pattern* twin = board.AddPanel(300);
    one->SetTwin(twin);
    // Clearing the selection first keeps anything still selected from the earlier steps out of the
    // second copy.
    Library::DeselectAll();
    one->SelectSelfOnly();
    board.editor.CopySelection();
    EXPECT_TRUE(board.editor.CopyBufferHasSymmetricSource()) << "a copied half is never pasted as a twin";
    // RefreshBoard has no destructor that empties the paste buffer, so the test does it here, and
    // it parts the twins before the board goes.
    board.editor.ClearPasteBuffer();
    one->DetachTwin();
}
