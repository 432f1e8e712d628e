/*
 * Reads the XML of a pattern file into one document of patterns, avatar, buttons, seams and
 * fabrics, and writes the editor's content out in the same format. Load takes the bytes from disk
 * and hands them to Read, which parses them, refuses unusable numbers and then passes the root's
 * children, in file order, to the reader for their tag. The readers share the document, the source
 * tag that goes into the ids and the file's path, so these are set before the walk starts. A
 * reader builds its element in a local record and appends it once it is complete, so that a
 * refused element leaves no half of itself behind. Order in the file matters: a pattern's
 * instances come before its shapes and notches, and patterns before the fabrics that refer to
 * their instances.
 */
#include "engine/interchange/PacxLoader.h"

#include "engine/avatar/animation/AnimationController.h"
#include "engine/core/Messages.h"
#include "engine/core/math/CoordinateBound.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/editor/PatternEditor.h"
#include "engine/interchange/InterchangeXml.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Velira {

namespace detail_pacx_loader {

// The context given here has to be the one in the QT_TRANSLATE_NOOP marks, "PacxLoader"; under
// another context the lookup finds no translation and the English text is shown.
QString Translated(const char* text)
{
    return QCoreApplication::translate("PacxLoader", text);
}

// The fallback stands in for a missing attribute, not for a bad one: text that does not parse
// gives 0 whatever the fallback is. A missing FoldAngle read with the fallback "180" gives 180,
// while FoldAngle="abc" gives 0.
float FloatAttribute(const QDomElement& element, const QString& name, const QString& fallback = QString())
{
    bool ok = false;
    const float value = element.attribute(name, fallback).toFloat(&ok);
    return ok ? value : 0.f;
}

// Missing, malformed and out-of-range text all give 0, the same as a written 0, so callers that
// must tell them apart test for the attribute first. The base is fixed at 10, so "010" is ten and
// not an octal eight.
quint32 UIntAttribute(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const quint32 value = element.attribute(name).toUInt(&ok, 10);
    return ok ? value : 0u;
}

qint32 IntAttribute(const QDomElement& element, const QString& name)
{
    bool ok = false;
    const qint32 value = element.attribute(name).toInt(&ok, 10);
    return ok ? value : 0;
}

// Exactly "true" counts; "True", "1" and a missing attribute all read as false.
bool BoolAttribute(const QDomElement& element, const QString& name)
{
    return element.attribute(name) == QLatin1String("true");
}

// The names of the pattern's instances: the first, then ", " and each further one.
QString InstanceNames(const PatternElement& pattern)
{
    QString names;
    for (std::size_t i = 0; i < pattern.instances.size(); ++i) {
        if (i > 0)
            names += QStringLiteral(", ");
        names += pattern.instances[i].patternName;
    }
    return names;
}

SharedPoint ReadPoint(const QDomElement& element)
{
    auto point = std::make_shared<PointElement>();
    point->x = FloatAttribute(element, QStringLiteral("X"));
    point->y = FloatAttribute(element, QStringLiteral("Y"));
    return point;
}

// A point's place among the children is the index by which lines name it, so the points are kept
// in file order and none is left out, even when two coincide.
PointListElement ReadPointList(const QDomElement& element)
{
    PointListElement list;
    list.size = element.attribute(QStringLiteral("Size"));
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling())
        list.points.push_back(ReadPoint(node.toElement()));
    return list;
}

// A Bezier chain loses the three points of every piece that does not move.
void RemoveDegenerateSegments(LineElement& line)
{
    // Only type 3 is a chain of pieces that share their end points: points 0 to 3 are the first
    // piece, 3 to 6 the second. In the other types the points do not go in threes, and erasing
    // three would change the curve.
    if (line.type != 3)
        return;
    const auto same = [](const SharedPoint& a, const SharedPoint& b) { return a->x == b->x && a->y == b->y; };
    std::size_t i = 0;
    // i stands on the first point of a piece, and i + 3 has to be a valid index for the piece to
    // be whole. This also ends the loop for lines with fewer than four points, the empty one
    // included.
    while (i + 3 < line.points.size()) {
        const auto& p = line.points;
        if (same(p[i + 1], p[i]) && same(p[i + 2], p[i + 1]) && same(p[i + 3], p[i + 2])) {
            // The piece's last point stays, because the next piece starts from it. Seven points
            // whose first four coincide become four: the old points 3 to 6. A chain that does not
            // move at all shrinks to a single point. The scan then starts over; it ends because
            // each erase shortens the line by three.
            line.points.erase(line.points.begin() + std::ptrdiff_t(i), line.points.begin() + std::ptrdiff_t(i + 3));
            i = 0;
        } else {
            i += 3;
        }
    }
}

// The lines take the merged points of the shape's point lists (one size per list) by their
// indices; the index of the first line that reaches past them, or -1.
long ResolvePointIndices(std::vector<LineElement>& lines, const std::vector<PointListElement>& pointLists)
{
    // The first list sets how many points there are. Each merged point collects its position from
    // the lists in their order, so with lists S and M that put point 2 at (10, 0) and (12, 0),
    // merged point 2 holds both in sizes and starts out at (10, 0).
    std::vector<SharedPoint> merged;
    if (!pointLists.empty()) {
        for (std::size_t i = 0; i < pointLists.front().points.size(); ++i) {
            auto point = std::make_shared<PointElement>();
            for (const PointListElement& list : pointLists) {
                if (i < list.points.size())
                    point->sizes.emplace_back(list.points[i]->x, list.points[i]->y);
            }
            point->x = pointLists.front().points[i]->x;
            point->y = pointLists.front().points[i]->y;
            merged.push_back(std::move(point));
        }
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        LineElement& line = lines[l];
        for (const quint32 k : line.pointIndices) {
            // Stopping here leaves earlier lines filled and this one partly filled. That does no
            // harm, since the caller uses the index for its message and gives up the whole shape.
            if (k >= merged.size())
                return long(l);
            // The pointer is shared, not the values: two lines that name the same index hold the
            // same point, so a change of its position shows in both, and their common corner
            // cannot come apart.
            line.points.push_back(merged[k]);
        }
        RemoveDegenerateSegments(line);
    }
    return -1;
}

// The last point of the last line lies exactly on the first point of the first; no points leave
// the flag as it was.
void UpdateClosed(const std::vector<LineElement>& lines, bool& closed)
{
    const PointElement* first = nullptr;
    const PointElement* last = nullptr;
    for (const LineElement& line : lines) {
        for (const SharedPoint& point : line.points) {
            if (first == nullptr)
                first = point.get();
            last = point.get();
        }
    }
    // The comparison is exact, without the tolerance of CheckLinesConnected. An outline that ends
    // at x = 100.05 and started at x = 100 therefore has joined lines but is not closed. A shape
    // of one single point counts as closed, since its first and last point are the same.
    if (first != nullptr)
        closed = last->x == first->x && last->y == first->y;
}

// Every line's end lies within 0.1 of the next line's start (and, when closed, the last line's end
// of the first line's start).
bool CheckLinesConnected(const std::vector<LineElement>& lines, bool closed)
{
    if (lines.empty())
        return false;
    // A line without points has no ends to compare; this test must come before the loop below,
    // which takes the front and the back of the lines' points.
    for (const LineElement& line : lines) {
        if (line.points.empty())
            return false;
    }
    const float tolerance = 0.1f;
    bool connected = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // The last line of an open shape has no line after it, so its end is free.
        if (last && !closed)
            break;
        const PointElement& a = *lines[i].points.back();
        // In a closed shape the last line is followed by the first. For a shape of one line that
        // is the line itself, so its end is compared with its own start.
        const PointElement& b = *lines[last ? 0 : i + 1].points.front();
        // The axes are tested one by one, so the tolerance is a square and not a circle: a gap of
        // 0.08 in x and 0.08 in y passes, although the points are about 0.113 apart. With NaN
        // these comparisons would all be false and the lines would pass as joined;
        // HoldsUsableNumbers has refused such a file before this runs.
        if (a.x <= b.x - tolerance || a.x >= b.x + tolerance || a.y <= b.y - tolerance || a.y >= b.y + tolerance)
            connected = false;
    }
    return connected;
}

// An outline of one line from a point back to that point encloses nothing when all the line's
// points lie on one straight line: whatever its kind, the line runs out along it and back. The
// lines are connected ones, each with a point.
bool EnclosesNothing(const std::vector<LineElement>& lines)
{
    if (lines.size() != 1)
        return false;
    const std::vector<SharedPoint>& points = lines.front().points;
    const PointElement& origin = *points.front();
    const auto offset = [&origin](const PointElement& point) {
        return std::array<double, 2>{double(point.x) - origin.x, double(point.y) - origin.y};
    };
    // The point farthest from the start gives the direction to test the others against. The line's
    // end cannot serve, because it lies on the start and gives no direction.
    std::array<double, 2> far{0., 0.};
    for (const SharedPoint& point : points) {
        const std::array<double, 2> d = offset(*point);
        if (std::hypot(d[0], d[1]) > std::hypot(far[0], far[1]))
            far = d;
    }
    // No length means that all points coincide, which encloses nothing; returning here also keeps
    // the test below from comparing 0 with 0.
    const double length = std::hypot(far[0], far[1]);
    if (length == 0.)
        return true;
    return std::all_of(points.begin(), points.end(), [&](const SharedPoint& point) {
        const std::array<double, 2> d = offset(*point);
        // The cross product is the point's distance from the straight line times length, so
        // dividing both sides by length leaves a distance of at most a millionth of the length.
        // For a farthest point 100 away, a point may lie up to 0.0001 off the line. The limit
        // grows with the shape, so that large and small outlines are judged alike.
        return std::abs(far[0] * d[1] - far[1] * d[0]) <= 1e-6 * length * length;
    });
}

// Drops the line's last point when some line starts exactly there, so that a corner is held once.
// A square of the lines A-B, B-C, C-D and D-A is left with A, B, C and D, one point per line. The
// comparison is exact: ends that merely lie within the joining tolerance keep both points.
void TrimLineEnd(LineElement& line, std::size_t position, const std::vector<LineElement>& lines)
{
    // A line keeps its last point: a line of no points (a damaged file's single point lying on the
    // next line's start) is one no shape can be built from.
    if (line.points.size() < 2)
        return;
    const PointElement& end = *line.points.back();
    // The only line of an outline is followed by itself: a loop of one curve ends where it starts,
    // and that end is its start, not a control point of the curve.
    const bool alone = lines.size() == 1;
    // All lines are searched and not just the next one, so an end that lies on the start of a line
    // further on is dropped as well. A line in a group of several is not compared with its own
    // start.
    for (std::size_t q = 0; q < lines.size(); ++q) {
        if (q == position && !alone)
            continue;
        if (lines[q].points.empty())
            return;
        const PointElement& start = *lines[q].points.front();
        if (start.x == end.x && start.y == end.y) {
            // end refers to the point that is removed here, and the line may have been its last
            // owner, so the function returns without reading it again.
            line.points.pop_back();
            return;
        }
    }
}

// The lines are trimmed in place, one after the other. This works in any order because a trim
// takes a last point and leaves at least one, so the starts that later lines are compared with are
// still there.
void TrimSharedEndPoints(std::vector<LineElement>& lines)
{
    for (std::size_t p = 0; p < lines.size(); ++p)
        TrimLineEnd(lines[p], p, lines);
}

// These are attribute names of the Avatar element. ReadAvatar stores the measures in this order,
// and HoldsUsableNumbers adds the names to those it checks, so a name added here is both read and
// checked. The array's size has to follow the number of names.
const std::array<const char*, 25> kMeasureNames = {
    "HeightToNeck",    "HeightToWaist",  "HeightToHip",    "KneeToHeight", "NeckLength",
    "ShoulderLength",  "ArmLength",      "UpperArmLength", "HeadWidth",    "NeckWidth",
    "UpperChestWidth", "UpperBackWidth", "ChestWidth",     "WaistWidth",   "HipWidth",
    "BicepWidth",      "ElbowWidth",     "ForearmWidth",   "WristWidth",   "HandWidth",
    "ThighWidth",      "KneeWidth",      "CalfWidth",      "AnkleWidth",   "FootWidth"};

// Whether every number the file gives for a length, a placement or a measure is finite and within
// the program's lengths: numbers a file cannot mean (NaN, 1e39, 1e30) would otherwise reach the
// pieces' meshes and placements, or be taken for a broken outline. The elements are walked with a
// list of their own, so that a deep file costs no stack.
bool HoldsUsableNumbers(const QDomElement& root)
{
    // Built once, on the first call. The names are looked for on every element whatever its tag,
    // so "X" covers points, instances, memos and button placements alike. A new attribute that
    // holds a length or an angle has to be added here, or its value reaches the document
    // unchecked.
    static const QStringList kLengths = [] {
        QStringList names = {"X",
                             "Y",
                             "R0",
                             "R1",
                             "R2",
                             "R3",
                             "StartPointX",
                             "StartPointY",
                             "EndPointX",
                             "EndPointY",
                             "PositionX",
                             "PositionY",
                             "Orientation",
                             "Offset",
                             "GrainAngle",
                             "Position",
                             "ThreadLength",
                             "FoldAngle",
                             "StartPosition",
                             "EndPosition",
                             "TranslationX",
                             "TranslationY",
                             "Angle",
                             "TextureAngle",
                             "ScaleX",
                             "ScaleY"};
        for (const char* measure : kMeasureNames)
            names << QString::fromLatin1(measure);
        return names;
    }();
    std::vector<QDomElement> open = {root};
    while (!open.empty()) {
        const QDomElement element = open.back();
        open.pop_back();
        for (const QString& name : kLengths) {
            if (!element.hasAttribute(name))
                continue;
            bool number = false;
            const double value = element.attribute(name).toDouble(&number);
            // Text that is no number passes, since FloatAttribute reads it as 0. The value is read
            // as a double because 1e39 does not fit a float: toFloat would report a failure, and
            // FloatAttribute would quietly make it 0 instead of the file being refused.
            if (number && !(std::isfinite(value) && std::fabs(value) <= double(kMaxCoordinate)))
                return false;
        }
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            open.push_back(child);
    }
    return true;
}

} // namespace detail_pacx_loader

using namespace detail_pacx_loader;

// Text for messages, such as "3, 7"; it is empty while the pattern has no instances.
QString InstanceGIDList(const PatternElement& pattern)
{
    QStringList gids;
    for (const InstanceElement& instance : pattern.instances)
        gids << QString::number(instance.gid.patternGid);
    return gids.join(QStringLiteral(", "));
}

// The editor is needed by Save, which returns false without one; Load and Read do not use it.
// keepEnds makes ReadPattern leave the lines' shared end points in place.
PacxLoader::PacxLoader(PatternEditor* editor, bool keepEnds) : owner(editor), keepLineEnds(keepEnds) {}

// Returns false with an empty refusal when the path is empty; when the file cannot be opened,
// refusal holds the text to show. Otherwise the result and the refusal are those of Read.
bool PacxLoader::Load(const QString& filePath, const QString& tag)
{
    refusal.clear();
    if (filePath.isEmpty())
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Both texts go in with one call of arg. With two chained calls, a path that itself
        // contains "%1" or "%2" would have the error text put into it.
        refusal = Translated(QT_TRANSLATE_NOOP("PacxLoader", "Cannot read file %1:\n%2. - W14002"))
                      .arg(QDir::toNativeSeparators(filePath), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return Read(bytes, filePath, tag);
}

// The elements are appended to document, which is not emptied first, so a loader serves one read.
// A false result gives the reason in refusal, and the document is then not to be used: a file with
// an avatar but no usable pattern is refused after its avatar was stored. A true result can still
// mean that some patterns were left out, which the user is told.
bool PacxLoader::Read(const QByteArray& bytes, const QString& filePath, const QString& tag)
{
    // The tag becomes part of the ids made while reading, so it has to be set before the first
    // element is read; ids with different tags would not belong together.
    sourceTag = tag;
    refusal.clear();
    AnimationController::GetMainTimeLine().SetActive(false);
    QDomDocument dom;
    if (!ParseInterchangeXml(bytes, dom, refusal, "W14003"))
        return false;
    const QDomElement root = dom.documentElement();
    if (!root.hasAttribute(QStringLiteral("Version"))) {
        refusal = QStringLiteral("Unknown Attribute - Version, GID = 0, Element = ") + root.tagName();
        return false;
    }
    // Checked on the whole tree before anything is converted, so the readers below need no range
    // checks of their own for these attributes.
    if (!HoldsUsableNumbers(root)) {
        refusal = Translated(QT_TRANSLATE_NOOP(
            "PacxLoader", "It holds lengths that are no numbers or lie beyond any garment: the file is damaged."));
        return false;
    }
    // The version and the path have to be in place before the children are walked: the version
    // decides how lines are written, and ReadFabricList resolves relative image paths against the
    // path.
    document.version = FloatAttribute(root, QStringLiteral("Version"));
    path = filePath;
    const QString currentSize = IsVersion2() ? root.attribute(QStringLiteral("CurrentSize")) : QString();

    // Counts the Pattern elements met, usable or not. ReadPattern drops the ones it cannot use, so
    // a difference from the document's count at the end means that some were lost: three elements
    // and two patterns give the message, and the read still succeeds.
    std::size_t read = 0;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QString name = node.toElement().tagName();
        if (name == QLatin1String("Pattern")) {
            ReadPattern(node.toElement());
            ++read;
        } else if (name == QLatin1String("Avatar")) {
            ReadAvatar(node.toElement());
        } else if (name == QLatin1String("Button")) {
            ReadButton(node.toElement());
        } else if (name == QLatin1String("SeamLinePair")) {
            ReadSeam(node.toElement());
        } else if (name == QLatin1String("FabricList")) {
            ReadFabricList(node.toElement());
        }
    }
    if (document.patterns.empty()) {
        refusal = Translated(QT_TRANSLATE_NOOP("PacxLoader", "It holds no piece that can be made."));
        return false;
    }
    // A single point list is a garment without sizes when it names none (as this program wrote it
    // before) or when the root says the garment is not graded (this program's plain form, whose one
    // list is "M").
    const std::vector<PointListElement>& lists = document.patterns.front().boundaryShape.pointLists;
    // lists is not empty in a version 2 file: a boundary without point lists has lines without
    // points, and such a pattern was dropped. The first pattern's lists stand for the sizes of the
    // whole garment.
    const bool plain = root.attribute(QStringLiteral("Graded")) == QLatin1String("false");
    const bool sized = !(lists.size() == 1 && (lists.front().size.isEmpty() || plain));
    if (IsVersion2() && sized) {
        // With the lists S, M and L and CurrentSize="L", the index becomes 2. When no list has
        // that name the index keeps the value it had, and SelectSize is called with that one.
        for (std::size_t i = 0; i < lists.size(); ++i) {
            document.sizeNames << lists[i].size;
            if (lists[i].size == currentSize)
                document.currentSizeIndex = quint32(i);
        }
        document.SelectSize(document.currentSizeIndex);
    }
    if (read != document.patterns.size())
        ShowMessage(QStringLiteral("Some patterns are not properly loaded."));
    return true;
}

// Writes the version 2 form. A failure to open, write or commit is described in saveFailure;
// without an editor the result is false and saveFailure stays empty.
bool PacxLoader::Save(const QString& filePath)
{
    saveFailure.clear();
    ReplacingFile file(filePath);
    if (owner == nullptr)
        return false;
    if (!file.Open()) {
        saveFailure = file.Error();
        return false;
    }
    QXmlStreamWriter writer(file.Device());
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Pacx"));
    // The 'g' format drops trailing zeros, so the attribute reads "2" and not "2.0".
    writer.writeAttribute(QStringLiteral("Version"), QString::number(2.0, 'g', 6));
    QStringList replaced;
    owner->WritePacxContent(writer, &replaced);
    writer.writeEmptyElement(QStringLiteral("FileInfo"));
    writer.writeEndElement();
    writer.writeEndDocument();
    // The writer's error is passed on while the file has none of its own, so that this general
    // text does not take the place of a more exact cause. It has to happen before Commit, which
    // decides whether the save counts.
    if (writer.hasError() && file.Good())
        file.Fail(QCoreApplication::translate("PacxLoader", "The pattern file could not be written."));
    if (!file.Commit()) {
        saveFailure = file.Error();
        return false;
    }
    // Shown after the commit, so a failed save reports its failure and nothing else. The names are
    // appended after arg has run; inside its text, a name holding "%1" would be changed too.
    if (!replaced.isEmpty())
        ShowMessage(Translated(QT_TRANSLATE_NOOP(
                                   "PacxLoader",
                                   "Some names hold characters that a PacX file cannot keep; they are written with %1 "
                                   "in their place:\n"))
                        .arg(QChar(QChar::ReplacementCharacter)) +
                    replaced.join(QLatin1Char('\n')));
    return true;
}

// Tests that the attribute is there, not that its value is usable: an empty or malformed number
// passes and is then read as 0. gidText serves the message alone, and callers pass "0" where they
// have no number to show. What a missing attribute costs is up to the caller.
bool PacxLoader::RequireAttribute(const QDomElement& element, const QString& name, const QString& gidText) const
{
    if (element.hasAttribute(name))
        return true;
    ShowMessage(QStringLiteral("Unknown Attribute - ") + name + QStringLiteral(", GID = ") + gidText +
                QStringLiteral(", Element = ") + element.tagName());
    return false;
}

// The results of the readers are not tested. A refused boundary clears the pattern, which is then
// dropped at the end, while a refused internal shape, notch or placeholder costs just itself.
// Children are handled as they come, so instances have to stand before the shapes and notches that
// use the first instance, and the boundary before the link marks on its lines.
void PacxLoader::ReadPattern(const QDomElement& element)
{
    PatternElement pattern;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        const QDomElement child = node.toElement();
        if (name == QLatin1String("Instance"))
            ReadInstance(pattern, child);
        else if (name == QLatin1String("BoundaryShape"))
            ReadBoundaryShape(pattern, child);
        else if (name == QLatin1String("InternalShape"))
            ReadInternalShape(pattern, child);
        else if (name == QLatin1String("NotchPoint"))
            ReadNotchPoint(pattern, child);
        else if (name == QLatin1String("LinkMark"))
            ReadLinkMark(pattern, child);
        else if (name == QLatin1String("Notch"))
            ReadLineNotch(pattern, child);
        else if (name == QLatin1String("PlaceholderShape"))
            ReadPlaceholderShape(pattern, child);
        else if (name == QLatin1String("Memo"))
            pattern.memos.push_back({child.attribute(QStringLiteral("Text")),
                                     FloatAttribute(child, QStringLiteral("X")),
                                     FloatAttribute(child, QStringLiteral("Y"))});
        else
            ShowMessage(QStringLiteral("Unknown Element - ") + name);
    }
    if (pattern.instances.empty() || pattern.boundaryShape.lines.empty())
        return;
    // Trimming waits until all children are read, because joining, closing and link marks need
    // both ends of a line. Trimmed earlier, a line A-B would hold A alone, and a link mark at its
    // middle would land on A.
    if (!keepLineEnds) {
        TrimSharedEndPoints(pattern.boundaryShape.lines);
        for (InternalShapeElement& shape : pattern.internalShapes)
            TrimSharedEndPoints(shape.lines);
        for (PlaceholderShapeElement& shape : pattern.placeholderShapes)
            TrimSharedEndPoints(shape.lines);
    }
    document.patterns.push_back(std::move(pattern));
}

bool PacxLoader::ReadInstance(PatternElement& pattern, const QDomElement& element)
{
    if (!RequireAttribute(element, QStringLiteral("GID"), QStringLiteral("0")))
        return false;
    InstanceElement instance;
    instance.gid = InterchangeId(sourceTag, UIntAttribute(element, QStringLiteral("GID")), 0);
    instance.patternName = element.attribute(QStringLiteral("PatternName"));
    // The name has to be read before this call, since ReadTransform puts it into its message; the
    // call may also mark the instance as mirrored.
    instance.matrix = ReadTransform(element, &instance);
    // A negative quantity becomes 0; without the attribute the element keeps its default.
    if (element.hasAttribute(QStringLiteral("Quantity")))
        instance.quantity = std::max(IntAttribute(element, QStringLiteral("Quantity")), 0);
    instance.grainAngle = FloatAttribute(element, QStringLiteral("GrainAngle"));
    // Tells a written angle of 0 from a missing one, which the angle alone cannot. ReadFabricList
    // hands this on to the fabric of the instance.
    instance.grainGiven = element.hasAttribute(QStringLiteral("GrainAngle"));
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == QLatin1String("Arrangement"))
            ReadArrangement(instance, node.toElement());
    }
    pattern.instances.push_back(std::move(instance));
    return true;
}

// Gives a usable matrix in any case: when one of the six attributes is missing, or the matrix
// flattens the shape, the user is told and a default Matrix3 is returned. instance may be null; it
// supplies the name for the message and receives the mirrored mark.
Matrix3 PacxLoader::ReadTransform(const QDomElement& element, InstanceElement* instance) const
{
    Matrix3 matrix;
    const auto replaced = [&] {
        ShowMessage(QStringLiteral("Invalid transformation matrix attributes - GID = ") +
                    element.attribute(QStringLiteral("GID")) +
                    QStringLiteral(". It will be replaced with the default value.") +
                    QStringLiteral(" Pattern Name : ") + (instance != nullptr ? instance->patternName : QString()));
        return Matrix3();
    };
    for (const char* name : {"R0", "R1", "R2", "R3", "X", "Y"}) {
        if (!element.hasAttribute(QString::fromLatin1(name)))
            return replaced();
    }
    // The file's order is not the array's: R1 goes to m[3] and R2 to m[1], so swapping them would
    // turn pieces the other way. The test below takes R0 * R3 - R1 * R2. A quarter turn with R0 =
    // 0, R1 = 1, R2 = -1 and R3 = 0 gives 1 and passes, while R0 = R1 = R2 = R3 = 1 gives 0 and is
    // replaced.
    matrix.m[0] = FloatAttribute(element, QStringLiteral("R0"));
    matrix.m[3] = FloatAttribute(element, QStringLiteral("R1"));
    matrix.m[1] = FloatAttribute(element, QStringLiteral("R2"));
    matrix.m[4] = FloatAttribute(element, QStringLiteral("R3"));
    matrix.m[6] = FloatAttribute(element, QStringLiteral("X"));
    matrix.m[7] = FloatAttribute(element, QStringLiteral("Y"));
    // A turn that flattens the shape onto a line or a point (a damaged file) would make lines of no
    // length, which no piece can be sewn or meshed from.
    if (!(std::abs(matrix.m[0] * matrix.m[4] - matrix.m[3] * matrix.m[1]) > 1e-6f))
        return replaced();
    // Diagonal entries of opposite sign mean one axis is reversed: R0 = -1 with R3 = 1 is a mirror
    // image. With both at -1 the shape is turned by half a circle and not mirrored.
    if (instance != nullptr && ((matrix.m[0] < 0.f && matrix.m[4] > 0.f) || (matrix.m[0] > 0.f && matrix.m[4] < 0.f)))
        instance->mirrored = true;
    return matrix;
}

void PacxLoader::ReadArrangement(InstanceElement& instance, const QDomElement& element) const
{
    ArrangementElement& arrangement = instance.arrangement;
    arrangement.name = element.attribute(QStringLiteral("Name"));
    arrangement.type = IntAttribute(element, QStringLiteral("Type"));
    arrangement.upDownReverse = BoolAttribute(element, QStringLiteral("UpDownReverse"));
    arrangement.leftRightReverse = BoolAttribute(element, QStringLiteral("LeftRightReverse"));
    // The file's values are converted to the program's here. A position of 12.5 becomes 125; an
    // orientation of 180 becomes 0; an offset of 50 becomes 0, one of 0 becomes -100 and one of
    // 100 becomes 100. A missing attribute is read as 0 first and then converted, so a missing
    // orientation gives -180.
    arrangement.positionX = FloatAttribute(element, QStringLiteral("PositionX")) * 10.f;
    arrangement.positionY = FloatAttribute(element, QStringLiteral("PositionY")) * 10.f;
    arrangement.orientation = FloatAttribute(element, QStringLiteral("Orientation")) - 180.f;
    arrangement.offset = (FloatAttribute(element, QStringLiteral("Offset")) - 50.f) * 2.f;
    arrangement.forceToUpdate = BoolAttribute(element, QStringLiteral("ForceToUpdate"));
}

// One notch adds two entries, its start and then its end, so the list is read in pairs. All four
// attributes are tested before the first entry goes in; a start without an end would shift the
// pairs after it.
bool PacxLoader::ReadNotchPoint(PatternElement& pattern, const QDomElement& element) const
{
    const QString gids = InstanceGIDList(pattern);
    for (const char* name : {"StartPointX", "StartPointY", "EndPointX", "EndPointY"}) {
        if (!RequireAttribute(element, QString::fromLatin1(name), gids))
            return false;
    }
    pattern.notchPoints.push_back({FloatAttribute(element, QStringLiteral("StartPointX")),
                                   FloatAttribute(element, QStringLiteral("StartPointY"))});
    pattern.notchPoints.push_back(
        {FloatAttribute(element, QStringLiteral("EndPointX")), FloatAttribute(element, QStringLiteral("EndPointY"))});
    return true;
}

// Finds the line among the boundary lines read so far. A number that matches none adds no mark and
// is no failure.
bool PacxLoader::ReadLinkMark(PatternElement& pattern, const QDomElement& element) const
{
    if (!RequireAttribute(element, QStringLiteral("LineGID"), InstanceGIDList(pattern)))
        return false;
    const quint32 lineGid = UIntAttribute(element, QStringLiteral("LineGID"));
    for (const LineElement& line : pattern.boundaryShape.lines) {
        if (line.gid.shapeGid != lineGid || line.points.empty())
            continue;
        // The middle between the line's two ends, not a point along a curve: a line from (0, 0) to
        // (10, 4) gives (5, 2), however it bends.
        const float x = (line.points.front()->x + line.points.back()->x) / 2.f;
        const float y = (line.points.front()->y + line.points.back()->y) / 2.f;
        for (const InstanceElement& instance : pattern.instances) {
            LinkMarkElement mark;
            // The mark keeps the line's number but takes the pattern number of the instance, so a
            // pattern with two instances gets two marks at the same place that differ in their id.
            mark.gid = line.gid;
            mark.gid.patternGid = instance.gid.patternGid;
            mark.x = x;
            mark.y = y;
            pattern.linkMarks.push_back(mark);
        }
    }
    return true;
}

void PacxLoader::ReadAvatar(const QDomElement& element)
{
    AvatarElement& avatar = document.avatar;
    // Resetting first makes a later Avatar element replace an earlier one. When the name is
    // missing or unknown, or a custom avatar has no path, the avatar stays in this reset state.
    avatar.Reset();
    const QString name = element.attribute(QStringLiteral("AvatarName"));
    static const std::array<std::pair<const char*, const char*>, 5> bodies = {{
        {"woman_west", "Avatar/Body/Female_B_V0_2_7.avt"},
        {"woman_east", "Avatar/Body/Female_A_V0_2_2.avt"},
        {"man_west", "Avatar/Body/Male_B_V0_1_6.avt"},
        {"man_east", "Avatar/Body/Male_A_V0_1_8.avt"},
        {"kid", "Avatar/Body/Kid_A_V0_1_3.avt"},
    }};
    QString body;
    // A custom path is taken as the file gives it and is not resolved against the pattern file's
    // folder, unlike the paths of fabrics.
    if (name == QLatin1String("custom")) {
        body = element.attribute(QStringLiteral("Path"));
    } else {
        for (const auto& [type, file] : bodies) {
            if (name == QLatin1String(type)) {
                QString folder = GetAssetFolderPath();
                if (!folder.endsWith(QLatin1Char('/')))
                    folder += QLatin1Char('/');
                body = folder + QLatin1String(file);
            }
        }
    }
    if (name.isEmpty() || body.isEmpty())
        return;
    avatar.avatarName = name;
    avatar.path = body;
    // An entry is stored for each name, with 0 for a measure the file lacks, so the entries keep
    // the order and number of kMeasureNames.
    for (const char* measure : kMeasureNames) {
        const QString key = QString::fromLatin1(measure);
        avatar.measures.emplace_back(key, FloatAttribute(element, key, QStringLiteral("0")));
    }
}

// Common to boundary, internal and placeholder shapes. One unreadable line fails the whole shape,
// and lines may then be partly filled, so callers discard the shape on false. reportOthers decides
// whether children of other kinds are named to the user or passed over.
bool PacxLoader::ReadShapeLines(const PatternElement& pattern, const QDomElement& element,
                                std::vector<LineElement>& lines, std::vector<PointListElement>& pointLists,
                                bool reportOthers, bool& closed) const
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (IsVersion2() && name == QLatin1String("PointList")) {
            pointLists.push_back(ReadPointList(node.toElement()));
        } else if (name == QLatin1String("Line")) {
            LineElement line;
            const bool read = IsVersion2() ? ReadIndexedLine(node.toElement(), line)
                                           : ReadLegacyLine(node.toElement(), pattern, line);
            if (!read)
                return false;
            // Does its work for legacy lines, which hold their points by now. An indexed line has
            // none yet, and ResolvePointIndices removes its still pieces once the points are in.
            RemoveDegenerateSegments(line);
            lines.push_back(std::move(line));
        } else if (reportOthers) {
            ShowMessage(name + QStringLiteral(" Unknown Type"));
        }
    }
    if (IsVersion2()) {
        // Indices are resolved after the loop because a point list may stand behind the lines that
        // use it, and the merged points need the lists of all sizes.
        const long failed = ResolvePointIndices(lines, pointLists);
        if (failed >= 0) {
            ShowMessage(Translated(QT_TRANSLATE_NOOP("PacxLoader", "PacX Spec Violation - ")) +
                        Translated(QT_TRANSLATE_NOOP("PacxLoader", "Line GID : ")) +
                        QString::number(lines[std::size_t(failed)].gid.shapeGid));
            return false;
        }
    }
    // Comes last, because the flag compares the first and last point of the finished lines.
    // Whether the lines join is left to the caller.
    UpdateClosed(lines, closed);
    return true;
}

// The piece stands or falls with its outline: each refusal clears the pattern, so that ReadPattern
// drops it. The messages are shown before the clearing because they take their names from the
// instances.
bool PacxLoader::ReadBoundaryShape(PatternElement& pattern, const QDomElement& element)
{
    BoundaryShapeElement& shape = pattern.boundaryShape;
    if (!ReadShapeLines(pattern, element, shape.lines, shape.pointLists, true, shape.closed)) {
        pattern.Clear();
        return false;
    }
    // CheckLinesConnected has to come first: it makes sure that there is a line and that the lines
    // have points, which EnclosesNothing relies on when it takes the first one.
    if (!CheckLinesConnected(shape.lines, shape.closed) || (shape.closed && EnclosesNothing(shape.lines))) {
        for (const InstanceElement& instance : pattern.instances)
            ShowMessage(Translated(QT_TRANSLATE_NOOP("PacxLoader", "PacX Spec Violation - ")) +
                        Translated(QT_TRANSLATE_NOOP("PacxLoader", "Pattern Name : ")) + instance.patternName);
        pattern.Clear();
        return false;
    }
    // Reached by lines that join one another while the last end misses the first start, even by
    // less than the joining tolerance.
    if (!shape.closed) {
        ShowMessage(QStringLiteral("BoundayShape is not closed - Pattern Name : ") +
                    (pattern.instances.empty() ? QString() : pattern.instances.front().patternName) +
                    QStringLiteral(" , Pattern's instance GID List : ") + InstanceGIDList(pattern));
        pattern.Clear();
        return false;
    }
    return true;
}

// Needs an instance, because the first one is passed on to ReadTransform. The shape may be open,
// unlike a boundary, and a refused one leaves the rest of the piece in place.
bool PacxLoader::ReadInternalShape(PatternElement& pattern, const QDomElement& element)
{
    if (!RequireAttribute(element, QStringLiteral("GID"), QStringLiteral("0")))
        return false;
    if (pattern.instances.empty())
        return false;
    InternalShapeElement shape;
    shape.gid = InterchangeId(sourceTag, UIntAttribute(element, QStringLiteral("GID")), 0);
    // The result is ignored on purpose of the flow below: a missing Hole is reported, and the
    // shape is then read as one that is no hole.
    RequireAttribute(element, QStringLiteral("Hole"), element.attribute(QStringLiteral("GID")));
    shape.hole = BoolAttribute(element, QStringLiteral("Hole"));
    shape.matrix = ReadTransform(element, &pattern.instances.front());
    // Version 2 passes over other children of an internal shape silently.
    if (!ReadShapeLines(pattern, element, shape.lines, shape.pointLists, !IsVersion2(), shape.closed))
        return false;
    if (CheckLinesConnected(shape.lines, shape.closed)) {
        pattern.internalShapes.push_back(std::move(shape));
        return true;
    }
    ShowMessage(Translated(QT_TRANSLATE_NOOP("PacxLoader", "PacX Spec Violoation - ")) +
                Translated(QT_TRANSLATE_NOOP("PacxLoader", "InternalShape GID : ")) +
                QString::number(shape.gid.patternGid) + Translated(QT_TRANSLATE_NOOP("PacxLoader", "Pattern Name : ")) +
                InstanceNames(pattern));
    return false;
}

// Follows the steps of an internal shape, but other children are passed over in all versions, and
// lines that do not join drop the shape without a message.
bool PacxLoader::ReadPlaceholderShape(PatternElement& pattern, const QDomElement& element)
{
    if (!RequireAttribute(element, QStringLiteral("GID"), InstanceGIDList(pattern)) || pattern.instances.empty())
        return false;
    PlaceholderShapeElement shape;
    shape.gid = InterchangeId(sourceTag, UIntAttribute(element, QStringLiteral("GID")), 0);
    shape.kind = IntAttribute(element, QStringLiteral("Type"));
    shape.matrix = ReadTransform(element, &pattern.instances.front());
    if (!ReadShapeLines(pattern, element, shape.lines, shape.pointLists, false, shape.closed) ||
        !CheckLinesConnected(shape.lines, shape.closed))
        return false;
    pattern.placeholderShapes.push_back(std::move(shape));
    return true;
}

bool PacxLoader::ReadLineNotch(PatternElement& pattern, const QDomElement& element) const
{
    const QString gids = InstanceGIDList(pattern);
    if (!RequireAttribute(element, QStringLiteral("LineGID"), gids) ||
        !RequireAttribute(element, QStringLiteral("Position"), gids) || pattern.instances.empty())
        return false;
    LineNotchElement notch;
    // A line carries the number of its shape: the piece's, or the internal shape's it lies on.
    quint32 owner = pattern.instances.front().gid.patternGid;
    if (element.hasAttribute(QStringLiteral("InternalShapeGID"))) {
        notch.onInternalShape = true;
        owner = UIntAttribute(element, QStringLiteral("InternalShapeGID"));
        notch.internalShape = InterchangeId(sourceTag, owner, 0);
    }
    notch.line = InterchangeId(sourceTag, owner, UIntAttribute(element, QStringLiteral("LineGID")));
    notch.position = FloatAttribute(element, QStringLiteral("Position"));
    pattern.lineNotches.push_back(notch);
    return true;
}

// A placement without PatternGID is skipped and the others stay. The pattern numbers are not
// looked up here, so buttons may stand before the patterns in the file.
void PacxLoader::ReadButton(const QDomElement& element)
{
    ButtonElement button;
    button.style = element.attribute(QStringLiteral("Style"));
    button.angle = IntAttribute(element, QStringLiteral("Angle"));
    button.threadLength = FloatAttribute(element, QStringLiteral("ThreadLength"));
    for (QDomElement child = element.firstChildElement(QStringLiteral("Placement")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Placement"))) {
        if (!RequireAttribute(child, QStringLiteral("PatternGID"), QStringLiteral("0")))
            continue;
        ButtonPlacementElement placement;
        placement.pattern = InterchangeId(sourceTag, UIntAttribute(child, QStringLiteral("PatternGID")), 0);
        placement.x = FloatAttribute(child, QStringLiteral("X"));
        placement.y = FloatAttribute(child, QStringLiteral("Y"));
        // The side is reduced to two values: any number but 0 counts as 1.
        placement.side = IntAttribute(child, QStringLiteral("Side")) != 0 ? 1 : 0;
        button.placements.push_back(placement);
    }
    // A button that is placed nowhere is left out without a message.
    if (!button.placements.empty())
        document.buttons.push_back(std::move(button));
}

// A seam joins exactly two sides. Reading stops after the second SeamLine, so further ones are
// ignored, and a pair with just one side is dropped silently.
void PacxLoader::ReadSeam(const QDomElement& element)
{
    SewingRecord record;
    record.foldAngle = FloatAttribute(element, QStringLiteral("FoldAngle"), QStringLiteral("180"));
    int sides = 0;
    for (QDomElement child = element.firstChildElement(QStringLiteral("SeamLine")); !child.isNull() && sides < 2;
         child = child.nextSiblingElement(QStringLiteral("SeamLine"))) {
        // One missing attribute gives up the whole pair. The record is still local here, so
        // nothing of it reaches the document.
        for (const char* name : {"PatternGID", "StartLineGID", "StartPosition", "EndLineGID", "EndPosition"}) {
            if (!RequireAttribute(child, QString::fromLatin1(name), QStringLiteral("0")))
                return;
        }
        SewingRecordSide& side = record.sides[sides++];
        const quint32 pattern = UIntAttribute(child, QStringLiteral("PatternGID"));
        side.pattern = InterchangeId(sourceTag, pattern, 0);
        // Lines are numbered within their shape, so the ids of the start and end lines take the
        // internal shape's number when the side lies on one, and the piece's number otherwise.
        quint32 owner = pattern;
        if (child.hasAttribute(QStringLiteral("InternalShapeGID"))) {
            side.onInternalShape = true;
            owner = UIntAttribute(child, QStringLiteral("InternalShapeGID"));
            side.internalShape = InterchangeId(sourceTag, owner, 0);
        }
        side.startLine = InterchangeId(sourceTag, owner, UIntAttribute(child, QStringLiteral("StartLineGID")));
        // Positions are fractions of a line and are held within 0 and 1: 1.2 becomes 1 and -0.1
        // becomes 0.
        side.startPosition = std::clamp(FloatAttribute(child, QStringLiteral("StartPosition")), 0.f, 1.f);
        side.endLine = InterchangeId(sourceTag, owner, UIntAttribute(child, QStringLiteral("EndLineGID")));
        side.endPosition = std::clamp(FloatAttribute(child, QStringLiteral("EndPosition")), 0.f, 1.f);
        side.direction = BoolAttribute(child, QStringLiteral("Direction"));
    }
    if (sides == 2)
        document.sewing.push_back(record);
}

void PacxLoader::ReadFabricList(const QDomElement& element)
{
    for (QDomElement child = element.firstChildElement(QStringLiteral("Fabric")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Fabric"))) {
        if (!RequireAttribute(child, QStringLiteral("InstanceGID"), QStringLiteral("0")))
            continue;
        FabricElement fabric;
        fabric.instance = InterchangeId(sourceTag, UIntAttribute(child, QStringLiteral("InstanceGID")), 0);
        fabric.name = child.attribute(QStringLiteral("Name"));
        fabric.path = child.attribute(QStringLiteral("Path"));
        // A relative path counts from the pattern file's folder: "cloth/a.png" named in
        // "/work/shirt.pacx" becomes "/work/cloth/a.png". Bytes read without a file path have no
        // such folder, so the path is emptied and the fabric is passed over below. Whether the
        // image exists is not tested here.
        if (!fabric.path.isEmpty() && QFileInfo(fabric.path).isRelative())
            fabric.path = path.isEmpty() ? QString() : QFileInfo(path).dir().filePath(fabric.path);
        if (fabric.path.isEmpty())
            continue;
        fabric.translationX = FloatAttribute(child, QStringLiteral("TranslationX"));
        fabric.translationY = FloatAttribute(child, QStringLiteral("TranslationY"));
        // Both translations have to be written for the fabric to count as placed; a written (0, 0)
        // is thereby told from none.
        fabric.placed =
            child.hasAttribute(QStringLiteral("TranslationX")) && child.hasAttribute(QStringLiteral("TranslationY"));
        fabric.angle = FloatAttribute(child, QStringLiteral("Angle"));
        if (child.hasAttribute(QStringLiteral("TextureAngle")))
            fabric.textureAngle = FloatAttribute(child, QStringLiteral("TextureAngle"));
        // Searches the patterns read so far, which is why the fabric list has to follow them in
        // the file. Without a match the fabric keeps its default.
        for (const PatternElement& pattern : document.patterns) {
            for (const InstanceElement& instance : pattern.instances) {
                if (instance.gid.Matches(fabric.instance))
                    fabric.grainOnInstance = instance.grainGiven;
            }
        }
        // A missing scale means 1, the unchanged size; the usual fallback of 0 would leave the
        // image without any extent.
        fabric.scaleX = FloatAttribute(child, QStringLiteral("ScaleX"), QStringLiteral("1"));
        fabric.scaleY = FloatAttribute(child, QStringLiteral("ScaleY"), QStringLiteral("1"));
        document.fabrics.push_back(fabric);
    }
}

// Stores the indices alone; the points follow in ResolvePointIndices, since their lists may not
// have been read yet. A child without Index fails the line.
bool PacxLoader::ReadIndexedLine(const QDomElement& element, LineElement& line) const
{
    if (!RequireAttribute(element, QStringLiteral("GID"), QStringLiteral("0")) ||
        !RequireAttribute(element, QStringLiteral("Type"), element.attribute(QStringLiteral("GID"))))
        return false;
    line.gid = InterchangeId(sourceTag, 0, UIntAttribute(element, QStringLiteral("GID")));
    line.type = IntAttribute(element, QStringLiteral("Type"));
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (!child.hasAttribute(QStringLiteral("Index")))
            return false;
        line.pointIndices.push_back(UIntAttribute(child, QStringLiteral("Index")));
    }
    // A straight line with four or more points is taken as a Bezier chain, so its still pieces are
    // removed like those of other chains. With two or three points it stays type 0.
    if (line.type == 0 && line.pointIndices.size() > 3)
        line.type = 3;
    return true;
}

// Legacy lines carry their points inside them, so the number of points can be checked against the
// type at once. A wrong number either changes the type, with a message, or fails the line and with
// it the shape.
bool PacxLoader::ReadLegacyLine(const QDomElement& element, const PatternElement& pattern, LineElement& line) const
{
    if (!RequireAttribute(element, QStringLiteral("GID"), QStringLiteral("0")) ||
        !RequireAttribute(element, QStringLiteral("Type"), element.attribute(QStringLiteral("GID"))))
        return false;
    const QString gid = element.attribute(QStringLiteral("GID"));
    line.gid = InterchangeId(sourceTag, 0, UIntAttribute(element, QStringLiteral("GID")));
    line.type = IntAttribute(element, QStringLiteral("Type"));
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        SharedPoint point = ReadPoint(node.toElement());
        // A legacy point has one size, its own position, so that its sizes list is filled like
        // that of an indexed point.
        point->sizes.emplace_back(point->x, point->y);
        line.points.push_back(std::move(point));
    }
    const std::size_t n = line.points.size();
    const QString names = QStringLiteral(" Pattern Name : ") + InstanceNames(pattern);
    const bool named = !pattern.instances.empty();
    if (n < 2) {
        if (named)
            ShowMessage(QStringLiteral("Invalid Point element data - Line GID : ") + gid +
                        QStringLiteral(". Patterns including points will not be loaded.") + names);
        return false;
    }
    // -1 means that the type fits; otherwise this is the type to change to, 2 for a cubic spline
    // and 0 for a straight line.
    qint32 changedTo = -1;
    switch (line.type) {
    case 0:
        changedTo = n == 2 ? -1 : 2;
        break;
    case 1:
    case 4:
        changedTo = n == 3 ? -1 : 2;
        break;
    case 3:
        // A chain has one start point and three more for each piece, so 4, 7 and 10 points are
        // right and 6 are not. It is refused instead of changed to another type.
        if (n % 3 != 1) {
            if (named)
                ShowMessage(
                    Translated(QT_TRANSLATE_NOOP("PacxLoader", "Invalid Line Element Data - Line GID : ")) + gid +
                    Translated(QT_TRANSLATE_NOOP("PacxLoader", ". Patterns including points will not be loaded.")) +
                    names);
            return false;
        }
        break;
    default:
        // The remaining types, the spline among them, take any number of points but two: two
        // points become a straight line.
        changedTo = n != 2 ? -1 : 0;
        break;
    }
    if (changedTo < 0)
        return true;
    // While the pattern has no instance there is no name to report the change under, and the line
    // is refused instead of changed.
    if (!named)
        return false;
    line.type = changedTo;
    ShowMessage(QStringLiteral("Point element data is not consistent with the type of Line - GID = ") + gid +
                QStringLiteral(". Line type will be changed to") +
                (changedTo == 2 ? QStringLiteral("cubic spline curve") : QStringLiteral("Straight Line")) + names);
    return true;
}

} // namespace Velira
