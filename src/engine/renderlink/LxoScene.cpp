/*
 * Writes a scene as LXO chunks through one LxoWriter, which also carries the state the steps
 * share: the materials met so far, the sun's values, the item counter and the last result. Meshes
 * and lights have to be written before WriteLxoRenderSetup, because meshes fill writer.materials
 * and a sun light leaves its id there, and the setup turns both into material groups, an
 * environment and actions. The camera and directional light ids travel through the caller instead.
 * Chunks are written in sequence, and the first result other than kOk ends the function that got
 * it and is passed up.
 */
#include "engine/renderlink/LxoScene.h"

#include "engine/renderlink/LxoTemplateImport.h"
#include "engine/renderlink/LxoWriter.h"

#include <vector>

namespace Velira {

namespace {

// Keeps the result as the writer's last one.
std::uint32_t Done(LxoWriter& writer, std::uint32_t result)
{
    // A success is stored as well, so lastResult tells how the latest call ended and a later kOk
    // replaces an earlier failure.
    writer.lastResult = result;
    return result;
}

// The name ties a mesh's UV map and Part tag to the locators and part masks of its material, so
// both sides must build it here. Material "Wood" with set 2 gives "Wood_uv2"; the sets count from
// 1.
QByteArray UvName(const QByteArray& material, std::int32_t uv)
{
    return material + "_uv" + QByteArray::number(uv);
}

// Layers with this projection read a UV map, so they alone are repeated per UV set when a material
// has several.
constexpr std::int32_t kUvProjection = 1;
// A layer without an image is written as a constant colour for this effect; with another effect it
// writes nothing and uses up no link index.
constexpr std::int32_t kSpecularColourEffect = 2;
constexpr std::int32_t kEnvironmentColourEffect = 15;

} // namespace

// Assigns a fresh record first, so layers, ids and the UV set count of an earlier use are gone;
// set other fields after this call, not before.
void InitLxoMaterialInfo(LxoMaterialInfo& material, const QByteArray& name, const vec3& diffuse)
{
    material = LxoMaterialInfo{};
    material.name = name;
    material.diffuseColour = diffuse;
}

void InitLxoRenderInfo(LxoRenderInfo& render)
{
    render = LxoRenderInfo{};
}

void CopyLxoMaterialInfo(LxoMaterialInfo& destination, const LxoMaterialInfo& source)
{
    destination = source;
}

// Writes the file, version, tags and channel names chunks in that order, each one only if those
// before it succeeded.
std::uint32_t WriteLxoHeader(LxoWriter& writer)
{
    std::uint32_t result = LxoFileChunk(writer).Write();
    if (result == LxoWriter::kOk)
        result = LxoVersionChunk(writer).Write();
    if (result == LxoWriter::kOk)
        result = LxoTagsChunk(writer).Write();
    if (result == LxoWriter::kOk)
        result = LxoChannelNamesChunk(writer).Write();
    return Done(writer, result);
}

// Writes one mesh as a group of chunks: geometry first, then the tags that bind it to its
// material, then the surface item. The material is registered under its name in writer.materials,
// from which WriteLxoMaterialGroups later works.
std::uint32_t WriteLxoMesh(LxoWriter& writer, const LxoMeshInfo& mesh)
{
    // Negative counts become 0 before the conversion; -1 would otherwise turn into 4294967295
    // vertices.
    const std::uint32_t vertices = std::uint32_t(std::max(mesh.vertexCount, 0));
    const std::uint32_t triangles = std::uint32_t(std::max(mesh.triangleCount, 0));
    std::uint32_t result = Lxo3dGroupChunk(writer).Write();
    if (result == LxoWriter::kOk)
        result = Lxo3dSurfaceChunk(writer).WriteSurfaceInfo(vertices, triangles);
    if (result == LxoWriter::kOk)
        result = LxoVertexChunk(writer).WriteVertices(mesh.positions, vertices);
    if (result == LxoWriter::kOk)
        result = LxoVectorChunk(writer).WriteVectors(LxoVectorType::Normals, "Params", mesh.normals, 3, vertices);
    if (result == LxoWriter::kOk)
        result = LxoTrianglesChunk(writer).WriteTriangles(mesh.triangles, triangles);
    if (result != LxoWriter::kOk)
        return Done(writer, result);

    // A mesh without a material gets no tags and no texture coordinates, even if it has some,
    // since the map's name is built from the material's.
    if (mesh.material != nullptr) {
        const QByteArray& name = mesh.material->name;
        const bool hasUv = mesh.textureCoordinates != nullptr;
        std::int32_t uv = 0;
        // Materials are matched by name alone: a later mesh whose material has the same name but
        // other values adds at most a UV set to the first record.
        const auto stored = writer.materials.find(name);
        if (stored == writer.materials.end()) {
            // The first mesh's record is the one the material group is written from.
            mesh.material->uvSetCount = hasUv ? 1 : 0;
            auto copy = std::make_unique<LxoMaterialInfo>();
            CopyLxoMaterialInfo(*copy, *mesh.material);
            writer.materials.emplace(name, std::move(copy));
            uv = mesh.material->uvSetCount;
        } else if (hasUv) {
            // Each further textured mesh gets a map of its own. Three such meshes sharing "Wood"
            // get Wood_uv1, Wood_uv2 and Wood_uv3, and the stored count ends at 3. If the first
            // mesh had no coordinates the count starts at 0, so the next textured one still gets
            // Wood_uv1.
            uv = ++stored->second->uvSetCount;
        }
        if (hasUv) {
            const QByteArray map = UvName(name, uv);
            // The Part tag carries the same text as the map, which lets WriteLxoMaterialGroup mask
            // this mesh's part and give it its own map.
            result = LxoTextTagChunk(writer).WriteTextTag(LxoTagType::Part, map);
            if (result == LxoWriter::kOk)
                result = LxoVectorChunk(writer).WriteVectors(LxoVectorType::TexCoords, map, mesh.textureCoordinates, 2,
                                                             vertices);
        }
        if (result == LxoWriter::kOk)
            result = LxoTextTagChunk(writer).WriteTextTag(LxoTagType::Material, name);
        if (result != LxoWriter::kOk)
            return Done(writer, result);
    }
    return Done(writer, LxoSurfaceItemChunk(writer).WriteSurfaceItem(std::uint32_t(mesh.layerIndex), mesh.parentId,
                                                                     mesh.parentLinkIndex));
}

// Writes the light's material, the light, and then the transforms its flags ask for. directionalId
// may be null and is written only for type 4, so the caller should start it at 0, the value
// WriteLxoRenderAction takes as no directional light; with several such lights the last one stays.
std::uint32_t WriteLxoLight(LxoWriter& writer, const LxoLightInfo& light, std::uint32_t* directionalId)
{
    std::uint32_t result = LxoLightMaterialItemChunk(writer).WriteLightMaterial("Mat-" + light.name, light);
    if (result == LxoWriter::kOk)
        result = LxoLightItemChunk(writer).WriteLight(light);
    if (result != LxoWriter::kOk)
        return Done(writer, result);
    // The counter stands for the item just written, so it is read here, after the light and before
    // a transform item is written.
    const std::uint32_t id = writer.itemCounter;
    const bool rotation = (light.flags & LxoLightInfo::kRotation) != 0;
    if (rotation && (result = LxoRotationItemChunk(writer).WriteRotation(id, light.rotation, light.name)) != 0)
        return Done(writer, result);
    // The translation's index follows the rotation: 1 when a rotation was written, 0 when it is
    // the first transform.
    if ((light.flags & LxoLightInfo::kTranslation) != 0 && (result = LxoTranslationItemChunk(writer).WriteTranslation(
                                                                id, rotation ? 1 : 0, light.position, light.name)) != 0)
        return Done(writer, result);
    if (light.type == 4 && directionalId != nullptr)
        *directionalId = id;
    // WriteLxoEnvironment builds the sky from these values. A second light of type 5 or 6 replaces
    // them all, so the last one written decides the sky.
    if (light.type == 5 || light.type == 6) {
        writer.sunItemId = id;
        writer.overcastFraction = light.overcast;
        writer.sunDiscSize = light.radius;
    }
    return Done(writer, LxoWriter::kOk);
}

// Writes the camera and then both transforms, with no flags to leave one out, so the translation's
// index is a fixed 1. The id is handed out before the transforms are written and is therefore set
// even if one of them fails.
std::uint32_t WriteLxoCamera(LxoWriter& writer, const LxoCameraInfo& camera, const QByteArray& name,
                             std::uint32_t* cameraId)
{
    std::uint32_t result = LxoCameraItemChunk(writer).WriteCamera(camera, name);
    if (result != LxoWriter::kOk)
        return Done(writer, result);
    const std::uint32_t id = writer.itemCounter;
    if (cameraId != nullptr)
        *cameraId = id;
    result = LxoRotationItemChunk(writer).WriteRotation(id, camera.rotation, name);
    if (result == LxoWriter::kOk)
        result = LxoTranslationItemChunk(writer).WriteTranslation(id, 1, camera.position, name);
    return Done(writer, result);
}

// Writes everything that depends on the whole scene, so it comes after the meshes and lights.
// cameraId and directionalId are the ids that WriteLxoCamera and WriteLxoLight gave out.
std::uint32_t WriteLxoRenderSetup(LxoWriter& writer, LxoRenderInfo& render, std::uint32_t cameraId,
                                  std::uint32_t directionalId)
{
    std::uint32_t result = LxoPolyRenderItemChunk(writer).WritePolyRender(render, cameraId);
    if (result != LxoWriter::kOk)
        return Done(writer, result);
    // Kept at once, before the output items follow: the default shader, the material masks and the
    // render action all refer to the render item by this id.
    writer.renderItemId = writer.itemCounter;
    writer.layerOrderCounter = 0;
    switch (render.outputKind) {
    case 1:
        result = LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "", "occl.ambient");
        break;
    case 2:
        result = LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "renderOutDepth", "depth");
        break;
    case 3:
        result = LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "", "shadow");
        break;
    default:
        result = LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "renderOutFinal", "shade.color");
        break;
    }
    // The depth output stands alone; the other kinds, including unknown ones that fall to the
    // final colour, are joined by an alpha output.
    if (result == LxoWriter::kOk && render.outputKind != 2)
        result = LxoRenderOutputItemChunk(writer).WriteRenderOutput(render, "renderOutAlpha", "shade.alpha");
    if (result == LxoWriter::kOk)
        result = LxoSceneItemChunk(writer).WriteSceneItem();
    if (result == LxoWriter::kOk)
        result = WriteLxoEnvironment(writer, render);
    // The default shader draws its order number before the material groups do, so their masks get
    // higher numbers than it.
    if (result == LxoWriter::kOk)
        result = LxoShaderItemChunk(writer).WriteShader("DefaultShader", writer.renderItemId,
                                                        writer.layerOrderCounter++, &render.shader);
    if (result == LxoWriter::kOk)
        result = WriteLxoMaterialGroups(writer);
    // The actions go last because they address the render item and the materials by item id, and
    // those items have to be written first.
    if (result == LxoWriter::kOk)
        result = WriteLxoActions(writer, directionalId);
    return Done(writer, result);
}

// Writes the environment item and then what fills it, chosen by the low three bits of
// environmentFlags: 0 sky, 1 image, 2 flat colour, 3 and 4 gradients. The values 5 to 7 give
// black.
std::uint32_t WriteLxoEnvironment(LxoWriter& writer, LxoRenderInfo& render)
{
    std::uint32_t result = LxoEnvironmentItemChunk(writer).WriteEnvironment(render);
    if (result != LxoWriter::kOk)
        return Done(writer, result);
    const std::uint32_t environment = writer.itemCounter;
    const auto black = [&] {
        return LxoConstantColorItemChunk(writer).WriteConstantColor(environment, 0, {0.f, 0.f, 0.f},
                                                                    kEnvironmentColourEffect, 1.f);
    };
    switch (render.environmentFlags & 7u) {
    case 0: {
        // Without a sun light there is nothing to build a sky from, so the environment is black.
        if (writer.sunItemId == 0) {
            result = black();
            break;
        }
        const float overcast = writer.overcastFraction;
        bool overcastWritten = false;
        // The sky is split by the overcast fraction. With 0.25 the overcast material goes to index
        // 0 with 0.25 and the clear one to index 1 with 0.75; with 0 only the clear sky is
        // written, at index 0 with 1, and with 1 only the overcast one.
        if (overcast > 0.f) {
            result = LxoSkyEnvironmentItemChunk(writer).WriteSkyMaterial(
                environment, 0, writer.sunItemId, writer.sunDiscSize, "Overcast Environment", true, overcast);
            overcastWritten = true;
        }
        if (result == LxoWriter::kOk && overcast < 1.f)
            result = LxoSkyEnvironmentItemChunk(writer).WriteSkyMaterial(
                environment, overcastWritten ? 1 : 0, writer.sunItemId, writer.sunDiscSize, "Clear Sky Environment",
                false, 1.f - overcast);
        break;
    }
    case 1: {
        // An image environment needs its image.
        LxoTextureLayer* layer = render.environmentImage.get();
        if (layer == nullptr) {
            result = LxoWriter::kBadArgument;
            break;
        }
        // The clip is settled before the locator is written, so that itemCounter still names the
        // locator when the image map takes it below. An id of 0 means there is no clip and ends
        // the write.
        layer->clipId = FindOrAddClip(writer, layer->imagePath);
        if (layer->clipId == 0) {
            result = LxoWriter::kWriteFailed;
            break;
        }
        result =
            LxoTextureLocatorItemChunk(writer).WriteTextureLocator(layer->tileU, layer->tileV, layer->projection, {});
        if (result == LxoWriter::kOk)
            result = LxoImageMapItemChunk(writer).WriteImageMap(*layer, environment, 0, writer.itemCounter);
        break;
    }
    case 2:
        result = LxoConstantColorItemChunk(writer).WriteConstantColor(environment, 0, render.environmentColour,
                                                                      kEnvironmentColourEffect, 1.f);
        break;
    case 3:
        result = LxoGradientEnvironmentItemChunk(writer).WriteTwoColorGradient(environment, render.zenithColour,
                                                                               render.nadirColour);
        break;
    case 4:
        result = LxoGradientEnvironmentItemChunk(writer).WriteFourColorGradient(
            environment, render.zenithColour, render.nadirColour, render.skyColour, render.groundColour,
            render.skyExponent, render.groundExponent);
        break;
    default:
        result = black();
        break;
    }
    return Done(writer, result);
}

std::uint32_t WriteLxoMaterialGroups(LxoWriter& writer)
{
    for (auto& [name, material] : writer.materials)
        if (const std::uint32_t result = WriteLxoMaterialGroup(writer, *material); result != LxoWriter::kOk)
            return Done(writer, result);
    return Done(writer, LxoWriter::kOk);
}

// Writes one material as a mask under the render item, with the material, optional fur, texture
// layers and a closing shader beneath it. A material with a template path takes none of these
// steps and is left to ImportMaterialTemplate. The record is changed on the way, as layers keep
// their clip ids.
std::uint32_t WriteLxoMaterialGroup(LxoWriter& writer, LxoMaterialInfo& material)
{
    if (!material.templatePath.isEmpty())
        return Done(writer, ImportMaterialTemplate(writer, material));
    const QByteArray& name = material.name;
    std::uint32_t result = LxoMaskItemChunk(writer).WriteMask(name, writer.renderItemId, writer.layerOrderCounter++);
    if (result != LxoWriter::kOk)
        return Done(writer, result);
    const std::uint32_t mask = writer.itemCounter;
    if ((result = LxoMaterialItemChunk(writer).WriteMaterial(material, mask)) != LxoWriter::kOk)
        return Done(writer, result);
    // The next index under the mask: 1, or 2 once fur is written. Image maps, constant colours and
    // part masks each take one, and the shader gets the value left at the end. Two image layers
    // without fur take 1 and 2, and the shader gets 3.
    std::uint32_t link = 1;
    if (material.fur.enabled != 0) {
        if ((result = LxoFurMaterialItemChunk(writer).WriteFurMaterial(material.fur, name, mask)) != LxoWriter::kOk)
            return Done(writer, result);
        link = 2;
    }
    const bool uvParts = material.uvSetCount > 1;
    bool deferred = false;
    for (LxoTextureLayer& layer : material.layers) {
        if (!layer.imagePath.isEmpty()) {
            // A layer that already has a clip id keeps it. The lookup comes before the deferral
            // below because the per-part pass skips layers whose id is 0.
            if (layer.clipId == 0 && (layer.clipId = FindOrAddClip(writer, layer.imagePath)) == 0)
                return Done(writer, LxoWriter::kWriteFailed);
            // Placed once per UV map below, each with its own map.
            if (layer.projection == kUvProjection && uvParts) {
                deferred = true;
                continue;
            }
            // A UV layer that gets here belongs to a material with at most one UV set, so the
            // first map's name is the right one.
            result = LxoTextureLocatorItemChunk(writer).WriteTextureLocator(layer.tileU, layer.tileV, layer.projection,
                                                                            UvName(name, 1));
            if (result == LxoWriter::kOk)
                result = LxoImageMapItemChunk(writer).WriteImageMap(layer, mask, link++, writer.itemCounter);
        } else if (layer.effect == kSpecularColourEffect) {
            result = LxoConstantColorItemChunk(writer).WriteConstantColor(mask, link++, layer.colour,
                                                                          kSpecularColourEffect, 1.f);
        }
        if (result != LxoWriter::kOk)
            return Done(writer, result);
    }
    if (deferred) {
        // Each UV set gets a part mask holding all the deferred layers, with child indices
        // starting again at 0. Three sets and two such layers give three masks with two image maps
        // each, and use three indices of the material's mask.
        for (std::int32_t uv = 1; uv <= material.uvSetCount; ++uv) {
            if ((result = LxoMaskItemChunk(writer).WriteMask(UvName(name, uv), mask, link++, "Part")) != LxoWriter::kOk)
                return Done(writer, result);
            const std::uint32_t part = writer.itemCounter;
            std::uint32_t child = 0;
            for (const LxoTextureLayer& layer : material.layers) {
                // Leaves out what the first pass has dealt with: layers without an image, and
                // those with another projection.
                if (layer.clipId == 0 || layer.projection != kUvProjection)
                    continue;
                result = LxoTextureLocatorItemChunk(writer).WriteTextureLocator(layer.tileU, layer.tileV,
                                                                                layer.projection, UvName(name, uv));
                if (result == LxoWriter::kOk)
                    result = LxoImageMapItemChunk(writer).WriteImageMap(layer, part, child++, writer.itemCounter);
                if (result != LxoWriter::kOk)
                    return Done(writer, result);
            }
        }
    }
    return Done(writer, LxoShaderItemChunk(writer).WriteShader("MatShader", mask, link, &material.shading));
}

// Writes three action chunks in turn: "edit" with the values of materials, light and render item,
// "scene" with just a parent, and "setup" with nothing inside. Each lives in its own block, so one
// is ended and destroyed before the next is constructed.
std::uint32_t WriteLxoActions(LxoWriter& writer, std::uint32_t directionalId)
{
    std::uint32_t result = LxoWriter::kOk;
    {
        LxoActionChunk edit(writer, "edit");
        result = edit.Status();
        if (result == LxoWriter::kOk)
            result = LxoParentSubChunk(writer).WriteParent(1);
        // Works on the same stored records that WriteLxoMaterialGroups passed on by reference, so
        // changes made to them while the groups were written are visible here.
        for (auto it = writer.materials.begin(); result == LxoWriter::kOk && it != writer.materials.end(); ++it)
            result = WriteLxoMaterialAction(writer, *it->second);
        if (result == LxoWriter::kOk)
            result = WriteLxoRenderAction(writer, directionalId);
        if (result == LxoWriter::kOk)
            result = edit.End();
    }
    if (result == LxoWriter::kOk) {
        LxoActionChunk scene(writer, "scene");
        result = scene.Status();
        if (result == LxoWriter::kOk)
            result = LxoParentSubChunk(writer).WriteParent(1);
        if (result == LxoWriter::kOk)
            result = scene.End();
    }
    if (result == LxoWriter::kOk) {
        LxoActionChunk setup(writer, "setup");
        result = setup.Status();
        if (result == LxoWriter::kOk)
            result = setup.End();
    }
    return Done(writer, result);
}

// Has to run while an action chunk is open, as in WriteLxoActions. The item sub-chunk goes first
// and the channel values follow it; colours are split into one float per component. The loop stops
// at the first failure, including that of the item sub-chunk.
std::uint32_t WriteLxoMaterialAction(LxoWriter& writer, const LxoMaterialInfo& material)
{
    std::uint32_t result = LxoItemSubChunk(writer).WriteItem(material.materialItemId);
    const struct
    {
        const char* channel;
        float value;
    } values[] = {
        {"diffAmt", material.diffuseAmount},      {"diffCol.R", material.diffuseColour.x},
        {"diffCol.G", material.diffuseColour.y},  {"diffCol.B", material.diffuseColour.z},
        {"bump", material.bumpAmplitude},         {"specAmt", material.specularAmount},
        {"specFres", material.specularFresnel},   {"rough", material.roughness},
        {"specCol.R", material.specularColour.x}, {"specCol.G", material.specularColour.y},
        {"specCol.B", material.specularColour.z}, {"lumiCol.R", material.luminousColour.x},
        {"lumiCol.G", material.luminousColour.y}, {"lumiCol.B", material.luminousColour.z},
        {"tranAmt", material.transmissionAmount},
    };
    for (const auto& value : values) {
        if (result != LxoWriter::kOk)
            break;
        result = LxoActionValueSubChunk(writer).WriteActionFloat(value.channel, value.value);
    }
    return Done(writer, result);
}

std::uint32_t WriteLxoRenderAction(LxoWriter& writer, std::uint32_t directionalId)
{
    std::uint32_t result = LxoWriter::kOk;
    // An id of 0 means no directional light was written, so its values are left out and only the
    // render item's follow.
    if (directionalId != 0) {
        result = LxoItemSubChunk(writer).WriteItem(directionalId);
        if (result == LxoWriter::kOk)
            result = LxoActionValueSubChunk(writer).WriteActionFloat("spread", 0.17453292f);
        if (result == LxoWriter::kOk)
            result = LxoActionValueSubChunk(writer).WriteActionFloat("radiance", 1.5f);
    }
    // A new item sub-chunk has to come before irrCache, or the value would follow the light's item
    // instead of the render item.
    if (result == LxoWriter::kOk)
        result = LxoItemSubChunk(writer).WriteItem(writer.renderItemId);
    if (result == LxoWriter::kOk)
        result = LxoActionValueSubChunk(writer).WriteActionInt("irrCache", 0);
    return Done(writer, result);
}

} // namespace Velira
