/*
 * Holds the settings of one puckering band and the face material that carries its image. Every
 * constructor ends up in SetImagePath, which creates the material, and the destructor gives its
 * reference back. m_Texture is a borrowed pointer to the material's base texture, so
 * RefreshTexture has to run after the material's textures change. Presets come in as numbers, are
 * turned into image paths through two tables chosen by the element type, and reach the material
 * through ReloadTexture. Write and Read share one field order, with the material's own record
 * last.
 */
#include "engine/seam/PuckeringProperty.h"

#include "engine/core/Assert.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <array>
#include <memory>

namespace Velira {

namespace detail_puckering {

// Indexed by preset number minus one: presets 1 to 5 are the inner images, 6 to 10 the seam
// images. Saved records store the number, so reordering the entries would change what an existing
// preset shows.
constexpr std::array<const char*, 10> kStitchImages{
    "Preset/Sewing/Puckering_Image/inner_puckering/cotton_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/jean_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/leather_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/wind_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/inner_puckering/polypdding_inner_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/polypdding_seam_puckering.jpg",
};
// Same indexing for the other element type, with an entry of its own in front: preset 2 is the
// cotton seam image here but the denim inner image in the stitch table.
constexpr std::array<const char*, 6> kSeamAllowanceImages{
    "Preset/Sewing/Puckering_Image/seam_allowance/sijub01.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/cotton_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/jean_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/leather_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/wind_seam_puckering.jpg",
    "Preset/Sewing/Puckering_Image/seam_puckering/polypadding_seam_puckering.jpg",
};

// A texture of the image, or none when it gives no image.
Texture* LoadTexture(const QString& path)
{
    // The unique_ptr deletes the texture on the early return; once the library knows it, release()
    // hands the bare pointer to the caller.
    auto texture = std::make_unique<Texture>(path, QString());
    if (texture->GetImage() == nullptr)
        return nullptr;
    // The type must be set before the texture reaches a material, because RefreshTexture looks it
    // up by kBaseTexture.
    texture->m_Type = Texture::kBaseTexture;
    IMaterialLibrary::Get().AddTexture(texture.get());
    return texture.release();
}

// True when path lies below folder, at any depth; the comparison is textual and case sensitive.
bool IsUnder(const QString& path, const QString& folder)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The closing slash keeps sibling folders apart: without it /tmp/ab/x.jpg would count as lying
    // under /tmp/a.
    QString base = QDir(folder).absolutePath();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // An empty folder has to be refused here, since QDir turns it into the current directory.
    return !folder.isEmpty() && absolute.startsWith(base, Qt::CaseSensitive);
}

// The same picture: the same path, or, for two pictures the program keeps in its temporary folders
// (generated ones, or a garment's unpacked there each time it is read), the same file name.
bool SamePicture(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString temporary = GetTemporaryFolderPath();
    // With T as the temporary folder, T/1/x.jpg and T/2/x.jpg are the same picture; if either lay
    // outside T, they would differ.
    return IsUnder(a, temporary) && IsUnder(b, temporary) && QFileInfo(a).fileName() == QFileInfo(b).fileName();
}

} // namespace detail_puckering

PuckeringProperty::PuckeringProperty() : PuckeringProperty(QString()) {}

PuckeringProperty::PuckeringProperty(const QString& imagePath)
{
    type = ElementType::PuckeringProperty;
    SetImagePath(imagePath);
}

// Delegates first so that the object has its own material before CopyFrom fills it. The element
// type is not copied: the copy has the one set by the default constructor.
PuckeringProperty::PuckeringProperty(const PuckeringProperty& source) : PuckeringProperty()
{
    CopyFrom(source);
}

PuckeringProperty::~PuckeringProperty()
{
    // Not deleted here: the texture belongs with the material, which may go away in the next step.
    m_Texture = nullptr;
    // The material list deletes the face material once nobody holds it.
    if (m_FaceMaterial != nullptr)
        m_FaceMaterial->MinusRefer();
}

void PuckeringProperty::RefreshTexture()
{
    m_Texture = m_FaceMaterial != nullptr ? m_FaceMaterial->FindTexture(Texture::kBaseTexture) : nullptr;
}

// Sets both the current and the source path. An empty path, or an image that does not load, leaves
// the material's textures as they were; ReloadTexture, by contrast, removes them for an empty
// path.
void PuckeringProperty::SetImagePath(const QString& path)
{
    m_ImagePath = path;
    if (m_FaceMaterial == nullptr) {
        m_FaceMaterial = new FaceMaterial;
        // The reference counted here is the one the destructor returns with MinusRefer.
        ++m_FaceMaterial->referCount;
    }
    if (!path.isEmpty()) {
        if (Texture* texture = detail_puckering::LoadTexture(path))
            m_FaceMaterial->SetTexture(texture);
    }
    RefreshTexture();
    m_SourceImagePath = path;
}

void PuckeringProperty::CopyFrom(const PuckeringProperty& source)
{
    if (&source != this) {
        m_ImagePath = source.m_ImagePath;
        m_SourceImagePath = source.m_SourceImagePath;
        m_LineCount = source.m_LineCount;
        m_DistanceIndex = source.m_DistanceIndex;
        m_Face = source.m_Face;
        m_Side = source.m_Side;
        m_Preset = source.m_Preset;
        m_Intensity = source.m_Intensity;
        m_Density = source.m_Density;
        m_Width = source.m_Width;
        m_FlagA = source.m_FlagA;
        if (m_FaceMaterial == nullptr) {
            m_FaceMaterial = new FaceMaterial;
            ++m_FaceMaterial->referCount;
        }
        if (vlAssert(source.m_FaceMaterial != nullptr)) {
            // The contents are duplicated instead of sharing the pointer, so each property keeps
            // its own material and its own reference.
            m_FaceMaterial->DuplicateFrom(*source.m_FaceMaterial);
            m_FaceMaterial->m_LockAspectRatio = source.m_FaceMaterial->m_LockAspectRatio;
        }
    }
    RefreshTexture();
}

bool PuckeringProperty::IsEqual(const PuckeringProperty& other) const
{
    return m_FlagA == other.m_FlagA && IsEqualApartFromActive(other);
}

bool PuckeringProperty::IsEqualApartFromActive(const PuckeringProperty& other) const
{
    // The setting fields are compared exactly, without tolerance; the two paths go through
    // SamePicture, so a garment read twice still compares equal.
    if (!detail_puckering::SamePicture(m_ImagePath, other.m_ImagePath) || m_LineCount != other.m_LineCount ||
        m_DistanceIndex != other.m_DistanceIndex ||
        !detail_puckering::SamePicture(m_SourceImagePath, other.m_SourceImagePath) || m_Face != other.m_Face ||
        m_Side != other.m_Side || m_Preset != other.m_Preset || m_Intensity != other.m_Intensity ||
        m_Density != other.m_Density || m_Width != other.m_Width)
        return false;
    // One material missing means different; past this test both are there or both are null, so the
    // other one can be dereferenced below.
    if ((m_FaceMaterial == nullptr) != (other.m_FaceMaterial == nullptr))
        return false;
    if (m_FaceMaterial != nullptr && !m_FaceMaterial->IsEqual(*other.m_FaceMaterial))
        return false;
    // Without textures on either side there is nothing more to compare.
    if (m_Texture == nullptr || other.m_Texture == nullptr)
        return m_Texture == other.m_Texture;
    // The same image object settles it at once; otherwise the paths decide, again allowing for
    // temporary copies.
    if (m_Texture->GetImage() != other.m_Texture->GetImage() &&
        !detail_puckering::SamePicture(m_Texture->GetImagePath(), other.m_Texture->GetImagePath()))
        return false;
    return m_Texture->m_Type == other.m_Texture->m_Type;
}

QString PuckeringProperty::GetPresetImagePath() const
{
    // Preset 0 means no image. The test must precede the conversion to size_t, where 0 - 1 would
    // wrap to a huge index.
    if (m_Preset <= 0)
        return {};
    const bool stitch = type == ElementType::PuckeringProperty;
    // For example, preset 3 gives index 2: the leather inner image for a stitch puckering, the
    // denim seam image for a seam allowance.
    const std::size_t index = std::size_t(m_Preset - 1);
    const char* entry = nullptr;
    if (stitch && index < detail_puckering::kStitchImages.size())
        entry = detail_puckering::kStitchImages[index];
    else if (!stitch && index < detail_puckering::kSeamAllowanceImages.size())
        entry = detail_puckering::kSeamAllowanceImages[index];
    // Presets beyond the table have no image.
    return entry != nullptr ? GetProgramFolderPath() + QLatin1String(entry) : QString();
}

// Any number is accepted: one without a table entry gives an empty path, and ReloadTexture then
// clears the textures. m_SourceImagePath keeps its former value.
void PuckeringProperty::SetPreset(int preset)
{
    m_Preset = preset;
    m_ImagePath = GetPresetImagePath();
    ReloadTexture();
    vlAssert(type == ElementType::PuckeringProperty || type == ElementType::SeamAllowancePuckering);
}

// Brings the material in line with m_ImagePath. When the image cannot be loaded, the textures
// already there stay.
void PuckeringProperty::ReloadTexture()
{
    if (m_FaceMaterial == nullptr)
        return;
    if (m_ImagePath.isEmpty()) {
        m_FaceMaterial->RemoveAllTextures();
    } else if (Texture* texture = detail_puckering::LoadTexture(m_ImagePath)) {
        m_FaceMaterial->SetTexture(texture);
    }
    RefreshTexture();
}

void PuckeringProperty::SetSide(int side)
{
    vlAssert(type == ElementType::PuckeringProperty || type == ElementType::SeamAllowancePuckering);
    m_Side = side;
}

// Empty for other element types. Three names for a single line; from two lines on, Inside and
// Outside are added, making five.
QStringList PuckeringProperty::GetSideNames() const
{
    QStringList names;
    if (type != ElementType::PuckeringProperty)
        return names;
    names << QCoreApplication::translate("PuckeringProperty", "Both")
          << QCoreApplication::translate("PuckeringProperty", "Seam Side")
          << QCoreApplication::translate("PuckeringProperty", "Opposite Side");
    if (m_LineCount > 1)
        names << QCoreApplication::translate("PuckeringProperty", "Inside")
              << QCoreApplication::translate("PuckeringProperty", "Outside");
    return names;
}

// The position in the list matches the preset numbers of the seam-allowance table: Denim is at 3,
// and preset 3 there is the denim seam image.
QStringList PuckeringProperty::GetPresetNames()
{
    return {QCoreApplication::translate("PuckeringProperty", "None"),
            QCoreApplication::translate("PuckeringProperty", "Default"),
            QCoreApplication::translate("PuckeringProperty", "Cotton"),
            QCoreApplication::translate("PuckeringProperty", "Denim"),
            QCoreApplication::translate("PuckeringProperty", "Leather"),
            QCoreApplication::translate("PuckeringProperty", "Windbreaker"),
            QCoreApplication::translate("PuckeringProperty", "Polyester (Padding)")};
}

// Asks the material afresh instead of returning the cached m_Texture.
Texture* PuckeringProperty::GetTexture() const
{
    return m_FaceMaterial != nullptr ? m_FaceMaterial->FindTexture(Texture::kBaseTexture) : nullptr;
}

// A null texture is ignored, so this cannot clear the image; ReloadTexture with an empty path
// does.
void PuckeringProperty::SetTexture(Texture* texture)
{
    if (m_FaceMaterial == nullptr || texture == nullptr)
        return;
    m_FaceMaterial->SetTexture(texture);
    RefreshTexture();
}

// Writes no version of its own, so Read depends on the caller to pass the one the record was
// written with. A field added or moved here needs the same change there, under a version test.
void PuckeringProperty::Write(FILE* file) const
{
    using BinaryRecord::Write;
    WriteString(file, m_ImagePath);
    Write(file, m_LineCount);
    Write(file, m_DistanceIndex);
    WriteString(file, m_SourceImagePath);
    Write(file, m_Preset);
    Write(file, m_Side);
    Write(file, m_Face);
    Write(file, m_Intensity);
    Write(file, m_Density);
    Write(file, m_Width);
    // The flag is stored as a float, and Read takes exactly 1 as true.
    Write(file, m_FlagA ? 1.f : 0.f);
    if (m_FaceMaterial != nullptr)
        m_FaceMaterial->WriteBinary(file);
}

// On false the fields read up to that point keep their new values. The preset number is only
// stored: the texture comes from the material record, not from the preset's image.
bool PuckeringProperty::Read(FILE* file, const QString& folder, unsigned int version)
{
    using BinaryRecord::Read;
    if (!ReadString(file, m_ImagePath) || !Read(file, m_LineCount) || !Read(file, m_DistanceIndex))
        return false;
    ResolveTopStitchImagePath(m_ImagePath, folder);
    if (!ReadString(file, m_SourceImagePath))
        return false;
    ResolveTopStitchImagePath(m_SourceImagePath, folder);
    // Older records lack these fields, and reading them anyway would shift all that follows. A
    // version 235 record has the preset but no side, so m_Side keeps the value it had.
    if (version >= 234 && !Read(file, m_Preset))
        return false;
    if (version >= 236 && !Read(file, m_Side))
        return false;
    float flag = 0.f;
    // A band's width and its repeat along the line come from the width and the density: neither may
    // be negative.
    if (!Read(file, m_Face) || !Read(file, m_Intensity) || !Read(file, m_Density) || !Read(file, m_Width) ||
        !Read(file, flag) || m_Density < 0 || m_Width < 0)
        return false;
    m_FlagA = flag == 1.f;
    if (m_FaceMaterial != nullptr) {
        // The old textures are let go before the record's own are read in.
        m_FaceMaterial->ReleaseTextures();
        if (!m_FaceMaterial->ReadBinary(file, folder, version))
            return false;
    }
    RefreshTexture();
    return true;
}

} // namespace Velira
