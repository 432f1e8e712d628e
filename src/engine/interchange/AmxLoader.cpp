#include "engine/interchange/AmxLoader.h"

#include "engine/core/MessageBoxService.h"
#include "engine/core/Messages.h"
#include "engine/interchange/InterchangeXml.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace Velira {

namespace detail_amx_loader {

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

bool Flag(const QDomElement& element, const char* name)
{
    return element.attribute(QString::fromLatin1(name)) == QLatin1String("true");
}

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
    for (AmxPoint& point : line.points)
        point.type = point.type == 5 || point.type == 6 ? 3 : point.type == 3 ? 4 : 0;
}

void RemoveTypeZeroPoints(AmxLine& line)
{
    std::erase_if(line.points, [](const AmxPoint& point) { return point.type == 0; });
}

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
    for (AmxInternalShape& shape : shapes) {
        if (shape.lines.empty())
            continue;
        // A shape whose first or last line has no points counts as open.
        const AmxLine& first = shape.lines.front();
        const AmxLine& last = shape.lines.back();
        shape.isClosed = !first.points.empty() && !last.points.empty() &&
                         last.points.back().x == first.points.front().x &&
                         last.points.back().y == first.points.front().y;
        for (std::size_t i = 0; i < shape.lines.size(); ++i) {
            if (shape.isClosed || i + 1 < shape.lines.size())
                RemoveTypeZeroPoints(shape.lines[i]);
            MapPointTypes(shape.lines[i]);
        }
    }
}

} // namespace detail_amx_loader

using namespace detail_amx_loader;

bool AmxLoader::Load(const QString& filePath)
{
    if (filePath.isEmpty())
        return false;
    document.path = filePath;
    const QFileInfo info(filePath);
    if (!info.exists())
        return false;
    document.directory = info.absolutePath();
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowMessage(QStringLiteral("Cannot read file %1:\n%2.").arg(filePath, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return ReadDocument(bytes, filePath);
}

bool AmxLoader::ReadDocument(const QByteArray& bytes, const QString& filePath)
{
    document.path = filePath;
    QDomDocument dom;
    if (!ParseInterchangeXml(bytes, dom, "W14001"))
        return false;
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
    }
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
    const QDomElement view = FirstChildNamed(element, "view");
    if (view.isNull())
        return;
    const qint32 row = Int(view, "curSizeRowIdx");
    const qint32 col = Int(view, "curSizeColIdx");
    for (const SizeEntry& entry : table) {
        if (entry.row == row && entry.col == col)
            document.currentSize = entry.value;
    }
    if (document.currentSize < 0)
        ShowMessage(QCoreApplication::translate("AmxLoader", "Failed to load Size data."));
}

void AmxLoader::ReadPart(const QDomElement& element)
{
    if (Int(element, "size") != document.currentSize || Int(element, "layer") != 0 || Int(element, "loopStat") != 1)
        return;
    AmxPart part;
    part.name = element.attribute(QStringLiteral("name"));
    part.x = Float(element, "x");
    part.y = Float(element, "y");
    part.gid = Id(quint32(Int(element, "gid")), 0);
    part.isSetMirror = Flag(element, "isSetMirror");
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
        } else if (name == QLatin1String("sewlines")) {
            for (QDomNode group = child.firstChild(); !group.isNull(); group = group.nextSibling()) {
                const QDomElement g = group.toElement();
                for (QDomNode line = g.firstChild(); !line.isNull(); line = line.nextSibling())
                    part.sewLines.push_back(ReadLine(line.toElement(), AmxSewLine, Int(g, "gid"), Int(g, "mirGid")));
            }
        } else if (name == QLatin1String("internallines")) {
            AmxInternalShape shape;
            shape.isHole = Flag(child, "isHole");
            shape.foldAngle = Float(child, "foldAngle");
            shape.gid = Id(quint32(Int(child, "gid")), 0);
            shape.mirrorGid = Id(quint32(Int(child, "mirrorGid")), 0);
            for (QDomNode inner = child.firstChild(); !inner.isNull(); inner = inner.nextSibling()) {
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
        } else if (name == QLatin1String("internalpnt")) {
            AmxInternalShape shape;
            shape.foldAngle = 180.f;
            const qint32 gid = Int(child, "gid");
            shape.gid = Id(quint32(gid), 0);
            AmxLine line;
            line.kind = AmxInternalLine;
            const float x = Float(child, "x");
            const float y = Float(child, "y");
            line.points = {{x, y, 1}, {x - 0.6f, y, 0}};
            line.gid = Id(0, quint32(gid));
            for (const AmxPosition& position : part.positions) {
                if (position.mirrorGid.patternGid != 0)
                    line.mirGid = Id(0, quint32(gid));
            }
            shape.lines.push_back(std::move(line));
            part.internalShapes.push_back(std::move(shape));
        }
    }
    NormalizeLines(part.sewLines);
    NormalizeInternalShapes(part.internalShapes);
    document.parts.push_back(std::move(part));
}

AmxLine AmxLoader::ReadLine(const QDomElement& element, qint32 kind, qint32 gid, qint32 mirGid) const
{
    AmxLine line;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (name != QLatin1String("startpt") && name != QLatin1String("pt")) {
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
        InterchangeId normal;
        normal.flag2 = true;
        for (QDomNode entry = node.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
            const QString tag = entry.nodeName();
            const bool mirror = tag == QLatin1String("mirrorPos");
            if (!mirror && tag != QLatin1String("normalPos"))
                continue;
            const QDomElement p = entry.toElement();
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
        if (AmxPosition* position = FindPositionByGID(placement.normalGid)) {
            position->mirrorGid = placement.gid;
            position->mirrorPlaced = true;
        }
    }
}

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
