#pragma once

#include <QtCore/QtGlobal>

namespace Velira {

// Where a vertex handed to the triangulation comes from: which shape (the caller's running
// counter), which outline line and which sample of it.
struct OutlineVertexOrigin
{
    qint32 shapeNumber = 0;
    qint64 lineIndex = 0;
    // The sample of a curve (0 its start point); -1 for the start of a straight line and for the
    // closing end point of an open outline.
    qint32 sampleIndex = -1;
    // The vertex the outline continues to.
    qint32 nextVertex = 0;
    // True for the start of a straight line and the closing end point of an open outline.
    bool isLineEnd = false;
};

} // namespace Velira
