#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/material/PatternPhysicalProperty.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// A fabric, as far as pattern lines and shapes keep one (a seam tape, an internal shape's own
// fabric): its physical parameters.
class Fabric : public Element
{
public:
    Fabric() { type = ElementType::Fabric; }
    Fabric(const Fabric& other)
        : Element(other), physical(other.physical), useBackFace(other.useBackFace), useSideFace(other.useSideFace)
    {}
    ~Fabric() override = default;

    PatternPhysicalProperty physical;

    // ---- Fabric record of the garment file ------------------------------------------------------
    // Name, the back- and side-face flags, the face materials of every colorway and the physical
    // property. Face materials are not kept yet: a fabric carries none, so the record holds an
    // empty material list, and a record that holds material entries cannot be read yet.
    void WriteBinary(FILE* stream) const;
    // Reads the record of a garment file version; false when it is damaged or holds face
    // materials.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion);

    bool useBackFace = false;
    bool useSideFace = false;

    // ---- Comparing fabrics (equal fabrics of old garment files are shared) -----------------------
    // The same fabric, or equal physical values (face materials are not kept yet).
    bool IsEqual(const Fabric& other) const;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
