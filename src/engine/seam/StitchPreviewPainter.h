#pragma once

#include <QtGui/QImage>

#include <array>

namespace Velira {

class StitchProperty;

// Draws the small stitch pictures of lists and colorway panels: a strip of fabric 26 mm across,
// 26 mm of offset or distance spanning the full height and 26 mm of length the full width.
class StitchPreviewPainter
{
public:
    // Row placement for a picture of the given height: h the offset of the first row, m the row
    // distance and t the number of rows, shrunk until every row fits.
    struct Rows
    {
        int h = 0;
        int m = 0;
        int t = 0;
    };
    static Rows ComputeRows(float offset, float distance, int lines, int height);

    // Draws the textured rows of the stitch's image, tinted with colour, into picture over the
    // drawn width. largeLimits selects the band and tile limits of the non-straight types. False
    // when the image file is of a type that cannot be read (the caller stops there); true when it
    // was drawn or there was nothing to draw.
    static bool DrawTexturedRows(QImage& picture, const StitchProperty& stitch, const QString& imagePath,
                                 const std::array<float, 3>& colour, const Rows& rows, float offset, int drawnWidth,
                                 bool largeLimits, bool multiStitch);

    // One-pixel dash rows of a straight stitch in the multi-stitch picture.
    static void DrawDashRows(QImage& picture, const StitchProperty& stitch, const std::array<float, 3>& colour,
                             const Rows& rows, int span);
};

} // namespace Velira
