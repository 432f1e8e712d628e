#pragma once

#include "engine/core/math/Vector.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Pattern;

// A text placed on a pattern piece, anchored both to a pattern-local position and to the triangle
// of the piece's 2D mesh that holds it, so that it can follow the mesh.
class PatternText
{
public:
    // Binds the text to p: the position loses p's translation, then the text is located in p's
    // mesh.
    void AttachToPattern(Pattern* p);
    // The first triangle (in index order) whose barycentric weights of the position under the
    // pattern's global matrix are each at least -1e-5 and sum to at most 1.00001; weights keeps
    // those of the second and third corner. A position outside every triangle leaves triangle -1
    // and the old weights. Triangles with an index the vertex list does not hold are skipped.
    void LocateInMesh(const std::vector<vec2>& vertices, quint32 triangleCount, const std::vector<quint32>& indices);
    // The triangle test of LocateInMesh for a global point; false, with triangle and weights left,
    // when no triangle holds it.
    static bool FindTriangleAt(const vec2& point, const std::vector<vec2>& vertices, quint32 triangleCount,
                               const std::vector<quint32>& indices, qint32& triangle, vec2& weights);
    // The text at its global position in blue, through the wide-text drawing of the 2D window.
    void Draw() const;

    Pattern* pattern = nullptr; // not owned
    QString text;
    vec2 position;
    vec2 weights;
    qint32 triangle = -1;
};

} // namespace Velira
