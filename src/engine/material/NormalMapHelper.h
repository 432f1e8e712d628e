#pragma once

#include <QtCore/QtGlobal>

#include <memory>

struct FIBITMAP;

namespace Velira {

// Fills the border pixels of a generated normal map (packed rows of width x channels bytes) from
// their inner neighbours; only the first three bytes of each pixel are copied.
void NormalMapEdgeSmoothing(uchar* map, int width, int height, int channels);

// Reads a picture's brightness as a height field and writes its slopes as surface normals encoded
// as colours (red and blue grow with x and z, green falls with y; a flat map is 127, 128, 255).
// A strength of 0 gives the flat map, any other value the computed one (its sign flips it).
class NormalMapHelper
{
public:
    // Rows of width x 3 bytes, the only source layout the program uses.
    static constexpr int kPackedRows = 0;
    // Filter kinds of GenerateFromPixels: central differences of the channel mean (0), central
    // differences of luminance (1), Sobel on the channel mean without borders (2), and the Sobel
    // filter on luminance (3), the only one the program uses and the only one GenerateFromBitmap
    // runs.
    static constexpr int kCentralOnMean = 0;
    static constexpr int kCentralOnLuminance = 1;
    static constexpr int kSobelOnMean = 2;
    static constexpr int kSobelOnLuminance = 3;

    NormalMapHelper(int sourceLayout = kPackedRows, int filterKind = kSobelOnLuminance)
        : m_SourceLayout(sourceLayout), m_FilterKind(filterKind)
    {}
    virtual ~NormalMapHelper() = default;

    // Writes the map over the pixels of a 32-bit bitmap (alpha 127); a bitmap of another depth, or
    // thinner than 2 pixels, is left as it is.
    void GenerateFromBitmap(FIBITMAP* bitmap, float strength);

    // The map of 24-bit source pixels as width x height x 3 bytes in packed rows; null for a
    // missing source or a picture thinner than 2 pixels.
    std::unique_ptr<uchar[]> GenerateFromPixels(const uchar* source, float strength, int width, int height,
                                                int bitsPerPixel, int pitch);

private:
    int m_SourceLayout = kPackedRows;
    int m_FilterKind = kSobelOnLuminance;
};

} // namespace Velira
