#pragma once

#include "engine/core/Assert.h"

#include <QtCore/QtGlobal>

namespace Velira {

// A 2D texture image by its size and pixel format code (0..49, each an OpenGL internal format; 34
// is GL_SRGB8). Images made as render targets are created from one.
class Texture2DDescription
{
public:
    Texture2DDescription() = default;
    Texture2DDescription(qint32 w, qint32 h, qint32 f) : width(w), height(h), format(f) {}
    virtual ~Texture2DDescription() = default;

    // The nominal size of one pixel of the format in bytes (no alignment added); 0, after a failed
    // consistency check, for codes outside 0..49.
    static int GetBytesPerPixel(qint32 formatCode)
    {
        // Codes 0..49 in order.
        static constexpr unsigned char bytes[50] = {3, 6, 4, 4, 8,  2,  3, 1, 2, 2, 4,  2,  4, 4, 8, 1, 1,
                                                    2, 2, 4, 4, 2,  2,  4, 4, 8, 8, 16, 12, 8, 6, 4, 4, 4,
                                                    3, 4, 4, 5, 16, 12, 8, 6, 4, 3, 16, 12, 8, 6, 4, 3};
        if (!vlAssert(formatCode >= 0 && formatCode < 50, __FILE__, __LINE__))
            return 0;
        return bytes[formatCode];
    }

    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 34;
};

} // namespace Velira
