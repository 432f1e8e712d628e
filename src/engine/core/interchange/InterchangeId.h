#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Velira {

// The identity an interchange reader gives an element of its file, for the importers to find the
// element again: the reader's source text, a pattern number and a shape number, and two flags.
// Two identities match when both numbers and the first flag are equal.
struct InterchangeId
{
    QString text;
    quint32 patternGid = 0;
    quint32 shapeGid = 0;
    bool flag1 = false;
    bool flag2 = false;

    InterchangeId() = default;
    InterchangeId(const QString& source, quint32 pattern, quint32 shape)
        : text(source), patternGid(pattern), shapeGid(shape)
    {}

    bool Matches(const InterchangeId& other) const
    {
        return patternGid == other.patternGid && shapeGid == other.shapeGid && flag1 == other.flag1;
    }
};

} // namespace Velira
