/*
 * Turns scene settings into the items of an LXO file, one item chunk per call. A writing method
 * resolves indexed names first where it has any, then takes an id through ItemHeader, adds links
 * and channels, and closes the chunk with Finish. Items refer to each other by those ids, so the
 * target of a link must have its id before the linking item is written. Besides the chunk's own
 * status, the methods share the writer's counters: the item counter numbers the items and the
 * layer order counter orders the render outputs. A channel added here also needs its name in the
 * file's channel-name table.
 */
#include "engine/renderlink/LxoItems.h"

#include "engine/renderlink/LxoWriter.h"

#include <algorithm>

namespace Velira {

// Every writer below chains its steps with ||: each returns 0 or its failure code (kept in status),
// so the first failure ends the chain and is returned with the item left open.

std::uint32_t LxoSceneItemChunk::WriteSceneItem()
{
    // Testing status first keeps a failure from before this call: the chain stops there and no
    // item id is taken.
    if (status != LxoWriter::kOk || ItemHeader("scene", "") || FloatChannel("time", 0.f) ||
        FloatChannel("sceneS", 0.f) || FloatChannel("sceneE", 5.f) || FloatChannel("currentS", 0.f) ||
        FloatChannel("currentE", 0.f) || IntChannel("timeSys", 0) || FloatChannel("fps", 24.f) ||
        FloatChannel("drawSize", 1.f))
        return status;
    return Finish();
}

// Writes the render settings in three stretches, with the optional bucket and caustics channels
// between and after them, so channels that are left out do not disturb the order of the rest.
std::uint32_t LxoPolyRenderItemChunk::WritePolyRender(const LxoRenderInfo& render, std::uint32_t cameraId)
{
    // The four names are looked up before the header, so a bad index takes no item id and writes
    // no channel. With antialiasingFilter 2 the filter is "gaussian"; 3 lies outside the list and
    // returns kBadArgument.
    QByteArray gradients;
    QByteArray filter;
    QByteArray caustics;
    QByteArray subsurface;
    if (!NameAt({"none", "rotation", "translation", "both"}, render.irradianceGradients, gradients) ||
        !NameAt({"box", "triangle", "gaussian"}, render.antialiasingFilter, filter) ||
        !NameAt({"none", "reflection", "refraction", "both"}, render.causticsMode, caustics) ||
        !NameAt({"none", "giaffectsss", "sssaffectgi", "both"}, render.subsurfaceMode, subsurface))
        return Step(LxoWriter::kBadArgument);
    // The default flags 0x3FC set bits 2 to 9, which leaves white level (0), caustics (1) and
    // bloom (10) off.
    const std::uint32_t flags = render.renderFlags;
    if (status != LxoWriter::kOk || ItemHeader("polyRender", "") || Link("shadeLoc", cameraId, 0) ||
        IntChannel("resX", render.resolutionX) || IntChannel("resY", render.resolutionY) || Unique("polyRender001") ||
        IntChannel("globEnable", Bit(flags, 3)) || RgbChannel("ambColor", render.ambientColour) ||
        FloatChannel("ambRad", render.ambientRadiance) || FloatChannel("fineRate", render.fineRate) ||
        FloatChannel("fineThresh", render.fineThreshold))
        return status;
    // One size serves both directions: 40 gives buckets of 40 by 40. A size of 0 leaves both
    // channels out instead of writing zeros.
    if (render.bucketSize != 0 &&
        (IntChannel("bucketX", render.bucketSize) || IntChannel("bucketY", render.bucketSize)))
        return status;
    // The ray threshold never goes below 0.001, even when the setting is 0. A cleared bit 8 or 9
    // writes depth 0 whatever depth is set, so a reflection depth of 8 with bit 8 clear becomes 0.
    // The sample count is written as text with a leading "s": 8 becomes "s8".
    if (FloatChannel("rayThresh", std::max(render.rayThreshold, 0.001f)) || IntChannel("rayShadow", Bit(flags, 2)) ||
        IntChannel("reflDepth", Bit(flags, 8) != 0 ? render.reflectionDepth : 0) ||
        IntChannel("refrDepth", Bit(flags, 9) != 0 ? render.refractionDepth : 0) ||
        IntChannel("globSuper", Bit(flags, 5)) || FloatChannel("globRange", render.globalRange) ||
        IntChannel("globRays", render.globalRays) || IntChannel("globLimit", render.globalLimit) ||
        IntChannel("irrRays", render.irradianceRays) || IntChannel("irrVals", render.irradianceValues) ||
        IntChannel("irrCache", Bit(flags, 4)) || FloatChannel("irrRate", render.irradianceRate) ||
        FloatChannel("irrRatio", render.irradianceRatio) || StringChannel("irrGrads", gradients) ||
        StringChannel("aaFilter", filter) || StringChannel("globCaus", caustics) ||
        StringChannel("globSubs", subsurface) ||
        StringChannel("aa", "s" + QByteArray::number(render.antialiasingSamples)) ||
        IntChannel("dispEnable", Bit(flags, 6)) || FloatChannel("dispRate", render.displacementRate) ||
        FloatChannel("dispRatio", render.displacementRatio) || FloatChannel("edgeMin", render.minimumEdge) ||
        IntChannel("dispSmooth", Bit(flags, 7)))
        return status;
    // The photon counts and the enabling channel appear only when caustics are on; the mode in
    // globCaus has been written by then in either case.
    if (Bit(flags, 1) != 0 && (IntChannel("causEnable", 1) || IntChannel("causTotal", render.causticsTotalPhotons) ||
                               IntChannel("causLocal", render.causticsLocalPhotons)))
        return status;
    return Finish();
}

// Reads the writer's renderItemId at the time of the call, so the render item's id has to be
// stored there before an output is written.
std::uint32_t LxoRenderOutputItemChunk::WriteRenderOutput(const LxoRenderInfo& render, const QByteArray& name,
                                                          const QByteArray& effect)
{
    // The counter is advanced only when the chain reaches Link, so a failed header uses up no
    // layer order. With the counter at 3, this output is linked at index 3 and the next one at 4.
    if (status != LxoWriter::kOk || ItemHeader("renderOutput", name) ||
        Link("parent", writer.renderItemId, writer.layerOrderCounter++) || IntChannel("enable", 1) ||
        FloatChannel("gamma", render.gamma) || IntChannel("clamp", 0) || NameString("effect", effect))
        return status;
    // Kinds 1 and 2 each add their own channels; kinds 0 and 3 add nothing here.
    if (render.outputKind == 1 &&
        (IntChannel("occlRays", render.occlusionRays) || FloatChannel("occlRange", render.occlusionRange)))
        return status;
    if (render.outputKind == 2 && FloatChannel("depthMax", render.maximumDepth))
        return status;
    // Exactly one of the two channels is written: bit 0 selects the white level, otherwise the
    // tone amount is set to 1.
    const bool white = Bit(render.renderFlags, 0) != 0;
    if (white ? FloatChannel("white", 0.005586592f) : FloatChannel("toneAmt", 1.f))
        return status;
    // The bloom bit counts only for the final colour (kind 0); with another kind it is ignored.
    if (render.outputKind == 0 && Bit(render.renderFlags, 10) != 0 &&
        (IntChannel("bloom", 1) || FloatChannel("bloomThr", render.bloomThreshold) ||
         FloatChannel("bloomRad", render.bloomRadius)))
        return status;
    return Finish();
}

// The camera's position and rotation are not channels of this item. Such values go into separate
// items, written by WriteTranslation and WriteRotation, that link to the item they transform.
std::uint32_t LxoCameraItemChunk::WriteCamera(const LxoCameraInfo& camera, const QByteArray& name)
{
    QByteArray projection;
    if (!NameAt({"persp", "ortho", "spherical"}, camera.projection, projection))
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader("camera", name) || StringChannel("projType", projection) ||
        FloatChannel("focalLen", camera.focalLength) || FloatChannel("focusDist", camera.focusDistance) ||
        FloatChannel("offsetX", camera.offsetX) || FloatChannel("offsetY", camera.offsetY) ||
        FloatChannel("fStop", camera.fStop) || FloatChannel("apertureX", camera.apertureWidth) ||
        FloatChannel("apertureY", camera.apertureHeight) || FloatChannel("distort", camera.distortion))
        return status;
    return Finish();
}

// The caller chooses the link index because several transforms can share one target; WriteRotation
// always takes index 0 of the same xfrmCore graph. An empty prefix names the item plain
// "Translation".
std::uint32_t LxoTranslationItemChunk::WriteTranslation(std::uint32_t targetId, std::uint32_t linkIndex,
                                                        const vec3& position, const QByteArray& prefix)
{
    if (status != LxoWriter::kOk || ItemHeader("translation", prefix + "Translation") ||
        Link("xfrmCore", targetId, linkIndex) || StringChannel("type", "core") || XyzChannel("pos", position) ||
        FloatChannel("blend", 1.f))
        return status;
    return Finish();
}

// The angles are passed on unchanged in the unit the caller supplies, and "order" states the
// sequence in which they apply.
std::uint32_t LxoRotationItemChunk::WriteRotation(std::uint32_t targetId, const vec3& rotation,
                                                  const QByteArray& prefix)
{
    if (status != LxoWriter::kOk || ItemHeader("rotation", prefix + "Rotation") || Link("xfrmCore", targetId, 0) ||
        FloatChannel("blend", 1.f) || StringChannel("type", "core") || XyzChannel("rot", rotation) ||
        StringChannel("order", "xyz"))
        return status;
    return Finish();
}

std::uint32_t LxoSurfaceItemChunk::WriteSurfaceItem(std::uint32_t layerIndex, std::uint32_t parentId,
                                                    std::uint32_t parentLinkIndex)
{
    if (status != LxoWriter::kOk)
        return status;
    // The name carries the item's own id, which the header is about to take.
    const QByteArray name = "StaticMesh " + QByteArray::number(writer.itemCounter + 1);
    // With the item counter at 41 the name is "StaticMesh 42", which holds only if no other id is
    // taken before this header. The layer sub-chunk is a separate object with its own status, so
    // Step must copy its result into this item's status; without it a failure would be returned as
    // 0.
    if (ItemHeader("triSurf", name) || Step(LxoLayerSubChunk(writer).WriteLayer(layerIndex)))
        return status;
    // Ids come from the counter plus one, which leaves 0 free to mean no parent.
    if (parentId != 0 && Link("parent", parentId, parentLinkIndex))
        return status;
    return Finish();
}

std::uint32_t LxoEnvironmentItemChunk::WriteEnvironment(const LxoRenderInfo& render)
{
    if (status != LxoWriter::kOk || ItemHeader("environment", ""))
        return status;
    // A radiance of 0, the default, writes no channel at all.
    if (render.environmentRadiance > 0.f && FloatChannel("radiance", render.environmentRadiance))
        return status;
    // Only bits 3 to 6 are used here; the environment kind in bits 0 to 2 does not reach this
    // item. The default 0x78 writes 1 to all four channels.
    const std::uint32_t flags = render.environmentFlags;
    if (IntChannel("visCam", Bit(flags, 3)) || IntChannel("visInd", Bit(flags, 4)) ||
        IntChannel("visRefl", Bit(flags, 5)) || IntChannel("visRefr", Bit(flags, 6)))
        return status;
    return Finish();
}

// Ties the material to two items: the environment is its parent, and the sun is linked through
// shadeLoc.
std::uint32_t LxoSkyEnvironmentItemChunk::WriteSkyMaterial(std::uint32_t environmentId, std::uint32_t linkIndex,
                                                           std::uint32_t sunId, float sunDiscSize,
                                                           const QByteArray& name, bool overcast, float opacity)
{
    if (status != LxoWriter::kOk || ItemHeader("envMaterial", name) || Link("parent", environmentId, linkIndex) ||
        NameString("effect", "envColor") || Link("shadeLoc", sunId, 0) || FloatChannel("opacity", opacity) ||
        IntChannel("normalize", 0) || FloatChannel("disc", sunDiscSize))
        return status;
    // Only the overcast sky carries fixed colours; its nadir is one third of its zenith, as
    // 0.9096104 / 3 = 0.3032035 shows for red.
    if (overcast && (RgbChannel("zenColor", {0.9096104f, 0.8997682f, 1.f}) ||
                     RgbChannel("nadColor", {0.30320346f, 0.29992273f, 0.33333334f})))
        return status;
    if (StringChannel("type", overcast ? "overcast" : "physical"))
        return status;
    return Finish();
}

std::uint32_t LxoGradientEnvironmentItemChunk::WriteGradientBase(std::uint32_t environmentId, const vec3& zenith,
                                                                 const vec3& nadir)
{
    if (status != LxoWriter::kOk || ItemHeader("envMaterial", "Gradient") || Link("parent", environmentId, 0) ||
        NameString("effect", "envColor") || RgbChannel("zenColor", zenith) || RgbChannel("nadColor", nadir))
        return status;
    // Finish is left to the caller, because it patches the chunk's size and the type channel has
    // yet to be written.
    return LxoWriter::kOk;
}

std::uint32_t LxoGradientEnvironmentItemChunk::WriteTwoColorGradient(std::uint32_t environmentId, const vec3& zenith,
                                                                     const vec3& nadir)
{
    // The base method returns this object's status on failure, so returning status here passes on
    // the same code.
    if (WriteGradientBase(environmentId, zenith, nadir) || StringChannel("type", "grad2"))
        return status;
    return Finish();
}

std::uint32_t LxoGradientEnvironmentItemChunk::WriteFourColorGradient(std::uint32_t environmentId, const vec3& zenith,
                                                                      const vec3& nadir, const vec3& sky,
                                                                      const vec3& ground, float skyExponent,
                                                                      float groundExponent)
{
    // The four-colour form adds sky and ground, each colour followed by its exponent, to the
    // zenith and nadir of the base.
    if (WriteGradientBase(environmentId, zenith, nadir) || StringChannel("type", "grad4") ||
        RgbChannel("skyColor", sky) || FloatChannel("skyExp", skyExponent) || RgbChannel("gndColor", ground) ||
        FloatChannel("gndExp", groundExponent))
        return status;
    return Finish();
}

std::uint32_t LxoShaderItemChunk::WriteShader(const QByteArray& name, std::uint32_t parentId, std::uint32_t linkIndex,
                                              const LxoShaderInfo* shading)
{
    QByteArray indirectType;
    // The index is looked up only when there are settings; without them indirectType stays empty
    // and is not used.
    if (shading != nullptr && !NameAt({"none", "mc", "ic"}, shading->indirectType, indirectType))
        return Step(LxoWriter::kBadArgument);
    if (status != LxoWriter::kOk || ItemHeader("defaultShader", name) || Link("parent", parentId, linkIndex))
        return status;
    if (shading != nullptr) {
        // Visibility uses other bits here than in the environment flags: the camera is bit 8, not
        // 3. The default 0xF30 sets bits 4, 5 and 8 to 11, so all six flag channels are 1; 0xF20
        // would turn off shadow casting alone.
        const std::uint32_t flags = shading->flags;
        if (IntChannel("enable", 1) || FloatChannel("opacity", 1.f) || StringChannel("blend", "normal") ||
            IntChannel("invert", 0) || NameString("effect", "fullShade") ||
            FloatChannel("shadeRate", shading->shadingRate) || FloatChannel("dirMult", shading->directMultiplier) ||
            FloatChannel("indMult", shading->indirectMultiplier) ||
            FloatChannel("indSat", shading->indirectSaturation) || StringChannel("indType", indirectType) ||
            IntChannel("shadCast", Bit(flags, 4)) || IntChannel("shadRecv", Bit(flags, 5)) ||
            IntChannel("visInd", Bit(flags, 9)) || IntChannel("visCam", Bit(flags, 8)) ||
            IntChannel("visRefl", Bit(flags, 10)) || IntChannel("visRefr", Bit(flags, 11)))
            return status;
    }
    return Finish();
}

} // namespace Velira
