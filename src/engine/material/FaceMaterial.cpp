/*
 * Reads a face's material from a stream in two record forms, each with the aspect lock flag ahead
 * of the material data.
 */
#include "engine/material/FaceMaterial.h"

#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

// ---- Stand-in until Per-colorway face materials ---------------------------------------------

FaceMaterial::FaceMaterial()
{
    type = ElementType::FaceMaterial;
}

bool FaceMaterial::ReadBinary(FILE* stream, const QString& folder, unsigned int fileVersion)
{
    // The order of the operands is the order in the stream; if the flag cannot be read, the
    // material record is not tried.
    return BinaryRecord::ReadFlag(stream, m_LockAspectRatio) && Material::ReadBinary(stream, folder, fileVersion);
}

bool FaceMaterial::ReadPresetBinary(FILE* stream, const QString& folder, unsigned int fabricFileVersion)
{
    return BinaryRecord::ReadFlag(stream, m_LockAspectRatio) &&
           Material::ReadLatestBinary(stream, folder, fabricFileVersion);
}

// ---------------------------------------------------------------------------------------------

} // namespace Velira
