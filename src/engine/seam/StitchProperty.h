#pragma once

#include "engine/material/Material2DList.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <array>
#include <cstdio>
#include <set>

namespace Velira {

class Material;

// One visible stitch line beside a pattern line: its offset from the line, stitch length and gap,
// thread and drawn widths, the number of parallel lines and their distance, the face it shows on
// and the image it is drawn with. Every colorway has its own thread material; the base texture of
// that material is the stitch image. Lengths are stored in millimetres; the setters and getters
// that take no "Raw" work in the library's display unit.
class StitchProperty : public Material2DList
{
public:
    StitchProperty();
    StitchProperty(const StitchProperty&) = delete;
    StitchProperty& operator=(const StitchProperty&) = delete;
    ~StitchProperty() override = default;

    // The front material of the current colorway, or none.
    virtual Material* GetMaterial();

    void InitializeDefaults();
    // Every value and the index block; no material, no new stitch image.
    void CopyParameters(const StitchProperty& source);
    // Materials with their own texture copies, then the values; nothing for the property itself.
    void CopyFrom(const StitchProperty& source);
    // CopyFrom, then a new stitch image.
    void Assign(const StitchProperty& source);
    bool IsEqual(const StitchProperty& other) const;

    void SetOffset(float value);
    // Negative offsets read as 0.
    float GetOffset() const;
    float GetRawOffset() const;
    void SetStitchWidth(float value);
    float GetStitchWidth() const;
    void SetLength(float value);
    float GetLength() const;
    void SetSpace(float value);
    float GetSpace() const;
    // Sets the stitch width along with it, except for the picked stitch types.
    void SetThreadThickness(float value);
    float GetThreadThickness() const;
    void SetDistance(float value);
    float GetDistance() const;

    // Index 0 to 10 of the distance presets (0 mm, 1/16 inch .. 1 inch); another index changes
    // nothing.
    void SetDistanceByIndex(int index);
    int GetDistanceIndex() const;
    // Index 1 to 11 of the offset presets; the caller stores the index.
    void SetOffsetByIndex(int index);
    int GetOffsetIndex() const { return m_OffsetIndex; }
    // 0 while not chosen (10000), at least 1 otherwise.
    int GetNumberOfLines() const;
    void SetThreadThicknessPreset(int selection);
    void SetFace(int face) { m_Face = face; }
    int GetFace() const { return m_Face; }
    void SetCottonCountYarn(int value) { m_CottonCountYarn = value; }
    int GetCottonCountYarn() const { return m_CottonCountYarn; }
    void SetTexIndex(int value) { m_TexIndex = value; }
    int GetTexIndex() const { return m_TexIndex; }
    // The entry of the pick-interval list (0 for none, 1 for one inch ...); the stitch keeps the
    // entry plus one, as stitch files hold it.
    void SetPickIntervalIndex(int entry) { m_PickIntervalIndex = entry >= 1 ? entry + 1 : 0; }
    int GetPickIntervalIndex() const { return m_PickIntervalIndex >= 2 ? m_PickIntervalIndex - 1 : 0; }
    void SetSpiIndex(int value) { m_SpiIndex = value; }
    int GetSpiIndex() const { return m_SpiIndex; }

    // Applies stitch preset index - 1 of the library (0 only renames to "Custom"), keeping the
    // number of lines and the line distance.
    void SetSTPByIndex(int index);
    // The preset-list entry that matches this property: 0 "Custom", k + 1 for preset k.
    int GetSTPIndex() const;

    // Chooses the source image for the stitch type and regenerates the texture of every colorway;
    // nothing while an ImageHold lasts, nor for a stitch without a length or a width (a thread
    // whose texture was taken away), which has no stitch picture to draw.
    void UpdateStitchImage();
    // Keeps the setters from drawing the stitch image while several of its values change together;
    // the last hold to end draws it once, from the values as they stand then. One at a time, each
    // setter would draw from a half-set stitch: a new length with the width of before.
    class ImageHold
    {
    public:
        explicit ImageHold(StitchProperty& stitch) : stitch(stitch) { ++stitch.imageHolds; }
        ~ImageHold()
        {
            if (--stitch.imageHolds == 0)
                stitch.UpdateStitchImage();
        }
        ImageHold(const ImageHold&) = delete;
        ImageHold& operator=(const ImageHold&) = delete;

    private:
        StitchProperty& stitch;
    };
    void GenerateStitchTextures(const QString& sourceImage, float space, float length, float width);
    void CopyMaterialToAllColorways();
    void CopyMaterialToUntexturedColorways();
    // The image the stitch texture is generated from (the thickness variant for picked types).
    QString ChooseStitchSourceImage() const;
    static bool IsStraightType(const QString& typeName);
    static bool IsPickedType(const QString& typeName);
    // The plain stitch image of a new stitch, in the program's topstitch image folder.
    static QString DefaultImagePath();

    // ---- Records and presets -----------------------------------------------------------------------
    // The stitch record at the current version.
    void Write(FILE* file) const;
    // The record of a file version; folder (ending with "/") is where its images lie. False when the
    // record is damaged; the fields read before keep their new values.
    bool Read(FILE* file, const QString& folder, unsigned int version);
    // The shorter record of presets written before version 219.
    bool ReadShortPresetRecord(FILE* file, const QString& folder, unsigned int version);
    // Whether what a record gave can make bands: offset, width, length, thread, space and line
    // distance numbers that are not negative, and a face among both, front and back. A stitch kept
    // from a record that fails it would reach the bands' own checks; the ones read to be dropped
    // are not asked.
    bool HasUsableValues() const;
    void CollectFiles(std::set<QString>& files) const;
    void CollectStitchImageFiles(std::set<QString>& files) const;
    static QString GetStitchImageBaseName(const QString& path);
    // Writes a ".STP" preset; failures are shown to the user.
    void SaveToFile(const QString& path);
    bool LoadFromFile(const QString& path);
    // -----------------------------------------------------------------------------------------------

    // The 200 x 50 preview of every colorway, given to its thread material as thumbnail.
    void UpdatePreviewImages();

    // ---- After a colorway's face set was added ---------------------------------------------------
    // The stitch texture and the preview of every colorway, made again.
    void RefreshColorwayImages()
    {
        UpdateStitchImage();
        UpdatePreviewImages();
    }
    // -----------------------------------------------------------------------------------------------

    // The eighteen-word block.
    qint32 m_Option = 1;
    qint32 m_OffsetIndex = 0;
    qint32 m_ThreadKind = 1;
    qint32 m_CottonCountYarn = 0;
    qint32 m_CottonCountPly = 0;
    qint32 m_TexIndex = 0;
    qint32 m_SpiIndex = 0;
    qint32 m_PickIntervalIndex = 0;
    qint32 m_NumberOfLines = 10000;
    qint32 m_DistanceIndex = 6;
    qint32 m_ThreadPresetIndex = 0;
    std::array<qint32, 7> m_Reserved{};

    QString m_ImagePath;
    QString m_PresetName = QStringLiteral("None");
    QString m_TypeName;
    float m_Offset = 5.f;
    float m_StitchWidth = 0.3f;
    float m_Period = 3.f;
    float m_Length = 3.f;
    float m_Space = 0.f;
    float m_ThreadThickness = 0.3f;
    bool m_FlagA = false;
    qint32 m_Face = 1;
    bool m_FlagB = false;
    float m_Distance = 7.9375f;
    bool m_InUse = false;

    static constexpr unsigned int kRecordVersion = 265;
    static constexpr unsigned int kFirstNewerVersion = 266;
    // Distance presets in millimetres (index 0 to 10); offset index i is distance index i - 1.
    static constexpr std::array<float, 11> kDistancePresets{0.f,    1.5875f, 3.175f,  4.7625f, 6.35f, 7.9375f,
                                                            9.525f, 12.7f,   15.875f, 19.05f,  25.4f};

private:
    // The ImageHolds open on this property.
    int imageHolds = 0;

    bool ReadMaterialsBelow254(FILE* file, const QString& folder, unsigned int version);
    void RebuildImagePath(const QString& folder, unsigned int version);
};

} // namespace Velira
