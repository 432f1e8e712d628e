#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

struct FIBITMAP;

namespace Velira {

// Turns a captured picture into one that tiles without visible seams: the picture is shifted by half
// its size both ways, so that its former edges meet in the middle and its new edges match, and the
// shifted picture is blended back towards the unshifted one where either mask is high (over the
// middle cross). The work is done at 1024 x 1024 whatever the frame size.
class SeamlessTextureHelper
{
public:
    static constexpr int kWorkSize = 1024;

    // The masks of the asset folder ("Preferences/Horizontal.png" and "Preferences/vertical.png").
    SeamlessTextureHelper();
    // Masks from the two files; a mask that cannot be loaded stays absent.
    SeamlessTextureHelper(const QString& horizontalMaskPath, const QString& verticalMaskPath);
    virtual ~SeamlessTextureHelper();
    SeamlessTextureHelper(const SeamlessTextureHelper&) = delete;
    SeamlessTextureHelper& operator=(const SeamlessTextureHelper&) = delete;

    bool HasMasks() const { return m_HorizontalMask != nullptr && m_VerticalMask != nullptr; }

    // Source and target pixels are 24-bit blue-green-red rows of width x 3 bytes, bottom row first,
    // and may be the same buffer. False, with nothing changed, without source pixels or masks.
    bool MakeSeamless(int sourceWidth, int sourceHeight, const unsigned char* sourcePixels, int targetWidth,
                      int targetHeight, unsigned char* targetPixels) const;

    // The shipped masks: 0 along the picture's edges, rising to 255 over the middle columns
    // (horizontal) or rows (vertical), where the former edges meet after the shift.
    static QImage MakeMaskPicture(bool horizontal);

private:
    FIBITMAP* m_HorizontalMask = nullptr;
    FIBITMAP* m_VerticalMask = nullptr;
};

} // namespace Velira
