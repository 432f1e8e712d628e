#pragma once

#include "engine/renderlink/LxoChunks.h"
#include "engine/renderlink/LxoTextureLayer.h"

#include <cstdint>
#include <memory>

namespace Velira {

// Shading settings of a defaultShader item.
struct LxoShaderInfo
{
    float shadingRate = 1.f;
    float directMultiplier = 1.f;
    float indirectMultiplier = 1.f;
    float indirectSaturation = 1.f;
    // Index into "none", "mc", "ic".
    std::int32_t indirectType = 2;
    // Bit 4 casts shadows, 5 receives them; visible to the camera (8), to indirect rays (9), in
    // reflections (10) and in refractions (11).
    std::uint32_t flags = 0xF30;
};

// The camera: projection 0 perspective, 1 orthographic, 2 spherical; rotation in radians (order xyz);
// focal length and apertures in metres, positions and distances in the units of the meshes.
struct LxoCameraInfo
{
    std::int32_t projection = 0;
    vec3 position{0.f, 0.f, 0.f};
    vec3 rotation{0.f, 0.f, 0.f};
    float focusDistance = 0.f;
    float focalLength = 0.f;
    float apertureWidth = 0.f;
    float apertureHeight = 0.f;
    float offsetX = 0.f;
    float offsetY = 0.f;
    float fStop = 0.f;
    float distortion = 0.f;
};

// The render settings of a scene, with the defaults a new scene starts from.
struct LxoRenderInfo
{
    // Render flag bits.
    static constexpr std::uint32_t kWhiteLevel = 1u << 0;
    static constexpr std::uint32_t kCaustics = 1u << 1;
    static constexpr std::uint32_t kRayShadows = 1u << 2;
    static constexpr std::uint32_t kGlobalIllumination = 1u << 3;
    static constexpr std::uint32_t kIrradianceCaching = 1u << 4;
    static constexpr std::uint32_t kGlobalSuperSampling = 1u << 5;
    static constexpr std::uint32_t kDisplacement = 1u << 6;
    static constexpr std::uint32_t kSmoothDisplacement = 1u << 7;
    static constexpr std::uint32_t kReflectionDepth = 1u << 8;
    static constexpr std::uint32_t kRefractionDepth = 1u << 9;
    static constexpr std::uint32_t kBloom = 1u << 10;

    std::uint32_t renderFlags = 0x3FC;
    LxoShaderInfo shader;
    // Bits 0-2 the environment kind (0 physical sky, 1 image, 2 constant colour, 3 two-colour and 4
    // four-colour gradient); visible to the camera (3), to indirect rays (4), in reflections (5), in
    // refractions (6).
    std::uint32_t environmentFlags = 0x78;
    float environmentRadiance = 0.f;
    vec3 environmentColour{0.f, 0.f, 0.f};
    vec3 zenithColour{0.f, 0.f, 0.f};
    vec3 nadirColour{0.f, 0.f, 0.f};
    vec3 skyColour{0.f, 0.f, 0.f};
    vec3 groundColour{0.f, 0.f, 0.f};
    float skyExponent = 0.f;
    float groundExponent = 0.f;
    // The image of an image environment (kind 1), or none.
    std::unique_ptr<LxoTextureLayer> environmentImage;
    vec3 ambientColour{1.f, 1.f, 1.f};
    float ambientRadiance = 8.95f;
    std::int32_t resolutionX = 400;
    std::int32_t resolutionY = 400;
    std::int32_t bucketSize = 40;
    // 0 final colour, 1 ambient occlusion, 2 depth, 3 shadow.
    std::int32_t outputKind = 0;
    std::int32_t reflectionDepth = 8;
    std::int32_t refractionDepth = 8;
    std::int32_t globalRays = 64;
    std::int32_t globalLimit = 1;
    std::int32_t irradianceRays = 256;
    std::int32_t irradianceValues = 1;
    // Index into "none", "rotation", "translation", "both".
    std::int32_t irradianceGradients = 3;
    // Index into "box", "triangle", "gaussian".
    std::int32_t antialiasingFilter = 2;
    std::int32_t antialiasingSamples = 8;
    // Index into "none", "reflection", "refraction", "both".
    std::int32_t causticsMode = 2;
    // Index into "none", "giaffectsss", "sssaffectgi", "both".
    std::int32_t subsurfaceMode = 0;
    std::int32_t causticsTotalPhotons = 100000;
    std::int32_t causticsLocalPhotons = 32;
    float gamma = 1.6f;
    float rayThreshold = 0.1f;
    float fineRate = 0.25f;
    float fineThreshold = 0.1f;
    float displacementRate = 1.f;
    float displacementRatio = 4.f;
    float minimumEdge = 0.0001f;
    float globalRange = 0.f;
    float irradianceRate = 2.5f;
    float irradianceRatio = 6.f;
    float bloomThreshold = 1.f;
    float bloomRadius = 0.02f;
    float maximumDepth = 10.f;
    std::int32_t occlusionRays = 64;
    float occlusionRange = 0.f;
};

// Every item writer begins with the item header (a new reference id from the writer's item counter),
// writes the item's sub-chunks in their fixed order, ends the item and returns the result; a failed
// step returns its code at once and leaves the item unended. A value given as an index into a list of
// names must lie within the list: an index outside it fails with LxoWriter::kBadArgument.

class LxoSceneItemChunk : public LxoChunk
{
public:
    explicit LxoSceneItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteSceneItem();
};

class LxoPolyRenderItemChunk : public LxoChunk
{
public:
    explicit LxoPolyRenderItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WritePolyRender(const LxoRenderInfo& render, std::uint32_t cameraId);
};

// A child of the render item (the writer's render item id) at the next layer order.
class LxoRenderOutputItemChunk : public LxoChunk
{
public:
    explicit LxoRenderOutputItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteRenderOutput(const LxoRenderInfo& render, const QByteArray& name, const QByteArray& effect);
};

class LxoCameraItemChunk : public LxoChunk
{
public:
    explicit LxoCameraItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteCamera(const LxoCameraInfo& camera, const QByteArray& name);
};

class LxoTranslationItemChunk : public LxoChunk
{
public:
    explicit LxoTranslationItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Named "<prefix>Translation".
    std::uint32_t WriteTranslation(std::uint32_t targetId, std::uint32_t linkIndex, const vec3& position,
                                   const QByteArray& prefix = {});
};

class LxoRotationItemChunk : public LxoChunk
{
public:
    explicit LxoRotationItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Named "<prefix>Rotation"; always link index 0.
    std::uint32_t WriteRotation(std::uint32_t targetId, const vec3& rotation, const QByteArray& prefix = {});
};

class LxoSurfaceItemChunk : public LxoChunk
{
public:
    explicit LxoSurfaceItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Named "StaticMesh <id>"; a parent id of 0 writes no parent link.
    std::uint32_t WriteSurfaceItem(std::uint32_t layerIndex, std::uint32_t parentId, std::uint32_t parentLinkIndex);
};

class LxoEnvironmentItemChunk : public LxoChunk
{
public:
    explicit LxoEnvironmentItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteEnvironment(const LxoRenderInfo& render);
};

class LxoSkyEnvironmentItemChunk : public LxoChunk
{
public:
    explicit LxoSkyEnvironmentItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteSkyMaterial(std::uint32_t environmentId, std::uint32_t linkIndex, std::uint32_t sunId,
                                   float sunDiscSize, const QByteArray& name, bool overcast, float opacity);
};

class LxoGradientEnvironmentItemChunk : public LxoChunk
{
public:
    explicit LxoGradientEnvironmentItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    std::uint32_t WriteTwoColorGradient(std::uint32_t environmentId, const vec3& zenith, const vec3& nadir);
    std::uint32_t WriteFourColorGradient(std::uint32_t environmentId, const vec3& zenith, const vec3& nadir,
                                         const vec3& sky, const vec3& ground, float skyExponent, float groundExponent);

private:
    // Header, parent link, effect, zenith and nadir colours; the item stays open.
    std::uint32_t WriteGradientBase(std::uint32_t environmentId, const vec3& zenith, const vec3& nadir);
};

class LxoShaderItemChunk : public LxoChunk
{
public:
    explicit LxoShaderItemChunk(LxoWriter& writer) : LxoChunk(writer, "ITEM") {}
    // Without shading settings the item holds its parent link only.
    std::uint32_t WriteShader(const QByteArray& name, std::uint32_t parentId, std::uint32_t linkIndex,
                              const LxoShaderInfo* shading);
};

} // namespace Velira
