#pragma once

#include <QtCore/QString>
#include <cstdio>

namespace Velira {

class Fabric;

// Lines (their seam tape) and internal shapes (their own fabric) own fabrics, but fabrics are made
// by the material module above them: it registers this handler, and the pattern code makes,
// copies and deletes fabrics only through it.
class IFabricHandler
{
public:
    virtual ~IFabricHandler() = default;

    // Gives target the physical values of source and returns it; a null target is replaced by a
    // new default fabric first.
    virtual Fabric* CopyPhysicalValues(Fabric* target, const Fabric& source) = 0;
    // Deletes a fabric the pattern code owns; null is allowed.
    virtual void DeleteFabric(Fabric* fabric) = 0;

    // ---- Fabric records of the garment file ------------------------------------------------
    // Writes the fabric record of fabric, or of a default fabric when it is null. False when the
    // handler cannot write fabric records (the base cannot).
    virtual bool WriteFabricRecord(FILE* stream, const Fabric* fabric);
    // Reads one fabric record of the file version into a new fabric (texture files relative to
    // folder). None for a corrupted record (the base reads none).
    virtual Fabric* ReadFabricRecord(FILE* stream, const QString& folder, unsigned int fileVersion);
    // Reads one physical-property record into target's physical values (read and dropped when
    // target is null). False for a corrupted record (the base reads none).
    virtual bool ReadPhysicalPropertyRecord(FILE* stream, Fabric* target);
    // ---------------------------------------------------------------------------------------

    // The registered handler, or none (then no fabric can exist in the pattern code).
    static IFabricHandler* Get() { return registered; }
    static void Register(IFabricHandler* handler) { registered = handler; }

private:
    static inline IFabricHandler* registered = nullptr;
};

} // namespace Velira
