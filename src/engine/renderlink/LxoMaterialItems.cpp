/*
 * Turns materials, texture layers, fur and lights into scene items, one ITEM chunk per writer
 * object. A method writes the item header, then links and channels, and ends with Finish. The
 * steps are chained with ||, so the first one that answers nonzero ends the chain and the method
 * returns the chunk's status. Items refer to each other by ids from the writer's running item
 * counter, which makes the order of calls matter: a mask comes right before its material, a light
 * material right before its light, and clips and locators before the image maps that link to them.
 */
#include "engine/renderlink/LxoMaterialItems.h"

#include "engine/renderlink/LxoWriter.h"

namespace Velira {

namespace {

// Indexed by the effect number of a texture layer or constant colour, so the order is part of the
// data: 0 gives "diffColor", 8 gives "bump". Both 16 and 21 give "displace"; dropping either entry
// would move "RGBA" away from 22.
constexpr std::initializer_list<const char*> kEffects = {
    "diffColor", "diffAmount", "specColor", "specAmount", "reflColor", "reflAmount", "tranColor", "tranAmount",
    "bump",      "rough",      "subsColor", "subsAmount", "lumiColor", "lumiAmount", "stencil",   "envColor",
    "displace",  "coatAmount", "anisoDir",  "layerMask",  "normal",    "displace",   "RGBA"};
// Indexed by a layer's blendMode: 0 is "normal", 9 is "multiply", 14 is "subtract". New names can
// only go at the end without changing what stored numbers mean.
constexpr std::initializer_list<const char*> kBlendModes = {
    "normal",  "add",      "colorburn",  "colordodge", "darken", "difference", "divide",  "hardlight",
    "lighten", "multiply", "normalmult", "overlay",    "screen", "softlight",  "subtract"};
// "uv" has to stay at index 1, because WriteTextureLocator tests for that number when it decides
// whether to name a UV map.
constexpr std::initializer_list<const char*> kProjections = {"none",  "uv",    "spherical", "cylindrical",
                                                             "cubic", "front", "planar",    "lightprobe"};
// Shared by both tiling directions of a locator, from 0 for "repeat" to 3 for "edge".
constexpr std::initializer_list<const char*> kTiles = {"repeat", "reset", "mirror", "edge"};

// A light of type 0 has no type name; types above 8 have none either and are refused.
constexpr const char* kLightTypes[] = {"",         "spotLight", "pointLight", "areaLight",    "sunLight",
                                       "sunLight", "sunLight",  "domeLight",  "cylinderLight"};

// A full turn in radians, written as the cone of point and area lights, which have no cone angle
// of their own to use.
constexpr float kFullCone = 6.2831855f;

} // namespace

// The mask's name goes out twice, as the item's name and as its "ptag", so the tag that the mask
// selects by is always equal to its name. The id this item takes is what the material and fur
// writers expect as maskId.
std::uint32_t LxoMaskItemChunk::WriteMask(const QByteArray& name, std::uint32_t parentId, std::uint32_t linkIndex,
                                          const QByteArray& tagType)
{
    // The status is tested first, so a chunk that has already failed writes no header. The same
    // test opens the chain in the other writers.
    if (status != LxoWriter::kOk || ItemHeader("mask", name) || Link("parent", parentId, linkIndex) ||
        NameString("ptag", name) || NameString("ptyp", tagType.isEmpty() ? QByteArray("Material") : tagType) ||
        NameString("effect", ""))
        return status;
    return Finish();
}

// The mask must be the last item written before this one, since the id is computed and not read
// back from the writer. Channels that depend on a flag are written only when the flag is set and
// are otherwise left out, not written as 0.
std::uint32_t LxoMaterialItemChunk::WriteMaterial(LxoMaterialInfo& material, std::uint32_t maskId)
{
    // With a mask of id 12 the material gets 13. The assignment comes before the status check, so
    // the record holds this id even when the write then fails.
    material.materialItemId = maskId + 1;
    const std::uint32_t flags = material.flags;
    if (status != LxoWriter::kOk || ItemHeader("advancedMaterial", material.name) || Link("parent", maskId, 0) ||
        IntChannel("dblSided", material.doubleSided))
        return status;
    // Bit 16 is LxoMaterialInfo::kPhysical; bits 18 and 19 below are kReflectionBlur and
    // kSameSurface. A change to those constants has to be made here as well.
    if (Bit(flags, 16) != 0 && IntChannel("physical", 1))
        return status;
    if (FloatChannel("diffAmt", material.diffuseAmount) || RgbChannel("diffCol", material.diffuseColour) ||
        FloatChannel("bump", material.bumpAmplitude) || FloatChannel("specAmt", material.specularAmount) ||
        FloatChannel("specFres", material.specularFresnel) || FloatChannel("rough", material.roughness) ||
        RgbChannel("specCol", material.specularColour) || FloatChannel("reflAmt", material.reflectionAmount) ||
        FloatChannel("reflFres", material.reflectionFresnel) || IntChannel("reflRays", material.reflectionRays) ||
        FloatChannel("coatAmt", material.clearcoatAmount) || IntChannel("reflType", material.reflectionType) ||
        RgbChannel("reflCol", material.reflectionColour) || FloatChannel("aniso", material.anisotropy))
        return status;
    if (Bit(flags, 18) != 0 && IntChannel("reflBlur", 1))
        return status;
    if (FloatChannel("tranAmt", material.transmissionAmount) || FloatChannel("refIndex", material.refractiveIndex) ||
        RgbChannel("tranCol", material.transmissionColour) || IntChannel("tranRays", material.transmissionRays) ||
        FloatChannel("tranRough", material.transmissionRoughness) ||
        FloatChannel("tranDist", material.transmissionDistance) || FloatChannel("subsAmt", material.subsurfaceAmount) ||
        FloatChannel("subsDist", material.subsurfaceDistance) || FloatChannel("disperse", material.dispersion) ||
        RgbChannel("subsCol", material.subsurfaceColour) || IntChannel("subsSmps", material.subsurfaceSamples) ||
        FloatChannel("subsPhase", material.subsurfacePhase))
        return status;
    if (Bit(flags, 19) != 0 && IntChannel("sameSurf", 1))
        return status;
    // The intensity is converted to the renderer's unit on the way out and the record keeps its
    // own value: 100 is written as about 0.5587.
    if (FloatChannel("radiance", material.luminousIntensity * kLxoRadianceScale) ||
        RgbChannel("lumiCol", material.luminousColour) || RgbChannel("exitCol", material.exitColour) ||
        FloatChannel("dissolve", material.dissolve) || FloatChannel("displace", material.displacement))
        return status;
    return Finish();
}

// The item hangs under the same mask as the material, at link index 1 where the material uses 0.
// It is named after the material, so "Grass" gives "Grass_Fur". The enabled field is not looked at
// here; the caller decides whether fur is written at all.
std::uint32_t LxoFurMaterialItemChunk::WriteFurMaterial(const LxoFurInfo& fur, const QByteArray& materialName,
                                                        std::uint32_t maskId)
{
    QByteArray type;
    QByteArray guides;
    // The names are looked up before the header goes out, so an unknown number is refused without
    // a half-written item. The order in both lists matches the numbers in LxoFurInfo: type 1 is
    // "strips", guides 3 is "range".
    if (!NameAt({"cylinders", "strips"}, fur.type, type) ||
        !NameAt({"none", "dirlen", "shape", "range", "normal", "clump"}, fur.guides, guides))
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader("furMaterial", materialName + "_Fur") || Link("parent", maskId, 1) ||
        FloatChannel("dist", fur.distance) || FloatChannel("length", fur.length) || FloatChannel("width", fur.width) ||
        FloatChannel("flex", fur.flex) || FloatChannel("growthJitter", fur.growthJitter) ||
        FloatChannel("posJitter", fur.positionJitter) || FloatChannel("sclJitter", fur.scaleJitter) ||
        FloatChannel("nrmJitter", fur.normalJitter) || IntChannel("maxSegment", fur.maximumSegments) ||
        FloatChannel("bumpAmp", fur.bumpAmplitude) || FloatChannel("density", fur.density) ||
        FloatChannel("display", fur.display) || FloatChannel("curls", fur.curls) ||
        FloatChannel("clumps", fur.clumps) || FloatChannel("clumpSize", fur.clumpSize) ||
        FloatChannel("taper", fur.taper) || StringChannel("type", type) || IntChannel("adaptive", fur.adaptive) ||
        IntChannel("furOnly", fur.furOnly) || StringChannel("guides", guides) ||
        IntChannel("tanShade", fur.tangentShading) || FloatChannel("guideRange", fur.guideRange) ||
        FloatChannel("guideLength", fur.guideLength) || FloatChannel("rootBend", fur.rootBend) ||
        FloatChannel("stripRot", fur.stripRotation) || FloatChannel("yOffset", fur.yOffset) ||
        FloatChannel("rate", fur.rate) || FloatChannel("angle", fur.angle) ||
        FloatChannel("guideBlend", fur.guideBlend) || IntChannel("seed", fur.seed) ||
        IntChannel("autoFade", fur.autoFade))
        return status;
    return Finish();
}

// Writes an item for the path without looking for an earlier one. FindOrAddClip is the way in that
// keeps one item per path.
std::uint32_t LxoVideostillItemChunk::WriteClip(const QByteArray& imagePath)
{
    if (status != LxoWriter::kOk || ItemHeader("videoStill", "") || NameString("filename", imagePath))
        return status;
    // The format is taken from the text after the last dot, at most 9 characters, in upper case:
    // "wood.old.jpeg" gives "JPEG". A path without a dot gets no "format" entry.
    const qsizetype dot = imagePath.lastIndexOf('.');
    if (dot >= 0 && NameString("format", imagePath.mid(dot + 1, 9).toUpper()))
        return status;
    return Finish();
}

// Projection and both tilings are numbers into the name tables, and one number without a name
// refuses the whole locator before its header is written.
std::uint32_t LxoTextureLocatorItemChunk::WriteTextureLocator(std::int32_t tileU, std::int32_t tileV,
                                                              std::int32_t projection, const QByteArray& uvMapName)
{
    QByteArray projectionName;
    QByteArray tileUName;
    QByteArray tileVName;
    if (!NameAt(kProjections, projection, projectionName) || !NameAt(kTiles, tileU, tileUName) ||
        !NameAt(kTiles, tileV, tileVName))
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader("txtrLocator", "") || StringChannel("projType", projectionName) ||
        StringChannel("tileU", tileUName) || StringChannel("tileV", tileVName))
        return status;
    // Only the "uv" projection reads a UV map; for the others uvMapName is ignored.
    if (projection == 1 && NameString("uvMap", uvMapName))
        return status;
    return Finish();
}

// Both ids it links to, the locator's and the layer's clipId, must be known before the call,
// because they are written as they stand. For the clip, FindOrAddClip supplies such an id.
std::uint32_t LxoImageMapItemChunk::WriteImageMap(const LxoTextureLayer& layer, std::uint32_t parentId,
                                                  std::uint32_t linkIndex, std::uint32_t locatorId)
{
    QByteArray effect;
    QByteArray blend;
    QByteArray alpha;
    if (!NameAt(kEffects, layer.effect, effect) || !NameAt(kBlendModes, layer.blendMode, blend) ||
        !NameAt({"ignore", "use", "only"}, layer.alphaMode, alpha))
        return Step(LxoWriter::kBadArgument);
    // The locator and the clip are both linked through the "shadeLoc" graph with index 0, the
    // locator first. The "invert" channel is written as 0 or 1 in either case, unlike the
    // per-channel inversions below.
    if (status != LxoWriter::kOk || ItemHeader("imageMap", "") || Link("parent", parentId, linkIndex) ||
        Link("shadeLoc", locatorId, 0) || Link("shadeLoc", layer.clipId, 0) || NameString("effect", effect) ||
        FloatChannel("opacity", layer.opacity) || IntChannel("invert", layer.invert ? 1 : 0) ||
        StringChannel("blend", blend) || StringChannel("pixBlend", "bicubic") || FloatChannel("gamma", layer.gamma) ||
        FloatChannel("min", layer.minimum) || FloatChannel("max", layer.maximum) || StringChannel("alpha", alpha))
        return status;
    // Inverting the colour channels is separate from layer.invert: it sets red, green and blue one
    // by one and adds nothing when it is off.
    if (layer.invertColourChannels &&
        (IntChannel("redInv", 1) || IntChannel("greenInv", 1) || IntChannel("blueInv", 1)))
        return status;
    return Finish();
}

// The plain-colour counterpart of WriteImageMap: it takes effect numbers from the same table and
// hangs under a parent in the same way, but needs no locator or clip and always blends as
// "normal".
std::uint32_t LxoConstantColorItemChunk::WriteConstantColor(std::uint32_t parentId, std::uint32_t linkIndex,
                                                            const vec3& colour, std::int32_t effect, float opacity)
{
    QByteArray effectName;
    if (!NameAt(kEffects, effect, effectName))
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader("constant", "") || Link("parent", parentId, linkIndex) ||
        RgbChannel("color", colour) || NameString("effect", effectName) || StringChannel("blend", "normal") ||
        FloatChannel("opacity", opacity))
        return status;
    return Finish();
}

// The caller must write the light as the very next item, since the parent link is made to an id
// that no item has taken yet. An item written in between would become the parent instead.
std::uint32_t LxoLightMaterialItemChunk::WriteLightMaterial(const QByteArray& name, const LxoLightInfo& light)
{
    // The header has to come before the link: after it, itemCounter is this item's own id, so with
    // 7 here the light will be 8.
    if (status != LxoWriter::kOk || ItemHeader("lightMaterial", name))
        return status;
    // The light written right after this item is its parent.
    if (Link("parent", writer.itemCounter + 1, 0) || NameString("effect", "") || RgbChannel("lightCol", light.colour) ||
        RgbChannel("shadCol", light.shadowColour))
        return status;
    // Bit 2 is LxoLightInfo::kVolumetrics. WriteLight tests the same bit for its own volumetric
    // channels, so the two items agree when they get the same record.
    if (Bit(light.flags, 2) != 0 &&
        (RgbChannel("scatteringColor", light.scatteringColour) || FloatChannel("scattering", light.scattering) ||
         FloatChannel("density", light.volumetricDensity) || FloatChannel("attenuate", light.attenuation) ||
         FloatChannel("shift", light.shift)))
        return status;
    return Finish();
}

// Writes the channels common to the lights, then those of the given type, then the photometric
// file and shadow settings. The type's own block decides which later channels may still be added
// without writing one twice.
std::uint32_t LxoLightItemChunk::WriteLight(const LxoLightInfo& light)
{
    // Also guards the index into kLightTypes below, which has nine entries.
    if (light.type < 0 || light.type > 8)
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader(kLightTypes[light.type], light.name) ||
        FloatChannel("radiance", light.intensity * kLxoRadianceScale))
        return status;
    const bool volumetric = Bit(light.flags, 2) != 0;
    // A light with a single sample is written with radius 0, whatever its record says; the dome
    // and cylinder blocks do not use this value.
    const float rad = light.samples == 1 ? 0.f : light.radius;
    // Shared by types 4, 5 and 6, which are all "sunLight" items. It returns a status like the
    // channel helpers do, so it can stand at the end of a || chain.
    const auto directional = [&] {
        if (FloatChannel("spread", light.samples == 1 ? 0.f : light.spread))
            return status;
        if (volumetric &&
            (IntChannel("volumetrics", 1) || IntChannel("vsamples", light.volumetricSamples) ||
             FloatChannel("radius", light.volumetricRadius) || FloatChannel("height", light.volumetricHeight)))
            return status;
        return LxoWriter::kOk;
    };
    switch (light.type) {
    case 1:
        if (FloatChannel("cone", light.coneAngle) || FloatChannel("edge", light.edge) || FloatChannel("radius", rad))
            return status;
        if (volumetric &&
            (IntChannel("volumetrics", 1) || IntChannel("vsamples", light.volumetricSamples) ||
             FloatChannel("base", light.volumetricBase) || FloatChannel("height", light.volumetricHeight)))
            return status;
        break;
    case 2:
        // A point light uses the same cone, edge and radius channels as a spotlight, but with the
        // full cone and no edge. Its volumetric radius goes to "vrad", because "radius" is already
        // taken by the light itself.
        if (FloatChannel("cone", kFullCone) || FloatChannel("edge", 0.f) || FloatChannel("radius", rad))
            return status;
        if (volumetric && (IntChannel("volumetrics", 1) || IntChannel("vsamples", light.volumetricSamples) ||
                           FloatChannel("vrad", light.volumetricRadius)))
            return status;
        break;
    case 3:
        if (FloatChannel("cone", kFullCone) || FloatChannel("edge", 0.f) || FloatChannel("width", light.width) ||
            FloatChannel("height", light.height) || IntChannel("fast", 0) || IntChannel("render", 1) ||
            IntChannel("visible", Bit(light.flags, 0)))
            return status;
        break;
    case 5:
    case 6:
        // The date is packed into one number as year times 1000 plus day: day 172 of 2024 becomes
        // 2024172. A float holds whole numbers exactly up to 16777216, which covers years up to
        // 16776.
        if (IntChannel("sunPos", 0) || IntChannel("clamp", 0) || FloatChannel("lon", light.longitude) ||
            FloatChannel("lat", light.latitude) || FloatChannel("time", light.time) ||
            FloatChannel("day", float(std::uint32_t(light.year) * 1000u + light.dayOfYear)) ||
            FloatChannel("timeZone", light.timeZone) || FloatChannel("north", light.north) ||
            FloatChannel("haze", light.haze) || IntChannel("sunPos", light.type == 6 ? 1 : 0) || directional())
            return status;
        break;
    case 4:
        if (directional())
            return status;
        break;
    case 7:
        if (IntChannel("samples", light.samples))
            return status;
        break;
    case 8:
        // Takes light.radius as it is, not the value that drops to 0 for one sample, since here it
        // is the size of the cylinder.
        if (FloatChannel("radius", light.radius) || FloatChannel("length", light.length) || IntChannel("fast", 0) ||
            IntChannel("samples", light.samples))
            return status;
        break;
    default:
        break;
    }
    if (!light.photometricFile.isEmpty() && StringChannel("filename", light.photometricFile))
        return status;
    // Bit 1 is LxoLightInfo::kKeepShadows; the block runs when it is not set.
    if (Bit(light.flags, 1) == 0) {
        if (StringChannel("shadType", "none"))
            return status;
        // Types 7 and 8 have written "samples" in their own blocks, so they are left out here.
        if (light.type != 7 && light.type != 8 && IntChannel("samples", light.samples))
            return status;
        // A light with a photometric file and more than one sample gets a square as wide as its
        // diameter: radius 0.25 gives 0.5 by 0.5. Area lights are left out because they have
        // already written their own width and height.
        if (light.samples > 1 && !light.photometricFile.isEmpty() && light.type != 3 &&
            (FloatChannel("width", 2.f * light.radius) || FloatChannel("height", 2.f * light.radius)))
            return status;
    }
    return Finish();
}

// Must not be called while another item is half written, because it may write a whole item of its
// own.
std::uint32_t FindOrAddClip(LxoWriter& writer, const QByteArray& imagePath)
{
    const auto found = writer.clips.find(imagePath);
    if (found != writer.clips.end())
        return found->second;
    if (LxoVideostillItemChunk(writer).WriteClip(imagePath) != LxoWriter::kOk)
        return 0;
    // The path is stored only after the item was written, so a failed write leaves no entry and
    // the next call tries again. itemCounter is the new clip's id at this point.
    writer.clips.emplace(imagePath, writer.itemCounter);
    return writer.itemCounter;
}

} // namespace Velira
