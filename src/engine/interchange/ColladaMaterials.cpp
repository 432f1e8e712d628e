/*
 * Turns a COLLADA material into an engine material with its textures and later assigns it to the
 * parts of a shape. CreateMaterial follows the material to its effect and hands the first common
 * profile to ReadCommonTechnique, which fills the colours, shininess and blending through
 * ReadColorChannel and ReadTransparency. Those two fetch images with CreateTexture and named
 * parameters with FindFloat4Param and FindFloatParam, which search the effect held in
 * currentEffect and currentInstanceEffect, so both must be set first. BindMaterials looks up
 * finished materials in materialMap, so it can only bind those created before it runs.
 */
#include "engine/core/Assert.h"
#include "engine/core/Logger.h"
#include "engine/interchange/ColladaDom.h"
#include "engine/interchange/ColladaLoader.h"
#include "engine/library/Library.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Texture.h"
#include "engine/scene/shape/IndexedMesh.h"
#include "engine/scene/shape/MatMesh.h"
#include "engine/scene/shape/MatShape.h"
#include "engine/scene/shape/Shape.h"

#include <dae/daeDatabase.h>
#include <dae/daeDom.h>
#include <dae/daeIDRef.h>
#include <dae/daeSIDResolver.h>
#include <dom/domBind_material.h>
#include <dom/domCommon_color_or_texture_type.h>
#include <dom/domCommon_float_or_param_type.h>
#include <dom/domCommon_newparam_type.h>
#include <dom/domCommon_transparent_type.h>
#include <dom/domEffect.h>
#include <dom/domExtra.h>
#include <dom/domFx_basic_type_common.h>
#include <dom/domFx_newparam_common.h>
#include <dom/domFx_sampler2D_common.h>
#include <dom/domFx_surface_common.h>
#include <dom/domImage.h>
#include <dom/domInstance_effect.h>
#include <dom/domInstance_material.h>
#include <dom/domMaterial.h>
#include <dom/domProfile_COMMON.h>
#include <dom/domTechnique.h>

#include <algorithm>
#include <cstring>

namespace Velira {

namespace ColladaMaterialsDetail {

using namespace ColladaDom;

// The OpenGL enums a material and its textures keep.
constexpr int kGlEmission = 0x1600;
constexpr int kGlAmbient = 0x1200;
constexpr int kGlDiffuse = 0x1201;
constexpr int kGlSpecular = 0x1202;
constexpr qint32 kGlSrcAlpha = 0x0302;
constexpr qint32 kGlOneMinusSrcAlpha = 0x0303;
constexpr qint32 kGlConstantColor = 0x8001;
constexpr qint32 kGlOneMinusConstantColor = 0x8002;
constexpr qint32 kGlRepeat = 0x2901;
constexpr qint32 kGlMirroredRepeat = 0x8370;
constexpr qint32 kGlClamp = 0x2900;
constexpr qint32 kGlClampToBorder = 0x812D;
constexpr qint32 kGlNearest = 0x2600;
constexpr qint32 kGlLinear = 0x2601;
constexpr qint32 kGlNearestMipmapNearest = 0x2700;
constexpr qint32 kGlLinearMipmapNearest = 0x2701;
constexpr qint32 kGlNearestMipmapLinear = 0x2702;
constexpr qint32 kGlLinearMipmapLinear = 0x2703;

using Rgba = Material::Rgba;

// Compares names that the DOM may give as null: a null text matches nothing. The wanted string
// must not be null.
bool Named(const char* text, const char* wanted)
{
    return text != nullptr && std::strcmp(text, wanted) == 0;
}

// Starts from opaque black and overwrites only the components the list has, so a short list still
// gives a full colour: 0.2 0.4 0.6 becomes 0.2, 0.4, 0.6 with alpha 1. Components past the fourth
// are ignored.
Rgba ToRgba(const domFx_color_common& values)
{
    Rgba colour{0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < 4 && i < values.getCount(); ++i)
        colour[i] = static_cast<float>(values[i]);
    return colour;
}

// A sampler whose wrap is NONE repeats like WRAP. CLAMP has no case of its own and takes the
// default.
qint32 WrapMode(domFx_sampler_wrap_common wrap)
{
    switch (wrap) {
    case FX_SAMPLER_WRAP_COMMON_NONE:
    case FX_SAMPLER_WRAP_COMMON_WRAP:
        return kGlRepeat;
    case FX_SAMPLER_WRAP_COMMON_MIRROR:
        return kGlMirroredRepeat;
    case FX_SAMPLER_WRAP_COMMON_BORDER:
        return kGlClampToBorder;
    default:
        return kGlClamp;
    }
}

// NONE maps to the nearest-mipmap-linear filter, which is also what OpenGL starts a texture with.
// Plain LINEAR and values not listed here give linear filtering.
qint32 MinFilter(domFx_sampler_filter_common filter)
{
    switch (filter) {
    case FX_SAMPLER_FILTER_COMMON_NONE:
    case FX_SAMPLER_FILTER_COMMON_NEAREST_MIPMAP_LINEAR:
        return kGlNearestMipmapLinear;
    case FX_SAMPLER_FILTER_COMMON_NEAREST:
        return kGlNearest;
    case FX_SAMPLER_FILTER_COMMON_NEAREST_MIPMAP_NEAREST:
        return kGlNearestMipmapNearest;
    case FX_SAMPLER_FILTER_COMMON_LINEAR_MIPMAP_NEAREST:
        return kGlLinearMipmapNearest;
    case FX_SAMPLER_FILTER_COMMON_LINEAR_MIPMAP_LINEAR:
        return kGlLinearMipmapLinear;
    default:
        return kGlLinear;
    }
}

qint32 MagFilter(domFx_sampler_filter_common filter)
{
    switch (filter) {
    case FX_SAMPLER_FILTER_COMMON_NEAREST:
        return kGlNearest;
    case FX_SAMPLER_FILTER_COMMON_NEAREST_MIPMAP_NEAREST:
        return kGlNearestMipmapNearest;
    case FX_SAMPLER_FILTER_COMMON_LINEAR_MIPMAP_NEAREST:
        return kGlLinearMipmapNearest;
    case FX_SAMPLER_FILTER_COMMON_NEAREST_MIPMAP_LINEAR:
        return kGlNearestMipmapLinear;
    case FX_SAMPLER_FILTER_COMMON_LINEAR_MIPMAP_LINEAR:
        return kGlLinearMipmapLinear;
    default:
        return kGlLinear;
    }
}

// A newparam of a common profile or of the effect, whichever the element is.
struct NewParam
{
    // COLLADA has two unrelated DOM types for a newparam: the profile's holds its sampler or
    // surface directly, the effect's wraps it in a basic type. An element is at most one of them,
    // so at most one of the two pointers is set, and for any other element both accessors give
    // null.
    explicit NewParam(daeElement* element)
        : common(As<domCommon_newparam_type>(element)), effect(As<domFx_newparam_common>(element))
    {
        if (effect != nullptr)
            basic = effect->getFx_basic_type_common();
    }
    bool IsNewParam() const { return common != nullptr || effect != nullptr; }
    // Null when the parameter holds something other than a sampler; CreateTexture relies on that
    // to tell a wrong kind of parameter from a usable one.
    domFx_sampler2D_common* Sampler() const
    {
        return common != nullptr ? common->getSampler2D().cast()
                                 : (basic != nullptr ? basic->getSampler2D().cast() : nullptr);
    }
    domFx_surface_common* Surface() const
    {
        return common != nullptr ? common->getSurface().cast()
                                 : (basic != nullptr ? basic->getSurface().cast() : nullptr);
    }
    // These point into the loaded document and own nothing, so a NewParam must not outlive the
    // DOM.
    domCommon_newparam_type* common;
    domFx_newparam_common* effect;
    domFx_basic_type_common* basic = nullptr;
};

// The intensity of a texture channel: the "amount" a MAX3D technique of its extra gives, else 1.
float TextureAmount(const domCommon_color_or_texture_type::domTexture& texture)
{
    float amount = 1.f;
    const domExtraRef extra = texture.getExtra();
    if (extra == nullptr)
        return amount;
    const domTechnique_Array& techniques = extra->getTechnique_array();
    for (std::size_t t = 0; t < techniques.getCount(); ++t) {
        if (!Named(techniques[t]->getProfile(), "MAX3D"))
            continue;
        // The DOM has no typed accessors for the content of a technique, so the children are
        // matched by element name and their text is parsed here. If several amounts are given, the
        // last one counts.
        const daeTArray<daeSmartRef<daeElement>> children = techniques[t]->getChildren();
        for (std::size_t c = 0; c < children.getCount(); ++c) {
            if (Named(children[c]->getElementName(), "amount"))
                amount = QByteArray::fromStdString(children[c]->getCharData()).trimmed().toFloat();
        }
    }
    return amount;
}

} // namespace ColladaMaterialsDetail

using namespace ColladaMaterialsDetail;

// Gives null, and registers nothing, when the element is no material or its effect cannot be
// resolved. An effect without a common profile still gives a registered material, which then has
// no values read from the document.
Material* ColladaLoader::CreateMaterial(daeElement* element)
{
    auto* material = As<domMaterial>(element);
    if (material == nullptr)
        return nullptr;
    currentInstanceEffect = material->getInstance_effect();
    auto* effect = currentInstanceEffect != nullptr
                       ? As<domEffect>(ResolveUriElement(material->getInstance_effect()->getUrl()))
                       : nullptr;
    if (effect == nullptr) {
        Logger::Print(" Failed to locate effect\n ");
        return nullptr;
    }
    // Allocated only after the last early return, so no failure path has to free it.
    auto* made = new Material();
    made->name = IdToQString(material->getName());
    bool common = false;
    const domFx_profile_abstract_Array& profiles = effect->getFx_profile_abstract_array();
    for (std::size_t p = 0; p < profiles.getCount(); ++p) {
        auto* profile = As<domProfile_COMMON>(profiles[p]);
        if (profile == nullptr) {
            Logger::Print(" Unsupported effect profile\n ");
        } else if (common) {
            // Only the first common profile is read; reading a second would overwrite the channels
            // of the first and mix two descriptions in one material.
            Logger::Print("Effect already has a profile_COMMON. Skipping this one\n");
        } else {
            common = true;
            // Has to be set before ReadCommonTechnique, because parameter and sampler names are
            // resolved starting at this effect.
            currentEffect = effect;
            ReadCommonTechnique(profile, *made);
        }
    }
    // Comes after the profile loop, when the diffuse channel has its final colour and map.
    made->CreateAmbientMapFromDiffuse();
    // Keyed by the material element, the same pointer BindMaterials gets when it resolves the
    // target of an instance_material.
    materialMap[element] = made;
    Library::AddMaterial(made);
    return made;
}

// Reads the one shading model the technique has, testing for blinn, phong, lambert and constant in
// that order. Models with fewer channels leave the rest of the material as it was: lambert sets no
// specular or shininess, constant only emission and transparency. The cast relies on the caller
// passing a domProfile_COMMON.
void ColladaLoader::ReadCommonTechnique(daeElement* element, Material& material)
{
    const domProfile_COMMON::domTechniqueRef technique = static_cast<domProfile_COMMON*>(element)->getTechnique();
    if (technique == nullptr)
        return;
    const auto setShininess = [&material](float s) {
        material.m_ShininessFront = s;
        material.m_ShininessBack = s;
    };
    if (const auto blinn = technique->getBlinn()) {
        ReadColorChannel(blinn->getEmission(), kGlEmission, material);
        ReadColorChannel(blinn->getAmbient(), kGlAmbient, material);
        ReadColorChannel(blinn->getDiffuse(), kGlDiffuse, material);
        ReadColorChannel(blinn->getSpecular(), kGlSpecular, material);
        if (blinn->getShininess() != nullptr && blinn->getShininess()->getFloat() != nullptr) {
            // Blinn's value is taken as a 0 to 1 roughness and turned round into an exponent up to
            // 128: 0.25 gives 96, 0 gives 128. A value of 1 or more would give 0 and is raised to
            // 1.
            const float v = std::clamp(static_cast<float>(blinn->getShininess()->getFloat()->getValue()), 0.f, 1.f);
            const float s = (1.f - v) * 128.f;
            setShininess(s > 0.f ? s : 1.f);
        }
        ReadTransparency(blinn->getTransparent(), blinn->getTransparency(), material);
    } else if (const auto phong = technique->getPhong()) {
        ReadColorChannel(phong->getEmission(), kGlEmission, material);
        ReadColorChannel(phong->getAmbient(), kGlAmbient, material);
        ReadColorChannel(phong->getDiffuse(), kGlDiffuse, material);
        ReadColorChannel(phong->getSpecular(), kGlSpecular, material);
        if (phong->getShininess() != nullptr && phong->getShininess()->getFloat() != nullptr) {
            // Phong's shininess is already an exponent and is kept as it is up to 128, the largest
            // that fixed-function OpenGL accepts: 20 stays 20, 500 gives 128, 0 or a negative
            // value gives 1.
            const float v = static_cast<float>(phong->getShininess()->getFloat()->getValue());
            // A NaN is no shininess either: it takes the lowest.
            setShininess(!(v > 0.f) ? 1.f : (v >= 128.f ? 128.f : v));
        }
        ReadTransparency(phong->getTransparent(), phong->getTransparency(), material);
    } else if (const auto lambert = technique->getLambert()) {
        ReadColorChannel(lambert->getEmission(), kGlEmission, material);
        ReadColorChannel(lambert->getAmbient(), kGlAmbient, material);
        ReadColorChannel(lambert->getDiffuse(), kGlDiffuse, material);
        ReadTransparency(lambert->getTransparent(), lambert->getTransparency(), material);
    } else if (const auto constant = technique->getConstant()) {
        ReadColorChannel(constant->getEmission(), kGlEmission, material);
        ReadTransparency(constant->getTransparent(), constant->getTransparency(), material);
    }
}

// Takes the channel from a literal colour, else from a parameter, else from a texture. A channel
// the document leaves out arrives as a null element and changes nothing in the material.
void ColladaLoader::ReadColorChannel(daeElement* element, int channel, Material& material)
{
    if (!vlAssert(channel == kGlEmission || channel == kGlAmbient || channel == kGlDiffuse || channel == kGlSpecular,
                  __FILE__, __LINE__))
        return;
    auto* colourOrTexture = static_cast<domCommon_color_or_texture_type*>(element);
    if (colourOrTexture == nullptr)
        return;
    Rgba v{};
    bool haveValues = false;
    if (const auto colour = colourOrTexture->getColor()) {
        v = ToRgba(colour->getValue());
        haveValues = true;
    } else if (const auto param = colourOrTexture->getParam()) {
        std::array<float, 4> values{};
        // A parameter that cannot be resolved ends the channel here with the material's earlier
        // colour kept, not with black from the zeroed array.
        if (param->getRef() == nullptr || !FindFloat4Param(param->getRef(), values))
            return;
        v = values;
        haveValues = true;
    }
    if (haveValues) {
        switch (channel) {
        case kGlEmission:
            material.m_EmissionFront = v;
            material.m_EmissionBack = v;
            break;
        case kGlAmbient:
            material.SetAmbientColor(Material::kFrontAndBackFace, v);
            break;
        case kGlDiffuse:
            // Copies red, green and blue only. The alpha of the diffuse colour carries the opacity
            // that ReadTransparency sets, so a diffuse colour with its own alpha must not change
            // it.
            for (Rgba* diffuse : {&material.m_DiffuseFront, &material.m_DiffuseBack})
                std::copy(v.begin(), v.begin() + 3, diffuse->begin());
            break;
        default:
            material.m_SpecularFront = v;
            material.m_SpecularBack = v;
            break;
        }
        return;
    }
    const auto texture = colourOrTexture->getTexture();
    if (texture == nullptr) {
        if (channel == kGlEmission)
            Logger::Print("Currently no support for <texture> in Emission channel\n");
        else if (channel == kGlAmbient)
            Logger::Print(" Unsupported parameter in Ambient channel\n");
        return;
    }
    const int type = channel == kGlEmission  ? 8
                     : channel == kGlAmbient ? Texture::kAmbientMap
                     : channel == kGlDiffuse ? Texture::kDiffuseMap
                                             : Texture::kSpecularMap;
    Texture* made = CreateTexture(texture, type);
    // An emission map loads with the library's textures but has no slot in the material.
    if (made == nullptr || channel == kGlEmission)
        return;
    material.SetTexture(made);
    // With a map in place the channel's colour becomes a grey of the map's amount: 0.5 gives 0.5,
    // 0.5, 0.5, and without an amount the colour is white. Diffuse again keeps its alpha, while
    // ambient and specular take the amount there too.
    const float a = TextureAmount(*texture);
    if (channel == kGlAmbient) {
        material.SetAmbientColor(Material::kFrontAndBackFace, {a, a, a, a});
    } else if (channel == kGlDiffuse) {
        for (Rgba* diffuse : {&material.m_DiffuseFront, &material.m_DiffuseBack})
            std::fill(diffuse->begin(), diffuse->begin() + 3, a);
    } else {
        material.m_SpecularFront = {a, a, a, a};
        material.m_SpecularBack = {a, a, a, a};
    }
}

// Combines the transparent colour or map with the transparency factor into an opacity mode, blend
// factors and either one opacity or a colour for each channel. With both elements absent the
// material keeps its blending.
void ColladaLoader::ReadTransparency(daeElement* transparentElement, daeElement* transparencyElement,
                                     Material& material)
{
    auto* t = static_cast<domCommon_transparent_type*>(transparentElement);
    auto* f = static_cast<domCommon_float_or_param_type*>(transparencyElement);
    if (t == nullptr && f == nullptr)
        return;
    const auto blendByAlpha = [&material]() {
        material.m_OpacityMode = 0;
        material.m_BlendSrc = kGlSrcAlpha;
        material.m_BlendDst = kGlOneMinusSrcAlpha;
    };
    const auto setOpacity = [&material](float opacity) {
        material.m_OpacityExplicit = true;
        material.m_DiffuseFront[3] = opacity;
    };
    // A map takes over completely: the transparency factor and the colour are not read in this
    // case. If the map cannot be loaded, the material stays as it was.
    if (t != nullptr && t->getTexture() != nullptr) {
        Texture* made = CreateTexture(t->getTexture(), Texture::kOpacityMap);
        if (made == nullptr)
            return;
        material.SetTexture(made);
        if (t->getOpaque() == FX_OPAQUE_ENUM_RGB_ZERO) {
            material.m_OpacityMode = 1;
            material.m_BlendSrc = kGlSrcAlpha;
            material.m_BlendDst = kGlOneMinusSrcAlpha;
            material.m_TransparentColor = {1.f, 1.f, 1.f, 1.f};
        } else {
            blendByAlpha();
            setOpacity(1.f);
        }
        return;
    }
    // These defaults let either element stand alone: a factor of 0.25 without a colour gives
    // opacity 1 * 0.25, and a colour with alpha 0.5 without a factor gives 0.5. Without a
    // transparent element the alpha rule applies.
    Rgba c{0.f, 0.f, 0.f, 1.f};
    bool rgbZero = false;
    if (t != nullptr) {
        rgbZero = t->getOpaque() == FX_OPAQUE_ENUM_RGB_ZERO;
        std::array<float, 4> values{};
        if (t->getColor() != nullptr)
            c = ToRgba(t->getColor()->getValue());
        else if (t->getParam() != nullptr && t->getParam()->getRef() != nullptr &&
                 FindFloat4Param(t->getParam()->getRef(), values))
            c = values;
    }
    float b = 1.f;
    if (f != nullptr) {
        // Remembers whether the document really gave a factor. Only then is it inverted for
        // SketchUp, where 0.3 becomes 0.7; inverting the default 1 would turn a material without a
        // factor fully transparent.
        bool given = false;
        if (f->getFloat() != nullptr) {
            b = static_cast<float>(f->getFloat()->getValue());
            given = true;
        } else if (f->getParam() != nullptr && f->getParam()->getRef() != nullptr) {
            given = FindFloatParam(f->getParam()->getRef(), b);
            if (!given)
                b = 1.f;
        }
        // That tool writes how see-through a face is where COLLADA wants how opaque.
        if (given && sketchUp)
            b = 1.f - b;
    }
    // Alpha rule: 1 is opaque, and factor and colour alpha multiply, so a factor of 0.5 with alpha
    // 0.8 gives opacity 0.4.
    if (!rgbZero) {
        blendByAlpha();
        setOpacity(b * c[3]);
        return;
    }
    // RGB_ZERO works the other way round and for each channel: 0 is opaque and 1 lets everything
    // through. All channels near 1 or all near 0 need no colour blending, so those two cases
    // become plain alpha blending with opacity 0 or 1.
    const float p[3] = {b * c[0], b * c[1], b * c[2]};
    if (p[0] > 0.9999f && p[1] > 0.9999f && p[2] > 0.9999f) {
        blendByAlpha();
        setOpacity(0.f);
    } else if (p[0] < 0.0001f && p[1] < 0.0001f && p[2] < 0.0001f) {
        blendByAlpha();
        setOpacity(1.f);
    } else {
        // With the transparent colour as blend constant, the surface counts by 1 - p and the
        // background by p. A factor of 0.5 with colour 1, 0.4, 0 gives p = 0.5, 0.2, 0: half the
        // red and a fifth of the green behind show through, but no blue. The alpha is the
        // luminance times the factor, here about 0.249.
        material.m_OpacityMode = 1;
        material.m_BlendSrc = kGlOneMinusConstantColor;
        material.m_BlendDst = kGlConstantColor;
        material.m_TransparentColor = {p[0], p[1], p[2], b * (0.212671f * c[0] + 0.71516f * c[1] + 0.072169f * c[2])};
    }
}

// Finds the image by one of two routes: the texture's name leads to a sampler parameter, its
// source to a surface parameter and that to an image, or the name is itself the id of an image.
// The element must be a non-null texture. Each failure is logged and gives null.
Texture* ColladaLoader::CreateTexture(daeElement* element, int type)
{
    Logger::Print("Create Texture \n");
    auto* texture = static_cast<domCommon_color_or_texture_type::domTexture*>(element);
    const char* reference = texture->getTexture();
    daeElement* found = reference != nullptr && currentEffect != nullptr
                            ? daeSIDResolver(currentEffect, reference).getElement()
                            : nullptr;
    // The resolver takes a name that is no sid for an id: an image named that way is the direct
    // link below, not a parameter of the wrong kind.
    if (As<domImage>(found) != nullptr)
        found = nullptr;
    // Stays null on the direct route, where the texture then keeps the wrapping and filters of
    // InitializeDefaults.
    domFx_sampler2D_common* sampler = nullptr;
    daeElement* image = nullptr;
    if (found != nullptr) {
        const NewParam samplerParam(found);
        sampler = samplerParam.Sampler();
        if (sampler == nullptr) {
            Logger::Print("Wrong newparam type. Expected sampler2D\n");
            return nullptr;
        }
        const char* source = sampler->getSource() != nullptr ? sampler->getSource()->getValue() : nullptr;
        daeElement* surfaceElement = source != nullptr ? daeSIDResolver(currentEffect, source).getElement() : nullptr;
        if (surfaceElement == nullptr) {
            Logger::Print("Could not locate newparam for source\n");
            return nullptr;
        }
        domFx_surface_common* surface = NewParam(surfaceElement).Surface();
        if (surface == nullptr) {
            Logger::Print("Wrong newparam type. Expected surface\n");
            return nullptr;
        }
        // Only the first init_from of the surface is used. A surface without one leaves the image
        // null, which the check after both routes catches.
        if (const domFx_surface_init_commonRef init = surface->getFx_surface_init_common()) {
            if (init->getInit_from_array().getCount() > 0)
                image = As<domImage>(init->getInit_from_array()[0]->getValue().getElement());
        }
    } else {
        Logger::Print("Could not locate newparam for texture sampler2D\n");
        daeElement* direct = nullptr;
        // Looks the name up as an id among the document's image elements, for files that name the
        // image where a sampler belongs.
        if (reference != nullptr)
            dom->getDatabase()->getElement(&direct, 0, reference, "image");
        if (As<domImage>(direct) == nullptr) {
            Logger::Print("Could not locate image for texture\n");
            return nullptr;
        }
        Logger::Print("Direct image link found. Data is incorrect but will continue to load texture\n");
        image = direct;
    }
    auto* domImageElement = As<domImage>(image);
    if (domImageElement == nullptr || domImageElement->getInit_from() == nullptr) {
        Logger::Print("Could not locate image for texture\n");
        return nullptr;
    }
    const daeURI& uri = domImageElement->getInit_from()->getValue();
    if (!Named(uri.getProtocol(), "file")) {
        Logger::Print("Only images with a \"file\" scheme URI are supported in this version\n");
        return nullptr;
    }
    const QString path = QString::fromStdString(cdom::uriToNativePath(uri.str(), cdom::getSystemType()));
    auto* made = new Texture();
    made->InitializeDefaults();
    made->SetImage(path, folder);
    made->m_Type = type;
    made->extraText = IdToQString(texture->getTexcoord());
    // OpenGL uses 0 for no texture, so an image with that id did not load. The texture is in no
    // list yet and is deleted here.
    if (made->GetImage() == nullptr || made->GetImage()->m_TextureId == 0) {
        Logger::Print("Error: texture creation\n");
        delete made;
        return nullptr;
    }
    // Settings the sampler leaves out keep their defaults, so each is tested on its own.
    if (sampler != nullptr) {
        if (sampler->getWrap_s() != nullptr)
            made->m_WrapS = WrapMode(sampler->getWrap_s()->getValue());
        if (sampler->getWrap_t() != nullptr)
            made->m_WrapT = WrapMode(sampler->getWrap_t()->getValue());
        if (sampler->getMinfilter() != nullptr)
            made->m_MinFilter = MinFilter(sampler->getMinfilter()->getValue());
        if (sampler->getMagfilter() != nullptr)
            made->m_MagFilter = MagFilter(sampler->getMagfilter()->getValue());
        if (sampler->getBorder_color() != nullptr)
            made->m_BorderColor = ToRgba(sampler->getBorder_color()->getValue());
    }
    // Follows the last failure path, so the library's list receives only textures whose image
    // loaded.
    IMaterialLibrary::Get().AddTexture(made);
    Logger::Print("Texture Creation OK (%s)\n", made->GetImagePath().toLocal8Bit().constData());
    return made;
}

namespace ColladaMaterialsDetail {

// The value of a parameter reference: a setparam of the material's instance_effect of that
// reference wins over the newparam the reference names in the effect, which gives it otherwise.
template <typename Take>
bool FindParam(daeElement* currentEffect, daeElement* currentInstanceEffect, const char* reference, Take take)
{
    if (currentEffect == nullptr || reference == nullptr)
        return false;
    // The leading "./" makes the resolver search for a sid beneath the effect, so an element
    // elsewhere whose id equals the name is not picked up.
    const std::string address = std::string("./") + reference;
    daeElement* found = daeSIDResolver(currentEffect, address.c_str()).getElement();
    if (found == nullptr)
        return false;
    if (auto* instance = As<domInstance_effect>(currentInstanceEffect)) {
        const domInstance_effect::domSetparam_Array& setparams = instance->getSetparam_array();
        // take returns false when a setparam holds no value of the wanted type; the search then
        // goes on and ends at the newparam's own value. With a newparam of 1 and a matching
        // setparam of 0.2 the result is 0.2. A setparam counts only if the effect declares the
        // newparam.
        for (std::size_t s = 0; s < setparams.getCount(); ++s) {
            if (Named(setparams[s]->getRef(), reference) && take(setparams[s]->getFx_basic_type_common().cast()))
                return true;
        }
    }
    if (auto* common = As<domCommon_newparam_type>(found))
        return take(common);
    if (auto* effect = As<domFx_newparam_common>(found))
        return take(effect->getFx_basic_type_common().cast());
    return false;
}

} // namespace ColladaMaterialsDetail

// The lambda is generic because the profile's newparam and the basic type are unrelated classes
// that share the accessor names. Lists shorter than four are refused, and values is written only
// on success.
bool ColladaLoader::FindFloat4Param(const char* reference, std::array<float, 4>& values)
{
    return FindParam(currentEffect, currentInstanceEffect, reference, [&values](auto* holder) {
        if (holder == nullptr || holder->getFloat4() == nullptr)
            return false;
        const domFloat4& v = holder->getFloat4()->getValue();
        if (v.getCount() < 4)
            return false;
        for (std::size_t i = 0; i < 4; ++i)
            values[i] = static_cast<float>(v[i]);
        return true;
    });
}

// Works like FindFloat4Param for a single number and leaves value alone on failure. The holder can
// be null when a parameter has no basic type, hence the test before it is used.
bool ColladaLoader::FindFloatParam(const char* reference, float& value)
{
    return FindParam(currentEffect, currentInstanceEffect, reference, [&value](auto* holder) {
        if (holder == nullptr || holder->getFloat() == nullptr)
            return false;
        value = static_cast<float>(holder->getFloat()->getValue());
        return true;
    });
}

// Gives each material to every mesh named after its symbol, so several meshes can share one. A
// target that cannot be resolved or has no made material is skipped, and its parts keep the
// material they had. If two instances use the same symbol, the later one wins.
void ColladaLoader::BindMaterials(daeElement* element, MatShape& matShape)
{
    auto* bind = As<domBind_material>(element);
    if (bind == nullptr)
        return;
    const domBind_material::domTechnique_commonRef technique = bind->getTechnique_common();
    if (technique == nullptr) {
        Logger::Print("No COMMON technique for bind_material\n");
        return;
    }
    const domInstance_material_Array& instances = technique->getInstance_material_array();
    for (std::size_t i = 0; i < instances.getCount(); ++i) {
        daeElement* target = As<domMaterial>(ResolveUriElement(instances[i]->getTarget()));
        if (target == nullptr) {
            Logger::Print(" Failed to locate material\n ");
            continue;
        }
        const auto found = materialMap.find(target);
        if (found == materialMap.end() || found->second == nullptr || matShape.shape == nullptr)
            continue;
        const char* symbol = instances[i]->getSymbol();
        const std::vector<IndexedMesh*>& meshes = matShape.shape->meshes;
        // The two lists are matched by index: matMeshes[j] is the material side of meshes[j]. The
        // double bound keeps the loop within the shorter list.
        for (std::size_t j = 0; j < meshes.size() && j < matShape.matMeshes.size(); ++j) {
            if (symbol != nullptr && meshes[j]->GetName() == QByteArray(symbol))
                matShape.matMeshes[j]->SetMaterial(found->second);
        }
    }
}

} // namespace Velira
