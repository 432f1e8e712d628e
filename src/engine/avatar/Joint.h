#pragma once

#include "engine/core/ElementType.h"
#include "engine/scene/Transformer3D.h"

#include <QtCore/QString>

#include <array>

namespace Velira {

// A joint of an avatar skeleton: a scene node that the COLLADA and FBX importers make where the
// file marks a node as part of a skeleton. Its marker is drawn with the marker shape every scene
// node shares (Transformer3D::markerDisplayList and markerQuadric).
class Joint : public Transformer3D
{
public:
    Joint() { type = ElementType::Joint; }
    ~Joint() override = default;

    // Texts and a mark that the importers leave as a new joint has them: twenty empty texts, the
    // mark off.
    std::array<QString, 20> texts;
    bool marked = false;
};

} // namespace Velira
