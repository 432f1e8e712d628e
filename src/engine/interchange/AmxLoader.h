#pragma once

#include "engine/core/interchange/AmxRecords.h"

#include <QtCore/QString>

class QByteArray;
class QDomElement;

namespace Velira {

// Reads an AMX file (the XML pattern file of the TRZ pattern system) into its records: the parts
// of the size the file's view selects with their placed copies, sewing outlines and internal
// shapes, the sewing groups and the arrangement's placements, each identified by the file's path
// and its numbers.
class AmxLoader
{
public:
    virtual ~AmxLoader() = default;

    // False for an empty path, a missing file, a file that cannot be opened or is not well formed;
    // nothing is shown of that: Refusal says in the user's words what is wrong with the file (empty
    // for an empty path), for the caller to tell below its own first line.
    bool Load(const QString& filePath);
    // The same over the bytes of the file at filePath.
    bool ReadDocument(const QByteArray& bytes, const QString& filePath);

    const QString& Refusal() const { return refusal; }

    AmxDocument document;

private:
    struct SizeEntry
    {
        qint32 row = -1;
        qint32 col = -1;
        qint32 value = -1;
    };

    void ReadSizeTable(const QDomElement& element, std::vector<SizeEntry>& table) const;
    void ReadViews(const QDomElement& element, const std::vector<SizeEntry>& table);
    // A part of the viewed size (layer 0, loop state 1) with its children; the sew lines along the
    // mirror line of a half part become one fold line; then every line's point types are normalised.
    void ReadPart(const QDomElement& element);
    AmxLine ReadLine(const QDomElement& element, qint32 kind, qint32 gid, qint32 mirGid) const;
    void ReadNotch(const QDomElement& element, AmxPart& part) const;
    void ReadButtons(const QDomElement& element, AmxPart& part) const;
    void ReadLinkMark(const QDomElement& element, AmxPart& part) const;
    void ReadInternalLines(const QDomElement& element, AmxPart& part) const;
    void ReadInternalPoint(const QDomElement& element, AmxPart& part) const;
    void ReadBaseImage(const QDomElement& element, AmxPart& part) const;
    // Gives the base images read so far with the element's image number the file it names, when
    // that file is beside the AMX file.
    void ReadImageSource(const QDomElement& element);
    void ReadSewing(const QDomElement& element);
    void ReadArrangement(const QDomElement& element);
    void ResolvePlacements();
    void ResolveSewingOnInternalShapes();
    AmxPosition* FindPositionByGID(const InterchangeId& gid);
    InterchangeId Id(quint32 pattern, quint32 shape) const { return InterchangeId(document.path, pattern, shape); }

    QString refusal;
};

} // namespace Velira
