#include "engine/cloth/trim/ButtonHoleStyle.h"

#include "engine/core/ElementType.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

ButtonHoleStyle::ButtonHoleStyle() : ButtonStyleBase(false, ElementType::ButtonHoleStyle) {}

ButtonHoleStyle::ButtonHoleStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                                 bool partOfGarment)
    : ButtonHoleStyle()
{
    LoadAtConstruction(path, defaultStyle, garmentVersion, loaded, partOfGarment);
}

void ButtonHoleStyle::WriteOwnFields(FILE* stream) const
{
    BinaryRecord::Write(stream, length);
    BinaryRecord::Write(stream, side);
}

bool ButtonHoleStyle::ReadOwnFields(FILE* stream, unsigned int /*version*/)
{
    float readLength = 0.f;
    qint32 readSide = 0;
    if (!BinaryRecord::Read(stream, readLength) || !BinaryRecord::Read(stream, readSide) || readSide < 0 ||
        readSide > 2)
        return false;
    length = readLength;
    side = readSide;
    return true;
}

} // namespace Velira
