/*
 * Turns picture files, camera frames and empty render targets into GL textures owned by an image
 * object, and writes recoloured or captured pictures back out as PNG. A file goes through one
 * path: it is checked and its time stamp noted, FreeImage decodes it, it may be shrunk, its depth
 * is brought to 24 or 32 bits, size and resolution are read, a thumbnail is made and the pixels go
 * to GL. The recolouring and normal-map paths start from the stored file path and change the
 * pixels before the upload, while the save paths read the same file again and leave the texture
 * alone. Loading starts with a full reset, because the upload stores a new texture name without
 * deleting an old one. Bitmaps are held by owning pointers throughout, so an early return frees
 * them.
 */
#include "engine/material/Image.h"

#include "engine/core/Assert.h"
#include "engine/core/Messages.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/NormalMapHelper.h"
#include "engine/material/TextureColorChangeHelper.h"
#include "engine/scene/gl/CurrentContext.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <FreeImage.h>

#include <cstdio>
#include <new>
#include <vector>

namespace Velira {

namespace detail_image {

// Lets a unique_ptr own a FreeImage bitmap, which must be freed by FreeImage_Unload and not by
// delete.
struct BitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// Looks a message up under the context "Velira::Image", the same one the QT_TRANSLATE_NOOP marks
// in this code use; with a different context the marked text would not be found and would appear
// untranslated.
QString ImageText(const char* text)
{
    return QCoreApplication::translate("Velira::Image", text);
}

// Plain 8-bit-per-channel pixels; 16-bit greyscale, floating-point and complex pictures are other
// image types of FreeImage whatever their bit count.
bool IsStandardBitmap(FIBITMAP* bitmap)
{
    return FreeImage_GetImageType(bitmap) == FIT_BITMAP;
}

bool IsPngSuffix(const QString& path)
{
    const QString suffix = GetFileSuffix(path);
    return suffix == QLatin1String("png") || suffix == QLatin1String("PNG");
}

// An 8-bit PNG with a transparent palette entry keeps its transparency as 32 bits.
BitmapPtr WithTransparency(BitmapPtr bitmap, const QString& path)
{
    // This must run before any conversion to 24 bits, which would drop the transparency. Other
    // pictures, and a null bitmap, pass through unchanged.
    if (bitmap && FreeImage_GetBPP(bitmap.get()) == 8 && IsPngSuffix(path) && FreeImage_IsTransparent(bitmap.get()))
        return BitmapPtr(FreeImage_ConvertTo32Bits(bitmap.get()));
    return bitmap;
}

// Tells the user through a message and logs the bit count; the callers then give up on the file.
void ShowUnsupportedBits(int bitsPerPixel)
{
    ShowMessage(ImageText(QT_TRANSLATE_NOOP(
        "Velira::Image", "Failed to load the image file. Unsupported image bits (48-bit or 64-bit color).")));
    std::fprintf(stderr, "Image::SetTextureColor: m_BPP(=%d) is not applicable !!\n", bitsPerPixel);
}

// The resolution of one EXIF rational tag in dots per metre, by the resolution unit; 0 when the
// tag cannot give one (a zero denominator among them).
quint32 ExifDotsPerMeter(FITAG* tag, int unit)
{
    // An EXIF rational is a pair of 32-bit numbers, numerator first, so the tag type is checked
    // before the value is read as two DWORDs.
    if (tag == nullptr || FreeImage_GetTagType(tag) != FIDT_RATIONAL || FreeImage_GetTagCount(tag) < 1)
        return 0;
    const auto* value = static_cast<const DWORD*>(FreeImage_GetTagValue(tag));
    if (value == nullptr || value[1] == 0)
        return 0;
    const quint32 numerator = value[0];
    const quint32 denominator = value[1];
    // Unit 2 is the inch: 72/1 gives (72 - 0.005) * 100 / 2.54 = 2834.4, cut to 2834, the same
    // figure that the 72 dots per inch default of ReadBitmapInfo gives.
    if (unit == 2)
        return static_cast<quint32>((numerator - 0.005) * 100. / 2.54 / denominator);
    // Unit 3 is the centimetre, so 28/1 gives 2800. The product is formed in 64 bits because a
    // large numerator times 100 would overflow 32.
    if (unit == 3)
        return static_cast<quint32>(quint64(numerator) * 100u / denominator);
    // With another unit the plain quotient is taken as it stands, with integer division.
    return numerator / denominator;
}

// Takes over the bitmap it is given and hands back the one to use from then on, so callers release
// their pointer into it and wrap the result again. The scale is kept in m_Scale, which SaveOutput
// divides by to get back to the full size.
FIBITMAP* ShrinkToMaxSize(FIBITMAP* bitmap, float& scale)
{
    return LimitImageSize(bitmap, scale, FILTER_BILINEAR);
}

} // namespace detail_image

using namespace detail_image;

Image::Image()
{
    ResetState();
}

Image::Image(const QString& path)
{
    Load(path);
}

// Makes an image without a texture or pixels: the two sizes are not used, and only a file path in
// the program folder is set, with the object's id in the name, such as Texture7.png for id 7.
Image::Image(int /*width*/, int /*height*/)
{
    ResetState();
    m_FilePath = GetProgramFolderPath() + QStringLiteral("Texture%1.png").arg(id);
}

// Creates an empty texture to render into. A bad size, an unknown format code or a missing GL
// context leaves a reset image with no texture and no added reference, so callers can tell failure
// by the texture name being 0.
Image::Image(const Texture2DDescription& description, int target, int filterPreset)
{
    ResetState();
    unsigned internalFormat = 0;
    unsigned pixelFormat = 0;
    unsigned pixelType = 0;
    if (!vlAssert(description.width > 0 && description.height > 0, __FILE__, __LINE__) ||
        !vlAssert(GetRenderTargetFormat(description.format, internalFormat, pixelFormat, pixelType), __FILE__,
                  __LINE__) ||
        !EnsureCurrentContext())
        return;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0)
        return;
    m_TextureId = name;
    m_Target = target;
    m_Description = description;
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    // The last texture unit is used for the set-up, so the bindings on the lower units stay as
    // they are. With 16 units this is GL_TEXTURE0 + 15.
    m_TextureUnit = GL_TEXTURE0 + std::max(units, 1) - 1;
    // With a buffer bound here, GL would read the null pixel pointer below as offset 0 into that
    // buffer instead of as "no data".
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
    glActiveTexture(GLenum(m_TextureUnit));
    glBindTexture(GLenum(target), name);
    glTexImage2D(GLenum(target), 0, GLint(internalFormat), description.width, description.height, 0, pixelFormat,
                 pixelType, nullptr);
    // This has to come while the new texture is still bound on the active unit, since the preset
    // is applied to whatever is bound to m_Target.
    SetFilterPreset(filterPreset);
    glActiveTexture(GL_TEXTURE0);
    // A finished render target starts with one reference already counted; the constructors that
    // read a file add none.
    ++referCount;
    m_Width = quint32(description.width);
    m_Height = quint32(description.height);
    m_BPP = 8 * Texture2DDescription::GetBytesPerPixel(description.format);
}

// Translates a format code into the three values glTexImage2D needs. The code is the position in
// the table, so entries must not be reordered or removed: code 2 is GL_RGBA8 and code 7 is GL_R8.
// For a code outside 0 to 49 the result is false and the outputs are left untouched.
bool Image::GetRenderTargetFormat(int formatCode, unsigned& internalFormat, unsigned& pixelFormat, unsigned& pixelType)
{
    struct Format
    {
        GLenum internal;
        GLenum format;
        GLenum type;
    };
    // GL refuses an integer pixel format for a non-integer texture, so the sRGB codes (34, 35) take
    // plain pixel formats; the packed depth-stencil code 37 takes its own packed type.
    static constexpr Format formats[50] = {
        {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE},
        {GL_RGB16, GL_RGB, GL_UNSIGNED_SHORT},
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
        {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_10_10_10_2},
        {GL_RGBA16, GL_RGBA, GL_UNSIGNED_SHORT},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_HALF_FLOAT},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_FLOAT},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
        {GL_R16, GL_RED, GL_UNSIGNED_SHORT},
        {GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
        {GL_RG16, GL_RG, GL_UNSIGNED_SHORT},
        {GL_R16F, GL_RED, GL_HALF_FLOAT},
        {GL_R32F, GL_RED, GL_FLOAT},
        {GL_RG16F, GL_RG, GL_HALF_FLOAT},
        {GL_RG32F, GL_RG, GL_FLOAT},
        {GL_R8I, GL_RED_INTEGER, GL_BYTE},
        {GL_R8UI, GL_RED_INTEGER, GL_UNSIGNED_BYTE},
        {GL_R16I, GL_RED_INTEGER, GL_SHORT},
        {GL_R16UI, GL_RED_INTEGER, GL_UNSIGNED_SHORT},
        {GL_R32I, GL_RED_INTEGER, GL_INT},
        {GL_R32UI, GL_RED_INTEGER, GL_UNSIGNED_INT},
        {GL_RG8I, GL_RG_INTEGER, GL_BYTE},
        {GL_RG8UI, GL_RG_INTEGER, GL_UNSIGNED_BYTE},
        {GL_RG16I, GL_RG_INTEGER, GL_SHORT},
        {GL_RG16UI, GL_RG_INTEGER, GL_UNSIGNED_SHORT},
        {GL_RG32I, GL_RG_INTEGER, GL_INT},
        {GL_RG32UI, GL_RG_INTEGER, GL_UNSIGNED_INT},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT},
        {GL_RGB32F, GL_RGB, GL_FLOAT},
        {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
        {GL_RGB16F, GL_RGB, GL_HALF_FLOAT},
        {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
        {GL_R11F_G11F_B10F, GL_RGB, GL_FLOAT},
        {GL_RGB9_E5, GL_RGB, GL_FLOAT},
        {GL_SRGB8, GL_RGB, GL_UNSIGNED_BYTE},
        {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE},
        {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT},
        {GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV},
        {GL_RGBA32UI, GL_RGBA_INTEGER, GL_UNSIGNED_INT},
        {GL_RGB32UI, GL_RGB_INTEGER, GL_UNSIGNED_INT},
        {GL_RGBA16UI, GL_RGBA_INTEGER, GL_UNSIGNED_SHORT},
        {GL_RGB16UI, GL_RGB_INTEGER, GL_UNSIGNED_SHORT},
        {GL_RGBA8UI, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE},
        {GL_RGB8UI, GL_RGB_INTEGER, GL_UNSIGNED_BYTE},
        {GL_RGBA32I, GL_RGBA_INTEGER, GL_UNSIGNED_INT},
        {GL_RGB32I, GL_RGB_INTEGER, GL_UNSIGNED_INT},
        {GL_RGBA16I, GL_RGBA_INTEGER, GL_UNSIGNED_SHORT},
        {GL_RGB16I, GL_RGB_INTEGER, GL_UNSIGNED_SHORT},
        {GL_RGBA8I, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE},
        {GL_RGB8I, GL_RGB_INTEGER, GL_UNSIGNED_BYTE},
    };
    if (formatCode < 0 || formatCode >= 50)
        return false;
    internalFormat = formats[formatCode].internal;
    pixelFormat = formats[formatCode].format;
    pixelType = formats[formatCode].type;
    return true;
}

// Sets filter and wrap mode of the texture now bound to m_Target; the caller must have bound it.
// Images loaded from a file have m_Target 0 and are left alone. No preset uses a mipmap filter, so
// a render target with just level 0 can be sampled.
void Image::SetFilterPreset(int preset)
{
    struct Preset
    {
        GLint filter;
        GLint wrap;
    };
    static constexpr Preset presets[5] = {{GL_NEAREST, GL_CLAMP},
                                          {GL_LINEAR, GL_CLAMP},
                                          {GL_LINEAR, GL_CLAMP_TO_EDGE},
                                          {GL_NEAREST, GL_REPEAT},
                                          {GL_LINEAR, GL_REPEAT}};
    if (!vlAssert(preset >= 0 && preset < 5, __FILE__, __LINE__) || m_Target == 0)
        return;
    const auto target = GLenum(m_Target);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, presets[preset].filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, presets[preset].filter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, presets[preset].wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, presets[preset].wrap);
}

// The kind selects the path: a recoloured texture takes first as intensity and second as grey
// adjustment, a normal map takes first as intensity and ignores second, and any other kind is a
// plain load that ignores both. The path is stored beforehand in the first two cases because those
// methods read it from m_FilePath.
Image::Image(const QString& path, int kind, int first, int second)
{
    if (kind == kColorChanged) {
        m_FilePath = path;
        SetTextureColor(first, second);
    } else if (kind == kNormalMap) {
        m_FilePath = path;
        SetNormalMap(first);
    } else {
        Load(path);
    }
}

Image::~Image()
{
    Release();
}

// Drops the texture and thumbnail, then puts the picture data back to its starting values. The
// file path, its time stamp and the reference count are not touched, so an image can be reset and
// loaded again while others hold it.
void Image::ResetState()
{
    Release();
    m_Width = m_Height = 0;
    m_BPP = m_Pitch = 0;
    m_IsColorChanged = m_IsNormalMap = false;
    m_ColorIntensity = m_GrayAdjust = m_NormalIntensity = 0;
    m_DotsPerMeterX = m_DotsPerMeterY = 72;
    m_Scale = 1.f;
    m_Frame = nullptr;
    m_Target = 0;
    m_TextureUnit = 0;
}

void Image::Release()
{
    // The context is asked for only when there is a texture to delete, so an image that never got
    // one can be destroyed without GL.
    if (m_TextureId != 0 && EnsureCurrentContext()) {
        glBindTexture(GL_TEXTURE_2D, 0);
        const GLuint name = m_TextureId;
        glDeleteTextures(1, &name);
        // Waits until GL has carried out the deletion before going on.
        glFinish();
    }
    m_TextureId = 0;
    m_Thumbnail.reset();
}

// The stricter check used for plain loading: it also refuses files with the suffix ai, which the
// recolouring and normal-map paths do not test for.
bool Image::TakeLoadableFile(const QString& path)
{
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. fileName is NULL-string\n", stderr);
        return false;
    }
    if (GetFileSuffix(path) == QLatin1String("ai")) {
        std::fputs("Image Load:: error. trying to use ai file format\n", stderr);
        return false;
    }
    return TakeFile(path);
}

// Records the file an image stands for. Path and time stamp change together and only when the file
// exists, so after a failure the image still refers to its former file. The path is made absolute,
// which keeps it valid when the working directory changes.
bool Image::TakeFile(const QString& path)
{
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. m_FilePath is NULL-string\n", stderr);
        return false;
    }
    const QFileInfo file(path);
    // A missing file is logged to the diagnostic sink, which keeps nothing.
    if (!file.isFile())
        return false;
    m_FilePath = file.absoluteFilePath();
    m_LastModified = file.lastModified();
    return true;
}

// Replaces whatever the image held by the picture in the file. The old texture is gone even when
// the new file turns out to be unusable, and the result tells whether a texture now exists.
bool Image::Load(const QString& path)
{
    ResetState();
    if (!TakeLoadableFile(path))
        return false;
    // Unrecognised and undecodable files are logged to the diagnostic sink, which keeps nothing.
    int format = FIF_UNKNOWN;
    BitmapPtr loaded(DecodeImageFile(m_FilePath, false, format));
    if (!loaded)
        return false;
    // The order matters: shrinking works on the decoded picture, and transparency is looked for
    // before the depth is reduced. A transparent 8-bit PNG leaves here with 32 bits and so skips
    // the conversion to 24 below.
    BitmapPtr bitmap(ShrinkToMaxSize(loaded.release(), m_Scale));
    bitmap = WithTransparency(std::move(bitmap), m_FilePath);
    if (!bitmap)
        return false;
    m_BPP = int(FreeImage_GetBPP(bitmap.get()));
    if (!IsStandardBitmap(bitmap.get()) ||
        !(m_BPP == 1 || m_BPP == 4 || m_BPP == 8 || m_BPP == 16 || m_BPP == 24 || m_BPP == 32)) {
        ShowUnsupportedBits(m_BPP);
        return false;
    }
    // The upload takes only 24 and 32 bits. Files with 1, 4, 8 or 16 bits become 24 here, and
    // since the bitmap is described afterwards, m_BPP ends as 24 or 32 and not as the depth in the
    // file.
    if (m_BPP < 24) {
        bitmap.reset(FreeImage_ConvertTo24Bits(bitmap.get()));
        if (!bitmap)
            return false;
    }
    ReadBitmapInfo(bitmap.get());
    m_Thumbnail = MakeThumbnail(bitmap.get());
    // After a failed upload the size is set to 0 again, while the path, time stamp and thumbnail
    // stay.
    if (Upload(bitmap.get()))
        return true;
    m_Width = m_Height = 0;
    m_DotsPerMeterX = m_DotsPerMeterY = 72;
    QString message = ImageText(QT_TRANSLATE_NOOP("Velira::Image", "Failed to create OpenGL texture."));
    if (EnsureCurrentContext()) {
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            if (const auto* text = reinterpret_cast<const char*>(gluErrorString(error)))
                message += QString::fromLatin1(QByteArray(text).toHex());
        }
    }
    ShowMessage(message);
    return false;
}

// Sends a 24- or 32-bit bitmap to a new GL texture and keeps its name. The caller must have
// released the former texture, since the name is overwritten. FreeImage stores the bottom row
// first, as GL expects, and its channels in blue, green, red order, so the pixels go over without
// flipping or swapping.
bool Image::Upload(FIBITMAP* bitmap)
{
    if (!EnsureCurrentContext())
        return false;
    const unsigned bitsPerPixel = FreeImage_GetBPP(bitmap);
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0)
        return false;
    m_TextureId = name;
    glBindTexture(GL_TEXTURE_2D, name);
    // This has to be set before the image is specified: GL then builds the smaller levels when
    // level 0 arrives. Otherwise the default minifying filter, which reads mipmaps, would find the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    // FreeImage pads its rows to 4 bytes, the unpack alignment GL starts with.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool alpha = bitsPerPixel == 32;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA8 : GL_RGB8, GLsizei(FreeImage_GetWidth(bitmap)),
                 GLsizei(FreeImage_GetHeight(bitmap)), 0, alpha ? GL_BGRA : GL_BGR, GL_UNSIGNED_BYTE,
                 FreeImage_GetBits(bitmap));
    return true;
}

// Shows a frame of packed 24-bit pixels in a new texture, replacing the last one. The pixels are
// not copied on this side: m_Frame points into the caller's buffer, which must stay alive as long
// as SaveFrame may be called. For a null frame no texture is made; negative sizes are stored as 0.
void Image::SetFrame(const uchar* pixels, int width, int height)
{
    Release();
    m_Frame = pixels;
    m_Width = quint32(std::max(width, 0));
    m_Height = quint32(std::max(height, 0));
    m_BPP = 24;
    if (pixels == nullptr || width <= 0 || height <= 0 || !EnsureCurrentContext())
        return;
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0)
        return;
    m_TextureId = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    // Frame rows are packed: 3 x width bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_BGR, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

bool Image::SaveFrame(const QString& path) const
{
    if (m_Frame == nullptr || m_Width == 0 || m_Height == 0 || path.isEmpty())
        return false;
    // The frame is wrapped at the size it was given with, so a frame of another size than the
    // camera's usual 320 x 240 is never read past its end.
    const int width = int(m_Width);
    const int height = int(m_Height);
    // FreeImage copies the pixels into a bitmap of its own, so the const_cast does not lead to
    // writes into the frame. The stride of 3 * width matches the packed rows, and the first row is
    // taken as the bottom one, as in the texture.
    BitmapPtr bitmap(FreeImage_ConvertFromRawBits(const_cast<BYTE*>(m_Frame), width, height, 3 * width, 24, 0xFF0000,
                                                  0xFF00, 0xFF, FALSE));
    if (!bitmap)
        return false;
    return SavePngFile(bitmap.get(), path, PNG_DEFAULT);
}

bool Image::IsModified() const
{
    if (m_FilePath.isEmpty()) {
        std::fputs("Image Load:: error. m_FilePath is NULL-string\n", stderr);
        return false;
    }
    const QFileInfo file(m_FilePath);
    // Any difference counts, an older time stamp as well as a newer one. A file that has been
    // deleted is not reported as modified.
    return file.isFile() && file.lastModified() != m_LastModified;
}

// Starts from the resolution FreeImage reports and replaces it with the EXIF one when that is
// complete. False means only that there is no EXIF XResolution; true may still come with
// FreeImage's values, when the unit is missing or a tag cannot be used.
bool Image::ReadExifDotsPerMeter(FIBITMAP* bitmap, qint32& x, qint32& y)
{
    const auto freeImageX = qint32(FreeImage_GetDotsPerMeterX(bitmap));
    const auto freeImageY = qint32(FreeImage_GetDotsPerMeterY(bitmap));
    x = freeImageX;
    y = freeImageY;
    FITAG* xTag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "XResolution", &xTag) || xTag == nullptr)
        return false;
    FITAG* yTag = nullptr;
    FITAG* unitTag = nullptr;
    FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "YResolution", &yTag);
    FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "ResolutionUnit", &unitTag);
    if (unitTag == nullptr || FreeImage_GetTagValue(unitTag) == nullptr)
        return true;
    const FREE_IMAGE_MDTYPE unitType = FreeImage_GetTagType(unitTag);
    const void* unitValue = FreeImage_GetTagValue(unitTag);
    // The unit tag is read by its own type, as 16 or 32 bits. Any other type gives unit 0, for
    // which the plain quotient is used.
    const int unit = unitType == FIDT_SHORT  ? *static_cast<const WORD*>(unitValue)
                     : unitType == FIDT_LONG ? int(*static_cast<const DWORD*>(unitValue))
                                             : 0;
    x = qint32(ExifDotsPerMeter(xTag, unit));
    y = qint32(ExifDotsPerMeter(yTag, unit));
    // If one axis is unusable both go back to FreeImage's values, so the two never come from
    // different sources.
    if (x == 0 || y == 0) {
        x = freeImageX;
        y = freeImageY;
    }
    return true;
}

// Makes the fields describe the given bitmap. Call it after the last conversion when m_BPP and
// m_Pitch are to be used with that bitmap's pixels, as the recolouring does.
void Image::ReadBitmapInfo(FIBITMAP* bitmap)
{
    m_Width = FreeImage_GetWidth(bitmap);
    m_Height = FreeImage_GetHeight(bitmap);
    m_BPP = int(FreeImage_GetBPP(bitmap));
    m_Pitch = int(FreeImage_GetPitch(bitmap));
    if (!ReadExifDotsPerMeter(bitmap, m_DotsPerMeterX, m_DotsPerMeterY)) {
        // 72 dots per inch where the file gives nothing.
        constexpr double kDefault = 2834.448818897638;
        // Without EXIF data each missing axis gets the default on its own: 0 becomes 2834, and a
        // value from the file is kept.
        m_DotsPerMeterX = qint32(m_DotsPerMeterX != 0 ? double(m_DotsPerMeterX) : kDefault);
        m_DotsPerMeterY = qint32(m_DotsPerMeterY != 0 ? double(m_DotsPerMeterY) : kDefault);
    }
    // Catches what is left, such as zeros returned together with EXIF data; one unusable axis
    // replaces both, so the resolution is positive on return.
    if (m_DotsPerMeterX <= 0 || m_DotsPerMeterY <= 0)
        m_DotsPerMeterX = m_DotsPerMeterY = 3779;
}

// Makes a 75 x 37 preview whatever the proportions of the picture. The result is null without a
// GUI application, which QPixmap requires, so a command-line run loads images without previews.
std::unique_ptr<QPixmap> Image::MakeThumbnail(FIBITMAP* bitmap)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || !IsStandardBitmap(bitmap))
        return nullptr;
    const BitmapPtr small(FreeImage_Rescale(bitmap, 75, 37, FILTER_BILINEAR));
    if (!small)
        return nullptr;
    const BitmapPtr pixels(FreeImage_GetBPP(small.get()) == 32 || FreeImage_GetBPP(small.get()) == 24
                               ? nullptr
                               : FreeImage_ConvertTo24Bits(small.get()));
    FIBITMAP* source = pixels ? pixels.get() : small.get();
    const bool alpha = FreeImage_GetBPP(source) == 32;
    if (!alpha && FreeImage_GetBPP(source) != 24)
        return nullptr;
    // The view does not own its pixels and uses the bitmap's own pitch, since 75 pixels of 24 bits
    // take 225 bytes but a row is padded to 228.
    const QImage view(FreeImage_GetBits(source), 75, 37, qsizetype(FreeImage_GetPitch(source)),
                      alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    // Flips the picture because FreeImage has the bottom row first and Qt the top row, and swaps
    // red and blue at 24 bits; at 32 bits the bytes already lie as Format_ARGB32 has them. Both
    // steps make new images, so nothing refers to the small bitmap once it is freed.
    const QImage picture = alpha ? view.mirrored(false, true) : view.rgbSwapped().mirrored(false, true);
    return std::make_unique<QPixmap>(QPixmap::fromImage(picture));
}

// Reads the stored file again for recolouring or a normal map and gives the caller ownership of
// the bitmap, or null. The first message is a printf format and must contain exactly one %s for
// the path; the second is printed as it is. Depths are not checked here, so each caller handles or
// converts them. Path and time stamp are renewed along the way.
FIBITMAP* Image::LoadForColorChange(const char* unsupportedMessage, const char* loadingMessage)
{
    if (!TakeFile(m_FilePath))
        return nullptr;
    int format = FIF_UNKNOWN;
    BitmapPtr loaded(DecodeImageFile(m_FilePath, true, format));
    if (format == FIF_UNKNOWN) {
        std::fprintf(stderr, unsupportedMessage, m_FilePath.toLocal8Bit().constData());
        return nullptr;
    }
    if (!loaded) {
        std::fputs(loadingMessage, stderr);
        return nullptr;
    }
    BitmapPtr bitmap(ShrinkToMaxSize(loaded.release(), m_Scale));
    bitmap = WithTransparency(std::move(bitmap), m_FilePath);
    if (bitmap && !IsStandardBitmap(bitmap.get()))
        return nullptr;
    return bitmap.release();
}

// Builds the texture from the file with its colours changed. Since the pixels are read afresh each
// time, repeated calls do not add up: the result depends only on the file and the last two values.
bool Image::SetTextureColor(int intensity, int grayAdjust)
{
    const QString path = m_FilePath;
    ResetState();
    m_FilePath = path;
    BitmapPtr loaded(LoadForColorChange("Image::SetTextureColor: Unsupported Image File Type (%s)\n",
                                        "Image::SetTextureColor: Image Loading Error!!\n"));
    if (!loaded)
        return false;
    const unsigned bitsPerPixel = FreeImage_GetBPP(loaded.get());
    BitmapPtr converted;
    // Palette pictures of 1 and 4 bits are as good a picture as the 8-bit ones the texture shows:
    // turned to 24 bits like them, not refused as if the file were damaged.
    if (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16) {
        converted.reset(FreeImage_ConvertTo24Bits(loaded.get()));
        if (!converted)
            return false;
    } else if (bitsPerPixel != 24 && bitsPerPixel != 32) {
        std::fprintf(stderr, "Image::SetTextureColor: m_BPP(=%d) is not applicable !!\n", int(bitsPerPixel));
        return false;
    }
    FIBITMAP* working = converted ? converted.get() : loaded.get();
    // Needed before the helper is made, as the helper is given the pitch, size and depth of the
    // bitmap that is really worked on.
    ReadBitmapInfo(working);
    uchar* bits = FreeImage_GetBits(working);
    // Source and output are the same buffer, so the change is made in place and the upload below
    // sends the changed pixels.
    TextureColorChangeHelper helper(bits, bits, m_Pitch * int(m_Height), int(m_Width), int(m_Height), m_Pitch, m_BPP);
    if (helper.IsValid())
        helper.ChangeColor(intensity, grayAdjust);
    // The preview of an 8- or 16-bit file shows its unchanged colours.
    m_Thumbnail = MakeThumbnail(loaded.get());
    if (!Upload(working)) {
        std::fprintf(stderr,
                     "Image::SetTextureColor: Unknown Error!! wrong m_BPP(=%d) image is being used for texture "
                     "mapping!!\n",
                     m_BPP);
        return false;
    }
    // Set only once the texture exists; the reset at the start cleared the mark and both values,
    // so a failed call leaves them at false and 0. SaveDesaturationImage uses the two values
    // later.
    m_IsColorChanged = true;
    m_ColorIntensity = intensity;
    m_GrayAdjust = grayAdjust;
    return true;
}

// Writes 24-bit pixels as a PNG of the original size. The output rows follow the given pitch,
// while the alpha plane is packed at one byte per pixel, both in the same row order. m_Width and
// m_Height must already describe the output buffer.
bool Image::SaveOutput(const QString& outputPath, uchar* output, int pitch, const uchar* alpha)
{
    const int width = int(m_Width);
    const int height = int(m_Height);
    BitmapPtr result(FreeImage_ConvertFromRawBits(output, width, height, pitch, 24, 0xFF0000, 0xFF00, 0xFF, FALSE));
    if (!result)
        return false;
    if (alpha != nullptr) {
        result.reset(FreeImage_ConvertTo32Bits(result.get()));
        if (!result)
            return false;
        // Alpha goes in before the resizing, so colour and transparency are scaled together.
        for (int row = 0; row < height; ++row) {
            uchar* line = FreeImage_GetScanLine(result.get(), row);
            for (int col = 0; col < width; ++col)
                line[4 * col + 3] = alpha[std::size_t(row) * width + col];
        }
    }
    // Undoes the shrinking at load time: a width of 1000 with a scale of 0.25 is written as 1000 /
    // 0.25 = 4000.
    if (m_Scale != 1.f) {
        BitmapPtr full(FreeImage_Rescale(result.get(), int(float(width) / m_Scale), int(float(height) / m_Scale),
                                         FILTER_BILINEAR));
        if (!full)
            return false;
        result = std::move(full);
    }
    return SavePngFile(result.get(), outputPath, 0);
}

namespace detail_image {

// The loaded bitmap at 24 bits, its alpha plane when it had one, and an output buffer of its size.
struct ColorOutput
{
    BitmapPtr pixels;
    std::vector<uchar> alpha;
    std::unique_ptr<uchar[]> output;
};

// Splits a bitmap into what the save methods need. Alpha is copied out first because the
// conversion to 24 bits loses it, and an empty alpha vector later means that the PNG gets none.
bool PrepareColorOutput(FIBITMAP* loaded, ColorOutput& out)
{
    const unsigned width = FreeImage_GetWidth(loaded);
    const unsigned height = FreeImage_GetHeight(loaded);
    if (FreeImage_GetBPP(loaded) == 32) {
        out.alpha.resize(std::size_t(width) * height);
        for (unsigned row = 0; row < height; ++row) {
            const uchar* line = FreeImage_GetScanLine(loaded, int(row));
            for (unsigned col = 0; col < width; ++col)
                out.alpha[std::size_t(row) * width + col] = line[4 * col + 3];
        }
    }
    out.pixels.reset(FreeImage_ConvertTo24Bits(loaded));
    if (!out.pixels)
        return false;
    // Sized by the padded pitch, so the same offset addresses a pixel in both source and output.
    // The buffer is not initialised; the caller has to write each pixel.
    const std::size_t size = std::size_t(FreeImage_GetPitch(out.pixels.get())) * height;
    out.output.reset(new (std::nothrow) uchar[size]);
    if (!out.output) {
        std::fputs("bad_alloc caught: std::bad_alloc\n", stderr);
        ShowMessage(
            ImageText(QT_TRANSLATE_NOOP("Velira::Image", "Failed to change texture color - not enough memory.")));
        return false;
    }
    return true;
}

} // namespace detail_image

// Saves the recoloured picture, optionally tinted, using the intensity and grey adjustment of the
// last successful SetTextureColor, or 0 for both when there was none. The file's own pixels are
// the source, so the change is not applied twice, and the texture stays as it is.
bool Image::SaveDesaturationImage(const QString& outputPath, float red, float green, float blue)
{
    BitmapPtr loaded(LoadForColorChange("Image::SetTextureColor: Unsupported Image File Type (%s)\n",
                                        "Image::SaveDesaturationImage: Image Loading Error!!\n"));
    ColorOutput out;
    if (!loaded || !PrepareColorOutput(loaded.get(), out))
        return false;
    m_Width = FreeImage_GetWidth(out.pixels.get());
    m_Height = FreeImage_GetHeight(out.pixels.get());
    const int pitch = int(FreeImage_GetPitch(out.pixels.get()));
    TextureColorChangeHelper helper(FreeImage_GetBits(out.pixels.get()), out.output.get(), pitch * int(m_Height),
                                    int(m_Width), int(m_Height), pitch, 24);
    const int r = int(red * 255.f);
    const int g = int(green * 255.f);
    const int b = int(blue * 255.f);
    // Full white means no tint. The factors are cut to whole steps first, so 0.5 becomes 127, and
    // 0.999 becomes 254 and already counts as a tint.
    if (r == 255 && g == 255 && b == 255)
        helper.ChangeColor(m_ColorIntensity, m_GrayAdjust);
    else
        helper.ChangeColorWithTint(r, g, b, m_ColorIntensity, m_GrayAdjust);
    return SaveOutput(outputPath, out.output.get(), pitch, out.alpha.empty() ? nullptr : out.alpha.data());
}

// Saves the picture multiplied by a colour, channel by channel, with its alpha unchanged.
// Intensity and grey adjustment play no part here.
bool Image::SaveDiffsueCombinedImage(const QString& outputPath, float red, float green, float blue)
{
    BitmapPtr loaded(LoadForColorChange("Image::SaveDiffsueCombinedImage: Unsupported Image File Type (%s)\n",
                                        "Image::SetTextureColor: Image Loading Error!!\n"));
    ColorOutput out;
    if (!loaded || !PrepareColorOutput(loaded.get(), out))
        return false;
    m_Width = FreeImage_GetWidth(out.pixels.get());
    m_Height = FreeImage_GetHeight(out.pixels.get());
    const int pitch = int(FreeImage_GetPitch(out.pixels.get()));
    // Listed blue first to match the byte order of the pixels.
    const float factors[3] = {blue, green, red};
    const uchar* source = FreeImage_GetBits(out.pixels.get());
    for (quint32 row = 0; row < m_Height; ++row)
        for (quint32 col = 0; col < m_Width; ++col)
            for (int c = 0; c < 3; ++c) {
                const std::size_t at = std::size_t(row) * pitch + col * 3 + c;
                // A byte of 200 times 0.5 gives 100; times 1.5 it gives 300, which is held at 255
                // instead of wrapping round to 44.
                out.output[at] = static_cast<uchar>(std::clamp(int(float(source[at]) * factors[c]), 0, 255));
            }
    return SaveOutput(outputPath, out.output.get(), pitch, out.alpha.empty() ? nullptr : out.alpha.data());
}

// Builds the texture as a normal map computed from the stored file.
bool Image::SetNormalMap(int intensity)
{
    const QString path = m_FilePath;
    ResetState();
    m_FilePath = path;
    BitmapPtr loaded(LoadForColorChange("Image::SetNormalMap: Unsupported Image File Type (%s)\n",
                                        "Image::SetNormalMap: Image Loading Error!!\n"));
    if (!loaded)
        return false;
    // Read before the conversion, so m_BPP and m_Pitch describe the picture as loaded and not the
    // 32-bit map that is uploaded.
    ReadBitmapInfo(loaded.get());
    BitmapPtr map(FreeImage_ConvertTo32Bits(loaded.get()));
    if (!map)
        return false;
    NormalMapHelper helper(NormalMapHelper::kPackedRows, NormalMapHelper::kSobelOnLuminance);
    // Intensity works as a switch: 1 and 50 both give strength 1, and 0 gives strength 0. The
    // number passed in is still what m_NormalIntensity keeps.
    helper.GenerateFromBitmap(map.get(), intensity != 0 ? 1.f : 0.f);
    m_Thumbnail = MakeThumbnail(map.get());
    if (!Upload(map.get()))
        return false;
    m_IsNormalMap = true;
    m_NormalIntensity = intensity;
    return true;
}

// Returns the file's pixels at full size as packed 24-bit rows, bottom row first and in
// FreeImage's blue, green, red order; alpha is dropped. The image takes over the path, size and
// resolution of this file, but its texture and thumbnail stay those from before.
std::unique_ptr<uchar[]> Image::GetPixelsRGB(const QString& path)
{
    if (!TakeLoadableFile(path))
        return nullptr;
    int format = FIF_UNKNOWN;
    BitmapPtr bitmap(DecodeImageFile(m_FilePath, false, format));
    if (!bitmap)
        return nullptr;
    m_BPP = int(FreeImage_GetBPP(bitmap.get()));
    if (!IsStandardBitmap(bitmap.get()) ||
        !(m_BPP == 1 || m_BPP == 4 || m_BPP == 8 || m_BPP == 16 || m_BPP == 24 || m_BPP == 32)) {
        ShowUnsupportedBits(m_BPP);
        return nullptr;
    }
    if (m_BPP != 24) {
        bitmap.reset(FreeImage_ConvertTo24Bits(bitmap.get()));
        if (!bitmap)
            return nullptr;
    }
    ReadBitmapInfo(bitmap.get());
    const std::size_t rowBytes = std::size_t(m_Width) * 3;
    std::unique_ptr<uchar[]> pixels(new (std::nothrow) uchar[rowBytes * m_Height]);
    if (!pixels)
        return nullptr;
    for (quint32 row = 0; row < m_Height; ++row) {
        const uchar* line = FreeImage_GetScanLine(bitmap.get(), int(row));
        // Copies only the pixels of each row and leaves out the padding: at a width of 5 that is
        // 15 of the 16 bytes.
        std::copy(line, line + rowBytes, pixels.get() + rowBytes * row);
    }
    return pixels;
}

std::unique_ptr<uchar[]> Image::GenerateNormalMapPixels(const QString& path, int intensity)
{
    // This call also sets m_Width and m_Height, which the helper is given below, so it has to come
    // first.
    const std::unique_ptr<uchar[]> source = GetPixelsRGB(path);
    if (!source)
        return nullptr;
    NormalMapHelper helper(NormalMapHelper::kPackedRows, NormalMapHelper::kSobelOnLuminance);
    return helper.GenerateFromPixels(source.get(), intensity != 0 ? 1.f : 0.f, int(m_Width), int(m_Height), 24,
                                     int(m_Width) * 3);
}

// Copies the files of the images into the folder and makes each image refer to its copy. False
// means only that the folder could not be created; images that are null, have no path or whose
// file is missing are skipped without changing the result.
bool CopyImagesToFolder(const QString& folder, const std::set<Image*>& images)
{
    if (!QDir().mkpath(folder))
        return false;
    for (Image* image : images) {
        if (image == nullptr)
            continue;
        const QFileInfo source(image->m_FilePath);
        if (image->m_FilePath.isEmpty() || !source.isFile())
            continue;
        const QString target = folder + QLatin1Char('/') + source.fileName();
        if (!QFileInfo::exists(target))
            QFile::copy(source.absoluteFilePath(), target);
        const QFileInfo copy(target);
        // A copy that could not be made leaves the image on its own file.
        if (!copy.isFile())
            continue;
        image->m_FilePath = copy.absoluteFilePath();
        // The time stamp is taken from the copy, as it can differ from that of the source; with
        // the old one IsModified would report a change that never happened.
        image->m_LastModified = copy.lastModified();
    }
    return true;
}

} // namespace Velira
