#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Velira {

// An arrangement point: the place on an arrangement bounding volume where a pattern piece is laid
// before the simulation. Pattern pieces keep a copy of the point they are arranged on; copies are
// new elements with the same values.
class Arrangement : public Element
{
public:
    enum ArrangementType : qint32
    {
        Flat = 0,   // on the tangent plane at the point
        Curved = 1, // wrapped around the volume
    };

    Arrangement() { Initialize(); }
    Arrangement(const Arrangement& other) = default;
    Arrangement& operator=(const Arrangement& other) = default;
    ~Arrangement() override = default;

    // Back to the defaults: kind 41, "Arrangement Point", no volume, the program-wide arrangement type,
    // zero position, offset and orientation, not mirrored, shown, wrapped from below.
    void Initialize()
    {
        type = ElementType::Arrangement;
        name = QStringLiteral("Arrangement Point");
        volumeName.clear();
        arrangementType = defaultArrangementType;
        positionX = 0.f;
        positionY = 0.f;
        offset = 0.f;
        orientation = 0.f;
        upDownReverse = false;
        leftRightReverse = false;
        shown = true;
        wrapDirection = 1;
    }

    // The preference new points take (curved unless the preferences say otherwise).
    static inline qint32 defaultArrangementType = Curved;

    QString volumeName; // the volume the point lies on; empty when not assigned
    qint32 arrangementType = Curved;
    float positionX = 0.f;   // along the volume's perimeter, fraction of it
    float positionY = 0.f;   // along the volume's axis, fraction of its height
    float offset = 0.f;      // mm out of the surface
    float orientation = 0.f; // degrees about the surface normal
    bool upDownReverse = false;
    bool leftRightReverse = false;
    bool shown = true;
    qint32 wrapDirection = 1; // 1 down, 2 up
};

} // namespace Velira
