#pragma once

#include "engine/core/Element.h"
#include "engine/pattern/line/PointElement.h"

#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

// An outline line of the pattern interchange file as its reader hands it over: its identity, its
// kind (0 to 4, as LineKind) and its points in order: the start point, the control points and, on
// the last line of an open outline, the end point. The points belong to the reader's records.
class LineElement
{
public:
    virtual ~LineElement() = default;

    ElementGID gid;
    qint32 type = 0;
    std::vector<PointElement*> points;
};

} // namespace Velira
