/*
 * Keeps the values of one topstitch together with its thread materials per colorway, and saves and
 * loads both. Sizes are stored in millimetres, while the setters and getters for them work in the
 * preset library's current unit. A change that affects the thread's look ends in
 * UpdateStitchImage, which redraws the thread image in the colorways. Presets arrive from the
 * library through SetSTPByIndex or from an archive through LoadFromFile. Read follows the field
 * order of Write and branches on the record version; it does not redraw the images itself.
 */
#include "engine/seam/StitchProperty.h"
#include "engine/core/Services.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/material/Image.h"
#include "engine/material/Material.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/StitchPreviewPainter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cmath>
#include <iostream>
#include <memory>

namespace Velira {

namespace detail_stitch {

QString TopStitchImageFolder()
{
    return GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/");
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("StitchProperty", text);
}

} // namespace detail_stitch

StitchProperty::StitchProperty()
{
    InitializeDefaults();
}

Material* StitchProperty::GetMaterial()
{
    // The answer depends on the current colorway, so a pointer kept across a colorway change may
    // belong to another one. Null when the colorway has no entry or no front material.
    Material2D* set = GetMaterial2D(IMaterialLibrary::Get().GetCurrentColorwayIndex());
    return set != nullptr ? set->m_Front : nullptr;
}

void StitchProperty::InitializeDefaults()
{
    m_Option = 1;
    m_OffsetIndex = 0;
    m_ThreadKind = 1;
    m_CottonCountYarn = m_CottonCountPly = m_TexIndex = m_SpiIndex = m_PickIntervalIndex = 0;
    // 10000 marks that no line count was chosen; GetNumberOfLines reports it as 0.
    m_NumberOfLines = 10000;
    m_ThreadPresetIndex = 0;
    m_Reserved = {};
    m_PresetName = QStringLiteral("None");
    m_TypeName.clear();
    m_Offset = 5.f;
    m_StitchWidth = 0.3f;
    m_Period = 3.f;
    m_Length = 3.f;
    m_Space = 0.f;
    m_ThreadThickness = 0.3f;
    m_FlagA = m_FlagB = false;
    m_Face = 1;
    // Goes through the setter so that index and distance agree: 5 picks the sixth preset and
    // stores index 6.
    SetDistanceByIndex(5);
    m_ImagePath = DefaultImagePath();
    // The texture is held here until its image has loaded and there is a material to take it; if
    // either is missing it is destroyed again and the material keeps what it had.
    auto texture = std::make_unique<Texture>(m_ImagePath, QString());
    if (texture->GetImage() != nullptr) {
        if (Material* material = GetMaterial()) {
            material->m_NormalMapMode = 0;
            IMaterialLibrary::Get().AddTexture(texture.get());
            material->SetTexture(texture.release());
        }
    }
    m_InUse = false;
}

// Copies the plain values and leaves the materials alone, without redrawing. A new field has to be
// added here and considered in IsEqual, and in Write and the readers if it is to be saved.
void StitchProperty::CopyParameters(const StitchProperty& source)
{
    m_FlagA = source.m_FlagA;
    m_Offset = source.m_Offset;
    m_StitchWidth = source.m_StitchWidth;
    m_Period = source.m_Period;
    m_PresetName = source.m_PresetName;
    m_TypeName = source.m_TypeName;
    m_Length = source.m_Length;
    m_Space = source.m_Space;
    m_ThreadThickness = source.m_ThreadThickness;
    m_Face = source.m_Face;
    m_FlagB = source.m_FlagB;
    m_ImagePath = source.m_ImagePath;
    m_Option = source.m_Option;
    m_OffsetIndex = source.m_OffsetIndex;
    m_ThreadKind = source.m_ThreadKind;
    m_CottonCountYarn = source.m_CottonCountYarn;
    m_CottonCountPly = source.m_CottonCountPly;
    m_TexIndex = source.m_TexIndex;
    m_SpiIndex = source.m_SpiIndex;
    m_PickIntervalIndex = source.m_PickIntervalIndex;
    m_NumberOfLines = source.m_NumberOfLines;
    m_DistanceIndex = source.m_DistanceIndex;
    m_ThreadPresetIndex = source.m_ThreadPresetIndex;
    m_Reserved = source.m_Reserved;
    m_Distance = source.m_Distance;
    m_InUse = source.m_InUse;
}

void StitchProperty::CopyFrom(const StitchProperty& source)
{
    if (&source == this)
        return;
    Material2DList::CopyFrom(source, 1);
    CopyParameters(source);
}

void StitchProperty::Assign(const StitchProperty& source)
{
    // CopyFrom alone leaves the images as they were copied; the redraw afterwards fits them to the
    // copied length, gap and width.
    CopyFrom(source);
    UpdateStitchImage();
}

// Compares the materials first, then the values. Floats are compared exactly, so two stitches
// whose sizes differ only by rounding count as different. The type name and the reserved words
// take no part.
bool StitchProperty::IsEqual(const StitchProperty& other) const
{
    if (!Material2DList::IsEqual(other))
        return false;
    if (m_FlagA != other.m_FlagA || m_Offset != other.m_Offset || m_StitchWidth != other.m_StitchWidth ||
        m_Period != other.m_Period)
        return false;
    // "Basic" and "Default" count as one preset name, so a stitch saved under either equals the
    // other.
    const auto basicOrDefault = [](const QString& n) { return n == u"Basic" || n == u"Default"; };
    if (m_PresetName != other.m_PresetName && !(basicOrDefault(m_PresetName) && basicOrDefault(other.m_PresetName)))
        return false;
    if (m_Length != other.m_Length || m_Space != other.m_Space || m_ThreadThickness != other.m_ThreadThickness ||
        m_Face != other.m_Face || m_FlagB != other.m_FlagB || m_Distance != other.m_Distance)
        return false;
    // Only the last part of the path matters: the same picture name in two different folders, as
    // after unpacking a preset twice, is no difference.
    if (m_ImagePath != other.m_ImagePath && GetLastPathSection(m_ImagePath) != GetLastPathSection(other.m_ImagePath))
        return false;
    // Both arrays must list the fields in the same order, as they are compared position by
    // position.
    const std::array<qint32, 11> mine{m_Option,         m_OffsetIndex,   m_ThreadKind,       m_CottonCountYarn,
                                      m_CottonCountPly, m_TexIndex,      m_SpiIndex,         m_PickIntervalIndex,
                                      m_NumberOfLines,  m_DistanceIndex, m_ThreadPresetIndex};
    const std::array<qint32, 11> theirs{other.m_Option,          other.m_OffsetIndex,       other.m_ThreadKind,
                                        other.m_CottonCountYarn, other.m_CottonCountPly,    other.m_TexIndex,
                                        other.m_SpiIndex,        other.m_PickIntervalIndex, other.m_NumberOfLines,
                                        other.m_DistanceIndex,   other.m_ThreadPresetIndex};
    return mine == theirs && m_InUse == other.m_InUse;
}

void StitchProperty::SetOffset(float value)
{
    // No redraw here: the offset moves the band, while the thread image is made from length, gap
    // and width.
    m_Offset = IStitchPresetLibrary::UnitToMillimeters(value);
}

float StitchProperty::GetOffset() const
{
    // A negative stored offset is shown as 0; GetRawOffset gives it with its sign.
    return m_Offset < 0.f ? 0.f : IStitchPresetLibrary::MillimetersToUnit(m_Offset);
}

float StitchProperty::GetRawOffset() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_Offset);
}

void StitchProperty::SetStitchWidth(float value)
{
    m_StitchWidth = IStitchPresetLibrary::UnitToMillimeters(value);
    UpdateStitchImage();
}

float StitchProperty::GetStitchWidth() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_StitchWidth);
}

void StitchProperty::SetLength(float value)
{
    m_Length = IStitchPresetLibrary::UnitToMillimeters(value);
    // The period is derived, so SetLength and SetSpace both renew it: 3 mm of length and 1 mm of
    // gap make 4 mm.
    m_Period = m_Length + m_Space;
    UpdateStitchImage();
}

float StitchProperty::GetLength() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_Length);
}

void StitchProperty::SetSpace(float value)
{
    m_Space = IStitchPresetLibrary::UnitToMillimeters(value);
    m_Period = m_Length + m_Space;
    UpdateStitchImage();
}

float StitchProperty::GetSpace() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_Space);
}

// Zigzag, Overlock and ButtonHole keep their own width; for them the thickness selects another
// source picture in ChooseStitchSourceImage instead.
void StitchProperty::SetThreadThickness(float value)
{
    // The width goes with the thread's thickness, and the image is drawn once from both.
    if (!IsPickedType(m_TypeName))
        m_StitchWidth = IStitchPresetLibrary::UnitToMillimeters(value);
    m_ThreadThickness = IStitchPresetLibrary::UnitToMillimeters(value);
    UpdateStitchImage();
}

float StitchProperty::GetThreadThickness() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_ThreadThickness);
}

void StitchProperty::SetDistance(float value)
{
    // Leaves m_DistanceIndex as it is, so a caller that picks a preset goes through
    // SetDistanceByIndex, which sets both.
    m_Distance = IStitchPresetLibrary::UnitToMillimeters(value);
}

float StitchProperty::GetDistance() const
{
    return IStitchPresetLibrary::MillimetersToUnit(m_Distance);
}

void StitchProperty::SetDistanceByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(kDistancePresets.size()))
        return;
    // The stored index starts at 1, leaving 0 for "no preset". The preset is in millimetres and
    // SetDistance expects the current unit, hence the conversion that SetDistance then undoes.
    m_DistanceIndex = index + 1;
    SetDistance(IStitchPresetLibrary::MillimetersToUnit(kDistancePresets[index]));
}

int StitchProperty::GetDistanceIndex() const
{
    // Turns the stored index back into the zero-based one of SetDistanceByIndex; "no preset" and
    // the first preset both give 0.
    return m_DistanceIndex == 0 ? 0 : m_DistanceIndex - 1;
}

void StitchProperty::SetOffsetByIndex(int index)
{
    // Counts from 1, unlike SetDistanceByIndex, so the list entry 0 ("N/A") changes nothing. Only
    // the offset is set; m_OffsetIndex stays as it is.
    if (index < 1 || index > static_cast<int>(kDistancePresets.size()))
        return;
    SetOffset(IStitchPresetLibrary::MillimetersToUnit(kDistancePresets[index - 1]));
}

int StitchProperty::GetNumberOfLines() const
{
    // The marker 10000 gives 0 lines, a stored 0 or a negative number gives 1, and 3 gives 3.
    if (m_NumberOfLines == 10000)
        return 0;
    return m_NumberOfLines <= 0 ? 1 : m_NumberOfLines;
}

void StitchProperty::SetThreadThicknessPreset(int selection)
{
    const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    // Selections 0 and 1 stand for no library preset, so selection 2 is preset 0. A selection past
    // the end, or a missing library, also falls through to the 0.4 mm default below.
    const ThreadPreset* preset = selection > 1 && library != nullptr && selection - 2 < library->GetThreadPresetCount()
                                     ? library->GetThreadPreset(selection - 2)
                                     : nullptr;
    if (preset != nullptr) {
        m_ThreadPresetIndex = selection;
        m_ThreadKind = preset->threadKind;
        m_CottonCountYarn = preset->cottonCountYarn;
        m_CottonCountPly = preset->cottonCountPly;
        m_TexIndex = preset->texIndex;
        m_ThreadThickness = preset->thickness;
    } else {
        m_ThreadThickness = 0.4f;
        m_ThreadPresetIndex = 0;
        m_ThreadKind = m_CottonCountYarn = m_CottonCountPly = m_TexIndex = 0;
    }
    // The thickness is already stored, but passing it through the setter brings the stitch width
    // and the thread image along. It is converted first because the setter takes the current unit.
    SetThreadThickness(IStitchPresetLibrary::MillimetersToUnit(m_ThreadThickness));
}

void StitchProperty::SetSTPByIndex(int index)
{
    IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    const int count = library != nullptr ? library->GetStitchPresetCount() : 0;
    // Choosing "Custom" only renames the stitch; its present values become the starting point for
    // editing.
    if (index == 0) {
        m_PresetName = QStringLiteral("Custom");
        return;
    }
    // -1 takes over the library's first preset completely, line count and distance included,
    // unlike the numbered choices below.
    if (index == -1) {
        if (count == 0) {
            std::cerr << "StitchProperty::SetSTPByIndex: Index error for STP" << std::endl;
            return;
        }
        if (const StitchProperty* preset = library->GetStitchProperty(0))
            Assign(*preset);
        return;
    }
    if (index < 0 || index - 1 >= count)
        return;
    const StitchProperty* preset = library->GetStitchProperty(index - 1);
    if (preset == nullptr)
        return;
    // The line count and the distance belong to this stitch rather than to the preset, so they are
    // noted before Assign overwrites them.
    const int lines = GetNumberOfLines();
    const qint32 distanceIndex = m_DistanceIndex;
    const float distance = m_Distance;
    Assign(*preset);
    // GetNumberOfLines turned the marker 10000 into 0, so 0 is turned back; stored as it is, it
    // would later be reported as one line.
    m_NumberOfLines = lines == 0 ? 10000 : lines;
    if (distanceIndex >= 2)
        SetDistanceByIndex(distanceIndex - 1);
    else
        m_DistanceIndex = 0;
    // Has to come last, because SetDistanceByIndex has just put the preset's distance here and a
    // distance typed in by hand would be lost.
    m_Distance = distance;
}

// Finds the list selection from the preset name: the preset at library position k gives k + 1, and
// 0 means "Custom".
int StitchProperty::GetSTPIndex() const
{
    IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    if (library == nullptr)
        return 0;
    for (int k = 0; k < library->GetStitchPresetCount(); ++k) {
        if (RemoveFileSuffix(library->GetStitchPresetFileName(k)) != m_PresetName)
            continue;
        const StitchProperty* preset = library->GetStitchProperty(k);
        const Material2D* presetSet = preset != nullptr ? preset->GetMaterial2D(0) : nullptr;
        // The cast is needed because GetMaterial is not const; the material is only compared.
        const Material* mine = const_cast<StitchProperty*>(this)->GetMaterial();
        const Material* theirs = presetSet != nullptr ? presetSet->m_Front : nullptr;
        // A stitch that still has the preset's name but whose thread material was changed counts
        // as "Custom". If either material is missing, the name alone decides.
        if (mine != nullptr && theirs != nullptr && !mine->IsEqual(*theirs))
            return 0;
        return k + 1;
    }
    return 0;
}

// Decides how UpdateStitchImage draws the thread. The names are compared exactly, including case,
// so a name outside both this list and that of IsPickedType leaves the image untouched.
bool StitchProperty::IsStraightType(const QString& typeName)
{
    return typeName == u"Basic(Straight Stitch)" || typeName == u"Basic" || typeName == u"Basic_Offset_0" ||
           typeName == u"Pick Stitch";
}

QString StitchProperty::DefaultImagePath()
{
    return detail_stitch::TopStitchImageFolder() + QStringLiteral("None_0956821e_bre.png");
}

bool StitchProperty::IsPickedType(const QString& typeName)
{
    return typeName == u"Zigzag" || typeName == u"Overlock" || typeName == u"ButtonHole";
}

QString StitchProperty::ChooseStitchSourceImage() const
{
    // The stored thickness is widened and compared with double constants on purpose: a stored 0.2
    // lies just above 0.2 and so counts as thin, as the thread lists expect.
    const double t = static_cast<double>(m_ThreadThickness);
    const char* tag = nullptr;
    // The bounds are doubles while the thickness was stored as a float: 0.3 is thin, but a stored
    // 0.4f lies just above 0.4 and takes the plain image.
    if (t <= 0.2)
        tag = "verythin";
    else if (t <= 0.4)
        tag = "thin";
    else if (t <= 0.6)
        return m_ImagePath;
    else if (t <= 1.0)
        tag = "thick";
    else
        tag = "verythick";
    const QString name = QString::fromLatin1(tag);
    // The variant named with an underscore is looked for first, then the one named with a dot.
    // When neither file exists the plain image serves, so the result may be used without a further
    // check of the variant.
    QString chosen = InsertFileNameTag(m_ImagePath, QLatin1Char('_') + name);
    if (!QFileInfo::exists(chosen))
        chosen = InsertFileNameTag(m_ImagePath, QLatin1Char('.') + name);
    return QFileInfo::exists(chosen) ? chosen : m_ImagePath;
}

void StitchProperty::UpdateStitchImage()
{
    // Written as "not greater than 0" so that a NaN is refused as well. While imageHolds is above
    // 0 nothing is drawn, which means whoever lowers it has to ask for the redraw.
    if (imageHolds > 0 || !(m_Length > 0.f) || !(m_StitchWidth > 0.f))
        return;
    // A straight stitch is drawn with its gap; the picked types get gap 0 and a picture chosen by
    // thread thickness.
    if (IsStraightType(m_TypeName))
        GenerateStitchTextures(m_ImagePath, m_Space, m_Length, m_StitchWidth);
    else if (IsPickedType(m_TypeName))
        GenerateStitchTextures(ChooseStitchSourceImage(), 0.f, m_Length, m_StitchWidth);
}

void StitchProperty::GenerateStitchTextures(const QString& sourceImage, float space, float length, float width)
{
    // Goes through the colorway entries rather than just the current one, so that a colorway
    // switched to later already shows the new sizes.
    for (int i = 0; i < GetColorwayEntryCount(); ++i) {
        Material2D* set = GetMaterial2D(i);
        if (set != nullptr && set->m_Front != nullptr)
            set->m_Front->ApplyStitchImage(sourceImage, space, length, width);
    }
}

void StitchProperty::CopyMaterialToAllColorways()
{
    const Material2D* first = GetMaterial2D(0);
    if (first == nullptr || first->m_Front == nullptr)
        return;
    for (int i = 1; i < static_cast<int>(m_Colorways.size()); ++i) {
        Material* target = m_Colorways[i]->m_Front;
        // The current colorway keeps its material, and a material shared with the first colorway
        // is passed over because it would be copied onto itself.
        if (i == IMaterialLibrary::Get().GetCurrentColorwayIndex() || target == nullptr || target == first->m_Front)
            continue;
        target->CopyFrom(*first->m_Front);
    }
}

void StitchProperty::CopyMaterialToUntexturedColorways()
{
    const Material2D* first = GetMaterial2D(0);
    if (first == nullptr || first->m_Front == nullptr)
        return;
    // Works like CopyMaterialToAllColorways, except that a colorway which already has a base
    // texture keeps its own material.
    for (int i = 1; i < static_cast<int>(m_Colorways.size()); ++i) {
        Material* target = m_Colorways[i]->m_Front;
        if (i == IMaterialLibrary::Get().GetCurrentColorwayIndex() || target == nullptr || target == first->m_Front ||
            target->FindTexture(Texture::kBaseTexture) != nullptr)
            continue;
        target->CopyFrom(*first->m_Front);
    }
}

// ---- Records ---------------------------------------------------------------------------------------

void StitchProperty::Write(FILE* file) const
{
    using BinaryRecord::Write;
    // The order of the writes is the file format, and Read takes the fields in the same order. The
    // period and the image path are not written: Read gets the period from length and gap, and the
    // path from the base texture.
    WriteString(file, m_TypeName);
    WriteBinary(file, false, false);
    WriteString(file, m_PresetName);
    Write(file, m_Offset);
    Write(file, m_StitchWidth);
    Write(file, m_Length);
    Write(file, m_ThreadThickness);
    BinaryRecord::WriteFlag(file, m_FlagA);
    Write(file, m_Space);
    Write(file, m_Face);
    BinaryRecord::WriteFlag(file, m_FlagB);
    // Same order as in ReadIndexBlock; a change in one of the two lists shifts the meaning of the
    // words that follow.
    for (const qint32 word : {m_Option, m_OffsetIndex, m_ThreadKind, m_CottonCountYarn, m_CottonCountPly, m_TexIndex,
                              m_SpiIndex, m_PickIntervalIndex, m_NumberOfLines, m_DistanceIndex, m_ThreadPresetIndex})
        Write(file, word);
    // Zeros are written whatever the fields hold, which keeps the record's length fixed.
    for (std::size_t i = 0; i < m_Reserved.size(); ++i)
        Write(file, qint32(0));
    Write(file, m_Distance);
    BinaryRecord::WriteFlag(file, m_InUse);
}

namespace detail_stitch {

// The offset, width and length (the period starts as the length), the thread thickness from
// version 215, and the first flag.
bool ReadSizes(FILE* file, StitchProperty& p, unsigned int version)
{
    using BinaryRecord::Read;
    if (!Read(file, p.m_Offset) || !Read(file, p.m_StitchWidth) || !Read(file, p.m_Length))
        return false;
    // The gap comes later in the record, so the callers add it once it is read; records below
    // version 212 have none and keep the period equal to the length.
    p.m_Period = p.m_Length;
    if (version >= 215 && !Read(file, p.m_ThreadThickness))
        return false;
    return BinaryRecord::ReadFlag(file, p.m_FlagA);
}

// The values a band of the stitch is made of.
struct BandValues
{
    // Of fills these by position, so the order here and in its braces must stay the same.
    float offset, width, length, thread, space, distance, period;
    qint32 face;

    static BandValues Of(const StitchProperty& p)
    {
        return {p.m_Offset, p.m_StitchWidth, p.m_Length, p.m_ThreadThickness,
                p.m_Space,  p.m_Distance,    p.m_Period, p.m_Face};
    }
    void PutInto(StitchProperty& p) const
    {
        p.m_Offset = offset;
        p.m_StitchWidth = width;
        p.m_Length = length;
        p.m_ThreadThickness = thread;
        p.m_Space = space;
        p.m_Distance = distance;
        p.m_Period = period;
        p.m_Face = face;
    }
};

bool ReadIndexBlock(FILE* file, StitchProperty& p)
{
    for (qint32* word :
         {&p.m_Option, &p.m_OffsetIndex, &p.m_ThreadKind, &p.m_CottonCountYarn, &p.m_CottonCountPly, &p.m_TexIndex,
          &p.m_SpiIndex, &p.m_PickIntervalIndex, &p.m_NumberOfLines, &p.m_DistanceIndex, &p.m_ThreadPresetIndex}) {
        if (!BinaryRecord::Read(file, *word))
            return false;
    }
    for (qint32& reserved : p.m_Reserved) {
        // The reserved words have to be consumed even though their values are dropped, or the
        // fields behind them would be read from the wrong place.
        qint32 ignored = 0;
        if (!BinaryRecord::Read(file, ignored))
            return false;
        reserved = 0;
    }
    return true;
}

} // namespace detail_stitch

// These records hold a single material. It is read into the current colorway's front material, and
// the other colorways are filled afterwards.
bool StitchProperty::ReadMaterialsBelow254(FILE* file, const QString& folder, unsigned int version)
{
    Material* material = GetMaterial();
    if (material == nullptr)
        return false;
    material->ReleaseTextures();
    if (!material->ReadBinary(file, folder, version) || !ReadString(file, m_PresetName))
        return false;
    const Texture* base = material->FindTexture(Texture::kBaseTexture);
    // When the saved thread picture could not be found, the library preset of the same name lends
    // its base texture.
    if (base == nullptr || base->GetImage() == nullptr) {
        IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
        const int found = IStitchPresetLibrary::FindStitchPreset(m_PresetName);
        if (found >= 0) {
            StitchProperty* preset = library->GetStitchProperty(found);
            Material* presetMaterial = preset != nullptr ? preset->GetMaterial() : nullptr;
            Texture* presetBase =
                presetMaterial != nullptr ? presetMaterial->FindTexture(Texture::kBaseTexture) : nullptr;
            // If this stitch is itself that preset, releasing the textures would drop the very one
            // about to be set, so the case is left out.
            if (presetBase != nullptr && presetMaterial != material) {
                material->ReleaseTextures();
                material->SetTexture(presetBase);
            }
        }
    }
    CopyMaterialToAllColorways();
    return true;
}

// Works out the plain source image from the base texture, whose file may be a drawn image with
// sizes in its name. Without a base texture the path stays as it is. Needs the materials, the
// preset name and the type name to be read already.
void StitchProperty::RebuildImagePath(const QString& folder, unsigned int version)
{
    const Material* material = const_cast<StitchProperty*>(this)->GetMaterial();
    const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
    if (base == nullptr)
        return;
    const QString imagePath = base->GetImagePath();
    const QString presetFolder = detail_stitch::TopStitchImageFolder();
    if (imagePath.isEmpty()) {
        m_ImagePath = presetFolder + QStringLiteral("Basic.png");
        return;
    }
    const QFileInfo info(imagePath);
    // From version 248 the size and thickness marks are cut from the name, so
    // "Zigzag_L3_S0_T1.png" leads back to "Zigzag.png" in the record's folder.
    const QString name = version >= 248 ? GetStitchImageBaseName(imagePath) : info.baseName();
    m_ImagePath = folder + name + QLatin1Char('.') + info.suffix();
    if (QFileInfo::exists(m_ImagePath))
        return;
    // When the record's folder lacks the image, the program's own folder is tried by preset name
    // and then by type name; the last path is kept without checking that it exists.
    m_ImagePath = presetFolder + m_PresetName + QStringLiteral(".png");
    if (!QFileInfo::exists(m_ImagePath))
        m_ImagePath = presetFolder + m_TypeName + QStringLiteral(".png");
}

// Reads a record of any version that Write or ReadMaterialsBelow254's format describes, field by
// field. A false result leaves the fields read so far overwritten. The thread images are not
// redrawn here.
bool StitchProperty::Read(FILE* file, const QString& folder, unsigned int version)
{
    using BinaryRecord::Read;
    m_TypeName.clear();
    if (version >= 212 && !ReadString(file, m_TypeName))
        return false;
    if (version >= 254) {
        if (!ReadBinary(file, folder, version, false, false) || !ReadString(file, m_PresetName))
            return false;
        // These records carry materials per colorway, so only the ones left without a base texture
        // are filled from the first.
        CopyMaterialToUntexturedColorways();
    } else if (!ReadMaterialsBelow254(file, folder, version)) {
        return false;
    }
    if (!detail_stitch::ReadSizes(file, *this, version))
        return false;
    if (version >= 212) {
        if (!Read(file, m_Space))
            return false;
        // Records below version 216 have no face, so it is set to the front before the read that
        // may replace it.
        m_Face = 1;
        if (version >= 216 && !Read(file, m_Face))
            return false;
        m_FlagB = false;
        if (version >= 218 && !BinaryRecord::ReadFlag(file, m_FlagB))
            return false;
        if (!detail_stitch::ReadIndexBlock(file, *this))
            return false;
        // ReadSizes left the period equal to the length; with the gap now known it becomes the
        // full repeat.
        m_Period += m_Space;
        RebuildImagePath(folder, version);
    }
    // Older records know neither the distance nor the flag: the stitch counts as in use and the
    // distance keeps its present value.
    if (version < 228) {
        m_InUse = true;
    } else if (!Read(file, m_Distance) || !BinaryRecord::ReadFlag(file, m_InUse)) {
        return false;
    }
    // Comes after all reads, since the preset name replaces a type name that is absent from
    // records below version 212 or stored empty.
    if (m_TypeName.isEmpty())
        m_TypeName = m_PresetName;
    return true;
}

// Reads the shorter form that LoadFromFile meets below version 219. It has no preset name, second
// flag, distance or in-use flag; LoadFromFile sets the name and the in-use flag itself.
bool StitchProperty::ReadShortPresetRecord(FILE* file, const QString& folder, unsigned int version)
{
    using BinaryRecord::Read;
    m_TypeName.clear();
    if (version >= 212 && !ReadString(file, m_TypeName))
        return false;
    Material* material = GetMaterial();
    if (material == nullptr || !material->ReadBinary(file, folder, version))
        return false;
    if (!detail_stitch::ReadSizes(file, *this, version))
        return false;
    if (version >= 212) {
        m_Face = 1;
        if (!Read(file, m_Space) || (version >= 216 && !Read(file, m_Face)) ||
            !detail_stitch::ReadIndexBlock(file, *this))
            return false;
        m_Period += m_Space;
    }
    return true;
}

bool StitchProperty::HasUsableValues() const
{
    for (const float length : {m_Offset, m_StitchWidth, m_Length, m_ThreadThickness, m_Space, m_Distance}) {
        // The finite test is needed besides the sign test, because a NaN is not less than 0 and
        // would pass.
        if (!std::isfinite(length) || length < 0.f)
            return false;
    }
    return m_Face >= 0 && m_Face <= 2;
}

QString StitchProperty::GetStitchImageBaseName(const QString& path)
{
    QString name = QFileInfo(path).baseName();
    // All three marks are required, so that a picture whose own name merely contains "_L" is not
    // cut short.
    if (name.contains(u"_L") && name.contains(u"_S") && name.contains(u"_T"))
        name.truncate(name.indexOf(u"_L"));
    // Runs after the sizes are cut off: "Overlock_thick_L3_S0_T2" first becomes "Overlock_thick"
    // and then "Overlock".
    for (const char* tag :
         {"_thin", ".thin", "_thick", ".thick", "_verythin", ".verythin", "_verythick", ".verythick"}) {
        const qsizetype at = name.indexOf(QLatin1String(tag));
        if (at >= 0)
            name.truncate(at);
    }
    return name;
}

void StitchProperty::CollectStitchImageFiles(std::set<QString>& files) const
{
    if (m_ImagePath.isEmpty())
        return;
    files.insert(m_ImagePath);
    // Adds the names ChooseStitchSourceImage can pick from, so a saved preset still has its
    // thickness variants where they exist. The names are not checked against the disk here.
    for (const char* tag :
         {".verythin", ".thin", ".thick", ".verythick", "_verythin", "_thin", "_thick", "_verythick"}) {
        const QString variant = InsertFileNameTag(m_ImagePath, QLatin1String(tag));
        // An unchanged name means the tag was not inserted, so there is no variant to add.
        if (variant != m_ImagePath)
            files.insert(variant);
    }
}

void StitchProperty::CollectFiles(std::set<QString>& files) const
{
    const Material* material = const_cast<StitchProperty*>(this)->GetMaterial();
    if (material != nullptr && !material->GetTextures().empty())
        files.insert(material->GetTextureFilePath());
    CollectStitchImageFiles(files);
}

// ---- The ".STP" preset -----------------------------------------------------------------------------

void StitchProperty::SaveToFile(const QString& path)
{
    std::set<QString> members;
    CollectFiles(members);
    // A material may give an empty texture path, which names no file to pack.
    members.erase(QString());
    // The thread's picture in the thread's colour; white and as it is without a material.
    Material* material = GetMaterial();
    const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
    const Image* picture = base != nullptr ? base->GetImage() : nullptr;
    vec3 colour(1.f, 1.f, 1.f);
    if (material != nullptr)
        colour = vec3(material->m_BaseColor[0], material->m_BaseColor[1], material->m_BaseColor[2]);
    const IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    const QImage thumbnail = library != nullptr
                                 ? library->MakeStitchThumbnail(base != nullptr ? base->GetImagePath() : QString(),
                                                                colour, picture != nullptr && picture->m_IsColorChanged)
                                 : QImage();
    QString cause;
    // What failed follows the message: a full disk, a folder that cannot be written to.
    const auto because = [&cause] { return cause.isEmpty() ? QString() : QLatin1Char('\n') + cause; };
    switch (PresetArchive::Save(
        path, FileKindNumber::STP, QStringLiteral("ss"),
        [this](FILE* data) {
            // The version goes ahead of the record, because LoadFromFile chooses the reader by it.
            BinaryRecord::Write(data, qint32(kRecordVersion));
            Write(data);
        },
        members, &thumbnail, &cause)) {
    case PresetArchive::DataFileFailed:
        ShowMessage(
            detail_stitch::Translate(QT_TRANSLATE_NOOP("StitchProperty", "Failed to save Stitch Preset.(.ss)")) +
            because());
        break;
    case PresetArchive::ArchiveFailed:
        ShowMessage(detail_stitch::Translate(
                        QT_TRANSLATE_NOOP("StitchProperty", "Failed to save stitch preset while compressing.")) +
                    because());
        break;
    // This save gives no read-back check, so the written file is never refused; were it, the
    // container's message says what failed. What the disk refused is told in words.
    case PresetArchive::ContainerFailed:
    case PresetArchive::ReadBackFailed:
        ShowMessage(
            detail_stitch::Translate(QT_TRANSLATE_NOOP("StitchProperty", "Failed to save stitch preset(.STP)")) +
            because());
        break;
    case PresetArchive::Saved:
        break;
    }
}

// Unpacks the preset, finds its picture and reads its data file into this stitch. True does not
// prove that values were loaded: an unreadable archive or one without a picture also gives true
// and leaves the stitch as it was.
bool StitchProperty::LoadFromFile(const QString& path)
{
    PresetArchive archive;
    switch (archive.Open(path, FileKindNumber::STP)) {
    case PresetArchive::ContentFailed:
        return false;
    case PresetArchive::ArchiveUnreadable:
        return true;
    case PresetArchive::UnzipFailed:
        archive.ShowUnzipError(detail_stitch::Translate(
            QT_TRANSLATE_NOOP("StitchProperty", "Failed to read the stitch preset - unzip error")));
        // Carries on after the message with whatever was unpacked; if no picture came out, the
        // check below ends the load.
        break;
    case PresetArchive::Opened:
        break;
    }
    const QString image =
        archive.FindReferenceFile({QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".bmp")});
    if (image.isEmpty())
        return true;
    const QFileInfo imageInfo(image);
    const QString folder = imageInfo.absolutePath() + QLatin1Char('/');
    const bool result = archive.ReadDataFiles(
        {QStringLiteral(".ss")}, QStringLiteral("The STP file was made on the higher version of the software"),
        [&](FILE* data, qint32 version) {
            // The name up to its first dot: a thickness variant named with a dot (Zigzag.thin.png)
            // stands for its plain image, whose variants the thread thickness then chooses from.
            m_ImagePath = archive.folder + imageInfo.baseName() + QLatin1Char('.') + imageInfo.suffix();
            // Set before reading, since short records have no such flag; a full record from
            // version 228 on replaces it.
            m_InUse = true;
            // What a band is made of stays as it was when the preset gives what none can be made of:
            // the library keeps its presets whatever their files held.
            const detail_stitch::BandValues kept = detail_stitch::BandValues::Of(*this);
            bool read = version < 219 ? ReadShortPresetRecord(data, folder, unsigned(version))
                                      : Read(data, folder, unsigned(version));
            // Only the sizes and the face go back to what they were. The material, type name and
            // indices stay as read, and the result turns false, so no redraw follows.
            if (read && !HasUsableValues()) {
                kept.PutInto(*this);
                read = false;
            }
            const QString fileName = GetLastPathSection(path);
            // Cuts the four characters of ".STP", so "Zigzag.STP" gives "Zigzag"; the max keeps a
            // shorter name from yielding a negative length. The file name wins over the name in
            // the record, even after a failed read.
            m_PresetName = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
            if (m_TypeName.isEmpty())
                m_TypeName = m_PresetName;
            return read;
        },
        83);
    if (result)
        UpdateStitchImage();
    return result;
}

void StitchProperty::UpdatePreviewImages()
{
    // Each colorway has its own thumbnail, because the thread image and colour come from its
    // material while the row layout is shared.
    for (int i = 0; i < GetColorwayEntryCount(); ++i) {
        Material2D* set = GetMaterial2D(i);
        Material* material = set != nullptr ? set->m_Front : nullptr;
        if (material == nullptr)
            continue;
        QImage picture(200, 50, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        if (!m_InUse || m_Face == 2)
            material->UpdateThumbnail(false);
        // In this picture an offset of 5 mm puts the first row 9 pixels up, before any shrinking
        // to make the rows fit.
        const StitchPreviewPainter::Rows rows =
            StitchPreviewPainter::ComputeRows(m_Offset, m_Distance, GetNumberOfLines(), picture.height());
        const Texture* base = material->FindTexture(Texture::kBaseTexture);
        // A picture that cannot be read ends the whole loop, so this colorway and the later ones
        // do not get a drawn picture. A material without a base texture gets the empty,
        // transparent one.
        if (base != nullptr &&
            !StitchPreviewPainter::DrawTexturedRows(picture, *this, base->GetImagePath(), material->m_BaseColor, rows,
                                                    m_Offset, picture.width(), !IsStraightType(m_TypeName), false))
            return;
        material->SetThumbnailImage(picture);
    }
}

} // namespace Velira
