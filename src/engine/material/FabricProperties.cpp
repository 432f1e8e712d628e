/*
 * Reads and changes a fabric's properties by tab: whether back and side follow the front, the
 * angle and size of one texture on a face, and the physical preset. Tab and texture type look the
 * texture up again on each call, so no pointer is kept between calls. Sizes are stored in
 * millimetres and pass through the material library's current unit on the way in and out. The
 * transform setters end with RefreshPatternMaterials, even when no texture was found.
 */
#include "engine/core/Assert.h"
#include "engine/material/Fabric.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"

#include <cmath>

namespace Velira {

namespace detail_fabric_properties {

// Into [0, 360): a negative angle gets a turn added, whole turns go, and a still negative one gets
// another turn.
float TextureAngle(float degrees)
{
    float angle = degrees;
    // One turn is enough for -30, which gives 330. For -800 it gives -440; fmod keeps the sign and
    // leaves -80, and the second turn makes that 280.
    if (angle < 0.f)
        angle += 360.f;
    angle = std::fmod(angle, 360.f);
    if (angle < 0.f)
        angle += 360.f;
    return angle;
}

} // namespace detail_fabric_properties

bool Fabric::IsSameMaterialAsFront(int side) const
{
    // Any side other than kBack, the front included, is answered from useSideFace.
    return side == Material2D::kBack ? !useBackFace : !useSideFace;
}

void Fabric::SetSameMaterialAsFront(int side, bool checked)
{
    // The fabric stores whether a face is in use, the opposite of following the front, hence the
    // negation.
    SetFaceInUseForSelection(!checked, side);
}

Material* Fabric::TabMaterial(int tab)
{
    Material* material = GetMaterial(tab);
    // The assertion does not replace a null test: the callers still check the material they get.
    vlAssert(material != nullptr, __FILE__, __LINE__);
    return material;
}

float Fabric::GetTransformAngle(int tab, int textureType)
{
    Material* material = TabMaterial(tab);
    const Texture* texture = material != nullptr ? material->FindTexture(textureType) : nullptr;
    return texture != nullptr ? texture->m_Angle : 0.f;
}

void Fabric::SetTransformAngle(int tab, int textureType, float degrees)
{
    Material* material = TabMaterial(tab);
    if (Texture* texture = material != nullptr ? material->FindTexture(textureType) : nullptr)
        texture->m_Angle = detail_fabric_properties::TextureAngle(degrees);
    RefreshPatternMaterials();
}

float Fabric::GetTransformWidth(int tab, int textureType)
{
    Material* material = TabMaterial(tab);
    const Texture* texture = material != nullptr ? material->FindTexture(textureType) : nullptr;
    // Without a texture this reads as 1 mm in the current unit. With a unit factor of 10, a width
    // of 250 mm reads as 25.
    return IMaterialLibrary::Get().MillimetersToUnit(texture != nullptr ? texture->m_Width : 1.f);
}

float Fabric::GetTransformHeight(int tab, int textureType)
{
    Material* material = TabMaterial(tab);
    const Texture* texture = material != nullptr ? material->FindTexture(textureType) : nullptr;
    return IMaterialLibrary::Get().MillimetersToUnit(texture != nullptr ? texture->m_Height : 1.f);
}

void Fabric::SetTransformWidth(int tab, int textureType, float value)
{
    SetTransformSize(tab, textureType, value, true);
}

void Fabric::SetTransformHeight(int tab, int textureType, float value)
{
    SetTransformSize(tab, textureType, value, false);
}

void Fabric::SetTransformSize(int tab, int textureType, float value, bool widthGiven)
{
    Material* material = TabMaterial(tab);
    Texture* texture = material != nullptr ? material->FindTexture(textureType) : nullptr;
    if (texture != nullptr) {
        const float millimetres = IMaterialLibrary::Get().UnitToMillimeters(value);
        const bool locked = static_cast<FaceMaterial*>(material)->m_LockAspectRatio;
        // Both old sizes are read before either is written, as the locked ratio comes from them:
        // 200 by 100 with a new width of 300 gives a height of 150. If the old value of the given
        // side is 0 there is no ratio, and the other side stays.
        const float oldWidth = texture->m_Width;
        const float oldHeight = texture->m_Height;
        if (widthGiven) {
            texture->m_Width = millimetres;
            if (locked && oldWidth != 0.f)
                texture->m_Height = millimetres * oldHeight / oldWidth;
        } else {
            texture->m_Height = millimetres;
            if (locked && oldHeight != 0.f)
                texture->m_Width = millimetres * oldWidth / oldHeight;
        }
    }
    RefreshPatternMaterials();
}

bool Fabric::GetTransformLockAspectRatio(int tab)
{
    Material* material = TabMaterial(tab);
    return material != nullptr && static_cast<FaceMaterial*>(material)->m_LockAspectRatio;
}

void Fabric::SetTransformLockAspectRatio(int tab, bool lock)
{
    if (Material* material = TabMaterial(tab))
        static_cast<FaceMaterial*>(material)->m_LockAspectRatio = lock;
    RefreshPatternMaterials();
}

QStringList Fabric::GetPhysicalPresetNames()
{
    QStringList names;
    // A null preset still adds an empty name, so positions in this list match the indices
    // SetPhysicalPreset takes.
    for (const PatternPhysicalProperty* preset : IMaterialLibrary::Get().GetPhysicalPresets())
        names << (preset != nullptr ? preset->name : QString());
    return names;
}

int Fabric::GetPhysicalPresetIndex() const
{
    // The match is by name alone: the first preset of that name counts, and -1 means none has it.
    return IMaterialLibrary::Get().FindPhysicalPresetIndex(physical.name);
}

void Fabric::SetPhysicalPreset(int index)
{
    const std::vector<const PatternPhysicalProperty*> presets = IMaterialLibrary::Get().GetPhysicalPresets();
    if (presets.empty())
        return;
    // An index out of range, such as the -1 for no match, picks the first preset. The sign is
    // tested before the cast, which would turn -1 into a huge value.
    const PatternPhysicalProperty* preset =
        index >= 0 && std::size_t(index) < presets.size() ? presets[std::size_t(index)] : presets.front();
    if (preset != nullptr)
        SetPhysicalProperty(*preset);
}

} // namespace Velira
