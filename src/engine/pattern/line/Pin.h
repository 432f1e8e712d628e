#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/core/math/Vector.h"

#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// A pin that holds one vertex of a pattern's cloth mesh in place, made on the pattern itself or on
// one of its internal lines, and possibly fixed to a point of a collision mesh. Pins made in one
// action share a group number. Restoring a stored selection of a pin re-selects the cloth items
// that carry the pin's id; finding them is the cloth controller's business (IClothPinItems).
class Pin : public Element
{
public:
    Pin() { type = ElementType::Pin; }
    // A new element with every pin field of the other.
    Pin(const Pin& other);
    Pin& operator=(const Pin&) = delete;
    ~Pin() override = default;

    // Selects every item of the cloth controller's patterns that carries this pin's id.
    virtual void SelectWithClothItems();

    // ---- Pins made on a pattern piece ---------------------------------------------------------------
    // A pin holding mesh vertex vertex of the pattern with element id patternIdentity: at line
    // parameter parameter of an internal line (position (0, 0)), or at the global 2D position of a
    // pin of the pattern itself (parameter 0); group is its group number. Everything else zero.
    Pin(float parameter, const vec2& position, qint32 vertex, qint32 group, qint32 patternIdentity);
    // -------------------------------------------------------------------------------------------------

    // The 49-byte record: the fields in declaration order up to groupId (not patternId).
    void Write(FILE* stream) const;
    // Reads the record of the file version. Files before version 209 carry no group: the pin takes
    // groupCounter, which then grows by one; later ones raise groupCounter above the stored group.
    // False on a short read.
    bool ReadFields(FILE* stream, unsigned int fileVersion, qint32& groupCounter);

    // The size of the record as read before the group (45 bytes) and in all (49 bytes).
    static constexpr quint64 kRecordSizeWithoutGroup = 45;
    static constexpr quint64 kRecordSize = 49;
    // The one group counter of the program: every pin read of a garment draws on it, and copies of
    // pattern pieces renumber their pins' groups above it, so that group numbers stay unique across
    // the garment.
    static inline qint32 groupCounter = 0;

    float lineParam = 0.f;    // parameter on the internal line, 0 for a pin of the pattern itself
    vec2 position2D;          // global 2D position of the vertex when the pin was made
    qint32 vertexIndex = 0;   // the pinned vertex of the pattern's mesh
    bool attached = false;    // fixed to a collision mesh
    qint32 meshIndex = 0;     // that mesh among the cloth controller's collision meshes
    qint32 triangleIndex = 0; // and its triangle
    vec3 weights;             // barycentric weights in that triangle
    qint32 meshTriangleCount = 0;
    qint32 meshVertexCount = 0;
    qint32 groupId = 0;
    qint32 patternId = 0; // Element id of the pattern (not stored in the record)

    // ---- Kept across a re-meshing (not stored in the record) -------------------------------------
    // Set by re-meshing that keeps the drape: the held vertex goes back to savedPosition when the
    // cloth controller applies the pins again (and clears the flag).
    bool keepPosition = false;
    vec3 savedPosition;
    // -------------------------------------------------------------------------------------------------
};

} // namespace Velira
