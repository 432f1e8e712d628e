#pragma once

#include "engine/core/Element.h"
#include "engine/material/MatMeshMaterials.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QColor>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QImage;
class QPixmap;

namespace Velira {

class Image;
class Texture;
class glShader;

// The MTL options of an OBJ export that a material's entry follows.
struct MtlExportOptions
{
    bool omitAmbient = false;
    // The diffuse colour is multiplied into the base texture's image.
    bool combineColour = false;
    bool fileNamesOnly = false;
    bool bumpOutput = false;
    bool extraSpecularMaps = false;
    bool extraOpacityMaps = false;
    // The path a line names for a picture, when set: the export puts a picture that lasts only as
    // long as the program beside its MTL file.
    std::function<QString(const QString&)> placePicture;
};

// The render material of one face of a fabric, stitch, trim or imported model: the colours and
// lighting terms given to OpenGL, an opacity model, at most one texture per map type (through
// SetTexture), the desaturation and normal-map effects on the base texture, and a 30 x 15
// thumbnail. The material holds one reference on each of its textures.
//
// GUI thread; the drawing operations need the 3D view's OpenGL context.
class Material : public Element
{
public:
    using Rgba = std::array<float, 4>;

    // Normal-map modes.
    static constexpr int kDerivedNormalMap = 1;
    static constexpr int kImageNormalMap = 2;

    // OpenGL faces of SetAmbientColor.
    static constexpr int kBackFace = 0x0405;         // GL_BACK
    static constexpr int kFrontAndBackFace = 0x0408; // GL_FRONT_AND_BACK

    Material();
    // The source's values and shared textures under a new name and id.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material() override;

    // The defaults of a new material, its type code and name "Material<id>"; the texture list is
    // left alone.
    void InitializeDefaults();
    // Copies colours, factors, lighting, blending, opacity and effects and shares the source's
    // textures; not the name, selection colours, remembered normal map, explicit-opacity mark or
    // thumbnail.
    void CopyFrom(const Material& source);
    // The same values with copies of the source's textures of their own; copies without a loaded
    // image are dropped.
    void DuplicateFrom(const Material& source);
    // Equal colours, factors, lighting, blending, opacity mode, effects modes and the same images
    // and map types in the same order (files of the temporary folder match by file name).
    bool IsEqual(const Material& other) const;

    // The material itself for every face.
    Material* GetMaterial(int side) override;

    // ---- Textures ---------------------------------------------------------------------------------
    Texture* FindTexture(int type) const;
    // Adds the texture or replaces the one of its type; a normal map switches to the image mode and
    // a base texture re-applies the effects.
    void SetTexture(Texture* texture);
    // SetTexture, then the texture's size becomes that of its image.
    void SetTextureFromImage(Texture* texture);
    // Appends the texture with one reference, also beside maps of its type (a reader's layered
    // maps).
    void AppendTexture(Texture* texture);
    // Removes the maps of a type; the base texture takes every map with it.
    void RemoveTexture(int type);
    void RemoveAllTextures();
    // Lets go of every texture and the thumbnail without purging.
    void ReleaseTextures();
    bool HasNoNormalMap() const;
    // The images of the base, normal, diffuse, ambient and specular maps.
    void CollectTextures(std::set<Image*>& images) const;
    void CreateAmbientMapFromDiffuse();
    // The undo of a texture change: sets it (and refreshes the owner's patterns) or removes the type.
    void ReplaceTexture(Texture* texture, int type);
    // The base texture after its size is set; null without one.
    Texture* SetBaseTextureSize(float width, float height);
    QString GetTextureFilePath() const;
    const std::vector<Texture*>& GetTextures() const { return m_Textures; }

    // ---- Colours ----------------------------------------------------------------------------------
    void SetBaseColor(float r, float g, float b);
    void SetAmbientFactor(float factor);
    void SetDiffuseFactor(float factor);
    void SetAmbientColor(int face, const Rgba& colour);
    void SetDiffuseColor(float r, float g, float b);
    void SetSpecularColor(float r, float g, float b);
    void SetEmissionColor(float r, float g, float b);
    float GetOpacity() const { return m_DiffuseFront[3]; }

    // ---- Values as the material page shows and sets them ---------------------------------------------
    // Integer shininess; a new value is kept within 1..128 on both faces.
    int GetShininess() const { return int(m_ShininessFront); }
    void SetShininess(float shininess);
    // Opacity in percent (rounded); setting it marks the opacity as explicit.
    int GetOpacityPercent() const;
    void SetOpacityPercent(int percent);
    // The map slots of the page: a null texture empties the slot (the base, diffuse, ambient and
    // specular slots remove every map, the normal-map slot only the normal map).
    void SetMapSlot(int type, Texture* texture);
    void SetBumpIntensityValue(int intensity);
    void SetDesaturationValue(bool on);
    void SetShadowIntensity(int intensity);
    void SetShadowBrightness(int brightness);
    bool IsDesaturated() const { return m_Desaturation; }
    int GetShadowIntensity() const { return m_ShadowIntensity; }
    int GetShadowBrightness() const { return m_ShadowBrightness; }
    int GetNormalMapIntensity() const { return m_BumpIntensity; }
    int GetNormalMapMode() const { return m_NormalMapMode; }
    // The colours as the page's swatches show them: components 0..255, always opaque. The basic
    // colour also derives the ambient and diffuse terms; specular and emission are written opaque
    // on both faces, the ambient and diffuse terms on both faces with their alpha kept.
    QColor GetColor() const;
    void SetColor(const QColor& colour);
    QColor GetSpecularColor() const;
    void SetSpecularColor(const QColor& colour);
    QColor GetEmissionColor() const;
    void SetEmissionColor(const QColor& colour);
    QColor GetAmbientColor() const;
    void SetAmbientColor(const QColor& colour);
    QColor GetDiffuseColor() const;
    void SetDiffuseColor(const QColor& colour);

    // ---- Effects ----------------------------------------------------------------------------------
    // False, with everything as it was, when the base texture could not show the change.
    bool SetDesaturation(int intensity, int brightness);
    bool ClearDesaturation(int intensity, int brightness);
    // The normal map derived from the base texture at an intensity (0 removes it).
    void SetBumpIntensity(int intensity);
    void UseDerivedNormalMap();
    void UseNormalMapImage();
    void ReapplyTextureEffects();
    // Makes the base texture show the stitch image generated from the source for the stitch values
    // (millimetres), rendering it first when it does not exist.
    void ApplyStitchImage(const QString& sourcePath, float space, float length, float thickness);
    // The fabrics that use this material apply their faces again.
    void NotifyFabrics();

    // ---- Drawing ----------------------------------------------------------------------------------
    bool IsTransparent() const;
    bool IsFullyTransparent() const;
    // Sets the OpenGL material state for a render mode (0 normal, 1 and 3 fixed colours, 2 and 4
    // see-through, 5 selection) with the blend function and the textures. shaderKind 1 is the pass
    // that uses the normal map alone. hasNormalMap tells whether a normal map was bound.
    void ApplyRenderMode(int mode, float alpha, bool highlighted, bool texturesEnabled, const glShader* shader,
                         int shaderKind, bool& hasNormalMap) const;
    void ApplyGLMaterial(const Rgba& ambient, const Rgba& diffuse, const Rgba& specular, const Rgba& emission,
                         float shininess, bool texturesEnabled, const glShader* shader, int shaderKind,
                         bool& hasNormalMap) const;

    // ---- Thumbnail --------------------------------------------------------------------------------
    // A 30 x 15 swatch of the colour times the base texture (or the diffuse colour times the diffuse
    // map).
    void UpdateThumbnail(bool useDiffuseMap);
    void SetThumbnailImage(const QImage& image);
    const QPixmap* GetThumbnail() const { return m_Thumbnail.get(); }
    // The swatch's pixels before it becomes a pixmap (also without a GUI application).
    QImage MakeThumbnailImage(bool useDiffuseMap) const;

    // ---- Record and MTL entry -----------------------------------------------------------------------
    void WriteBinary(FILE* stream) const;
    // The record of a garment file version (a text form below 50). False when it is damaged: a short
    // read, a texture count beyond the remaining bytes or a damaged texture record.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion);
    // The newest record, as fabric and button-style files hold it.
    bool ReadLatestBinary(FILE* stream, const QString& textureFolder, unsigned int presetVersion);
    // The material's entry of an MTL file; every image path it names goes into files.
    void WriteMtl(FILE* stream, std::set<QString>& files, const MtlExportOptions& options) const;

    std::array<float, 3> m_BaseColor{};
    Rgba m_AmbientFront{};
    Rgba m_AmbientBack{};
    float m_AmbientFactor = 0.f;
    Rgba m_DiffuseFront{};
    Rgba m_DiffuseBack{};
    float m_DiffuseFactor = 0.f;
    Rgba m_SpecularFront{};
    Rgba m_SpecularBack{};
    Rgba m_EmissionFront{};
    Rgba m_EmissionBack{};
    Rgba m_SelectedAmbient{};
    Rgba m_SelectedDiffuse{};
    float m_ShininessFront = 5.f;
    float m_ShininessBack = 5.f;
    qint32 m_BlendSrc = 0x0302; // GL_SRC_ALPHA
    qint32 m_BlendDst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    Rgba m_TransparentColor{};
    qint32 m_OpacityMode = 0;
    QString m_SavedNormalMapPath;
    std::array<float, 2> m_SavedNormalMapSize{};
    float m_SavedNormalMapAngle = 0.f;
    bool m_OpacityExplicit = false;
    qint32 m_NormalMapMode = kDerivedNormalMap;
    qint32 m_BumpIntensity = 0;
    bool m_Desaturation = false;
    qint32 m_ShadowIntensity = 0;
    qint32 m_ShadowBrightness = 0;

private:
    // Values shared by CopyFrom and DuplicateFrom.
    void CopyValues(const Material& source);
    // Keeps a texture read from a record when its image got a GL texture; deletes it otherwise.
    void KeepReadTexture(Texture* texture);
    bool ReadTextures(FILE* stream, const QString& textureFolder, unsigned int fileVersion, bool binary);
    bool ReadEffects(FILE* stream, bool latest);
    bool ReadTextForm(FILE* stream, const QString& textureFolder, unsigned int fileVersion);
    // The owner whose face this is updates its preview and the colorway list follows.
    void NotifyUsers();
    void RefreshButtonStyle();
    void RemoveTextureEntries(int type);

    std::vector<Texture*> m_Textures;
    std::unique_ptr<QPixmap> m_Thumbnail;
};

} // namespace Velira
