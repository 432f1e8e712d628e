#pragma once

#include "engine/scene/shape/StlMesh.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

// The ASCII STL reader: every solid of the file becomes a group, every facet a polygon over the
// file's distinct positions (facets that meet share them). Binary STL files are recognised and
// refused.
class StlReader
{
public:
    // Replaces mesh by the file at path, with the positions scaled (or, with autoScale, given a unit
    // factor from the mesh's largest extent), the axis sources (0 x, 1 y, 2 z) picking the file
    // axis of X, Y and Z and the inversions negating them. Shows "Loading STL" progress.
    // A binary file is refused with "Failed to load. Binary STL not supported - W14004" (box type
    // 9) and sets binaryRefused; a file that cannot be opened fails with "Faild file open"; an empty
    // one, an axis source outside 0 to 2, a malformed facet, a file without facets and positions
    // the scale carries beyond any scene fail with "Failed to load. Corrupted file.". The mesh is
    // empty after a failure.
    bool Read(const QString& path, float scale, bool autoScale, int xSource, int ySource, int zSource, bool invertX,
              bool invertY, bool invertZ);

    // The same on the file's bytes, with the axes and scale left as in the file; false without a
    // message. IsBinary tells the two forms apart: a binary file's size matches the facet count of
    // its header, or its text does not start with "solid", or it holds a zero byte.
    bool Parse(const QByteArray& bytes);
    static bool IsBinary(const QByteArray& bytes);

    StlMesh mesh;
    bool binaryRefused = false;
};

} // namespace Velira
