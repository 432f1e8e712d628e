#pragma once

#include <QtCore/QString>
#include <cstdio>

namespace Velira {

class Fabric;

// Lines (their seam tape) and internal shapes (their own fabric) own fabrics. The fabric record
// itself lives in the material module below the pattern code, but the fabrics a garment shares
// (the library's, the colorways') are kept by the modules above it: they register this handler,
// and the pattern code makes, copies and deletes the fabrics it owns only through it.
class IFabricHandler
{
public:
    virtual ~IFabricHandler() = default;

    // Gives target the physical values of source and returns it; a null target is replaced by a
    // new default fabric first.
    virtual Fabric* CopyPhysicalValues(Fabric* target, const Fabric& source) = 0;
    // Deletes a fabric the pattern code owns; null is allowed.
    virtual void DeleteFabric(Fabric* fabric) = 0;

    // ---- Face materials of old pattern records ---------------------------------------------------
    // Reads the front face material that pattern records before version 202 hold (binary from
    // version 50, text before; textures from folder) into the fabric; false when the record is
    // damaged or face materials cannot be read here.
    virtual bool ReadFrontMaterial(FILE* /*stream*/, unsigned int /*fileVersion*/, const QString& /*folder*/,
                                   Fabric& /*fabric*/)
    {
        return false;
    }
    // ---------------------------------------------------------------------------------------------
};

} // namespace Velira
