/*
 * Implements a fabric: a list of face sets, one per colorway, each with a front and optional back
 * and side, together with physical values, a roll width and a source path. Face access goes
 * through the library's current colorway, so the same call reaches other materials after a switch.
 * Changes are reported to the host service where one is registered; without it the fabric still
 * holds its data. Two readers fill a fabric from a garment record or a fabric file, choosing the
 * layout by version, and each field must be read in the order it was written.
 */
#include "engine/material/Fabric.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <cmath>

namespace Velira {

namespace detail_fabric {

// The texture angle of old garment records, brought into [0, 360).
float GarmentRecordAngle(float degrees)
{
    // NormalizeAngle adds 360 only once to a negative angle: -400 comes back as -40, and the
    // second addition here makes it 320.
    const float angle = Texture::NormalizeAngle(degrees);
    return angle < 0.f ? angle + 360.f : angle;
}

} // namespace detail_fabric

Fabric::Fabric() : Material2DList(false)
{
    InitializeDefaults();
}

Fabric::Fabric(const QString& fabricName, bool ownerFlag) : Material2DList(ownerFlag)
{
    // Must come first: it sets a default name and names the front after it, and both are then
    // replaced.
    InitializeDefaults();
    name = fabricName;
    UpdateMaterialNames();
}

Fabric::Fabric(const QString& pathOrName, bool named, bool unique, bool lockAspect, bool ownerFlag)
    : Material2DList(ownerFlag)
{
    InitializeDefaults();
    IFabricHost* host = Services::Get<IFabricHost>();
    if (!named) {
        // The file's name without folder and without any suffix.
        name = QFileInfo(pathOrName).fileName().section(QLatin1Char('.'), 0, 0);
    } else if (host != nullptr) {
        // With unique set, the host derives the name from the given text; otherwise the text is
        // ignored and the host makes a new name. Without a host the default name from
        // InitializeDefaults stays.
        name = unique ? host->MakeUniqueName(ElementType::Fabric, pathOrName)
                      : host->MakeNewElementName(ElementType::Fabric);
    }
    UpdateMaterialNames();
    if (lockAspect) {
        // The lock is kept twice, on the fabric and on the front face of the current colorway, and
        // both are set together.
        lockAspectRatio = true;
        FaceMaterial* front = CurrentFace(0);
        if (vlAssert(front != nullptr, __FILE__, __LINE__))
            front->m_LockAspectRatio = true;
    }
}

// The copy does not take over the owner flag, and its Element base is built anew. The saved
// preview images start as null, so two fabrics never release the same reference.
Fabric::Fabric(const Fabric& other) : Material2DList(false), Element()
{
    InitializeDefaults();
    CopyFrom(other, 0);
}

Fabric::~Fabric()
{
    if (previewSavedImage != nullptr)
        previewSavedImage->MinusRefer();
    if (previewSavedNormalMap != nullptr)
        previewSavedNormalMap->MinusRefer();
    previewSavedImage = nullptr;
    previewSavedNormalMap = nullptr;
    // Comes after the references above are given up, so the purge can count them as gone.
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->PurgeUnreferencedMaterials();
}

void Fabric::InitializeDefaults()
{
    type = ElementType::Fabric;
    sourcePath.clear();
    isDefaultFabric = false;
    usedBySelectedPattern = false;
    liveTexture = false;
    lockAspectRatio = false;
    useBackFace = false;
    useSideFace = false;
    // Set before UpdateMaterialNames, which builds the face names from it. The back and side flags
    // are already false here, so only the front can be renamed.
    name = QStringLiteral("Fabric%1").arg(id);
    UpdateMaterialNames();
    previewActive = false;
    previewSavedImage = nullptr;
    previewSavedNormalMap = nullptr;
    // Width and preset describe the same choice and have to agree: preset 1 is entry 1 of the
    // table.
    rollWidth = kRollWidths[1];
    rollWidthPreset = 1;
}

void Fabric::SetName(const QString& text)
{
    name = text;
    // The face names contain the fabric's name, so they are renewed before the host hears of the
    // change.
    UpdateMaterialNames();
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->FabricRenamed(*this);
}

Material2D* Fabric::CurrentSet() const
{
    const int colorway = IMaterialLibrary::Get().GetCurrentColorwayIndex();
    // The current index may lie outside this fabric's entries, for example while its sets are not
    // yet filled; callers then get null instead of a bad access.
    return colorway >= 0 && colorway < GetColorwayEntryCount() ? GetMaterial2D(colorway) : nullptr;
}

// Returns null for a side that has no material of its own, unlike GetMaterial, which goes through
// GetFaceOrFront.
FaceMaterial* Fabric::CurrentFace(int side) const
{
    const Material2D* set = CurrentSet();
    return set != nullptr ? set->GetFace(side) : nullptr;
}

void Fabric::UpdateMaterialNames()
{
    // A fabric "Denim" with id 7 names its front "Denim_FRONT_7"; the id keeps fabrics of the same
    // name apart. Only faces of the current colorway are renamed, and back and side only while
    // they are in use.
    const QString suffix = QStringLiteral("_%1").arg(id);
    if (FaceMaterial* front = CurrentFace(0))
        front->name = name + QStringLiteral("_FRONT") + suffix;
    if (FaceMaterial* back = CurrentFace(1); back != nullptr && useBackFace)
        back->name = name + QStringLiteral("_BACK") + suffix;
    if (FaceMaterial* side = CurrentFace(2); side != nullptr && useSideFace)
        side->name = name + QStringLiteral("_SIDE") + suffix;
}

Material* Fabric::GetMaterial(int side)
{
    return GetFaceMaterial(IMaterialLibrary::Get().GetCurrentColorwayIndex(), side);
}

Material* Fabric::GetFaceMaterial(int colorway, int side) const
{
    if (colorway < 0 || colorway >= GetColorwayEntryCount())
        return nullptr;
    return GetMaterial2D(colorway)->GetFaceOrFront(side);
}

void Fabric::Select()
{
    selected = true;
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->FabricSelected(*this);
}

void Fabric::UpdatePreview()
{
    // Goes through every colorway, not just the current one, but renews only the front's
    // thumbnail.
    for (Material2D* set : m_Colorways) {
        if (set != nullptr && set->m_Front != nullptr)
            set->m_Front->UpdateThumbnail(false);
    }
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->FabricPreviewChanged(*this);
}

void Fabric::CopyFrom(const Fabric& source, int copyMode)
{
    // Copying a fabric onto itself would have the list copy read from the sets it is replacing.
    if (&source == this)
        return;
    lockAspectRatio = source.lockAspectRatio;
    useBackFace = source.useBackFace;
    useSideFace = source.useSideFace;
    Material2DList::CopyFrom(source, copyMode);
    // Goes through the setters rather than a plain assignment, so the host receives each copied
    // value.
    SetPhysicalProperty(source.physical);
    sourcePath = source.sourcePath;
}

void Fabric::ResetToBasic()
{
    // A freshly built fabric supplies the default values, so they are defined in one place. It
    // lives until the end of this method, and its destructor then asks the host for a purge.
    const Fabric basic(QString(), m_OwnerFlag);
    lockAspectRatio = basic.lockAspectRatio;
    useBackFace = basic.useBackFace;
    useSideFace = basic.useSideFace;
    Material2DList::CopyFrom(basic, 0);
    SetPhysicalProperty(basic.physical);
    sourcePath = basic.sourcePath;
    // CopyFrom leaves this call to its caller; a reset changes materials that patterns may already
    // show.
    RefreshPatternMaterials();
}

bool Fabric::IsEqual(const Fabric& other) const
{
    if (&other == this)
        return true;
    if (!Material2DList::IsEqual(other) || !physical.IsEqual(other.physical))
        return false;
    // The default fabric matches whatever the other's path is. Only this object's flag counts, so
    // the result can depend on which of the two fabrics is asked.
    return isDefaultFabric || sourcePath == other.sourcePath;
}

void Fabric::SetPhysicalProperty(const PatternPhysicalProperty& property)
{
    physical.name = property.name;
    SetDensity(property.density);
    SetStretchWeft(property.stretchWeft);
    SetStretchWarp(property.stretchWarp);
    SetShear(property.shear);
    SetBendingWeft(property.bendingWeft);
    SetBendingWarp(property.bendingWarp);
    SetBucklingRatioWeft(property.bucklingRatioWeft);
    SetBucklingRatioWarp(property.bucklingRatioWarp);
    SetInternalDamping(property.internalDamping);
    SetFriction(property.friction);
    SetBucklingStiffnessWeft(property.bucklingStiffnessWeft);
    SetBucklingStiffnessWarp(property.bucklingStiffnessWarp);
    // Runs once, after all values are in place, so the host does not work from a half-copied set.
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->UpdateScaledFabrics(*this);
}

// field is a reference into physical. It is written before the push, so a host that reads the
// fabric back finds the new value.
void Fabric::PushParameter(float& field, float value, int parameter)
{
    field = value;
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->PushPhysicalParameter(*this, static_cast<IFabricHost::Parameter>(parameter));
}

// clang-format off
void Fabric::SetDensity(float v) { PushParameter(physical.density, v, int(IFabricHost::Parameter::Density)); }
void Fabric::SetStretchWeft(float v) { PushParameter(physical.stretchWeft, v, int(IFabricHost::Parameter::StretchWeft)); }
void Fabric::SetStretchWarp(float v) { PushParameter(physical.stretchWarp, v, int(IFabricHost::Parameter::StretchWarp)); }
void Fabric::SetShear(float v) { PushParameter(physical.shear, v, int(IFabricHost::Parameter::Shear)); }
void Fabric::SetBendingWeft(float v) { PushParameter(physical.bendingWeft, v, int(IFabricHost::Parameter::BendingWeft)); }
void Fabric::SetBendingWarp(float v) { PushParameter(physical.bendingWarp, v, int(IFabricHost::Parameter::BendingWarp)); }
void Fabric::SetBucklingRatioWeft(float v) { PushParameter(physical.bucklingRatioWeft, v, int(IFabricHost::Parameter::BucklingRatioWeft)); }
void Fabric::SetBucklingRatioWarp(float v) { PushParameter(physical.bucklingRatioWarp, v, int(IFabricHost::Parameter::BucklingRatioWarp)); }
void Fabric::SetInternalDamping(float v) { PushParameter(physical.internalDamping, v, int(IFabricHost::Parameter::InternalDamping)); }
void Fabric::SetFriction(float v) { PushParameter(physical.friction, v, int(IFabricHost::Parameter::Friction)); }
void Fabric::SetBucklingStiffnessWeft(float v) { PushParameter(physical.bucklingStiffnessWeft, v, int(IFabricHost::Parameter::BucklingStiffnessWeft)); }
void Fabric::SetBucklingStiffnessWarp(float v) { PushParameter(physical.bucklingStiffnessWarp, v, int(IFabricHost::Parameter::BucklingStiffnessWarp)); }
// clang-format on

int Fabric::GetOpacityPercent()
{
    const FaceMaterial* front = CurrentFace(0);
    if (!vlAssert(front != nullptr, __FILE__, __LINE__))
        return 0;
    // Rounded, not truncated: 40 % is stored as 0.4f, which truncates to 39.
    return static_cast<int>(std::lround(front->m_DiffuseFront[3] * 100.f));
}

void Fabric::SetOpacityPercent(int percent)
{
    SetOpacity(static_cast<float>(percent) * 0.01f);
}

// A missing front gives 0 without an assertion, unlike GetOpacityPercent.
float Fabric::GetOpacity() const
{
    const FaceMaterial* front = CurrentFace(0);
    return front != nullptr ? front->m_DiffuseFront[3] : 0.f;
}

void Fabric::SetOpacity(float opacity)
{
    // Indexed by side: 0 is the front, which always counts as in use, 1 the back and 2 the side.
    const bool inUse[3] = {true, useBackFace, useSideFace};
    for (int side = 0; side < 3; ++side) {
        FaceMaterial* face = CurrentFace(side);
        // Only a missing front stops the method; a back or side without a material is skipped
        // below.
        if (side == 0 && !vlAssert(face != nullptr, __FILE__, __LINE__))
            return;
        if (face == nullptr || !inUse[side])
            continue;
        face->m_DiffuseFront[3] = opacity;
    }
}

// Switching a face on gives it a new material copied from the front, even if it had one before;
// switching it off puts null in its place. The flag belongs to the whole fabric, while the
// material is set only in the current colorway.
Material* Fabric::SetFaceInUse(bool use, int side)
{
    if (!vlAssert(side == 1 || side == 2, __FILE__, __LINE__))
        return nullptr;
    (side == 1 ? useBackFace : useSideFace) = use;
    // The flag has already changed at this point, so a null result does not mean that it kept its
    // old value.
    Material2D* set = CurrentSet();
    if (set == nullptr)
        return nullptr;
    FaceMaterial* material = nullptr;
    if (use) {
        const FaceMaterial* front = set->m_Front;
        if (!vlAssert(front != nullptr, __FILE__, __LINE__))
            return nullptr;
        material = new FaceMaterial();
        material->DuplicateFrom(*front);
        material->m_LockAspectRatio = front->m_LockAspectRatio;
    }
    set->SetFace(side, material);
    // Has to follow SetFace and the flag change: only then does the new material get its own
    // "_BACK" or "_SIDE" name.
    UpdateMaterialNames();
    return material;
}

Texture* Fabric::FaceTexture(int side, int textureType)
{
    // GetMaterial falls back to the front, so asking for a side without its own material reaches
    // the front's texture, and SetTextureSize then changes that one.
    Material* material = GetMaterial(side);
    if (!vlAssert(material != nullptr, __FILE__, __LINE__))
        return nullptr;
    return material->FindTexture(textureType);
}

float Fabric::GetTextureAngle(int side, int textureType)
{
    const Texture* texture = FaceTexture(side, textureType);
    return texture != nullptr ? texture->m_Angle : 0.f;
}

void Fabric::GetTextureSize(int side, float& width, float& height, int textureType)
{
    const Texture* texture = FaceTexture(side, textureType);
    // Without a texture the size reads as 1 by 1, not 0, so a caller may divide by it.
    width = texture != nullptr ? texture->m_Width : 1.f;
    height = texture != nullptr ? texture->m_Height : 1.f;
}

void Fabric::SetTextureSize(int side, float width, float height, int textureType)
{
    if (Texture* texture = FaceTexture(side, textureType)) {
        texture->m_Width = width;
        texture->m_Height = height;
    }
}

void Fabric::SetRollWidthPreset(int index)
{
    // Only 1 to 6 name an entry of the table. Preset 0, the custom one, leaves the width as it is.
    rollWidthPreset = index;
    if (index >= 1 && index <= 6)
        rollWidth = kRollWidths[index];
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->RollWidthChanged(*this);
}

void Fabric::SetRollWidth(float millimetres)
{
    rollWidth = millimetres;
    rollWidthPreset = 0;
    for (int index = 1; index <= 6; ++index) {
        // The comparison is exact: a width that differs from a table entry even slightly stays
        // custom, with preset 0.
        if (millimetres == kRollWidths[index]) {
            rollWidthPreset = index;
            rollWidth = kRollWidths[index];
        }
    }
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->RollWidthChanged(*this);
}

QStringList Fabric::GetRollWidthPresetNames()
{
    // The position in this list is the preset index: "Custom" is 0, 44" is 1 and 70" is 6. The
    // order must therefore stay in step with kRollWidths.
    QStringList names{QCoreApplication::translate("Fabric", "Custom")};
    for (const int inches : {44, 55, 58, 60, 62, 70})
        names << QStringLiteral("%1\"").arg(inches);
    return names;
}

void Fabric::RefreshPatternMaterials()
{
    if (IFabricHost* host = Services::Get<IFabricHost>())
        host->RefreshPatternMaterials(*this);
}

bool Fabric::HasPlaceablePattern()
{
    // The checks on the fabric itself come first, so the host is asked only about a fabric that is
    // used and has a base texture on its front.
    if (!used2)
        return false;
    const Material* front = GetMaterial(0);
    if (front == nullptr || front->FindTexture(Texture::kBaseTexture) == nullptr)
        return false;
    const IFabricHost* host = Services::Get<IFabricHost>();
    return host != nullptr && host->IsFabricOnPlaceablePattern(*this);
}

// ---- The fabric record ----------------------------------------------------------------------------

void Fabric::WritePhysicalProperty(FILE* stream) const
{
    using BinaryRecord::Write;
    // The order is part of the format: internal damping stands before the buckling ratios, unlike
    // in SetPhysicalProperty. ReadPhysicalProperty has to follow any change made here.
    WriteString(stream, physical.name);
    Write(stream, physical.presetIndex);
    for (const float value :
         {physical.density, physical.stretchWeft, physical.stretchWarp, physical.shear, physical.bendingWeft,
          physical.bendingWarp, physical.internalDamping, physical.bucklingRatioWeft, physical.bucklingRatioWarp,
          physical.friction, physical.bucklingStiffnessWeft, physical.bucklingStiffnessWarp})
        Write(stream, value);
}

bool Fabric::ReadPhysicalProperty(FILE* stream, bool pairs, bool vertexValue)
{
    using BinaryRecord::Read;
    using PhysicalRecord::ReadPair;
    PatternPhysicalProperty& p = physical;
    // The chain stops at the first failed read, so a damaged record leaves the earlier fields
    // already overwritten. Values go straight into physical, without the setters, so the host is
    // not told of them here.
    if (!ReadString(stream, p.name) || !Read(stream, p.presetIndex) || !Read(stream, p.density) ||
        !Read(stream, p.stretchWeft) || !Read(stream, p.stretchWarp) || !Read(stream, p.shear) ||
        !Read(stream, p.bendingWeft) || !Read(stream, p.bendingWarp) || !Read(stream, p.internalDamping) ||
        !ReadPair(stream, pairs, p.bucklingRatioWeft, p.bucklingRatioWarp) || !Read(stream, p.friction) ||
        !ReadPair(stream, pairs, p.bucklingStiffnessWeft, p.bucklingStiffnessWarp))
        return false;
    // Only old records carry this extra value, at the end: garment versions below 207 and fabric
    // files below 2. The writer does not store it.
    return !vertexValue || Read(stream, p.vertexValue);
}

void Fabric::WriteBinary(FILE* stream) const
{
    WriteString(stream, name);
    // The flags come before the face sets because the reader needs them to know which faces to
    // expect.
    BinaryRecord::WriteFlag(stream, useBackFace);
    BinaryRecord::WriteFlag(stream, useSideFace);
    Material2DList::WriteBinary(stream, useBackFace, useSideFace);
    WritePhysicalProperty(stream);
}

bool Fabric::ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion)
{
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    // Gives defined values for what a record lacks: up to version 201 it holds neither name nor
    // flags, so the default name stays and back and side are off.
    InitializeDefaults();
    bool lockFront = false;
    if (fileVersion > 201) {
        if (!ReadString(stream, name))
            return false;
        // Versions 202 to 219 hold one flag, later ones two. In version 210 it means a locked
        // aspect ratio on the front; in version 218 it switches back and side on together.
        if (fileVersion < 220) {
            bool shared = false;
            if (!ReadFlag(stream, shared))
                return false;
            if (fileVersion >= 217)
                useBackFace = useSideFace = shared;
            else
                lockFront = shared;
        } else if (!ReadFlag(stream, useBackFace) || !ReadFlag(stream, useSideFace)) {
            return false;
        }
    }
    if (!Material2DList::ReadBinary(stream, textureFolder, fileVersion, useBackFace, useSideFace))
        return false;
    // Waits until the face sets are read, because the lock is set on the front material itself.
    if (lockFront) {
        if (FaceMaterial* front = CurrentFace(0))
            front->m_LockAspectRatio = true;
    }
    if (!ReadPhysicalProperty(stream, fileVersion > 224, fileVersion < 207))
        return false;
    if (fileVersion >= 206 && fileVersion <= 216) {
        // The front base texture's size and angle, from before face materials kept them.
        float width = 0.f;
        float height = 0.f;
        float angle = 0.f;
        if (!Read(stream, width) || !Read(stream, height) || !Read(stream, angle))
            return false;
        // The values are read even when there is no texture to take them, so the stream stays in
        // step. Only the current colorway's front gets them here, whereas the fabric file reader
        // sets every colorway.
        if (Texture* texture = FaceTexture(0, Texture::kBaseTexture)) {
            texture->m_Width = width;
            texture->m_Height = height;
            texture->m_Angle = detail_fabric::GarmentRecordAngle(angle);
        }
        RefreshPatternMaterials();
    }
    UpdateMaterialNames();
    return true;
}

bool Fabric::ReadFabricFileRecord(FILE* stream, const QString& textureFolder, unsigned int fabricFileVersion,
                                  bool tinySize)
{
    using BinaryRecord::Read;
    using BinaryRecord::ReadFlag;
    const unsigned int f = fabricFileVersion;
    // Read to get past it, not applied: the fabric keeps the name it already has. This reader does
    // not call InitializeDefaults either, so values outside the record also stay.
    QString storedName;
    if (!ReadString(stream, storedName))
        return false;
    bool lockFront = false;
    if (f >= 4) {
        if (!ReadFlag(stream, useBackFace) || !ReadFlag(stream, useSideFace))
            return false;
    } else {
        bool flag = false;
        if (!ReadFlag(stream, flag))
            return false;
        // One flag serves two meanings: in version 3 it switches back and side on together, in
        // versions 1 and 2 it locks the front's aspect ratio and both faces stay off.
        useBackFace = useSideFace = f == 3 && flag;
        lockFront = f < 3 && flag;
    }
    if (!Material2DList::ReadPresetBinary(stream, textureFolder, f, useBackFace, useSideFace))
        return false;
    if (lockFront) {
        FaceMaterial* front = CurrentFace(0);
        if (vlAssert(front != nullptr, __FILE__, __LINE__))
            front->m_LockAspectRatio = true;
    }
    if (!ReadPhysicalProperty(stream, f > 4, f < 2))
        return false;
    if (f < 3) {
        float width = 0.f;
        float height = 0.f;
        float angle = 0.f;
        if (!Read(stream, width) || !Read(stream, height) || !Read(stream, angle))
            return false;
        const Texture* frontBase = FaceTexture(0, Texture::kBaseTexture);
        // A zero width or height always counts as missing. With tinySize a value such as 1e-9 does
        // too; without it, that value is taken as a real size.
        const bool missing = width == 0.f || height == 0.f || (tinySize && (width < 1e-8f || height < 1e-8f));
        if (missing) {
            width = height = 1.f;
            // The image's own size stands in for the missing one; without a texture or image it
            // remains 1 by 1. The stored angle is dropped along with the size.
            if (frontBase != nullptr && frontBase->GetImage() != nullptr)
                frontBase->GetImageSize(width, height);
            angle = 0.f;
        }
        // A negative angle gets 360 added once: -400 stays -40.
        angle = Texture::NormalizeAngle(angle);
        // The record holds a single size and angle, so each colorway's front base texture receives
        // the same values; colorways without one are skipped.
        for (int colorway = 0; colorway < int(m_Colorways.size()); ++colorway) {
            Material* front = GetFaceMaterial(colorway, 0);
            if (Texture* texture = front != nullptr ? front->FindTexture(Texture::kBaseTexture) : nullptr) {
                texture->m_Width = width;
                texture->m_Height = height;
                texture->m_Angle = angle;
            }
        }
    }
    // Run last, when the faces exist and the flags are known, so the materials read are named
    // after this fabric.
    UpdateMaterialNames();
    return true;
}

} // namespace Velira
