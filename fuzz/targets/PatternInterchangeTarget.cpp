/*
 * Feeds raw bytes to the PacX, AMX and DXF readers and checks what they yield against rules that
 * must hold for whatever input is accepted. A run returns false when the input is refused, and
 * reports a broken rule through OracleFailed under its target's name. The DXF run goes further
 * than the other two: it resolves sizes and builds patterns, and in one mode it tests grading on a
 * drawing it makes itself. The seed writers supply starting inputs, partly by running the
 * program's own writers on small garments built on the stack. The import and refresh targets reuse
 * these seeds through the three Target objects at the end.
 */
#include "FuzzTarget.h"

#include "engine/core/PatternImportOption.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/dxf/DXFPatternBuilder.h"
#include "engine/dxf/DXFWriter.h"
#include "engine/dxf/GradeRuleTable.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/AmxLoader.h"
#include "engine/interchange/PacxLoader.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/line/Point.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/seam/SeamLinePair.h"
#include "support/TestData.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cmath>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternInterchangeTarget {
namespace {

// Each name is used twice, in the Target and in the failures its run reports, so a failure can be
// traced to the target that raised it.
constexpr const char* kPacx = "pacx_file";
constexpr const char* kAmx = "amx_file";
constexpr const char* kDxf = "dxf_file";

// The QByteArray constructor used here makes a deep copy, so a reader may hold on to the bytes
// without depending on the caller's buffer.
QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Every kept pattern has an instance and outline lines with points; the size names are the first
// pattern's point lists and the current size one of them.
bool RunPacx(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kPacx);
    // There is no editor behind this loader: the checks look only at the document that Read fills
    // in.
    PacxLoader loader(nullptr, false);
    if (!loader.Read(Bytes(data, size), QStringLiteral("fuzz.pacx"), QStringLiteral("fuzz")))
        return false;
    // A reference into the loader, valid as long as the loader lives.
    const PacxDocument& document = loader.document;
    for (const PatternElement& pattern : document.patterns) {
        if (pattern.instances.empty() || pattern.boundaryShape.lines.empty())
            OracleFailed(kPacx, "a kept pattern lacks an instance or an outline");
        // Lines hold shared pointers to points, so a point index that was not resolved would show
        // up here as a null entry.
        for (const LineElement& line : pattern.boundaryShape.lines) {
            for (const SharedPoint& point : line.points) {
                if (point == nullptr)
                    OracleFailed(kPacx, "a line holds no point where it lists one");
            }
        }
    }
    // The version 1 seed keeps its points inside the lines and has no point lists, so sizes are
    // compared from version 2 on.
    if (document.version >= 2.f) {
        // A single point list without a size name is a garment without sizes.
        const std::vector<PointListElement>& lists = document.patterns.front().boundaryShape.pointLists;
        // For example, one list with Size="" must give no size names, while the lists S and M must
        // give two. A single list that does have a name counts as one size.
        const bool unsized = lists.size() == 1 && lists.front().size.isEmpty();
        if (std::size_t(document.sizeNames.size()) != (unsized ? 0u : lists.size()))
            OracleFailed(kPacx, "the size names are not the first outline's point lists");
        // With S and M the index may be 0 or 1, and 2 fails. A garment without sizes has no name
        // to point at, so its index is not checked.
        if (!document.sizeNames.isEmpty() && document.currentSizeIndex >= quint32(document.sizeNames.size()))
            OracleFailed(kPacx, "the current size is none of the size names");
    }
    return true;
}

// Only parts of the viewed size are read, and a sewing record takes two sides of a group. Every
// normalised line holds the editor's point kinds, a part has at most one fold line, and bytes read
// without their file find no texture or image file beside them.
bool RunAmx(const std::uint8_t* data, std::size_t size)
{
    QuietMessages quiet(kAmx);
    AmxLoader loader;
    if (!loader.ReadDocument(Bytes(data, size), QStringLiteral("fuzz.amx")))
        return false;
    const AmxDocument& document = loader.document;
    // The check is one-sided: fewer records than groups pass.
    if (document.SewingRecords().size() > document.sewingGroups.size())
        OracleFailed(kAmx, "more sewing records than sewing groups");
    // The seeds' files carry type values such as 1, 5 and 6; none of these may be left once the
    // lines are normalised.
    const auto checkKinds = [](const std::vector<AmxLine>& lines) {
        for (const AmxLine& line : lines) {
            for (const AmxPoint& point : line.points) {
                if (point.type != 0 && point.type != 3 && point.type != 4)
                    OracleFailed(kAmx, "a normalised point has no point kind of the editor");
            }
        }
    };
    for (const AmxPart& part : document.parts) {
        checkKinds(part.sewLines);
        checkKinds(part.lines);
        // A link mark is itself a list of lines, so it goes to the check directly, whereas an
        // internal shape keeps its lines in a member.
        for (const std::vector<AmxLine>& mark : part.linkMarks)
            checkKinds(mark);
        for (const AmxInternalShape& shape : part.internalShapes)
            checkKinds(shape.lines);
        // Fold lines are looked for among the sew lines only.
        const auto folds = std::count_if(part.sewLines.begin(), part.sewLines.end(),
                                         [](const AmxLine& line) { return line.isFoldLine; });
        // No fold line passes for any part, a mirrored one included. The second AMX seed draws its
        // mirror line x = 0 as two lines, from y = 0 to 10 and from 10 to 20; if both were
        // flagged, the count would be 2 and the check would fail.
        if (folds > 1 || (folds == 1 && !part.isSetMirror))
            OracleFailed(kAmx, "a part has a fold line it was not drawn as a half for, or more than one");
        // This holds even when the file names an image, as the second seed does with print.png:
        // the name must not survive as a found source.
        for (const AmxBaseImage& image : part.baseImages) {
            if (!image.source.filename.isEmpty())
                OracleFailed(kAmx, "bytes without a folder found an image beside them");
        }
    }
    // A placement may have no texture at all, hence the null test before its path is read.
    for (const AmxPlacement& placement : document.placements) {
        if (placement.texture != nullptr && !placement.texture->path.isEmpty())
            OracleFailed(kAmx, "bytes without a folder found a texture beside them");
    }
    return true;
}

// The first byte chooses: a DXF file resolved by its blocks' sizes, else a rule file that grades
// the two top corners of one piece whose top is a curve. Every outline and line keeps one kind per
// point and either no graded positions or one list per point; after the rules, the curve's points
// take a position in every size of the rules.
bool RunDxf(const std::uint8_t* data, std::size_t size)
{
    // The first byte is read below, so an empty input ends here. One byte alone is enough and
    // leaves rest empty.
    if (size == 0)
        return false;
    QuietMessages quiet(kDxf);
    GradeRuleTable table;
    const QByteArray rest = Bytes(data + 1, size - 1);
    // Only bit 0 counts, so 2 chooses a DXF file just as 0 does.
    const bool rules = (data[0] & 1u) != 0;
    QByteArray dxf = rest;
    // In the rules mode this is replaced by a fixed drawing, and the fuzzed bytes reach the run
    // through the table alone.
    if (rules) {
        table.Read(rest);
        // Group codes 10 and 20 give x and y, and 1 gives the text. The two TEXTs put #1 on the
        // corners (60, 40) and (0, 40), which refers to the rule numbered 1 in the table. The 70
        // group with value 1 closes the polyline.
        dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nTEXT\n10\n60\n20\n40\n1\n#1\n"
              "0\nTEXT\n10\n0\n20\n40\n1\n#1\n0\nPOLYLINE\n70\n1\n";
        // The outline runs along the bottom, up the right side, then back over the top from (60,
        // 40) to (0, 40) through six points that form the curve; the closing flag adds the left
        // side. The two top corners must keep the coordinates of the TEXTs above, or the rule no
        // longer lies on them.
        for (const char* at : {"0 0", "60 0", "60 40", "50 44", "40 46", "30 47", "20 46", "10 44", "0 40"}) {
            const QList<QByteArray> xy = QByteArray(at).split(' ');
            dxf += "0\nVERTEX\n8\n1\n10\n" + xy[0] + "\n20\n" + xy[1] + "\n";
        }
        dxf += "0\nSEQEND\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n";
    }
    PatternImportOption option;
    // The loader finds its input by path, so the bytes, fuzzed or built here, are written to disk
    // first.
    option.sourcePath = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.dxf"));
    if (!WriteBytes(option.sourcePath, reinterpret_cast<const std::uint8_t*>(dxf.constData()), std::size_t(dxf.size())))
        return false;
    DXFLoader loader(option);
    if (!loader.Load())
        return false;
    // A pattern beyond the program's lengths is refused, as the import refuses it.
    if (!loader.BuildBlocks())
        return false;
    // Sizes are resolved after Load and BuildBlocks have succeeded and before the pieces are
    // looked at. Without rules the null table leaves the sizes to the blocks themselves.
    loader.ResolveSizes(rules ? &table : nullptr);
    // A line of 5 points must have 5 kinds and either 0 or 5 graded lists.
    const auto check = [](const DXFLine& line) {
        if (line.kinds.size() != line.points.size())
            OracleFailed(kDxf, "a line's kinds are not one per point");
        if (!line.graded.empty() && line.graded.size() != line.points.size())
            OracleFailed(kDxf, "a line's graded positions are not one list per point");
    };
    for (const DXFPiece& piece : loader.GetPieces()) {
        // The sample index means something only if the piece has blocks, so a piece without any is
        // let through.
        if (!piece.blocks.empty() && piece.sampleIndex >= piece.blocks.size())
            OracleFailed(kDxf, "a piece's sample block is none of its blocks");
        // An outline with a recorded problem is exempt from the test of its point kinds, but its
        // counts are still checked below.
        for (const DXFBlock& block : piece.blocks) {
            // A converted outline holds corners and curve points only; the turn points the file
            // marked are corners by then.
            if (block.outlineProblem == DXFOutlineProblem::None &&
                std::any_of(block.outline.kinds.begin(), block.outline.kinds.end(),
                            [](quint32 kind) { return kind != DXFPointKind::Corner && kind != DXFPointKind::Curve; }))
                OracleFailed(kDxf, "a converted outline keeps a point kind the pattern does not know");
            // isfinite rejects infinities as well as NaN.
            for (const DXFNotch& notch : block.notches) {
                if (!std::isfinite(notch.angle))
                    OracleFailed(kDxf, "a notch's angle is no number");
            }
            check(block.outline);
            // Both sets of lines keep the same rule as the outline, whichever of them is used
            // later.
            for (const DXFLine& line : block.convertedLines)
                check(line);
            for (const DXFLine& line : block.fallbackLines)
                check(line);
        }
    }
    // The pieces as the import builds them: the marks of a block join into notches, never more.
    DXFPatternBuilder builder(loader);
    for (const DXFPatternBuilder::Built& made : builder.GetPatterns()) {
        // The piece is found by the index stored with the built pattern, so the check does not
        // rely on both lists running in step.
        const DXFPiece& piece = loader.GetPieces()[std::size_t(made.pieceIndex)];
        // Notches sit on the individual lines, so they are added up over the pattern before they
        // are compared with the block's marks.
        std::size_t notches = 0;
        for (const Line* line : made.pattern->m_LineList)
            notches += line->m_Notches.size();
        // Without a sample block there are no marks to compare with, and the null test also guards
        // the access after it.
        if (piece.SampleBlock() != nullptr && notches > piece.SampleBlock()->notches.size())
            OracleFailed(kDxf, "a piece holds more notches than its block has marks");
        // The grading check needs the table's sizes, which a plain DXF input does not have.
        if (!rules)
            continue;
        // Must come before the loop below, which tests the positions that the curve points hold
        // after this call.
        made.pattern->FillGradedPositions(table.SampleSizeIndex());
        for (const Line* line : made.pattern->m_LineList) {
            // The start point sets the number of sizes to expect. A line is skipped if it has
            // fewer than two, if its end point has another number, or if the sample index lies
            // outside them; the cast would turn a negative index into a huge one, which is skipped
            // too. With 2 positions at both ends and sample index 0, each control point must have
            // 2.
            const std::size_t sizes = line->m_StartPoint->sizePositions.size();
            if (sizes < 2 || line->m_EndPoint->sizePositions.size() != sizes ||
                std::size_t(table.SampleSizeIndex()) >= sizes)
                continue;
            for (const Point* point : line->m_ControlPoints) {
                if (point->sizePositions.size() != sizes)
                    OracleFailed(kDxf, "a curve point between graded ends has no position in every size");
            }
        }
    }
    return true;
}

// The program's own PacX file, written by its writer from an editor, of two pieces in the sizes S and
// M, one turned, with an internal shape, a placeholder shape, notch points, a notch on a line, a
// memo, a quantity and a grain, and a seam between them.
QByteArray WrittenPacx()
{
    // Each corner has one position per size: S is 95 by 75 and M is 100 by 80. The plain corner
    // list equals the M positions, which agrees with the current size set on the editor below.
    Pattern front(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}}, {0, 0, 0, 0},
                  {{{0, 0}, {0, 0}}, {{95, 0}, {100, 0}}, {{95, 75}, {100, 80}}, {{0, 75}, {0, 80}}});
    front.SetName(QStringLiteral("Front"));
    front.gid.patternGID = 3;
    front.arrangement.positionX = 0.25f;
    front.NotchPoints = {{0, 10}, {5, 10}};
    front.Quantity = 2;
    front.grainAngle = 30.f;
    front.m_LineList[1]->m_Notches.emplace_back(front.m_LineList[1], 0.5f);
    // The pocket is a local whose address goes into the list of front, so front must let go of it
    // before the function returns.
    Shape2D pocket;
    pocket.BuildOutline({{10, 10}, {30, 10}, {30, 30}}, &front, true);
    pocket.gid.patternGID = 4;
    front.InternalShapes.push_back(&pocket);
    DummyShape2D mark({{50, 40}, {52, 40}, {52, 42}}, {0, 0, 0}, &front, 3, true);
    front.DummyShapes.push_back(&mark);
    front.AddMemo(QStringLiteral("fold: here"), vec2(5, 5));
    // Unlike front, this piece is given no positions per size, though the editor has two sizes.
    Pattern back(std::vector<vec2>{{200, 0}, {260, 0}, {260, 40}, {230, 60}, {200, 40}});
    back.SetName(QStringLiteral("Back"));
    // Entries 0, 1, 3 and 4 are the rotation part of a 3 by 3 matrix; with 0 on the diagonal and 1
    // and -1 beside it they make a quarter turn.
    back.m_Matrix[0] = 0.f;
    back.m_Matrix[1] = 1.f;
    back.m_Matrix[3] = -1.f;
    back.m_Matrix[4] = 0.f;

    // The editor that is current on entry is remembered, and made current again once the local one
    // below is gone.
    PatternEditor* before = Library::GetPatternEditor();
    QByteArray bytes;
    {
        // The inner scope makes sure this editor is destroyed before the earlier one is made
        // current again.
        PatternEditor editor;
        editor.m_SizeNames = {QStringLiteral("S"), QStringLiteral("M")};
        editor.m_CurrentSize = 1;
        editor.patterns = {&front, &back};
        SeamLinePair seam;
        // The sides run in opposite senses: the first from 0 to 1 along the second line of front,
        // the other from 1 to 0 along the fifth line of back. Index 4 exists because back has five
        // corners, so removing one would break this line.
        seam.first.Set(&front, vec3(1, 0, 0), front.m_LineList[1], front.m_LineList[1], 0.f, 1.f, true);
        seam.second.Set(&back, vec3(1, 0, 0), back.m_LineList[4], back.m_LineList[4], 1.f, 0.f, false);
        editor.seamLinePairs.push_back(&seam);
        // The folder and its file are deleted when the scope ends, so the bytes are read out
        // before that.
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("seed.pacx"));
        PacxLoader writer(&editor, true);
        QFile file(path);
        // If saving or opening fails, bytes stays empty and the caller still gets a seed, an empty
        // one.
        if (writer.Save(path) && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        // The lists hold addresses of locals. The seam, declared after the editor, is destroyed
        // before it, so the lists are emptied to keep the editor's destructor from meeting a
        // dangling pointer.
        editor.seamLinePairs.clear();
        editor.patterns.clear();
    }
    PatternEditor::MakeCurrent(before);
    // Locals are destroyed in reverse order, so mark and pocket go before front; the lists must be
    // empty by then, or the destructor of front would find pointers to dead shapes.
    front.InternalShapes.clear();
    front.DummyShapes.clear();
    return bytes;
}

// The program's own file, and files laid out as other systems write them (version 1 among them).
void WritePacxSeeds(std::vector<QByteArray>& seeds)
{
    // Keep this seed first: the refresh target imports the first PacX seed as the garment that it
    // then refreshes.
    seeds.push_back(WrittenPacx());
    // The program's elements the writer gives only with meshed pieces (a button) or internal shapes
    // (a notch and a seam side on one), laid out as it writes them.
    seeds.push_back("<Pacx Version=\"2\" CurrentSize=\"\"><Pattern>"
                    "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" "
                    "Y=\"0\" Quantity=\"2\" GrainAngle=\"15\"/>"
                    "<BoundaryShape><PointList Size=\"\"><Point X=\"0\" Y=\"0\"/><Point X=\"50\" Y=\"0\"/>"
                    "<Point X=\"0\" Y=\"50\"/></PointList>"
                    "<Line GID=\"1\" Type=\"0\"><PointIndex Index=\"0\"/><PointIndex Index=\"1\"/></Line>"
                    "<Line GID=\"2\" Type=\"0\"><PointIndex Index=\"1\"/><PointIndex Index=\"2\"/></Line>"
                    "<Line GID=\"3\" Type=\"0\"><PointIndex Index=\"2\"/><PointIndex Index=\"0\"/></Line>"
                    "</BoundaryShape>"
                    "<InternalShape GID=\"1\" Hole=\"false\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\">"
                    "<PointList Size=\"\"><Point X=\"5\" Y=\"5\"/><Point X=\"20\" Y=\"5\"/></PointList>"
                    "<Line GID=\"1\" Type=\"0\"><PointIndex Index=\"0\"/><PointIndex Index=\"1\"/></Line>"
                    "</InternalShape>"
                    "<Notch InternalShapeGID=\"1\" LineGID=\"1\" Position=\"0.5\"/>"
                    "<Notch LineGID=\"2\" Position=\"0.25\"/>"
                    "<Memo Text=\"note&#10;two lines\" X=\"10\" Y=\"10\"/></Pattern>"
                    "<Button Style=\"Shirt\" Angle=\"30\" ThreadLength=\"1.5\">"
                    "<Placement PatternGID=\"1\" X=\"10\" Y=\"20\" Side=\"0\"/></Button>"
                    "<SeamLinePair FoldAngle=\"180\">"
                    "<SeamLine PatternGID=\"1\" StartLineGID=\"1\" StartPosition=\"0\" EndLineGID=\"1\" "
                    "EndPosition=\"1\" Direction=\"false\"/>"
                    "<SeamLine PatternGID=\"1\" InternalShapeGID=\"1\" StartLineGID=\"1\" StartPosition=\"1\" "
                    "EndLineGID=\"1\" EndPosition=\"0\" Direction=\"true\"/></SeamLinePair>"
                    "<FabricList/><FileInfo/></Pacx>");
    // This layout spells the root PacX and names its points P and its indices I. CurrentSize M is
    // the second of two lists, so index 1. The second line lists the indices 1 1 2 2, so its inner
    // points coincide with its ends, and the internal shape has a list for S only.
    seeds.push_back("<PacX Version=\"2.0\" CurrentSize=\"M\"><Pattern>"
                    "<Instance GID=\"1\" PatternName=\"Front\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"0\" Y=\"0\"/>"
                    "<BoundaryShape><PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"9\" Y=\"0\"/>"
                    "<P X=\"0\" Y=\"9\"/></PointList><PointList Size=\"M\"><P X=\"0\" Y=\"0\"/><P X=\"10\" Y=\"0\"/>"
                    "<P X=\"0\" Y=\"10\"/></PointList>"
                    "<Line GID=\"1\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line>"
                    "<Line GID=\"2\" Type=\"3\"><I Index=\"1\"/><I Index=\"1\"/><I Index=\"2\"/><I Index=\"2\"/></Line>"
                    "<Line GID=\"3\" Type=\"0\"><I Index=\"2\"/><I Index=\"0\"/></Line></BoundaryShape>"
                    "<InternalShape GID=\"4\" Hole=\"true\" R0=\"1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"1\" Y=\"1\">"
                    "<PointList Size=\"S\"><P X=\"0\" Y=\"0\"/><P X=\"1\" Y=\"0\"/></PointList>"
                    "<Line GID=\"5\" Type=\"0\"><I Index=\"0\"/><I Index=\"1\"/></Line></InternalShape>"
                    "<NotchPoint StartPointX=\"1\" StartPointY=\"0\" EndPointX=\"1\" EndPointY=\"1\"/>"
                    "<LinkMark LineGID=\"1\"/></Pattern>"
                    "<Avatar AvatarName=\"kid\" HipWidth=\"30\"/></PacX>");
    // Version 1 repeats the shared corners (0, 0) and (10, 0) in both lines instead of using
    // indices. R0 = -1 with R3 = 1 gives a determinant of -1, so the piece is mirrored rather than
    // turned.
    seeds.push_back("<PacX Version=\"1.0\"><Pattern>"
                    "<Instance GID=\"2\" PatternName=\"Back\" R0=\"-1\" R1=\"0\" R2=\"0\" R3=\"1\" X=\"5\" Y=\"5\">"
                    "<Arrangement Name=\"Body_Back\" Type=\"1\" PositionX=\"1.5\" Orientation=\"180\"/></Instance>"
                    "<BoundaryShape><Line GID=\"1\" Type=\"1\"><P X=\"0\" Y=\"0\"/><P X=\"5\" Y=\"-1\"/>"
                    "<P X=\"10\" Y=\"0\"/></Line><Line GID=\"2\" Type=\"0\"><P X=\"10\" Y=\"0\"/><P X=\"0\" Y=\"0\"/>"
                    "</Line></BoundaryShape></Pattern></PacX>");
}

// The order matters here too: the first seed is the AMX file whose pieces the refresh target
// imports.
void WriteAmxSeeds(std::vector<QByteArray>& seeds)
{
    // The view points at row 0, column 0, where the index table has the value 1; the part has size
    // 1 and so belongs to the viewed size. Of the two sewing sides, posId 11 is the part's own
    // position and 12 its mirrored one, which takes its line from the internal lines.
    seeds.push_back(
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
        "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
        "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Front\" gid=\"5\">"
        "<pos gid=\"11\" mirrorGid=\"12\"/><sewlines><g gid=\"21\" mirGid=\"31\"><l>"
        "<startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"5\" y=\"3\" type=\"5\"/><pt x=\"9\" y=\"0\" type=\"0\"/>"
        "</l></g></sewlines><internallines gid=\"41\"><internalline gid=\"51\"><line>"
        "<startpt x=\"1\" y=\"1\" type=\"1\"/><pt x=\"2\" y=\"1\" type=\"3\"/></line></internalline>"
        "</internallines><internalpnt gid=\"61\" x=\"4\" y=\"4\"/></parts>"
        "<sewing><g gid=\"71\" foldAngle=\"180\"><s posId=\"11\"><x gid=\"21\" ratio=\"0\"/>"
        "<x gid=\"21\" ratio=\"1\"/></s><s posId=\"12\" gid=\"41\"><x gid=\"51\" ratio=\"0\"/>"
        "<x gid=\"51\" ratio=\"1\"/></s></g></sewing>"
        "<arrangement><e><normalPos gid=\"11\" visible=\"true\"/><mirrorPos gid=\"13\" visible=\"true\"/>"
        "</e></arrangement></amx>");
    // A half part along its mirror line with the other part features, textures and image sources.
    seeds.push_back(
        "<amx><size><indexes><e row=\"0\" col=\"0\" value=\"1\"/></indexes></size>"
        "<views><view curSizeRowIdx=\"0\" curSizeColIdx=\"0\"/></views>"
        "<parts size=\"1\" layer=\"0\" loopStat=\"1\" name=\"Back\" gid=\"6\" isSetMirror=\"true\" "
        "mirrorX1=\"0\" mirrorY1=\"0\" mirrorX2=\"0\" mirrorY2=\"20\"><pos gid=\"14\" mirrorGid=\"15\"/>"
        "<sewlines><g gid=\"1\"><l><startpt x=\"0\" y=\"0\" type=\"1\"/><pt x=\"0\" y=\"10\" type=\"1\"/></l>"
        "<l><startpt x=\"0\" y=\"10\" type=\"1\"/><pt x=\"0\" y=\"20\" type=\"0\"/></l>"
        "<l><startpt x=\"0\" y=\"20\" type=\"1\"/><pt x=\"9\" y=\"20\" type=\"6\"/><pt x=\"9\" y=\"0\" "
        "type=\"1\"/></l></g></sewlines>"
        "<line><startpt x=\"1\" y=\"1\" type=\"1\"/><pt x=\"2\" y=\"2\" type=\"0\"/></line>"
        "<notch><line><startpt x=\"9\" y=\"5\" type=\"1\"/><pt x=\"8\" y=\"5\" type=\"1\"/></line>"
        "<ellipse x=\"9\" y=\"5\" width=\"1\"/></notch>"
        "<button><unibutton><ellipse x=\"4\" y=\"4\" width=\"2\" height=\"2\"/></unibutton></button>"
        "<linkmark><line><startpt x=\"0\" y=\"5\" type=\"1\"/><pt x=\"1\" y=\"5\" type=\"3\"/></line></linkmark>"
        "<baseimage imageid=\"1\" gid=\"16\" width=\"5\" height=\"5\"/></parts>"
        "<imagesrc id=\"1\" filename=\"print.png\"/>"
        "<arrangement><e><texture path=\"denim.png\" scaleX=\"1\" scaleY=\"1\"/>"
        "<normalPos gid=\"14\" visible=\"true\" placement=\"Body_Back\"/><mirrorPos gid=\"15\" "
        "visible=\"true\"/></e></arrangement></amx>");
}

// The program's own export of two pieces, one of them notched and turned in the 2D window.
QByteArray ExportedDxf()
{
    Pattern front(std::vector<vec2>{{0, 0}, {100, 0}, {100, 80}, {0, 80}});
    front.SetName(QStringLiteral("Front"));
    Pattern back(std::vector<vec2>{{200, 0}, {260, 0}, {260, 40}, {230, 60}, {200, 40}});
    back.SetName(QStringLiteral("Back"));
    back.m_Matrix[0] = 0.f;
    back.m_Matrix[1] = 1.f;
    back.m_Matrix[3] = -1.f;
    back.m_Matrix[4] = 0.f;
    // Both pieces get a notch, at 0.5 of their first line. The line parameters are computed from
    // the global matrix, so this has to follow the change to the matrix of back.
    for (Pattern* piece : {&front, &back}) {
        piece->m_LineList.UpdateParameters(piece->GetGlobalMatrix());
        // Calling front on an empty list is undefined, hence the test.
        if (!piece->m_LineList.empty())
            piece->m_LineList.front()->m_Notches.emplace_back(piece->m_LineList.front(), 0.5f);
    }
    // Qt gives the file its name only when it is opened, so open comes before fileName. The file
    // is removed when this object goes out of scope.
    QTemporaryFile file;
    if (!file.open())
        return {};
    FILE* stream = std::fopen(QFile::encodeName(file.fileName()).constData(), "w");
    if (stream == nullptr)
        return {};
    DXFWriter().Export(stream, {&front, &back}, {}, 0, QStringLiteral("seed.dxf"));
    // Closing flushes the C stream; without it the Qt handle could read an incomplete file. That
    // handle has read nothing yet, so readAll starts at the beginning.
    std::fclose(stream);
    return file.readAll();
}

// The first byte is the mode that RunDxf reads. Use exactly 0 for DXF files, not another even
// value: the import target's WriteFrom strips a leading 0 and passes over seeds that start with
// anything else.
void WriteDxfSeeds(std::vector<QByteArray>& seeds)
{
    // Made from a count and a character, since a string literal would end at the zero and give an
    // empty array. If the export fails, the seed is this byte alone.
    seeds.push_back(QByteArray(1, '\0') + ExportedDxf());
    // Lines end in CR LF here, not in LF as in the drawing RunDxf builds. The block is in size S,
    // which the entities name as the sample size. Some vertices come without a layer, and the LINE
    // has an end point but no start point.
    seeds.push_back(
        QByteArray(1, '\0') +
        "0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nBLOCK\r\n2\r\nFRONT-S\r\n0\r\nTEXT\r\n1\r\nPIECE NAME: Front\r\n"
        "0\r\nTEXT\r\n1\r\nSIZE: S\r\n0\r\nPOLYLINE\r\n70\r\n1\r\n0\r\nVERTEX\r\n8\r\n1\r\n10\r\n0\r\n20\r\n0\r\n"
        "0\r\nVERTEX\r\n10\r\n9\r\n20\r\n0\r\n0\r\nVERTEX\r\n10\r\n9\r\n20\r\n9\r\n0\r\nSEQEND\r\n0\r\nPOINT\r\n"
        "8\r\n3\r\n10\r\n9\r\n20\r\n0\r\n0\r\nENDBLK\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n"
        "0\r\nTEXT\r\n1\r\nSAMPLE SIZE: S\r\n0\r\nINSERT\r\n2\r\nFRONT-S\r\n10\r\n5\r\n20\r\n5\r\n"
        "0\r\nLWPOLYLINE\r\n10\r\n0\r\n20\r\n0\r\n10\r\n3\r\n20\r\n4\r\n0\r\nLINE\r\n8\r\n7\r\n11\r\n0\r\n21\r\n5\r\n"
        "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    // Pattern files another pattern program wrote (tests/fixtures/dxf/make_valentina_fixtures.py and
    // make_skirt_fixtures.py): AAMA, ASTM and flat, POLYLINEs and LWPOLYLINEs, one and two sizes; and
    // the piece graded by rules of make_graded_curves.py.
    for (const char* fixture :
         {"tests/fixtures/dxf/valentina_dart_aama.dxf", "tests/fixtures/dxf/valentina_dart_astm.dxf",
          "tests/fixtures/dxf/valentina_sleeve_sizes_aama.dxf", "tests/fixtures/dxf/skirt_S_aama_r10.dxf",
          "tests/fixtures/dxf/skirt_M_aama_2013.dxf", "tests/fixtures/dxf/skirt_S_astm_r12.dxf",
          "tests/fixtures/dxf/skirt_S_flat_r12.dxf", "tests/fixtures/dxf/skirt_sizes_aama_r12.dxf",
          "tests/fixtures/dxf/ezdxf_pattern_r2018.dxf", "tests/fixtures/dxf/graded_curves_aama.dxf"}) {
        // A fixture that is not found is left out, so the number of seeds depends on the source
        // tree at hand.
        const QString path = VeliraTest::sourceTreeFile(QLatin1String(fixture));
        if (!path.isEmpty())
            seeds.push_back(QByteArray(1, '\0') + ReadBytes(path));
    }
    // A leading 1 selects the rules mode. Rule 1 has one pair per size, (0, 0) for S and (1.5, -2)
    // for M, so the two top corners of the built drawing stay put in the sample size S and shift
    // in M.
    seeds.push_back(QByteArray("\x01", 1) +
                    "UNITS: METRIC\nSIZE LIST: S M\nSAMPLE SIZE: S\nRULE: DELTA 1, 0, 0, 1.5, -2\n");
    if (const QString rules = VeliraTest::sourceTreeFile(QStringLiteral("tests/fixtures/dxf/graded_curves_aama.rul"));
        !rules.isEmpty())
        seeds.push_back(QByteArray("\x01", 1) + ReadBytes(rules));
}

} // namespace
} // namespace PatternInterchangeTarget

// A const object at namespace scope is local to its source unless an extern declaration comes
// first. The import and refresh targets use these objects by name, so they need that declaration,
// and a change to the seeds changes theirs as well.
const Target kPacxFile = {PatternInterchangeTarget::kPacx, PatternInterchangeTarget::RunPacx,
                          PatternInterchangeTarget::WritePacxSeeds};
const Target kAmxFile = {PatternInterchangeTarget::kAmx, PatternInterchangeTarget::RunAmx,
                         PatternInterchangeTarget::WriteAmxSeeds};
const Target kDxfFile = {PatternInterchangeTarget::kDxf, PatternInterchangeTarget::RunDxf,
                         PatternInterchangeTarget::WriteDxfSeeds};

} // namespace VeliraFuzz
