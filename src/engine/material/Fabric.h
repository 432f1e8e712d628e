#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <cstdio>

namespace Velira {

// The twelve physical parameters of a fabric.
struct PatternPhysicalProperty
{
    float density = 0.f;
    float stretchWeft = 0.f;
    float stretchWarp = 0.f;
    float shear = 0.f;
    float bendingWeft = 0.f;
    float bendingWarp = 0.f;
    float bucklingRatioWeft = 0.f;
    float bucklingRatioWarp = 0.f;
    float internalDamping = 0.f;
    float friction = 0.f;
    float bucklingStiffnessWeft = 0.f;
    float bucklingStiffnessWarp = 0.f;

    // ---- Preset name and the preset record ------------------------------------------------------
    // Reads a preset record. Only the binary layout (record version 4 and above) is read here; a
    // record of the older text layout, or the text form, gives false, as does a short record.
    // With a path the name becomes the file's name without its four-character suffix.
    bool Read(FILE* stream, const QString& path, bool binary);

    QString name = QStringLiteral("Default");
    qint32 presetIndex = 0;
    float vertexValue = 0.f;
};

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
};

} // namespace Velira
