/*
 * Keeps one counted reference on an image shared through the image library, together with the map
 * type, millimetre size, angle and sampling state that are this texture's own. Changing the
 * picture means finding or making an image in the library and handing it to SetImageElement, which
 * swaps the references; a failed lookup leaves the current image in place. Colour and relief
 * variants are found by file path, kind and settings, so textures with equal settings share one.
 * Reading a record fills the fields first and then looks for the image, while Bind pushes the
 * whole state to OpenGL each time.
 */
#include "engine/material/Texture.h"

#include "engine/core/Assert.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/Image.h"
#include "engine/material/ImageLibrary.h"

#include <GL/glew.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace Velira {

namespace detail_texture {

// Looks the text up in the context that the QT_TRANSLATE_NOOP marks below use; with another
// context the lookup would miss and the English text would show.
QString TextureText(const char* text)
{
    return QCoreApplication::translate("Velira::Texture", text);
}

// The picture is the user's file, gone or damaged since the fabric took it: told in words, with
// what stays as it was, and no bug report.
void ShowVariantRefusal(const char* kept, const QString& path)
{
    // A file that is still there must be unreadable, and the reason comes from the image loader's
    // text; otherwise the message names the missing file without its folder.
    const QString why =
        QFileInfo(path).isFile()
            ? UnreadableImageText(path)
            : TextureText(QT_TRANSLATE_NOOP("Velira::Texture", "Failed to load the picture \"%1\".\nFile not found."))
                  .arg(QFileInfo(path).fileName());
    ShowMessage(WithCause(why, TextureText(kept)));
}

} // namespace detail_texture

Texture::Texture()
{
    InitializeDefaults();
}

Texture::Texture(const QString& path, const QString& folder)
{
    InitializeDefaults();
    SetImage(path, folder);
}

Texture::Texture(const Texture& other) : Element(other)
{
    InitializeDefaults();
    // The test after the assertion is needed as well: a source without image still passes on its
    // parameters, and the copy stays without image.
    vlAssert(other.m_Image != nullptr, __FILE__, __LINE__);
    if (other.m_Image != nullptr)
        SetImageElement(other.m_Image);
    CopyParameters(other);
}

Texture::Texture(const Texture2DDescription& description, int targetKind)
{
    InitializeDefaults();
    CreateRenderTarget(description, targetKind, 1);
}

void Texture::CreateRenderTarget(const Texture2DDescription& description, int targetKind, int filterPreset)
{
    // Set before the image is made, so the kind stays recorded even when no GL texture could be
    // had.
    m_TargetKind = targetKind;
    auto* image = new Image(description, targetKind == 1 ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D, filterPreset);
    // Without a GL texture the new image is thrown away before it reaches the library, and m_Image
    // is not touched.
    if (image->m_TextureId == 0) {
        delete image;
        return;
    }
    // The image holds one reference from its making: this texture's.
    if (m_Image != nullptr)
        m_Image->MinusRefer();
    ImageLibrary::Instance().push_back(image);
    m_Image = image;
}

void Texture::WriteMtl(FILE* file, bool writeBump, bool fileNamesOnly, bool combineColour,
                       const std::array<float, 3>& colour, std::set<QString>& files,
                       const std::function<QString(const QString&)>& placed) const
{
    // Empty when the texture has no image; the empty path then still goes into files and into the
    // line written.
    const QString fullPath = GetImagePath();
    // The path is replaced by placed first and cut to its file name afterwards, so a short name is
    // that of the placed picture and not of the original.
    const auto shown = [fileNamesOnly, &placed](const QString& path) {
        const QString named = placed ? placed(path) : path;
        return fileNamesOnly ? GetLastPathSection(named) : named;
    };
    const auto line = [file](const char* key, const QString& path) {
        std::fprintf(file, "%s %s\n", key, path.toLocal8Bit().constData());
    };
    files.insert(fullPath);
    const QString text = shown(fullPath);
    switch (m_Type) {
    case kBaseTexture: {
        const bool colourChanged = m_Image != nullptr && m_Image->m_IsColorChanged;
        // Only here is a new picture made: the MTL lines name a file, so a colour that exists just
        // in memory or in the material has to be written out first.
        if (m_Image != nullptr && (colourChanged || combineColour)) {
            QString name = QFileInfo(fullPath).completeBaseName();
            // The colour goes into the name as truncated bytes: wool.jpg with colour 1, 0.5, 0
            // becomes wool_R255_G127_B0, since 0.5 x 255 = 127.5 is cut to 127.
            if (combineColour) {
                name += QStringLiteral("_R%1_G%2_B%3")
                            .arg(int(colour[0] * 255.f))
                            .arg(int(colour[1] * 255.f))
                            .arg(int(colour[2] * 255.f));
            }
            name += colourChanged ? QStringLiteral("_DESATURATION.png") : QStringLiteral(".png");
            const QString folder = GetNewTemporaryFolderPath();
            const QString output = folder + name;
            // An empty folder path means no temporary folder was had; the test comes first so that
            // nothing is written to a bare file name in the working directory.
            const bool written =
                !folder.isEmpty() &&
                (colourChanged ? m_Image->SaveDesaturationImage(output, colour[0], colour[1], colour[2])
                               : m_Image->SaveDiffsueCombinedImage(output, colour[0], colour[1], colour[2]));
            if (written)
                files.insert(output);
            // When the picture could not be written the lines fall back to the original file, so
            // the material still names a picture.
            const QString recoloured = written ? shown(output) : text;
            line("map_Ka", recoloured);
            line("map_Kd", recoloured);
        } else {
            line("map_Ka", text);
            line("map_Kd", text);
        }
        break;
    }
    case kDiffuseMap:
        line("map_Kd", text);
        if (writeBump)
            WriteMtlBumpMap(file, fileNamesOnly, files, placed);
        break;
    case kAmbientMap:
        line("map_Ka", text);
        break;
    case kSpecularMap:
        line("map_Ks", text);
        break;
    case kOpacityMap:
        line("map_d", text);
        break;
    // A normal map has no colour line; without writeBump it leaves nothing in the material but its
    // path in files.
    case kNormalMap:
        if (writeBump)
            WriteMtlBumpMap(file, fileNamesOnly, files, placed);
        break;
    default:
        break;
    }
}

void Texture::WriteMtlBumpMap(FILE* file, bool fileNamesOnly, std::set<QString>& files,
                              const std::function<QString(const QString&)>& placed) const
{
    const QString path = GetImagePath();
    files.insert(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QString named = placed ? placed(path) : path;
    const QString text = fileNamesOnly ? GetLastPathSection(named) : named;
    std::fprintf(file, "map_Bump %s\n", text.toLocal8Bit().constData());
}

// The parameters are copied before the image is looked up, so they are there even if no normal map
// can be had. In that case the type stays the one copied from the base texture, and kNormalMap is
// set last because CopyParameters would overwrite it.
Texture::Texture(const Texture& baseTexture, int intensity)
{
    InitializeDefaults();
    CopyParameters(baseTexture);
    ImageLibrary& library = ImageLibrary::Instance();
    const QString path = baseTexture.GetImagePath();
    int index = library.Find(path, Image::kNormalMap, intensity, 0);
    if (index < 0)
        index = library.AddImage(path, Image::kNormalMap, intensity, 0);
    if (index < 0)
        return;
    SetImageElement(library[std::size_t(index)]);
    m_Type = kNormalMap;
}

// Gives back the reference but does not delete the image, which other textures may still show.
Texture::~Texture()
{
    if (m_Image != nullptr)
        m_Image->MinusRefer();
    m_Image = nullptr;
}

// Leaves m_Image and m_TargetKind alone, so calling it on a texture in use resets the parameters
// without touching the reference count. The size of 1 keeps the division in Bind defined.
void Texture::InitializeDefaults()
{
    m_Width = m_Height = 1.f;
    m_Type = kBaseTexture;
    m_WrapS = m_WrapT = GL_REPEAT;
    m_MinFilter = GL_LINEAR_MIPMAP_LINEAR;
    m_MagFilter = GL_LINEAR;
    m_BorderColor = {0.f, 0.f, 0.f, 0.f};
    m_OffsetU = m_OffsetV = 0.f;
    m_Angle = 0.f;
}

// Examples: -30 gives 330, and 725.5 gives 5 + 0.5 = 5.5. Below -360 the result stays negative, as
// -400 gives -40, which is the same rotation as 320.
float Texture::NormalizeAngle(float degrees)
{
    // An infinite or undefined angle, as a damaged record may hold, would otherwise come out of
    // fmod as NaN and spoil the texture matrix.
    if (!std::isfinite(degrees))
        return 0.f;
    if (degrees < 0.f)
        degrees += 360.f;
    // Whole turns of the integer part come off exactly, also for angles far beyond one turn (a
    // subtraction of 360 times the turns would lose the remainder there).
    const double whole = std::trunc(double(degrees));
    return float(std::fmod(whole, 360.) + (double(degrees) - whole));
}

QString Texture::ImageFileOf(const QString& path, const QString& folder)
{
    QString resolved = path;
    if (!QFileInfo(resolved).isFile())
        ResolveTopStitchImagePath(resolved, folder);
    return resolved;
}

bool Texture::SetImage(const QString& path, const QString& folder)
{
    const QString resolved = ImageFileOf(path, folder);
    ImageLibrary& library = ImageLibrary::Instance();
    const int index = library.Find(resolved, false);
    // Leaves before the reference is swapped, which is what keeps the previous image on failure.
    if (index < 0)
        return false;
    SetImageElement(library[std::size_t(index)]);
    return true;
}

void Texture::SetImageElement(Image* image)
{
    // A null image is refused here and the current one stays, so this method cannot be used to
    // clear the image.
    if (!vlAssert(image != nullptr, __FILE__, __LINE__))
        return;
    // Taking the new reference first keeps an image that is already the current one alive.
    ++image->referCount;
    if (m_Image != nullptr)
        m_Image->MinusRefer();
    m_Image = image;
}

QString Texture::GetImagePath() const
{
    return m_Image != nullptr ? m_Image->m_FilePath : QString();
}

// The paths are compared as text, so the same file spelt another way counts as a different one.
bool Texture::ShowsFileAsItIs(const QString& path) const
{
    return m_Image != nullptr && m_Image->m_FilePath == path && !m_Image->IsModified();
}

void Texture::GetImageSize(float& width, float& height) const
{
    width = height = 0.f;
    if (m_Image == nullptr)
        return;
    // The resolution is scaled with the picture: 4000 pixels at 10000 dots per metre, loaded as
    // 2000 pixels with a scale of 0.5, are 2000 / 5 = 400 mm, just like 4000 / 10. A result below
    // 1 is cut to 0 and takes the default, by which 1000 pixels are about 264.6 mm.
    auto resolution = static_cast<unsigned>(float(m_Image->m_DotsPerMeterX) * m_Image->m_Scale);
    const double dotsPerMeter = resolution != 0 ? double(resolution) : 3779.3308;
    const double dotsPerMillimeter = dotsPerMeter / 1000.;
    width = float(double(m_Image->m_Width) / dotsPerMillimeter);
    height = float(double(m_Image->m_Height) / dotsPerMillimeter);
}

const QPixmap* Texture::GetThumbnail() const
{
    return m_Image != nullptr ? m_Image->GetThumbnail() : nullptr;
}

void Texture::CopyParameters(const Texture& source)
{
    m_Type = source.m_Type;
    m_WrapS = source.m_WrapS;
    m_WrapT = source.m_WrapT;
    m_MinFilter = source.m_MinFilter;
    m_MagFilter = source.m_MagFilter;
    m_BorderColor = source.m_BorderColor;
    m_OffsetU = source.m_OffsetU;
    m_OffsetV = source.m_OffsetV;
    // Normalised again because m_Angle is public and may have been set without SetAngle.
    m_Angle = NormalizeAngle(source.m_Angle);
    m_Width = source.m_Width;
    m_Height = source.m_Height;
}

void Texture::SetAngle(float degrees)
{
    m_Angle = NormalizeAngle(degrees);
}

bool Texture::SetTextureColor(int intensity, int grayAdjust)
{
    // Values out of range are a caller's mistake and go to stderr; the message box below is kept
    // for trouble with the user's file.
    if (intensity < -50 || intensity > 50 || grayAdjust < -50 || grayAdjust > 50) {
        std::fprintf(stderr, "Error. SetTextureColor in Texture. out of bounds: [-50, 50]\n");
        return false;
    }
    // Already shown: nothing to make, even when the file has gone since.
    if (m_Image != nullptr && m_Image->m_IsColorChanged && m_Image->m_ColorIntensity == intensity &&
        m_Image->m_GrayAdjust == grayAdjust)
        return true;
    // The variant is made from the file and not from the pixels shown now, so changing the colour
    // repeatedly does not add up.
    const QString path = GetImagePath();
    ImageLibrary& library = ImageLibrary::Instance();
    const int index = library.Find(path, Image::kColorChanged, intensity, grayAdjust);
    if (index >= 0) {
        SetImageElement(library[std::size_t(index)]);
        return true;
    }
    auto* changed = new Image(path, Image::kColorChanged, intensity, grayAdjust);
    // The image is not in the library yet, so it can be deleted outright; m_Image still holds the
    // old one.
    if (changed->m_TextureId == 0) {
        delete changed;
        detail_texture::ShowVariantRefusal(
            QT_TRANSLATE_NOOP("Velira::Texture", "The picture's colour is left as it was."), path);
        return false;
    }
    library.push_back(changed);
    SetImageElement(changed);
    return true;
}

bool Texture::RestoreImage()
{
    // Nothing to restore counts as success, including a texture without image.
    if (m_Image == nullptr || !m_Image->m_IsColorChanged)
        return true;
    const QString path = GetImagePath();
    ImageLibrary& library = ImageLibrary::Instance();
    const int index = library.Find(path, false);
    if (index < 0) {
        detail_texture::ShowVariantRefusal(
            QT_TRANSLATE_NOOP("Velira::Texture", "The picture's colour is left as it was."), path);
        return false;
    }
    SetImageElement(library[std::size_t(index)]);
    return true;
}

bool Texture::SetNormalMap(int intensity)
{
    // The range is narrower than that of the colour settings, and a value outside it leaves the
    // texture unchanged.
    if (intensity < -20 || intensity > 20) {
        std::fputs("Error. SetNormalMap in Texture. out of bouds of _intensity: [-20, 20]\n", stderr);
        return false;
    }
    const QString path = GetImagePath();
    ImageLibrary& library = ImageLibrary::Instance();
    const int index = library.Find(path, Image::kNormalMap, intensity, 0);
    if (index >= 0) {
        SetImageElement(library[std::size_t(index)]);
        m_Type = kNormalMap;
        return true;
    }
    auto* map = new Image(path, Image::kNormalMap, intensity, 0);
    if (map->m_TextureId == 0) {
        delete map;
        detail_texture::ShowVariantRefusal(QT_TRANSLATE_NOOP("Velira::Texture", "No relief is made from it."), path);
        return false;
    }
    library.push_back(map);
    SetImageElement(map);
    return true;
}

void Texture::ApplyParameters() const
{
    // Switches texturing off, so that the surface is not drawn with the picture bound before it.
    // An image without GL texture is treated differently: the method returns with the GL state as
    // it found it.
    if (m_Image == nullptr) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    if (m_Image->m_TextureId == 0)
        return;
    glEnable(GL_TEXTURE_2D);
    // The binding has to come first, because the parameter calls act on the bound texture. They
    // are repeated at each use since OpenGL keeps them with the texture object, and two textures
    // sharing an image may want different wrapping or filters.
    glBindTexture(GL_TEXTURE_2D, m_Image->m_TextureId);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, m_BorderColor.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_WrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_WrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_MinFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_MagFilter);
}

void Texture::Bind(int unit, const glShader* shader, int shaderMode) const
{
    // Without a shader a specular map returns here, before the active unit or the matrix is
    // changed.
    if (shader == nullptr && !(m_Type == kBaseTexture || m_Type == kDiffuseMap || m_Type == kAmbientMap ||
                               m_Type == kNormalMap || m_Type == kOpacityMap))
        return;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    ApplyParameters();
    // The texture matrix and environment belong to the active unit, so in this mode the calls
    // below act on unit 0 while the image stays bound to the given unit.
    if (shader != nullptr && shaderMode == 1)
        glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // OpenGL applies the last call first: a coordinate is rotated in millimetres and then divided
    // by the size. At angle 0 and width 50, a coordinate of 100 becomes 2 repeats. The other order
    // would skew the picture when width and height differ. Both sizes must be non-zero.
    glScalef(1.f / m_Width, 1.f / m_Height, 1.f);
    glRotatef(-m_Angle, 0.f, 0.f, 1.f);
    // Leaves the modelview matrix current, whatever mode was set before the call.
    glMatrixMode(GL_MODELVIEW);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// The order is a file format: path, five integers, nine floats, the angle last. ReadFields must
// read the same order. The image is stored by its path alone, so a variant's colour or relief
// settings are not part of this record.
void Texture::WriteBinary(FILE* file) const
{
    using BinaryRecord::Write;
    WriteString(file, GetImagePath());
    for (const qint32 value : {m_Type, m_WrapS, m_WrapT, m_MinFilter, m_MagFilter})
        Write(file, value);
    for (const float value : {m_BorderColor[0], m_BorderColor[1], m_BorderColor[2], m_BorderColor[3], m_OffsetU,
                              m_OffsetV, m_Width, m_Height, m_Angle})
        Write(file, value);
}

bool Texture::ReadFields(FILE* file, bool binary)
{
    using BinaryRecord::Read;
    // Reading stops at the first value that fails, and the fields before it already hold the new
    // values; a caller that gets false should not rely on the old ones.
    if (binary) {
        return Read(file, m_Type) && Read(file, m_WrapS) && Read(file, m_WrapT) && Read(file, m_MinFilter) &&
               Read(file, m_MagFilter) && Read(file, m_BorderColor[0]) && Read(file, m_BorderColor[1]) &&
               Read(file, m_BorderColor[2]) && Read(file, m_BorderColor[3]) && Read(file, m_OffsetU) &&
               Read(file, m_OffsetV) && Read(file, m_Width) && Read(file, m_Height) && Read(file, m_Angle);
    }
    // All 14 values must be converted, 5 integers and 9 floats. The line break at the end of the
    // format skips whatever white space follows, so the next read starts at text.
    return std::fscanf(file, "%d %d %d %d %d %f %f %f %f %f %f %f %f %f\n", &m_Type, &m_WrapS, &m_WrapT, &m_MinFilter,
                       &m_MagFilter, &m_BorderColor[0], &m_BorderColor[1], &m_BorderColor[2], &m_BorderColor[3],
                       &m_OffsetU, &m_OffsetV, &m_Width, &m_Height, &m_Angle) == 14;
}

bool Texture::Read(FILE* file, const QString& folder, unsigned int fileVersion)
{
    // Version 50 is the first with binary records; older files hold a quoted path and a line of
    // numbers.
    if (fileVersion >= 50)
        return ReadBinary(file, folder);
    QString path;
    ReadQuotedString(file, path);
    if (!ReadFields(file, false))
        return false;
    m_Angle = NormalizeAngle(m_Angle);
    // The result is ignored on purpose of the format: a missing picture is no damage, the record
    // has been read to its end and the file can be read on.
    SetImage(path, folder);
    return true;
}

bool Texture::ReadBinary(FILE* file, const QString& folder)
{
    QString path;
    // The path precedes the fields, as WriteBinary puts it; the image is looked up only after both
    // were read, so a damaged record leaves the image as it was.
    if (!ReadString(file, path) || !ReadFields(file, true))
        return false;
    m_Angle = NormalizeAngle(m_Angle);
    SetImage(path, folder);
    return true;
}

} // namespace Velira
