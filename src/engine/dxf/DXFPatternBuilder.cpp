#include "engine/dxf/DXFPatternBuilder.h"

#include "engine/core/util/GeometryHelpers.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Velira {

namespace {

QString BuilderText(const char* text)
{
    return QCoreApplication::translate("Velira::DXFPatternBuilder", text);
}

// A converted line as the pattern builders take it: its points with their kinds (a closed line's
// last point that meets its first dropped, the first point and an open line's last one corners)
// and the positions of every size when each point has them.
struct PatternOutline
{
    std::vector<vec2> points;
    std::vector<qint32> kinds;
    std::vector<std::vector<vec2>> sizes;
};

PatternOutline OutlineOf(const DXFLine& line, bool closed)
{
    PatternOutline outline;
    std::size_t count = line.points.size();
    if (closed && count > 3 && Length(line.points.front() - line.points.back()) < DXFLine::kMeetDistance)
        --count;
    const bool graded = line.graded.size() == line.points.size();
    for (std::size_t k = 0; k < count; ++k) {
        outline.points.push_back(line.points[k]);
        const bool inner = k > 0 && (closed || k + 1 < count) && k < line.kinds.size();
        outline.kinds.push_back(inner && line.kinds[k] == DXFPointKind::Curve ? qint32(DXFPointKind::Curve) : 0);
        outline.sizes.push_back(graded ? line.graded[k] : std::vector<vec2>());
    }
    return outline;
}

// The dummy kind of a drill hole's marker circle, as the DXF writer knows it.
constexpr qint32 kDrillHoleMark = 3;

// A drawn line on the piece: an internal line drawn rather than shaping the cloth (kind 1), or the
// marker circle of a drill hole (kind 3).
DummyShape2D* AddDrawnLine(Pattern& pattern, const PatternOutline& outline, qint32 kind, bool closed)
{
    auto* line = kind == 1 ? new DummyShape2D(outline.points, outline.kinds, &pattern, closed, outline.sizes)
                           : new DummyShape2D(outline.points, outline.kinds, &pattern, kind, closed);
    line->parent = &pattern;
    pattern.DummyShapes.push_back(line);
    pattern.OwnedDummyShapes.push_back(line);
    return line;
}

// An internal shape of the piece (a hole when asked) when the piece still passes the checks meshing
// needs with it; one that would fail them (a hole crossing the outline or another hole, lines too
// close together) is drawn on the piece instead, so that it neither stops the cloth from being made
// nor goes missing.
Shape2D* AddInternalShape(Pattern& pattern, const PatternOutline& outline, bool closed, bool hole)
{
    auto* shape = new Shape2D;
    shape->BuildOutlineWithRecords(outline.points, outline.kinds, &pattern, closed, hole, outline.sizes);
    pattern.InternalShapes.push_back(shape);
    pattern.OwnedInternalShapes.push_back(shape);
    pattern.OwnedInternalShapes.owning = true;
    pattern.AddChild(shape);
    if (pattern.ValidateOutline(false))
        return shape;
    pattern.InternalShapes.pop_back();
    pattern.OwnedInternalShapes.pop_back();
    shape->DetachFromParent();
    delete shape;
    return AddDrawnLine(pattern, outline, 1, closed);
}

bool OnLayer(qint32 layer, std::initializer_list<qint32> layers)
{
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// The k-th internal line of the block (k from 1) on the piece. A file of another program brings every
// internal line as a drawn line; the program's own files (or the shapes option) make internal shapes
// by the line's layer and, in the program's own later files, by the mark its export gave the line
// (code 250: 1 for an internal shape), the first row that applies deciding:
//   the shapes option, or a hole (closed, on the cut-out layer 11): a shape on layers 1, 8, 11, 14, 84;
//   a file of a version above 0 whose line carries the internal-shape mark: a shape;
//   layers 1, 14 and 84: a shape;
//   any other: a drawn line.
// The shape or line is named by k (the identities give it the file), so that a refresh finds its line
// in the changed file.
void AddInternalLine(Pattern& pattern, const DXFLine& line, qint32 k, const DXFPatternBuilder::Details& details)
{
    if (line.points.size() < 2)
        return;
    Shape2D* made = nullptr;
    if (!details.detailed) {
        const bool closed = line.IsClosed();
        made = AddDrawnLine(pattern, OutlineOf(line, closed), 1, closed);
    } else {
        const bool closed = line.closed && line.points.size() >= 3;
        const bool hole = line.closed && line.layer == 11;
        const PatternOutline outline = OutlineOf(line, closed);
        bool shape = false;
        if (details.shapesOption || hole)
            shape = OnLayer(line.layer, {1, 8, 11, 14, 84});
        else
            shape = (details.version > 0 && line.attribute == DXFLine::kInternalShapeMark) ||
                    OnLayer(line.layer, {1, 14, 84});
        made = shape ? AddInternalShape(pattern, outline, closed, hole) : AddDrawnLine(pattern, outline, 1, closed);
    }
    made->gid = ElementGID(QString(), k, 0);
}

// The distance from a local position to the nearest line of the outline.
float DistanceToOutline(const Pattern& pattern, const vec2& position)
{
    vec2 nearest;
    float parameter = 0.f;
    if (pattern.m_LineList.FindNearestLine(position, nearest, parameter) == nullptr)
        return std::numeric_limits<float>::max();
    return Length(nearest - position);
}

// Why the block gives no pattern outline, in words for the user.
QString OutlineProblemText(DXFOutlineProblem problem)
{
    switch (problem) {
    case DXFOutlineProblem::NoOutline:
        return BuilderText(
            QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "it has neither a closed cut line nor a sew line"));
    case DXFOutlineProblem::FoldsOntoItself:
        return BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "its outline runs back onto itself"));
    case DXFOutlineProblem::TooFewPoints:
    case DXFOutlineProblem::None:
        break;
    }
    return BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "its outline has fewer than 3 points"));
}

// A notch of the file: where it meets the outline and, for one drawn as a line, its inner end.
struct NotchMark
{
    vec2 at;
    vec2 inner;
    bool drawnAsLine = false;
};

// How near the crossbar of a T-notch passes the inner end of its stem, and how far apart the strokes
// of a double or triple notch lie where they meet the outline (pattern programs draw them 1.5 mm
// apart, which a corner of 45 degrees stretches to 2.1 along the outline), in millimetres.
constexpr float kCrossbarReach = 1.0f;
constexpr float kStrokeSpacing = 2.5f;

vec2 Direction(const NotchMark& mark)
{
    const vec2 d = mark.inner - mark.at;
    const float length = Length(d);
    return length > 0.f ? d / length : vec2(0.f, 0.f);
}

// The notches the marks stand for: AAMA files draw a T-notch as its stem and a crossbar across the
// stem's inner end, and a double or triple notch as parallel strokes side by side; each is one notch
// (the crossbar dropped, the strokes joined at their middle). Marks given as points stay as they are.
std::vector<vec2> OneNotchPerMark(const std::vector<NotchMark>& marks)
{
    const std::size_t count = marks.size();
    std::vector<bool> crossbar(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (!marks[i].drawnAsLine)
            continue;
        const vec2 middle = (marks[i].at + marks[i].inner) * 0.5f;
        for (std::size_t j = 0; j < count && !crossbar[i]; ++j)
            crossbar[i] = j != i && marks[j].drawnAsLine && !crossbar[j] &&
                          Length(middle - marks[j].inner) < kCrossbarReach &&
                          std::fabs(Dot(Direction(marks[i]), Direction(marks[j]))) < 0.5f;
    }
    // Strokes joined into groups: parallel, each within the spacing of another of its group.
    std::vector<std::size_t> group(count);
    for (std::size_t i = 0; i < count; ++i)
        group[i] = i;
    const auto root = [&group](std::size_t i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (!marks[i].drawnAsLine || !marks[j].drawnAsLine || crossbar[i] || crossbar[j])
                continue;
            if (Length(marks[i].at - marks[j].at) <= kStrokeSpacing &&
                std::fabs(Dot(Direction(marks[i]), Direction(marks[j]))) > 0.98f)
                group[root(j)] = root(i);
        }
    }
    std::vector<vec2> notches;
    for (std::size_t i = 0; i < count; ++i) {
        if (crossbar[i] || root(i) != i)
            continue;
        vec2 sum(0.f, 0.f);
        int strokes = 0;
        for (std::size_t j = 0; j < count; ++j) {
            if (!crossbar[j] && root(j) == i) {
                sum += marks[j].at;
                ++strokes;
            }
        }
        notches.push_back(sum / float(strokes));
    }
    return notches;
}

// The block holds anything a piece is drawn with; a block of texts or points alone is no piece.
bool HasLines(const DXFBlock& block)
{
    return !block.outline.points.empty() || !block.convertedLines.empty() || !block.fallbackLines.empty() ||
           !block.cutOuts.empty();
}

} // namespace

std::unique_ptr<Pattern> DXFPatternBuilder::BuildPattern(const DXFPiece& piece, const DXFBlock& block,
                                                         const Details& details, QString& reason)
{
    reason.clear();
    if (block.outlineProblem != DXFOutlineProblem::None || block.outline.points.size() < 3 ||
        block.outline.kinds.size() < 3) {
        if (HasLines(block))
            reason = OutlineProblemText(block.outlineProblem);
        return nullptr;
    }
    const PatternOutline outline = OutlineOf(block.outline, true);
    auto pattern = std::make_unique<Pattern>(outline.points, outline.kinds, outline.sizes);
    // The checks that meshing and sewing need, on the outline alone: a piece that fails them would
    // stop the cloth of the whole garment from being made.
    if (pattern->HasCrossedPoints(false))
        reason = BuilderText(
            QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "points of its outline lie on top of each other"));
    else if (pattern->HasPointsOrLinesTooClose())
        reason = BuilderText(
            QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "lines or points of its outline are too close together"));
    else if (!pattern->CheckOutlineIntersections(false))
        reason = BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "its outline crosses itself"));
    if (!reason.isEmpty())
        return nullptr;

    pattern->name = piece.name.isEmpty() ? block.blockName : piece.name;
    pattern->PieceName = piece.name;
    pattern->Category = block.category;
    // A file that gives no quantity cuts the piece once.
    if (block.quantity > 0)
        pattern->Quantity = block.quantity;
    pattern->SetGrainDirection(block.grainAngle);

    qint32 k = 0;
    for (const DXFLine& line : block.convertedLines)
        AddInternalLine(*pattern, line, ++k, details);
    const Matrix3 toLocal = pattern->GetInverseGlobalMatrix();
    std::vector<NotchMark> marks;
    for (const DXFNotch& notch : block.notches) {
        NotchMark mark;
        mark.at = toLocal.TransformPoint(notch.position);
        mark.drawnAsLine = notch.drawnAsLine;
        // A notch drawn as a line sits at the end that lies on the outline.
        if (notch.drawnAsLine) {
            mark.inner = toLocal.TransformPoint(notch.tip);
            if (DistanceToOutline(*pattern, mark.inner) < DistanceToOutline(*pattern, mark.at))
                std::swap(mark.at, mark.inner);
        }
        marks.push_back(mark);
    }
    const std::vector<vec2> notches = OneNotchPerMark(marks);
    if (!notches.empty())
        Shape2D::ReattachNotches(notches, pattern->m_LineList);
    for (const vec2& hole : block.drillHoles) {
        std::vector<vec2> points;
        std::vector<int> kinds;
        MakeCirclePoints(hole, 5.f, points, kinds);
        PatternOutline circle;
        circle.points = points;
        circle.kinds.assign(kinds.begin(), kinds.end());
        AddDrawnLine(*pattern, circle, kDrillHoleMark, true);
    }
    for (const DXFAnnotation& annotation : block.annotations)
        pattern->AddMemo(annotation.text, toLocal.TransformPoint(annotation.position));
    if (!pattern->DummyShapes.empty())
        pattern->OwnedDummyShapes.owning = true;
    return pattern;
}

void DXFPatternBuilder::GiveIdentities(Pattern& pattern, const QString& path, int pieceIndex, bool detailed,
                                       qint32& counter)
{
    if (!pattern.gid.text.isEmpty())
        return;
    pattern.gid = ElementGID(path, pieceIndex, counter);
    for (Line* line : pattern.m_LineList)
        line->m_LineGID = ElementGID(path, pieceIndex, counter++);
    // The shapes and drawn lines made from the block's internal lines, in the order of those lines,
    // then the drill holes' marks.
    std::vector<Shape2D*> shapes;
    for (Shape2D* shape : pattern.InternalShapes)
        if (shape != nullptr)
            shapes.push_back(shape);
    for (DummyShape2D* drawn : pattern.DummyShapes)
        if (drawn != nullptr)
            shapes.push_back(drawn);
    const auto line = [](const Shape2D* shape) {
        return shape->gid.patternGID > 0 ? shape->gid.patternGID : std::numeric_limits<qint32>::max();
    };
    std::stable_sort(shapes.begin(), shapes.end(),
                     [&](const Shape2D* a, const Shape2D* b) { return line(a) < line(b); });
    qint32 hole = 0;
    for (Shape2D* shape : shapes) {
        const qint32 k = shape->gid.patternGID;
        if (k > 0)
            shape->gid.text = path;
        // A line of a shape takes the internal line's number and a line of a drill hole's mark the
        // hole's number (from 0, in the block's order); a drawn line of a file read line by line
        // numbers its lines within it.
        const bool drillHole =
            k <= 0 && shape->m_IsDummy && static_cast<DummyShape2D*>(shape)->dummyType == kDrillHoleMark;
        const bool byLine = k > 0 && (detailed || !shape->m_IsDummy);
        const qint32 source = drillHole ? hole++ : k;
        qint32 index = 0;
        for (Line* each : shape->m_LineList)
            each->m_LineGID = ElementGID(path, byLine || drillHole ? source : index++, counter++);
    }
}

DXFPatternBuilder::DXFPatternBuilder(const DXFLoader& loader, bool asDrawnLines)
{
    details.detailed = !asDrawnLines && (loader.IsOwnAuthor() || loader.GetPatternOption());
    details.shapesOption = !asDrawnLines && loader.GetPatternOption();
    details.version = loader.GetVersion();
    int unnamed = 0;
    int pieceIndex = -1;
    for (const DXFPiece& piece : loader.GetPieces()) {
        ++pieceIndex;
        const DXFBlock* block = piece.SampleBlock();
        if (block == nullptr)
            continue;
        QString reason;
        std::unique_ptr<Pattern> pattern = BuildPattern(piece, *block, details, reason);
        QString name = piece.name.isEmpty() ? block->blockName : piece.name;
        if (name.isEmpty())
            name = BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "Piece %1")).arg(++unnamed);
        if (pattern == nullptr) {
            if (!reason.isEmpty())
                leftOut << BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "\"%1\": %2.")).arg(name, reason);
            continue;
        }
        if (pattern->name.isEmpty())
            pattern->name = name;
        built.push_back({std::move(pattern), block->insertPosition, pieceIndex});
    }
    leftOut += loader.GetLeftOut();
}

DXFPatternBuilder::~DXFPatternBuilder() = default;

QString DXFPatternBuilder::LeftOutMessage() const
{
    // An import that brings nothing says so, whatever else it tells.
    if (built.empty()) {
        const QString nothing =
            BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "No piece of the file could be imported."));
        return leftOut.isEmpty() ? nothing : nothing + QStringLiteral("\n") + leftOut.join(QStringLiteral("\n"));
    }
    if (leftOut.isEmpty())
        return QString();
    return BuilderText(QT_TRANSLATE_NOOP("Velira::DXFPatternBuilder", "Some of the file was not imported:")) +
           QStringLiteral("\n") + leftOut.join(QStringLiteral("\n"));
}

} // namespace Velira
