#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"
#include "engine/material/Material2DList.h"
#include "engine/material/PatternPhysicalProperty.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <cstdio>
#include <map>

class QXmlStreamWriter;

namespace Velira {

class FaceMaterial;
class Image;
class Material2D;
class Texture;

// The shared cloth definition that pattern pieces point to: the face materials of every colorway,
// the physical parameters handed to the solver, a name and the width of the fabric roll. The name
// is the element name. Lines and internal shapes (a seam tape, an internal shape's own fabric),
// graphics and button styles keep fabrics of their own.
//
// What reaches beyond the fabric (the patterns cut from it, the solver, the main window) goes
// through the registered IFabricHost.
class Fabric : public Material2DList, public Element
{
public:
    Fabric();
    Fabric(const QString& fabricName, bool ownerFlag);
    // The name is the base name of a file path (named off), the library's unique name from the
    // text (named and unique) or its next new fabric name (named, not unique).
    Fabric(const QString& pathOrName, bool named, bool unique, bool lockAspect, bool ownerFlag);
    // Defaults, then CopyFrom with copy mode 0: a new name, the source's faces and values.
    Fabric(const Fabric& other);
    Fabric& operator=(const Fabric&) = delete;
    ~Fabric() override;

    PatternPhysicalProperty physical;

    // ---- Fabric record of the garment file ------------------------------------------------------
    // Name, the back- and side-face flags, the face materials of every colorway and the physical
    // property.
    void WriteBinary(FILE* stream) const;
    // Reads the record of a garment file version; false when it is damaged.
    bool ReadBinary(FILE* stream, const QString& textureFolder, unsigned int fileVersion);
    // The "PhysicalProperty" element of a mesh export's metadata: the fabric's name made unique
    // within the export ("<name>_<fabrics of that name, in any case, written before>"), then the
    // twelve parameters. The name goes into names under this fabric, the fabric's name onto written.
    void WritePhysicalPropertyXml(QXmlStreamWriter& writer, std::map<const Fabric*, QString>& names,
                                  QStringList& written) const;

    bool useBackFace = false;
    bool useSideFace = false;

    // ---- Comparing fabrics (equal fabrics of old garment files are shared) -----------------------
    // The same fabric; else equal face materials and physical values and, unless this is the
    // library's default fabric, the same source file.
    bool IsEqual(const Fabric& other) const;
    // ---------------------------------------------------------------------------------------------

    // ---- Faces, names, parameters and the roll ------------------------------------------------------
    // Roll widths of the presets 1 to 6 (44, 55, 58, 60, 62 and 70 inches), millimetres.
    static constexpr float kRollWidths[7] = {0.f, 1117.6f, 1397.f, 1473.2f, 1524.f, 1574.8f, 1778.f};
    static constexpr float kMillimetresPerInch = 25.4f;

    void InitializeDefaults();
    QString GetName() const { return name; }
    // Renames the fabric and its face materials; the main window shows the new name.
    void SetName(const QString& text);
    QString GetSourcePath() const { return sourcePath; }
    // Front, back (when in use) and side (when in use) materials of the current colorway are named
    // after the fabric: Denim_FRONT_12 for the fabric Denim with element id 12.
    void UpdateMaterialNames();

    // The material of a face in the current colorway (the front where the face has none).
    Material* GetMaterial(int side) override;
    // The same in a given colorway; null for a colorway the list does not hold.
    Material* GetFaceMaterial(int colorway, int side) const;
    void Select() override;
    void UpdatePreview() override;
    bool IsUsed() const override { return usedBySelectedPattern; }
    void Apply() override { RefreshPatternMaterials(); }

    // Face flags, face materials, physical values and source path; name, roll, preview and marks
    // stay. Copy mode 0 shares the textures, 1 copies them.
    void CopyFrom(const Fabric& source, int copyMode);
    // Back to a plain fabric with default values; name and roll stay.
    void ResetToBasic();

    PatternPhysicalProperty GetPhysicalProperty() const { return physical; }
    // The preset name and the twelve parameters (through their setters); then the internal shapes
    // with scaled copies of the fabric derive them again.
    void SetPhysicalProperty(const PatternPhysicalProperty& property);

    void SetDensity(float value);
    void SetStretchWeft(float value);
    void SetStretchWarp(float value);
    void SetShear(float value);
    void SetBendingWeft(float value);
    void SetBendingWarp(float value);
    void SetBucklingRatioWeft(float value);
    void SetBucklingRatioWarp(float value);
    void SetInternalDamping(float value);
    void SetFriction(float value);
    void SetBucklingStiffnessWeft(float value);
    void SetBucklingStiffnessWarp(float value);
    float GetDensity() const { return physical.density; }
    float GetStretchWeft() const { return physical.stretchWeft; }
    float GetStretchWarp() const { return physical.stretchWarp; }
    float GetShear() const { return physical.shear; }
    float GetBendingWeft() const { return physical.bendingWeft; }
    float GetBendingWarp() const { return physical.bendingWarp; }
    float GetBucklingRatioWeft() const { return physical.bucklingRatioWeft; }
    float GetBucklingRatioWarp() const { return physical.bucklingRatioWarp; }
    float GetInternalDamping() const { return physical.internalDamping; }
    float GetFriction() const { return physical.friction; }
    float GetBucklingStiffnessWeft() const { return physical.bucklingStiffnessWeft; }
    float GetBucklingStiffnessWarp() const { return physical.bucklingStiffnessWarp; }

    // The front opacity in percent (rounded); setting it changes the faces in use.
    int GetOpacityPercent();
    void SetOpacityPercent(int percent);
    // The opacity of the current colorway's front face (0 without one), and the opacity set on the
    // front face and on the back and side faces in use; the tools dim the garment with them for
    // one drawing and give each fabric its own value back.
    float GetOpacity() const;
    void SetOpacity(float opacity);
    // Gives the back (1) or side (2) face its own material, a copy of the front, or takes it away;
    // returns the new material or none.
    Material* SetFaceInUse(bool use, int side);

    // Angle (degrees) and size (mm per repeat) of a texture type on a face of the current colorway:
    // 0 and 1 x 1 without such a texture.
    float GetTextureAngle(int side, int textureType);
    void GetTextureSize(int side, float& width, float& height, int textureType);
    void SetTextureSize(int side, float width, float height, int textureType);

    // Preset 1 to 6 takes its table width; 0 keeps the width.
    void SetRollWidthPreset(int index);
    // A width of the table selects its preset, any other the custom preset 0.
    void SetRollWidth(float millimetres);
    float GetRollWidth() const { return rollWidth; }
    int GetRollWidthPreset() const { return rollWidthPreset; }
    float GetRollWidthInches() const { return rollWidth / kMillimetresPerInch; }
    // Multiplied in double: the float product of a standard width in inches misses its table width
    // by one bit for some widths (62 inches), which would then read as a custom width.
    void SetRollWidthInches(float inches) { SetRollWidth(float(double(inches) * 25.4)); }
    static QStringList GetRollWidthPresetNames();

    // Gives the material meshes of the patterns and graphics cut from this fabric their face
    // materials again.
    void RefreshPatternMaterials() override;
    // In use, with a base texture on its front, on at least one pattern that is no piping strip.
    bool HasPlaceablePattern();

    bool isDefaultFabric = false;
    bool previewActive = false;
    Image* previewSavedImage = nullptr;       // counted reference
    Texture* previewSavedNormalMap = nullptr; // counted reference
    QString sourcePath;
    bool usedBySelectedPattern = false;
    bool lockAspectRatio = false;
    float rollWidth = kRollWidths[1];
    qint32 rollWidthPreset = 1;
    // ---------------------------------------------------------------------------------------------

    // ---- Images put on the faces from outside (FabricImageSources.cpp) -------------------------------
    // Shows the image as the front base texture (on a stand-in texture when the front has none)
    // until EndTexturePreview, which gives back what it replaced, the normal map included.
    void ShowTexturePreview(Image* image);
    void EndTexturePreview();
    // The webcam's picture as the front base texture, in the place of the fabric's own (the preview
    // above); later frames only refresh it. RestoreWebCamTexture gives the fabric's own back and
    // does nothing on a fabric that shows no webcam picture.
    void ShowWebCamImage(Image* image);
    void RestoreWebCamTexture();
    // The fabric takes the webcam's picture while it streams: a piece cut from it is marked by the
    // 2D window's texture-snapshot tool (PatternEditor::UpdateLiveImageFlags).
    bool liveTexture = false;
    bool webCamShown = false;
    // Replaces the textures of the front, back and side faces of the current colorway by the colour,
    // normal and specular images of an xTex description, with its tile size, colours, bump and
    // roughness. A file that does not read leaves the fabric as it was and gives false.
    bool ImportXTex(const QString& path);
    // Saves the camera image's last frame as a PNG in a new temporary folder (the asset folder's
    // "Garment/" when none can be made), named after the camera image with the next snapshot
    // number, and makes that file the front base texture at the size the old one had. Any preview
    // ends first. Returns the file written, empty when the image holds no frame or nothing could be
    // written.
    QString ApplyCameraSnapshot(Image* cameraImage);
    // The number the next snapshot's file name takes.
    static int snapshotCounter;
    // The normal-map strength of an xTex "bump" value and the shininess of its "roughness".
    static int XTexNormalMapStrength(float bump);
    static int XTexShininess(float roughness);
    // ---------------------------------------------------------------------------------------------

    // ---- Fabric files ---------------------------------------------------------------------------
    static constexpr qint32 kFabricFileVersion = 8;
    // The record of a fabric-file version (also inside button-style files). The stored name is
    // skipped: the fabric keeps its own. tinySize marks files of old versions whose texture sizes
    // below 1e-8 count as missing. False when the record is damaged.
    bool ReadFabricFileRecord(FILE* stream, const QString& textureFolder, unsigned int fabricFileVersion,
                              bool tinySize);
    // A ".zfab" file: the container with the fabric's thumbnail holding a zip of the ".fab" file
    // and the texture images. An existing file is replaced only by a complete new one that the
    // check (when given) accepted; failure (when given) says why a save failed.
    bool SaveToFile(const QString& path, QString* failure = nullptr, const ReplacingFile::Check& check = {});
    // A ".fab" or ".zfab" file. A damaged or newer file shows its message and leaves the fabric
    // unchanged.
    bool LoadFromFile(const QString& path) override;
    // ---------------------------------------------------------------------------------------------

    // ---- Commands over whole fabrics (FabricCommands.cpp) ---------------------------------------------
    // Gives the back (side 1) or side (side 2) face of every selected fabric in every colorway a
    // material of its own (use: a duplicate of that colorway's front) or lets it show the front again,
    // as one undo step.
    static void SetFaceInUseForSelection(bool use, int side);
    // Hands physical.vertexValue to every pattern cut from the fabric.
    void PushVertexValueToPatterns();
    // After a fabric file was loaded: every pattern using the fabric that is active or frozen hands
    // its physical values to the simulation again.
    void ReapplyPhysicalProperty();
    // ---------------------------------------------------------------------------------------------------

    // ---- What the fabric's property pages read and write (FabricProperties.cpp) -------------------------
    // Material page: checked while the back (side 1) or side (side 2) face shows the front; a change
    // applies the opposite use to the selected fabrics.
    bool IsSameMaterialAsFront(int side) const;
    static void SetSameMaterialAsFront(int side, bool checked);
    // Texture-transform page of a face tab (0 front, 1 back, 2 side: a face not in use edits the front)
    // for a map type (0 base, 4 normal map, 3 specular map). Sizes are in the display unit; a missing
    // texture reads 0 degrees and 1 mm and is left alone by the setters. With the tab's aspect-ratio
    // lock on, a new width or height scales the other dimension with it. Angles are stored in [0, 360).
    float GetTransformAngle(int tab, int textureType);
    void SetTransformAngle(int tab, int textureType, float degrees);
    float GetTransformWidth(int tab, int textureType);
    void SetTransformWidth(int tab, int textureType, float value);
    float GetTransformHeight(int tab, int textureType);
    void SetTransformHeight(int tab, int textureType, float value);
    bool GetTransformLockAspectRatio(int tab);
    void SetTransformLockAspectRatio(int tab, bool lock);
    // Physical page: the library's preset names in order, the position of the fabric's preset among
    // them (-1 when absent), and applying preset index (one outside the list applies the first; with
    // no presets nothing happens).
    static QStringList GetPhysicalPresetNames();
    int GetPhysicalPresetIndex() const;
    void SetPhysicalPreset(int index);
    // ---------------------------------------------------------------------------------------------------

private:
    // The tab's face material (the front for a face not in use); a failed check when there is none.
    Material* TabMaterial(int tab);
    // Sets the texture's size in millimetres from a width (widthGiven) or height in the display unit.
    void SetTransformSize(int tab, int textureType, float value, bool widthGiven);

    void WritePhysicalProperty(FILE* stream) const;
    // The physical block; pairs gates the separate buckling values, vertexValue the old extra
    // float.
    bool ReadPhysicalProperty(FILE* stream, bool pairs, bool vertexValue);
    void PushParameter(float& field, float value, int parameter);
    // The face set of the current colorway; null when the list holds none for it.
    Material2D* CurrentSet() const;
    FaceMaterial* CurrentFace(int side) const;
    Texture* FaceTexture(int side, int textureType);
};

} // namespace Velira
