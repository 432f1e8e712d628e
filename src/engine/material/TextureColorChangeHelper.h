#pragma once

#include <QtCore/QtGlobal>

class QImage;

namespace Velira {

// Lightness and saturation on the channels' own 0..255 scale, hue in degrees. Because lightness is
// not brought to 0..1, saturation is 0 for nearly every colour, so converting there and back gives
// the grey truncate((max + min) / 2): the desaturation the colour change relies on.
void RgbToHsl(int red, int green, int blue, double& hue, double& lightness, double& saturation);
void HslToRgb(double hue, double lightness, double saturation, int& red, int& green, int& blue);

// Turns a picture into a light grey relief whose brightness and grey level the user sets, so that a
// material colour can tint it. Works on FreeImage's pixel layout (rows bottom-up, pitch bytes
// apart, blue, green, red and with 32 bits alpha, which is never touched). The buffers belong to
// the caller; source and destination may be the same buffer.
class TextureColorChangeHelper
{
public:
    // Valid only when the destination is given and dataSize is height x pitch, and the rows fit
    // their pitch.
    TextureColorChangeHelper(const uchar* source, uchar* destination, int dataSize, int width, int height, int pitch,
                             int bitsPerPixel);
    virtual ~TextureColorChangeHelper();

    bool IsValid() const { return m_IsValid; }

    // The whole change from the source into the destination: desaturated, equalised, contrast and
    // gamma adjusted by intensity (-50..50), then every channel raised by grayAdjust.
    bool ChangeColor(int intensity, int grayAdjust);
    // ChangeColor, then every channel scaled by the colour's value (0..255) for that channel.
    bool ChangeColorWithTint(int red, int green, int blue, int intensity, int grayAdjust);

    // The steps of ChangeColor. The grey plane holds width x height bytes in packed rows.
    void DeSaturation(const uchar* source, uchar* destination);
    void ConvertRGBtoGray(const uchar* pixels, uchar* gray);
    void ConvertGrayToBGR(const uchar* gray, uchar* pixels);
    void EqualizeHistogram(uchar* gray);
    void AdjustContrastGamma(uchar* gray, int pivot, float gamma);
    void AdjustGray_ThirdFilter(uchar* pixels, int amount);

private:
    bool ChannelsFit(const char* operation) const;

    const uchar* m_SrcData = nullptr;
    uchar* m_DstData = nullptr;
    int m_DataSize = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_BitsPerPixel = 0;
    int m_Pitch = 0;
    bool m_IsValid = false;
};

// The picture as 32-bit ARGB through the colour change with neutral values (intensity 0, no grey
// lift), as a colour-changed picture is previewed before a material colour tints it; the alpha is
// the picture's. The picture unchanged (as ARGB) when the change cannot run on it.
QImage ColorChangedPreview(const QImage& image);

} // namespace Velira
