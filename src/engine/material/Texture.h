#pragma once

#include "engine/core/Element.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <array>
#include <cstdio>
#include <functional>
#include <set>

class QPixmap;

namespace Velira {

class Texture2DDescription;

class Image;
class glShader;

// One image map of a render material: a counted reference on a shared image of the image library,
// which map it is, how many millimetres one repeat of the image covers, its rotation and offsets,
// and the OpenGL sampling state. Texture coordinates are millimetres; binding scales and turns
// them into repeats of the image.
//
// GUI thread, with the 3D window's OpenGL context current.
class Texture : public Element
{
public:
    // Map types.
    static constexpr int kBaseTexture = 0;
    static constexpr int kDiffuseMap = 1;
    static constexpr int kAmbientMap = 2;
    static constexpr int kSpecularMap = 3;
    static constexpr int kNormalMap = 4;
    static constexpr int kOpacityMap = 6;

    // A texture without image, for a reader to fill.
    Texture();
    // Points at the image file (see SetImage); a creator tests whether it got an image.
    Texture(const QString& path, const QString& folder);
    // Shares the source's image and copies its parameters. The source must have an image.
    Texture(const Texture& other);
    // A normal map generated from the base texture's image; without one it keeps no image but the
    // base texture's parameters.
    Texture(const Texture& baseTexture, int intensity);
    // A render target: a new image of the description for a 2D (kind 0) or rectangle (kind 1) target
    // with linear filters and clamping (CreateRenderTarget with preset 1).
    Texture(const Texture2DDescription& description, int targetKind);
    ~Texture() override;
    Texture& operator=(const Texture&) = delete;

    void InitializeDefaults();
    // Points the texture at an image file: a missing file is looked for in the folder and the
    // program's topstitch image folder. False when no image could be had; the texture then keeps
    // its previous image.
    bool SetImage(const QString& path, const QString& folder);
    // The file SetImage takes the image of path from: path itself when it names a file, else the
    // file of its name in the folder or the program's topstitch image folder (path unchanged when
    // none is found).
    static QString ImageFileOf(const QString& path, const QString& folder);
    // Takes a reference on the image and lets go of the current one. The image must not be null.
    void SetImageElement(Image* image);
    Image* GetImage() const { return m_Image; }
    QString GetImagePath() const;
    // The texture shows the file at path as it is on disk now: its image was read from that path
    // and the file has not changed since. A picture chosen again after it was overwritten does not.
    bool ShowsFileAsItIs(const QString& path) const;
    // Width and height in millimetres of the picture at its resolution (3779.3308 dots per metre
    // when it has none); a picture shrunk on loading keeps the size of its file.
    void GetImageSize(float& width, float& height) const;
    const QPixmap* GetThumbnail() const;
    // Type, wrap modes, filters, border colour, offsets, angle and size; not the image.
    void CopyParameters(const Texture& source);
    void SetAngle(float degrees);
    // Shows the colour-changed variant of the file (intensity and grey adjustment -50..50). False
    // when the variant could not be had: the texture keeps its image, and a person was told why.
    bool SetTextureColor(int intensity, int grayAdjust);
    // Shows the plain image of the file again. False when the file is gone: the texture keeps the
    // colour-changed image, and a person was told why.
    bool RestoreImage();
    // Turns a normal-map texture into the normal map generated from its file (intensity -20..20).
    bool SetNormalMap(int intensity);

    // Sets the GL state of the active texture unit from the texture.
    void ApplyParameters() const;
    // Binds the texture to a texture unit and loads the texture matrix. Without a shader only the
    // maps drawn by the fixed pipeline bind; shaderMode 1 (the pass that uses the normal map alone)
    // sets the active unit back to the first.
    void Bind(int unit, const glShader* shader, int shaderMode = 0) const;

    // Makes the texture's image a new render target; the image joins the library when it got a GL
    // texture, else the texture has no image.
    void CreateRenderTarget(const Texture2DDescription& description, int targetKind, int filterPreset);

    // The texture's lines of an MTL material, by map type; colour is the material's diffuse colour
    // (0..1) when combineColour is set. Every image path (and every image written for the export)
    // goes into files. A colour-changed or colour-combined base texture is written as a new PNG in
    // a new temporary folder. placed, when given, gives the path a line names for a picture (the
    // export keeps a picture that lasts only as long as the program beside its MTL file).
    void WriteMtl(FILE* file, bool writeBump, bool fileNamesOnly, bool combineColour,
                  const std::array<float, 3>& colour, std::set<QString>& files,
                  const std::function<QString(const QString&)>& placed = {}) const;
    // "map_Bump" with the image's path when its file exists; the path goes into files either way.
    void WriteMtlBumpMap(FILE* file, bool fileNamesOnly, std::set<QString>& files,
                         const std::function<QString(const QString&)>& placed = {}) const;

    // The texture record inside a material record.
    void WriteBinary(FILE* file) const;
    // Reads the record of a file version (a text line before version 50) and points the texture at
    // its image, looked for in folder. False when the record is damaged.
    bool Read(FILE* file, const QString& folder, unsigned int fileVersion);
    bool ReadBinary(FILE* file, const QString& folder);

    // Angles below 0 get 360 added once; then whole turns of the integer part are taken off.
    static float NormalizeAngle(float degrees);

    Image* m_Image = nullptr;
    float m_Width = 1.f;
    float m_Height = 1.f;
    qint32 m_TargetKind = 0;
    qint32 m_Type = kBaseTexture;
    qint32 m_WrapS = 0x2901;     // GL_REPEAT
    qint32 m_WrapT = 0x2901;     // GL_REPEAT
    qint32 m_MinFilter = 0x2703; // GL_LINEAR_MIPMAP_LINEAR
    qint32 m_MagFilter = 0x2601; // GL_LINEAR
    std::array<float, 4> m_BorderColor{};
    float m_OffsetU = 0.f;
    float m_OffsetV = 0.f;
    float m_Angle = 0.f;

private:
    bool ReadFields(FILE* file, bool binary);
};

} // namespace Velira
