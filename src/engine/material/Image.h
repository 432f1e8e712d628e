#pragma once

#include "engine/core/Element.h"
#include "engine/scene/Texture2DDescription.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>
#include <set>

class QPixmap;
struct FIBITMAP;

namespace Velira {

// One picture file loaded once into memory and into an OpenGL texture, with its path,
// modification time, pixel size, resolution and a 75 x 37 preview. Images are shared: the image
// library keeps them and textures hold counted references on them. A colour-changed picture and
// a generated normal map of a file are images of their own beside the plain one.
//
// GUI thread, with the 3D window's OpenGL context current; without a current context no texture
// can be made and loading fails.
class Image : public Element
{
public:
    // Kinds of the variant constructor.
    static constexpr int kPlain = 0;
    static constexpr int kColorChanged = 1;
    static constexpr int kNormalMap = 2;

    Image();
    explicit Image(const QString& path);
    // kColorChanged: first = intensity, second = grey adjustment; kNormalMap: first = intensity;
    // any other kind loads the plain picture.
    Image(const QString& path, int kind, int first, int second);
    // A blank image: reset, named program folder + "Texture<id>.png", without a GL texture (so the
    // library never keeps one).
    Image(int width, int height);
    // A render target: a texture of the description's size and format on the GL target (GL_TEXTURE_2D
    // or the rectangle target) with the filter preset, on the last texture unit; the image keeps one
    // reference for the texture that creates it.
    Image(const Texture2DDescription& description, int target, int filterPreset);
    ~Image() override;

    // ---- Render targets ------------------------------------------------------------------------
    // The internal format, pixel format and pixel type of a format code (0..49); false otherwise.
    static bool GetRenderTargetFormat(int formatCode, unsigned& internalFormat, unsigned& pixelFormat,
                                      unsigned& pixelType);
    // Filters and wrap modes of the target: 0 nearest and clamp, 1 linear and clamp, 2 linear and
    // clamp to edge, 3 nearest and repeat, 4 linear and repeat. Other presets change nothing (a
    // failed consistency check).
    void SetFilterPreset(int preset);
    // ---------------------------------------------------------------------------------------------

    // ---- Live-camera frames --------------------------------------------------------------------
    // Shows the camera's BGR frame (rows of 3 x width bytes, bottom row first; the camera keeps
    // owning it) as a new texture. Without a GL context the frame is kept but no texture made.
    void SetFrame(const uchar* pixels, int width, int height);
    // Writes the kept frame as a 24-bit PNG; false without a frame or when the file cannot be written.
    bool SaveFrame(const QString& path) const;
    // ---------------------------------------------------------------------------------------------

    // Loads the file and makes its GL texture. False for an empty path, an "ai" file, a missing,
    // unrecognised or damaged file, an unsupported depth, or when no texture could be made.
    bool Load(const QString& path);
    // Deletes the GL texture and the preview.
    void Release();
    // The file exists and its modification time differs from the one loaded.
    bool IsModified() const;
    // Sizes, bits per pixel, pitch and resolution from a bitmap.
    void ReadBitmapInfo(FIBITMAP* bitmap);
    // The resolution in dots per metre from the main EXIF tags (by their resolution unit) when the
    // bitmap has "XResolution"; true then. Otherwise, and where the tags give no usable value,
    // FreeImage's own dots per metre (0 when the file has none).
    static bool ReadExifDotsPerMeter(FIBITMAP* bitmap, qint32& x, qint32& y);
    // A 75 x 37 preview of the bitmap; null when it cannot be made or there is no GUI application.
    static std::unique_ptr<QPixmap> MakeThumbnail(FIBITMAP* bitmap);
    const QPixmap* GetThumbnail() const { return m_Thumbnail.get(); }

    // ---- Colour change ----------------------------------------------------------------------------
    // Reloads the file, changes its colours (intensity and grey adjustment, -50..50 each) and makes
    // the result the image's GL texture; the image becomes the colour-changed variant.
    bool SetTextureColor(int intensity, int grayAdjust);
    // Writes the colour-changed picture of the file, tinted with the colour (0..1 per channel), as
    // PNG, at the file's full size and with its alpha channel.
    bool SaveDesaturationImage(const QString& outputPath, float red, float green, float blue);
    // Writes the file's picture multiplied by the colour as PNG.
    bool SaveDiffsueCombinedImage(const QString& outputPath, float red, float green, float blue);

    // ---- Normal maps ------------------------------------------------------------------------------
    // Reloads the file and makes its normal map the image's GL texture (intensity -20..20: any
    // non-zero value gives the computed map, 0 the flat one); the image becomes the normal-map
    // variant.
    bool SetNormalMap(int intensity);
    // The file's pixels at full size as 24-bit rows of width x 3 bytes (blue, green, red, bottom row
    // first); null when it cannot be read. The size fields then describe the file.
    std::unique_ptr<uchar[]> GetPixelsRGB(const QString& path);
    // The normal map of the file as width x height x 3 bytes; null when the file cannot be read or
    // is thinner than 2 pixels.
    std::unique_ptr<uchar[]> GenerateNormalMapPixels(const QString& path, int intensity);
    // -----------------------------------------------------------------------------------------------

    QString m_FilePath;
    QDateTime m_LastModified;
    quint32 m_Width = 0;
    quint32 m_Height = 0;
    qint32 m_BPP = 0;
    qint32 m_Pitch = 0;
    qint32 m_DotsPerMeterX = 72;
    qint32 m_DotsPerMeterY = 72;
    float m_Scale = 1.f;
    quint32 m_TextureId = 0;
    bool m_IsColorChanged = false;
    qint32 m_ColorIntensity = 0;
    qint32 m_GrayAdjust = 0;
    bool m_IsNormalMap = false;
    qint32 m_NormalIntensity = 0;
    // The last camera frame (not owned).
    const uchar* m_Frame = nullptr;
    // GL target, description and texture unit of a render target; 0 and a default description for
    // other images.
    qint32 m_Target = 0;
    Texture2DDescription m_Description;
    qint32 m_TextureUnit = 0;

private:
    void ResetState();
    // Points the image at the file: its absolute path and modification time; false with the
    // library's messages for an empty path or a missing file.
    bool TakeFile(const QString& path);
    // The same for a file to decode: an empty path or an ".ai" file is refused with its log line.
    bool TakeLoadableFile(const QString& path);
    // Loads the file for a colour operation (format from the contents or the name, shrunk, an 8-bit
    // transparent PNG brought to 32 bits); null when it cannot be read.
    FIBITMAP* LoadForColorChange(const char* unsupportedMessage, const char* loadingMessage);
    // Uploads a 24- or 32-bit bitmap as the image's GL texture with mipmaps; false without a
    // texture name.
    bool Upload(FIBITMAP* bitmap);
    // Writes the output buffer (24-bit rows of the given pitch) as PNG at the file's full size, with
    // the saved alpha plane when there is one.
    bool SaveOutput(const QString& outputPath, uchar* output, int pitch, const uchar* alpha);

    std::unique_ptr<QPixmap> m_Thumbnail;
};

// Copies the files of the images that exist into folder (made with its parents when missing; a
// file of the same name already there is kept) and points the images at the copies. False only
// when the folder cannot be made.
bool CopyImagesToFolder(const QString& folder, const std::set<Image*>& images);

} // namespace Velira
