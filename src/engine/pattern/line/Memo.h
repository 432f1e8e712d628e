#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Transformer.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <vector>

namespace Velira {

class Pattern;

// A text note at a 2D position on a pattern piece, kept with the mesh triangle under it. The texts
// that garment files before version 265 keep in a piece's outline record are such notes too.
class Memo : public Transformer
{
public:
    ~Memo() override = default;

    // The first triangle (in index order) whose barycentric weights of the point are each at
    // least -1e-5 and sum to at most 1.00001; weights keeps those of the second and third corner.
    // False, with triangle and weights left, when no triangle holds the point. Triangles with an
    // index the vertex list does not hold are skipped.
    static bool FindTriangleAt(const vec2& point, const std::vector<vec2>& vertices, quint32 triangleCount,
                               const std::vector<quint32>& indices, qint32& triangle, vec2& weights);
    // The text at its place under the piece's global matrix, in blue, through the wide-text drawing
    // of the 2D window; nothing without a piece.
    void DrawLabel() const;

    QString text;
    vec2 position;        // relative to the piece's translation
    vec2 weights;         // barycentric weights of the triangle's second and third corner
    qint32 triangle = -1; // -1 when the note lies on no triangle
    Pattern* pattern = nullptr; // the piece the note was read onto; not owned
};

} // namespace Velira
