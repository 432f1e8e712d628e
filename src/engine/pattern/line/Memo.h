#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Transformer.h"

#include <QtCore/QString>

namespace Velira {

// A text note at a 2D position on a pattern piece, kept with the mesh triangle under it.
class Memo : public Transformer
{
public:
    ~Memo() override = default;

    QString text;
    vec2 position;        // relative to the piece's translation
    vec2 weights;         // barycentric weights of the triangle's second and third corner
    qint32 triangle = -1; // -1 when the note lies on no triangle
};

} // namespace Velira
