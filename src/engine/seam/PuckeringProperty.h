#pragma once

#include "engine/core/Element.h"
#include "engine/core/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <cstdio>

namespace Velira {

class FaceMaterial;
class Texture;

// The ripple sewing pulls into the fabric beside a stitch (type 45) or along a seam allowance (type
// 47): a puckering image held as the base texture of a face material of its own, and the sizes,
// face and strength with which a band lays it along the line.
class PuckeringProperty : public Element
{
public:
    PuckeringProperty();
    explicit PuckeringProperty(const QString& imagePath);
    explicit PuckeringProperty(const PuckeringProperty& source);
    PuckeringProperty& operator=(const PuckeringProperty&) = delete;
    ~PuckeringProperty() override;

    // The page's combo boxes call it; the page's own handlers make the change.
    virtual void SetComboValue(int) {}

    void CopyFrom(const PuckeringProperty& source);
    bool IsEqual(const PuckeringProperty& other) const;
    // The same but for the active flag, which the stitch page sets from whether its line is used
    // whenever it shows the line, and which nothing draws or simulates.
    bool IsEqualApartFromActive(const PuckeringProperty& other) const;

    // Used during construction: the face material and the texture of the image.
    void SetImagePath(const QString& path);
    void SetPreset(int preset);
    QString GetPresetImagePath() const;
    void ReloadTexture();

    // The combo shows preset 0 as entry 0 and preset p as entry p + 1; choosing entry k stores 0
    // for k 0 and 1, else k - 1.
    static int PresetFromComboEntry(int entry) { return entry <= 0 ? 0 : entry - 1; }
    static int ComboEntryFromPreset(int preset) { return preset <= 0 ? 0 : preset + 1; }

    // ---- What the puckering page edits ------------------------------------------------------------
    int GetSide() const { return m_Side; }
    void SetSide(int side);
    // "Both", "Seam Side", "Opposite Side", then "Inside" and "Outside" with more than one line; none
    // for a seam allowance's puckering.
    QStringList GetSideNames() const;
    // "None" and the six presets.
    static QStringList GetPresetNames();
    int GetIntensity() const { return m_Intensity; }
    void SetIntensity(int intensity) { m_Intensity = intensity; }
    int GetDensity() const { return m_Density; }
    void SetDensity(int density) { m_Density = density; }
    int GetWidth() const { return m_Width; }
    void SetWidth(int width) { m_Width = width; }
    // The base texture of the own material, or none.
    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    // Whether the puckering of the stitch line is switched on.
    bool IsActive() const { return m_FlagA; }
    void SetActive(bool active) { m_FlagA = active; }
    // ---------------------------------------------------------------------------------------------

    void Write(FILE* file) const;
    // The record at the owner's file version; fields the version lacks keep their values. False when
    // the record is damaged.
    bool Read(FILE* file, const QString& folder, unsigned int version);

    QString m_ImagePath;
    qint32 m_LineCount = 0;
    float m_DistanceIndex = 0.f;
    QString m_SourceImagePath;
    qint32 m_Face = 1;
    qint32 m_Side = 0;
    qint32 m_Preset = 1;
    qint32 m_Intensity = 5;
    qint32 m_Density = 5;
    qint32 m_Width = 5;
    bool m_FlagA = false;
    FaceMaterial* m_FaceMaterial = nullptr; // one reference held
    Texture* m_Texture = nullptr;           // the face material's base texture, or none
    // Where the rows of the stitch a topstitch line sews lie, in millimetres: the centre of the band
    // they pucker (its distance from the line) and the width across it, the rows' span and 20 mm
    // past either outer row. The line writes both whenever it rebuilds its bands; neither is copied,
    // compared nor stored. The band drawn takes its own width from its picture (m_Width).
    float m_Offset = 0.f;
    float m_RowBandWidth = 0.f;
    bool m_Enabled = true;

private:
    void RefreshTexture();
};

} // namespace Velira
