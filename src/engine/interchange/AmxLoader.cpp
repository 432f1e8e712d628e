/*
 * Reads an AMX pattern file into the loader's document: parts, sewing groups, placements and
 * images. Load turns a path into bytes and a folder, and ReadDocument parses the bytes and hands
 * the root's children to the Read methods in file order. Those methods build on each other through
 * the document, since the size chosen from the views filters the parts, and image sources fill in
 * parts already read. Once the whole tree is read, two Resolve steps link placements and sewing
 * lines to the parts by id. The free functions above the class methods read attributes leniently
 * and tidy each part's lines.
 */
#include "engine/interchange/AmxLoader.h"

#include "engine/core/Messages.h"
#include "engine/interchange/InterchangeXml.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velira {

namespace detail_amx_loader {

// A missing attribute, text that is not a whole decimal number and a value beyond 32 signed bits
// all give 0, so callers cannot tell an absent attribute from a written 0.
qint32 Int(const QDomElement& element, const char* name)
{
    bool ok = false;
    const qint32 value = element.attribute(QString::fromLatin1(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

float Float(const QDomElement& element, const char* name)
{
    bool ok = false;
    const float value = element.attribute(QString::fromLatin1(name)).toFloat(&ok);
    return ok ? value : 0.f;
}

// Only the exact lower-case text "true" counts. "True", "1" and a missing attribute all read as
// false.
bool Flag(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name)) == QLatin1String("true");
}

// Looks at direct children only. With no match the result is a null element, which callers may
// still use: it has no children, and its attributes read as empty.
QDomElement FirstChildNamed(const QDomElement& element, const char* name)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == QLatin1String(name))
            return node.toElement();
    }
    return QDomElement();
}

// The point types become the editor's point kinds: 5 and 6 a Bezier control point (3), 3 an arc's
// control point (4), everything else a corner.
void MapPointTypes(AmxLine& line)
{
    // Run this once per line. The new kinds overlap the file's types, so a second pass would turn
    // a Bezier point (5, now 3) into an arc point (4).
    for (AmxPoint& point : line.points)
        point.type = point.type == 5 || point.type == 6 ? 3 : point.type == 3 ? 4 : 0;
}

void RemoveTypeZeroPoints(AmxLine& line)
{
    std::erase_if(line.points, [](const AmxPoint& point) { return point.type == 0; });
}

// Points of type 0 must go before the types are mapped. Mapping turns the file's other corner
// types into 0 as well, so in the reverse order a sew line would lose its corners along with the
// points meant to go. Lines of other kinds keep their type 0 points.
void NormalizeLines(std::vector<AmxLine>& lines)
{
    for (AmxLine& line : lines) {
        if (line.kind == AmxSewLine)
            RemoveTypeZeroPoints(line);
        MapPointTypes(line);
    }
}

void NormalizeInternalShapes(std::vector<AmxInternalShape>& shapes)
{
    // An empty shape is passed over because taking the front or back of an empty list is
    // undefined.
    for (AmxInternalShape& shape : shapes) {
        if (shape.lines.empty())
            continue;
        // A shape whose first or last line has no points counts as open.
        const AmxLine& first = shape.lines.front();
        const AmxLine& last = shape.lines.back();
        // Decided before the loop below, which may remove the very points compared here. The
        // coordinates must be exactly equal; the tolerance of Touch is not used.
        shape.isClosed = !first.points.empty() && !last.points.empty() &&
                         last.points.back().x == first.points.front().x &&
                         last.points.back().y == first.points.front().y;
        for (std::size_t i = 0; i < shape.lines.size(); ++i) {
            // Only the last line of an open shape keeps its type 0 points. Take lines that each
            // hold a start of type 1 and an end of type 0: a closed triangle keeps 3 starts, while
            // an open path of two lines keeps 2 starts and the final end, also 3 points.
            if (shape.isClosed || i + 1 < shape.lines.size())
                RemoveTypeZeroPoints(shape.lines[i]);
            MapPointTypes(shape.lines[i]);
        }
    }
}

// Reads ids that use the upper half of the 32-bit range: 3000000000 is kept here, where Int would
// give 0.
quint32 Unsigned(const QDomElement& element, const char* name)
{
    bool ok = false;
    const quint32 value = element.attribute(QString::fromLatin1(name)).toUInt(&ok, 10);
    return ok ? value : 0u;
}

// Two points touch when each coordinate lies within 0.00001 of the other's.
bool Touch(const AmxPoint& a, float x, float y)
{
    const float tolerance = 0.00001f;
    return a.x >= x - tolerance && a.x <= x + tolerance && a.y >= y - tolerance && a.y <= y + tolerance;
}

bool Touch(const AmxPoint& a, const AmxPoint& b)
{
    return Touch(a, b.x, b.y);
}

// The fold search reads points 0 and 1 of a line without further checks, so this test has to come
// before Touch or Direction is applied to a line from the list.
bool IsSegment(const AmxLine& line)
{
    return line.points.size() == 2;
}

// The unit direction from the second point to the first; (1, 0) for a line of no length.
std::pair<float, float> Direction(const AmxLine& line)
{
    // The line must have at least two points. For points (3, 4) and (0, 0) the length is 5 and the
    // result (0.6, 0.8).
    const float dx = line.points[0].x - line.points[1].x;
    const float dy = line.points[0].y - line.points[1].y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.00001f)
        return {dx / length, dy / length};
    return {1.f, 0.f};
}

// Two different segments pointing exactly the same way.
bool IsSameDirection(const AmxLine& a, const AmxLine& b)
{
    // The unit vectors are compared without tolerance, and a segment drawn the opposite way does
    // not match, as its vector has the opposite sign.
    return &a != &b && Direction(a) == Direction(b);
}

// The first segment with an end on the mirror line's ends, or -1.
long FindFoldLine(const std::vector<AmxLine>& lines, const AmxPoint& m1, const AmxPoint& m2)
{
    // List order decides when several segments qualify, and one shared end is enough. The
    // direction of the segment is not compared with the mirror line.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsSegment(lines[i]))
            continue;
        const AmxPoint& first = lines[i].points[0];
        const AmxPoint& second = lines[i].points[1];
        if (Touch(first, m1) || Touch(first, m2) || Touch(second, m1) || Touch(second, m2))
            return long(i);
    }
    return -1;
}

// Depth first from the current segment: every unused segment that touches it end to end and runs
// the same way joins the chain. The chain is kept as indices; the walk is held in a list of its own
// so that a long fold costs no stack.
void CollectFoldChain(const std::vector<AmxLine>& lines, std::size_t start, std::vector<std::size_t>& used)
{
    // One level of the walk: the segment reached and the index of the next candidate to try from
    // it. Keeping that index lets the search resume where it stopped when a deeper level is
    // popped.
    struct Step
    {
        std::size_t line;
        std::size_t next;
    };
    // The caller must have put start into used already, otherwise a later segment touching it
    // could add it a second time. Each index enters used at most once, which bounds the walk and
    // makes it end even when the segments form a ring.
    std::vector<Step> walk = {{start, 0}};
    while (!walk.empty()) {
        Step& step = walk.back();
        const AmxLine& current = lines[step.line];
        bool descended = false;
        while (step.next < lines.size()) {
            const std::size_t k = step.next++;
            const AmxLine& candidate = lines[k];
            if (!IsSegment(candidate) || std::find(used.begin(), used.end(), k) != used.end())
                continue;
            const bool touches =
                Touch(candidate.points[0], current.points[0]) || Touch(candidate.points[0], current.points[1]) ||
                Touch(candidate.points[1], current.points[0]) || Touch(candidate.points[1], current.points[1]);
            if (!touches || !IsSameDirection(current, candidate))
                continue;
            used.push_back(k);
            // This may move the list's storage and leave step dangling, so the inner loop must end
            // without touching step again. The reference is taken afresh on the next round.
            walk.push_back({k, 0});
            descended = true;
            break;
        }
        if (!descended)
            walk.pop_back();
    }
}

// A part drawn as a half: the straight sew lines along its mirror line become one fold line, put
// where the first of them stood.
void MergeFoldLines(std::vector<AmxLine>& lines, const AmxPoint& m1, const AmxPoint& m2)
{
    // Works on the points as read, before NormalizeLines. A segment whose end has type 0 would be
    // down to one point after that, and IsSegment would no longer accept it.
    const long fold = FindFoldLine(lines, m1, m2);
    if (fold < 0)
        return;
    std::vector<std::size_t> used = {std::size_t(fold)};
    CollectFoldChain(lines, std::size_t(fold), used);
    if (used.size() == 1) {
        lines[std::size_t(fold)].isFoldLine = true;
        return;
    }
    const std::size_t lo = *std::min_element(used.begin(), used.end());
    const std::size_t hi = *std::max_element(used.begin(), used.end());
    AmxLine merged;
    merged.kind = lines[hi].kind;
    merged.gid = lines[hi].gid;
    merged.mirGid = lines[hi].mirGid;
    merged.points = {lines[lo].points[0], lines[hi].points[1]};
    merged.isFoldLine = true;
    std::vector<AmxLine> kept;
    // The chain's lines leave and one comes in: 8 lines with a chain of 3 give 8 - 3 + 1 = 6.
    kept.reserve(lines.size() - used.size() + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index lo is itself in used, so the merged line takes its place and does not stand
        // beside it. The other lines keep their order.
        if (i == lo)
            kept.push_back(std::move(merged));
        if (std::find(used.begin(), used.end(), i) == used.end())
            kept.push_back(std::move(lines[i]));
    }
    lines = std::move(kept);
}

// A file beside the AMX file: the folder, "/" and the name as the file gives it; empty when no
// file is there.
QString FileBeside(const QString& directory, const QString& name)
{
    // Bytes read without their file have no folder, and so nothing beside them.
    if (directory.isEmpty())
        return QString();
    const QString joined = directory + QLatin1Char('/') + name;
    return QFileInfo::exists(joined) ? joined : QString();
}

} // namespace detail_amx_loader

using namespace detail_amx_loader;

// On false, refusal holds text only when there is a cause to tell, such as a file that cannot be
// opened or parsed. An empty path or an absent file leaves it empty.
bool AmxLoader::Load(const QString& filePath)
{
    refusal.clear();
    if (filePath.isEmpty())
        return false;
    document.path = filePath;
    const QFileInfo info(filePath);
    // A file that is not there is refused without words of the reader's own: the caller's say it.
    if (!info.exists())
        return false;
    // Has to be set before ReadDocument runs, because textures and base images are looked up in
    // this folder while the tree is read.
    document.directory = info.absolutePath();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Kept for the caller, not shown in a report box: a file the user chose is refused in words, in
        // one box that gives the caller's line and then this cause, never as a problem report.
        refusal = QCoreApplication::translate("AmxLoader", "Cannot read file %1:\n%2.")
                      .arg(QDir::toNativeSeparators(filePath), file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return ReadDocument(bytes, filePath);
}

// Can be called with bytes alone, which is why it sets the path and clears the refusal itself. It
// returns false only when the XML cannot be parsed; elements with unknown names are passed over.
bool AmxLoader::ReadDocument(const QByteArray& bytes, const QString& filePath)
{
    document.path = filePath;
    refusal.clear();
    QDomDocument dom;
    // The parse error is kept for the caller's one box as well, as the unreadable file above.
    if (!ParseInterchangeXml(bytes, dom, refusal, "W14001"))
        return false;
    // Filled by a size element and searched by a views element, so the size table has to come
    // first in the file. In the same way views must precede the parts they select, and parts must
    // precede the imagesrc elements that name their pictures.
    std::vector<SizeEntry> sizes;
    const QDomElement root = dom.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement child = node.toElement();
        const QString tag = child.tagName();
        if (tag == QLatin1String("size"))
            ReadSizeTable(child, sizes);
        else if (tag == QLatin1String("views"))
            ReadViews(child, sizes);
        else if (tag == QLatin1String("parts"))
            ReadPart(child);
        else if (tag == QLatin1String("sewing"))
            ReadSewing(child);
        else if (tag == QLatin1String("arrangement"))
            ReadArrangement(child);
        else if (tag == QLatin1String("imagesrc"))
            ReadImageSource(child);
    }
    // Left until the end because placements and sewing lines refer to parts by id, and this way it
    // does not matter whether their elements come before or after those parts.
    ResolvePlacements();
    ResolveSewingOnInternalShapes();
    return true;
}

void AmxLoader::ReadSizeTable(const QDomElement& element, std::vector<SizeEntry>& table) const
{
    const QDomElement indexes = FirstChildNamed(element, "indexes");
    for (QDomNode node = indexes.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement entry = node.toElement();
        table.push_back({Int(entry, "row"), Int(entry, "col"), Int(entry, "value")});
    }
}

void AmxLoader::ReadViews(const QDomElement& element, const std::vector<SizeEntry>& table)
{
    // Only the first view counts. Its missing row or column reads as 0 and so selects the entry at
    // 0.
    const QDomElement view = FirstChildNamed(element, "view");
    if (view.isNull())
        return;
    const qint32 row = Int(view, "curSizeRowIdx");
    const qint32 col = Int(view, "curSizeColIdx");
    // The search does not stop at a match, so the last entry for the same row and column wins.
    // With row 1, column 2 and an entry (1, 2, 5), the current size becomes 5.
    for (const SizeEntry& entry : table) {
        if (entry.row == row && entry.col == col)
            document.currentSize = entry.value;
    }
    if (document.currentSize < 0)
        ShowMessage(QCoreApplication::translate("AmxLoader", "Failed to load Size data."));
}

void AmxLoader::ReadPart(const QDomElement& element)
{
    // Keeps just the parts of the chosen size, on layer 0 and with loopStat 1. A missing layer
    // passes, as it reads as 0, but a missing loopStat drops the part.
    if (Int(element, "size") != document.currentSize || Int(element, "layer") != 0 || Int(element, "loopStat") != 1)
        return;
    AmxPart part;
    part.name = element.attribute(QStringLiteral("name"));
    part.x = Float(element, "x");
    part.y = Float(element, "y");
    part.gid = Id(quint32(Int(element, "gid")), 0);
    part.isSetMirror = Flag(element, "isSetMirror");
    const AmxPoint m1{Float(element, "mirrorX1"), Float(element, "mirrorY1"), 0};
    const AmxPoint m2{Float(element, "mirrorX2"), Float(element, "mirrorY2"), 0};
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        const QDomElement child = node.toElement();
        if (name == QLatin1String("pos")) {
            AmxPosition position;
            position.partX = part.x;
            position.partY = part.y;
            position.gid = Id(quint32(Int(child, "gid")), 0);
            position.mirrorGid = Id(quint32(Int(child, "mirrorGid")), 0);
            position.arrangeNormal = child.attribute(QStringLiteral("arrange")) == QLatin1String("normal");
            position.x0 = Float(child, "x0");
            position.y0 = Float(child, "y0");
            position.x1 = Float(child, "x1");
            position.y1 = Float(child, "y1");
            position.isMirrored = Flag(child, "isMirrored");
            part.positions.push_back(position);
        } else if (name == QLatin1String("line")) {
            part.lines.push_back(ReadLine(child, AmxPartLine, 0, 0));
        } else if (name == QLatin1String("sewlines")) {
            // The ids stand on the group, not on its lines, so each line of a group receives the
            // same pair.
            for (QDomNode group = child.firstChild(); !group.isNull(); group = group.nextSibling()) {
                const QDomElement g = group.toElement();
                for (QDomNode line = g.firstChild(); !line.isNull(); line = line.nextSibling())
                    part.sewLines.push_back(ReadLine(line.toElement(), AmxSewLine, Int(g, "gid"), Int(g, "mirGid")));
            }
        } else if (name == QLatin1String("notch")) {
            ReadNotch(child, part);
        } else if (name == QLatin1String("button")) {
            ReadButtons(child, part);
        } else if (name == QLatin1String("linkmark")) {
            ReadLinkMark(child, part);
        } else if (name == QLatin1String("internallines")) {
            ReadInternalLines(child, part);
        } else if (name == QLatin1String("internalpnt")) {
            ReadInternalPoint(child, part);
        } else if (name == QLatin1String("baseimage")) {
            ReadBaseImage(child, part);
        }
    }
    // The order matters here: folds are merged while the segments still have both points, and only
    // then are points removed and types mapped.
    if (part.isSetMirror)
        MergeFoldLines(part.sewLines, m1, m2);
    NormalizeLines(part.lines);
    NormalizeLines(part.sewLines);
    NormalizeInternalShapes(part.internalShapes);
    for (std::vector<AmxLine>& mark : part.linkMarks)
        NormalizeLines(mark);
    document.parts.push_back(std::move(part));
}

void AmxLoader::ReadNotch(const QDomElement& element, AmxPart& part) const
{
    AmxNotch notch;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (node.nodeName() == QLatin1String("line")) {
            notch.lines.push_back(ReadLine(child, AmxNotchLine, 0, 0));
        } else if (node.nodeName() == QLatin1String("ellipse")) {
            // Half the width is taken as the radius, so a width of 4 gives 2. If a notch has
            // several ellipses, the last one read sets the values.
            notch.x = Float(child, "x");
            notch.y = Float(child, "y");
            notch.radius = Float(child, "width") * 0.5f;
        }
    }
    part.notches.push_back(std::move(notch));
}

void AmxLoader::ReadButtons(const QDomElement& element, AmxPart& part) const
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != QLatin1String("unibutton"))
            continue;
        AmxButton button;
        for (QDomNode inner = node.firstChild(); !inner.isNull(); inner = inner.nextSibling()) {
            const QDomElement child = inner.toElement();
            if (inner.nodeName() == QLatin1String("line")) {
                button.lines.push_back(ReadLine(child, AmxButtonLine, 0, 0));
            } else if (inner.nodeName() == QLatin1String("ellipse")) {
                button.x = Float(child, "x");
                button.y = Float(child, "y");
                button.isEllipse = true;
                // Only a round button has a radius.
                const float width = Float(child, "width");
                // An ellipse of unequal sides still sets the centre and isEllipse, but leaves the
                // radius at its initial value.
                if (Float(child, "height") == width)
                    button.radius = width * 0.5f;
            }
        }
        part.buttons.push_back(std::move(button));
    }
}

void AmxLoader::ReadLinkMark(const QDomElement& element, AmxPart& part) const
{
    std::vector<AmxLine> mark;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == QLatin1String("line"))
            mark.push_back(ReadLine(node.toElement(), AmxLinkMarkLine, 0, 0));
    }
    part.linkMarks.push_back(std::move(mark));
}

void AmxLoader::ReadInternalLines(const QDomElement& element, AmxPart& part) const
{
    AmxInternalShape shape;
    // The shape's ids go into the first slot of Id and those of its lines into the second, the
    // same split ReadPart uses for parts and sew lines.
    shape.isHole = Flag(element, "isHole");
    shape.foldAngle = Float(element, "foldAngle");
    shape.gid = Id(quint32(Int(element, "gid")), 0);
    shape.mirrorGid = Id(quint32(Int(element, "mirrorGid")), 0);
    for (QDomNode inner = element.firstChild(); !inner.isNull(); inner = inner.nextSibling()) {
        if (inner.nodeName() != QLatin1String("internalline"))
            continue;
        const QDomElement group = inner.toElement();
        for (QDomNode line = group.firstChild(); !line.isNull(); line = line.nextSibling()) {
            if (line.nodeName() == QLatin1String("line"))
                shape.lines.push_back(
                    ReadLine(line.toElement(), AmxInternalLine, Int(group, "gid"), Int(group, "mirGid")));
        }
    }
    part.internalShapes.push_back(std::move(shape));
}

void AmxLoader::ReadInternalPoint(const QDomElement& element, AmxPart& part) const
{
    AmxInternalShape shape;
    shape.foldAngle = 180.f;
    const qint32 gid = Int(element, "gid");
    shape.gid = Id(quint32(gid), 0);
    AmxLine line;
    line.kind = AmxInternalLine;
    const float x = Float(element, "x");
    const float y = Float(element, "y");
    // A point is stored as a shape with one short line, so (10, 5) becomes (10, 5) to (9.4, 5).
    // The ends differ, so NormalizeInternalShapes treats the shape as open and keeps the type 0
    // end. Both points then become corners.
    line.points = {{x, y, 1}, {x - 0.6f, y, 0}};
    line.gid = Id(0, quint32(gid));
    // Only the copies read so far tell whether the point has a mirrored twin.
    for (const AmxPosition& position : part.positions) {
        if (position.mirrorGid.patternGid != 0)
            line.mirGid = Id(0, quint32(gid));
    }
    shape.lines.push_back(std::move(line));
    part.internalShapes.push_back(std::move(shape));
}

void AmxLoader::ReadBaseImage(const QDomElement& element, AmxPart& part) const
{
    AmxBaseImage image;
    // The key by which ReadImageSource later finds this image and fills in its file name.
    image.imageid = Int(element, "imageid");
    image.isVisibleMirror = Flag(element, "isVisibleMirror");
    image.isVisibleNormal = Flag(element, "isVisibleNormal");
    image.width = Float(element, "width");
    image.height = Float(element, "height");
    image.gid = Id(Unsigned(element, "gid"), 0);
    image.mirrorGid = Id(Unsigned(element, "mirrorGid"), 0);
    image.boxAngle = Float(element, "boxAngle");
    image.x = Float(element, "x");
    image.y = Float(element, "y");
    image.source.textureAngle = Float(element, "textureAngle");
    part.baseImages.push_back(std::move(image));
}

void AmxLoader::ReadImageSource(const QDomElement& element)
{
    const qint32 id = Int(element, "id");
    const QString filename = element.attribute(QStringLiteral("filename"));
    // Several images, even in different parts, may share one id, and each of them gets the file.
    // When the file is not there, the name is left as it was.
    for (AmxPart& part : document.parts) {
        for (AmxBaseImage& image : part.baseImages) {
            if (image.imageid != id)
                continue;
            const QString found = FileBeside(document.directory, filename);
            if (!found.isEmpty())
                image.source.filename = found;
        }
    }
}

AmxLine AmxLoader::ReadLine(const QDomElement& element, qint32 kind, qint32 gid, qint32 mirGid) const
{
    AmxLine line;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (name != QLatin1String("startpt") && name != QLatin1String("pt")) {
            // An unexpected child is reported and skipped, and the rest of the line is still read.
            // The result may therefore have fewer than two points, or none.
            ShowMessage(QCoreApplication::translate("AmxLoader", "Invalid Element type"));
            continue;
        }
        const QDomElement point = node.toElement();
        line.points.push_back({Float(point, "x"), Float(point, "y"), Int(point, "type")});
    }
    line.kind = kind;
    line.gid = Id(0, quint32(gid));
    line.mirGid = Id(0, quint32(mirGid));
    return line;
}

void AmxLoader::ReadSewing(const QDomElement& element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement groupElement = node.toElement();
        AmxSewingGroup group;
        group.gid = Id(0, quint32(Int(groupElement, "gid")));
        group.foldAngle = Float(groupElement, "foldAngle");
        for (QDomNode side = groupElement.firstChild(); !side.isNull(); side = side.nextSibling()) {
            const QDomElement lineElement = side.toElement();
            AmxSewingLine line;
            line.partsId = Id(quint32(Int(lineElement, "partsId")), 0);
            line.posId = Id(quint32(Int(lineElement, "posId")), 0);
            // Held in the first slot, like an internal shape's gid, because
            // ResolveSewingOnInternalShapes matches the two against each other.
            line.gid = Id(quint32(Int(lineElement, "gid")), 0);
            line.isReverse = Flag(lineElement, "isReverse");
            for (QDomNode segment = lineElement.firstChild(); !segment.isNull(); segment = segment.nextSibling()) {
                const QDomElement s = segment.toElement();
                line.segments.push_back({Float(s, "ratio"), Id(0, quint32(Int(s, "gid")))});
            }
            group.sewingLines.push_back(std::move(line));
        }
        document.sewingGroups.push_back(std::move(group));
    }
}

void AmxLoader::ReadArrangement(const QDomElement& element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The normal id and the texture carry over from one entry to the next within a single
        // child of the arrangement, and start afresh with the next child. A mirrorPos that comes
        // before any normalPos takes this initial id, with flag2 set.
        InterchangeId normal;
        normal.flag2 = true;
        std::shared_ptr<const AmxTexture> texture;
        for (QDomNode entry = node.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            const QString tag = entry.nodeName();
            const QDomElement p = entry.toElement();
            if (tag == QLatin1String("texture")) {
                // Applies to the entries that follow it, which share the one object. A later
                // texture element makes a new object, so entries already read keep theirs.
                auto read = std::make_shared<AmxTexture>();
                read->path = FileBeside(document.directory, p.attribute(QStringLiteral("path")));
                read->translationX = Float(p, "translationX");
                read->translationY = Float(p, "translationY");
                read->scaleX = Float(p, "scaleX");
                read->scaleY = Float(p, "scaleY");
                read->angle = Float(p, "angle");
                texture = std::move(read);
                continue;
            }
            const bool mirror = tag == QLatin1String("mirrorPos");
            if (!mirror && tag != QLatin1String("normalPos"))
                continue;
            AmxPlacement placement;
            placement.gid = Id(quint32(Int(p, "gid")), 0);
            placement.placement = p.attribute(QStringLiteral("placement"));
            placement.orientation = Float(p, "orientation");
            placement.offset = Int(p, "offset");
            placement.visible = Flag(p, "visible");
            if (mirror) {
                placement.isMirror = true;
                placement.normalGid = normal;
            } else {
                normal = placement.gid;
            }
            placement.texture = texture;
            document.placements.push_back(std::move(placement));
        }
    }
}

void AmxLoader::ResolvePlacements()
{
    for (const AmxPlacement& placement : document.placements) {
        if (!placement.visible)
            continue;
        bool mirrorFound = false;
        for (AmxPart& part : document.parts) {
            for (AmxPosition& position : part.positions) {
                // An id of 0 stands for none, so it is ruled out first. Otherwise a position
                // without an id could match a placement that has none either.
                if (position.gid.patternGid != 0 && position.gid.Matches(placement.gid))
                    position.normalPlaced = true;
                if (position.mirrorGid.patternGid != 0 && position.mirrorGid.Matches(placement.gid)) {
                    position.mirrorPlaced = true;
                    mirrorFound = true;
                }
            }
        }
        if (!placement.isMirror || mirrorFound)
            continue;
        // The mirrored copy is known only to the arrangement, so it is attached through its normal
        // twin. If a position has gid 7 and no mirror id, and the entries are normalPos 7 and
        // mirrorPos 8, the position gets mirrorGid 8 and counts as placed.
        if (AmxPosition* position = FindPositionByGID(placement.normalGid)) {
            position->mirrorGid = placement.gid;
            position->mirrorPlaced = true;
        }
    }
}

// Gives the first match in part order, or null. The pointer reaches into the document's lists, so
// it holds only until parts or positions are added or removed.
AmxPosition* AmxLoader::FindPositionByGID(const InterchangeId& gid)
{
    for (AmxPart& part : document.parts) {
        for (AmxPosition& position : part.positions) {
            if (position.gid.Matches(gid))
                return &position;
        }
    }
    return nullptr;
}

void AmxLoader::ResolveSewingOnInternalShapes()
{
    for (AmxSewingGroup& group : document.sewingGroups) {
        for (AmxSewingLine& line : group.sewingLines) {
            // Starts from false, so the result depends only on the parts in the document. A line
            // on a shape of a part that ReadPart left out stays false.
            line.isOnInternalShape = false;
            for (const AmxPart& part : document.parts) {
                for (const AmxInternalShape& shape : part.internalShapes) {
                    if (shape.gid.Matches(line.gid))
                        line.isOnInternalShape = true;
                }
            }
        }
    }
}

} // namespace Velira
