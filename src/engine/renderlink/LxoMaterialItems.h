#pragma once

#include "engine/renderlink/LxoItems.h"
#include "engine/renderlink/LxoTextureLayer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <vector>

namespace Velira {

// Fur settings of a material; the furMaterial item is written only when enabled is not 0.
struct LxoFurInfo
{
    float distance = 0.005f;
    float length = 0.05f;
    float width = 0.5f;
    float flex = 0.5f;
    float density = 1.f;
    float display = 0.1f;
    float bumpAmplitude = 0.5f;
    float curls = 0.f;
    float clumps = 0.f;
    float clumpSize = 0.05f;
    float taper = 0.9f;
    float yOffset = 0.f;
    float stripRotation = 0.f;
    float rootBend = 0.f;
    float rate = 4.f;
    float angle = 0.7853982f;
    float guideBlend = 0.f;
    float positionJitter = 0.5f;
    float scaleJitter = 0.5f;
    float normalJitter = 0.25f;
    float growthJitter = 0.25f;
    std::int32_t maximumSegments = 8;
    // "cylinders", "strips".
    std::int32_t type = 0;
    std::int32_t furOnly = 0;
    std::int32_t seed = 1234;
    std::int32_t adaptive = 0;
    std::int32_t autoFade = 0;
    // "none", "dirlen", "shape", "range", "normal", "clump".
    std::int32_t guides = 0;
    float guideRange = 0.1f;
    float guideLength = 1.f;
    std::int32_t enabled = 0;
    std::int32_t tangentShading = 0;
};

// A material of the scene: its advancedMaterial channels, its shading and fur settings and its
// texture layers, which it owns (a copy copies them).
struct LxoMaterialInfo
{
    // Material flag bits.
    static constexpr std::uint32_t kPhysical = 1u << 16;
    static constexpr std::uint32_t kReflectionBlur = 1u << 18;
    static constexpr std::uint32_t kSameSurface = 1u << 19;

    std::int32_t uvSetCount = 0;
    QByteArray name;
    // When not empty, the material group is imported from this file.
    QByteArray templatePath;
    // The advancedMaterial item's id, once written.
    std::uint32_t materialItemId = 0;
    vec3 diffuseColour{0.f, 0.f, 0.f};
    vec3 specularColour{1.f, 1.f, 1.f};
    vec3 reflectionColour{1.f, 1.f, 1.f};
    vec3 transmissionColour{1.f, 1.f, 1.f};
    vec3 subsurfaceColour{0.8f, 0.8f, 0.8f};
    vec3 luminousColour{1.f, 1.f, 1.f};
    vec3 exitColour{0.f, 0.f, 0.f};
    float diffuseAmount = 0.8f;
    float specularAmount = 0.2f;
    float reflectionAmount = 0.f;
    float transmissionAmount = 0.f;
    float subsurfaceAmount = 0.f;
    float luminousIntensity = 0.f;
    float clearcoatAmount = 0.f;
    float dissolve = 0.f;
    float bumpAmplitude = 1.f;
    float roughness = 0.4f;
    float anisotropy = 0.f;
    float specularFresnel = 0.f;
    float reflectionFresnel = 0.f;
    float refractiveIndex = 1.f;
    float dispersion = 0.f;
    float transmissionRoughness = 0.f;
    float transmissionDistance = 0.f;
    float subsurfaceDistance = 0.005f;
    float subsurfacePhase = 0.5f;
    std::int32_t reflectionType = 0;
    std::int32_t reflectionRays = 64;
    std::int32_t transmissionRays = 64;
    std::int32_t subsurfaceSamples = 64;
    std::uint32_t flags = 0;
    LxoShaderInfo shading;
    float displacement = 0.f;
    std::int32_t doubleSided = 1;
    LxoFurInfo fur;
    std::vector<LxoTextureLayer> layers;
};

// A light of the scene.
struct LxoLightInfo
{
    // Light flag bits.
    static constexpr std::uint32_t kVisible = 1u << 0;
    static constexpr std::uint32_t kKeepShadows = 1u << 1;
    static constexpr std::uint32_t kVolumetrics = 1u << 2;
    static constexpr std::uint32_t kTranslation = 1u << 3;
    static constexpr std::uint32_t kRotation = 1u << 4;

    std::uint32_t flags = 0;
    // 1 spot, 2 point, 3 area, 4 directional, 5 sun, 6 sun placed by date and location, 7 dome,
    // 8 cylinder.
    std::int32_t type = 0;
    QByteArray name;
    vec3 colour{0.f, 0.f, 0.f};
    vec3 position{0.f, 0.f, 0.f};
    vec3 rotation{0.f, 0.f, 0.f};
    vec3 shadowColour{0.f, 0.f, 0.f};
    float intensity = 0.f;
    float volumetricDensity = 0.f;
    vec3 scatteringColour{0.f, 0.f, 0.f};
    float scattering = 0.f;
    float attenuation = 0.f;
    float shift = 0.f;
    std::int32_t volumetricSamples = 0;
    float volumetricRadius = 0.f;
    float volumetricBase = 0.f;
    float volumetricHeight = 0.f;
    float coneAngle = 0.f;
    float edge = 0.f;
    float width = 0.f;
    float height = 0.f;
    float length = 0.f;
    float longitude = 0.f;
    float latitude = 0.f;
    float time = 0.f;
    std::uint16_t dayOfYear = 0;
    std::uint16_t year = 0;
    float timeZone = 0.f;
    float north = 0.f;
    float haze = 0.f;
    // Types 5 and 6: the share of overcast sky (0 to 1) the environment uses.
    float overcast = 0.f;
    std::int32_t samples = 0;
    float radius = 0.f;
    QByteArray photometricFile;
    float spread = 0.f;
};

// Radiance of the renderer per unit of the program's intensities.
inline constexpr float kLxoRadianceScale = 0.005586592f;

class LxoMaskItemChunk : public LxoChunk
{
public:
    explicit LxoMaskItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Without a tag type the mask's "ptyp" is "Material".
    std::uint32_t WriteMask(const QByteArray& name, std::uint32_t parentId, std::uint32_t linkIndex,
                            const QByteArray& tagType = {});
};

class LxoMaterialItemChunk : public LxoChunk
{
public:
    explicit LxoMaterialItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Stores the id this item takes (the mask's + 1) in the record first.
    std::uint32_t WriteMaterial(LxoMaterialInfo& material, std::uint32_t maskId);
};

class LxoFurMaterialItemChunk : public LxoChunk
{
public:
    explicit LxoFurMaterialItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteFurMaterial(const LxoFurInfo& fur, const QByteArray& materialName, std::uint32_t maskId);
};

class LxoVideostillItemChunk : public LxoChunk
{
public:
    explicit LxoVideostillItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteClip(const QByteArray& imagePath);
};

class LxoTextureLocatorItemChunk : public LxoChunk
{
public:
    explicit LxoTextureLocatorItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteTextureLocator(std::int32_t tileU, std::int32_t tileV, std::int32_t projection,
                                      const QByteArray& uvMapName);
};

class LxoImageMapItemChunk : public LxoChunk
{
public:
    explicit LxoImageMapItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteImageMap(const LxoTextureLayer& layer, std::uint32_t parentId, std::uint32_t linkIndex,
                                std::uint32_t locatorId);
};

class LxoConstantColorItemChunk : public LxoChunk
{
public:
    explicit LxoConstantColorItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteConstantColor(std::uint32_t parentId, std::uint32_t linkIndex, const vec3& colour,
                                     std::int32_t effect, float opacity);
};

// A child of the light item written right after it.
class LxoLightMaterialItemChunk : public LxoChunk
{
public:
    explicit LxoLightMaterialItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteLightMaterial(const QByteArray& name, const LxoLightInfo& light);
};

class LxoLightItemChunk : public LxoChunk
{
public:
    explicit LxoLightItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // A type outside 0 to 8 is refused.
    std::uint32_t WriteLight(const LxoLightInfo& light);
};

// The videoStill item of an image path: written the first time the path is asked for (byte for
// byte, so paths that differ in case get items of their own), found in the writer's clip map after
// that; 0 when writing it failed.
std::uint32_t FindOrAddClip(LxoWriter& writer, const QByteArray& imagePath);

} // namespace Velira
