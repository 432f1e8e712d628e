#include "engine/dxf/DXFPatternBuilder.h"

#include "engine/core/util/GeometryHelpers.h"
#include "engine/dxf/DXFLoader.h"
#include "engine/pattern/line/DummyShape2D.h"
#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/Pattern.h"

#include <QtCore/QCoreApplication>

#include <cmath>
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

// A drawn line on the piece: a base line of a flat file (kind 1), or the marker circle of a drill hole
// (kind 3).
void AddDrawnLine(Pattern& pattern, const std::vector<vec2>& points, const std::vector<qint32>& kinds, qint32 kind,
                  bool closed)
{
    auto* line = new DummyShape2D(points, kinds, &pattern, kind, closed);
    line->parent = &pattern;
    pattern.DummyShapes.push_back(line);
    pattern.OwnedDummyShapes.push_back(line);
}

// An internal line becomes an internal shape of the piece (a closed line of the cut-out layer a hole)
// when the piece still passes the checks meshing needs with it; one that would fail them (a hole
// crossing the outline or another hole, lines too close together) is drawn on the piece instead, so
// that it neither stops the cloth from being made nor goes missing.
void AddInternalLine(Pattern& pattern, const DXFLine& line)
{
    const bool closed = line.IsClosed();
    const PatternOutline outline = OutlineOf(line, closed);
    if (outline.points.size() < 2)
        return;
    auto* shape = new Shape2D;
    shape->BuildOutlineWithRecords(outline.points, outline.kinds, &pattern, closed, closed && line.layer == 11,
                                   outline.sizes);
    pattern.InternalShapes.push_back(shape);
    pattern.OwnedInternalShapes.push_back(shape);
    pattern.OwnedInternalShapes.owning = true;
    pattern.AddChild(shape);
    if (pattern.ValidateOutline(false))
        return;
    pattern.InternalShapes.pop_back();
    pattern.OwnedInternalShapes.pop_back();
    shape->DetachFromParent();
    delete shape;
    AddDrawnLine(pattern, outline.points, outline.kinds, 1, closed);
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

std::unique_ptr<Pattern> DXFPatternBuilder::BuildPattern(const DXFPiece& piece, const DXFBlock& block, QString& reason)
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

    for (const DXFLine& line : block.convertedLines) {
        if (!line.baseLine) {
            AddInternalLine(*pattern, line);
            continue;
        }
        const PatternOutline drawn = OutlineOf(line, line.IsClosed());
        if (drawn.points.size() >= 2)
            AddDrawnLine(*pattern, drawn.points, drawn.kinds, 1, line.IsClosed());
    }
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
        AddDrawnLine(*pattern, points, std::vector<qint32>(kinds.begin(), kinds.end()), 3, true);
    }
    for (const DXFAnnotation& annotation : block.annotations)
        pattern->AddMemo(annotation.text, toLocal.TransformPoint(annotation.position));
    if (!pattern->DummyShapes.empty())
        pattern->OwnedDummyShapes.owning = true;
    return pattern;
}

void DXFPatternBuilder::GiveIdentities(Pattern& pattern, const QString& path, int pieceIndex, qint32& counter)
{
    if (!pattern.gid.text.isEmpty())
        return;
    pattern.gid = ElementGID(path, pieceIndex, counter);
    for (Line* line : pattern.m_LineList)
        line->m_LineGID = ElementGID(path, pieceIndex, counter++);
    qint32 record = 1;
    for (Shape2D* shape : pattern.InternalShapes) {
        if (shape == nullptr)
            continue;
        if (shape->gid.text.isEmpty())
            shape->gid = ElementGID(path, record, 0);
        for (Line* line : shape->m_LineList)
            line->m_LineGID = ElementGID(path, record, counter++);
        ++record;
    }
    for (DummyShape2D* drawn : pattern.DummyShapes) {
        if (drawn == nullptr)
            continue;
        qint32 index = 0;
        for (Line* line : drawn->m_LineList)
            line->m_LineGID = ElementGID(path, index++, counter++);
    }
}

DXFPatternBuilder::DXFPatternBuilder(const DXFLoader& loader)
{
    int unnamed = 0;
    int pieceIndex = -1;
    for (const DXFPiece& piece : loader.GetPieces()) {
        ++pieceIndex;
        const DXFBlock* block = piece.SampleBlock();
        if (block == nullptr)
            continue;
        QString reason;
        std::unique_ptr<Pattern> pattern = BuildPattern(piece, *block, reason);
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
