#pragma once

#include "engine/cloth/trim/ButtonStyleBase.h"

#include <QtCore/QString>

namespace Velira {

// Buttonhole style: the slit's length and the sides of the cloth it shows on.
class ButtonHoleStyle : public ButtonStyleBase
{
public:
    ButtonHoleStyle();
    // Reads the style file at path, as the button style's file constructor does.
    ButtonHoleStyle(const QString& path, bool defaultStyle, unsigned int garmentVersion, bool& loaded,
                    bool partOfGarment);

    // Takes the source's values (CopyBaseFrom), length, sides, natural width and, with copySize, the
    // hole width.
    void CopyFrom(const ButtonHoleStyle& source, bool withName, bool copySize = true)
    {
        CopyBaseFrom(source, withName);
        length = source.length;
        side = source.side;
        naturalWidth = source.naturalWidth;
        if (copySize)
            size = source.size;
    }

    // The same base, fabric and length.
    bool IsSameStyle(const ButtonHoleStyle& other) const
    {
        return IsSameBase(other) && fabric == other.fabric && length == other.length;
    }

    float length = 0.f;
    // 0 both sides, 1 front, 2 back.
    qint32 side = 0;

protected:
    void WriteOwnFields(FILE* stream) const override;
    bool ReadOwnFields(FILE* stream, unsigned int version) override;
};

} // namespace Velira
