#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/material/Material2D.h"
#include "engine/material/Material2DList.h"
#include "engine/material/PatternPhysicalProperty.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// A fabric, as far as pattern lines and shapes keep one (a seam tape, an internal shape's own
// fabric): its face materials per colorway (the Material2DList part) and its physical parameters.
class Fabric : public Material2DList, public Element
{
public:
    Fabric() { type = ElementType::Fabric; }
    // The source's face materials are shared (copy mode 0).
    Fabric(const Fabric& other)
        : Material2DList(), Element(other), physical(other.physical), useBackFace(other.useBackFace),
          useSideFace(other.useSideFace)
    {
        Material2DList::CopyFrom(other, Material2D::kShareTextures);
    }
    Fabric& operator=(const Fabric&) = delete;
    ~Fabric() override = default;

    // ---- Stand-in until Fabric: the material shown on a face of the current colorway -------------
    // The face of the current colorway's face set, or its front where the slot is empty; null
    // without face sets.
    Material* GetMaterial(int side) override;
    // ---------------------------------------------------------------------------------------------

    PatternPhysicalProperty physical;

    // ---- Fabric record of the garment file ------------------------------------------------------
    // Name, the back- and side-face flags, the face materials of every colorway and the physical
    // property.
    void WriteBinary(FILE* stream) const;
    // Reads the record of a garment file version; false when it is damaged.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion);

    bool useBackFace = false;
    bool useSideFace = false;

    // ---- Comparing fabrics (equal fabrics of old garment files are shared) -----------------------
    // The same fabric, or equal face materials and physical values.
    bool IsEqual(const Fabric& other) const;
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
