/*
 * Holds a set of stitches and puckerings that is edited, compared, previewed and stored as one
 * multi-stitch preset. The object owns the slots through raw pointers: they are made by
 * CreateDefaultSlots or Read and freed by Clear. Copying works slot by slot into slots that exist
 * already, so both sides need lists of equal length. Saving packs the record together with the
 * image files it uses and the preview, and loading reads into a separate object before anything is
 * copied over.
 */
#include "engine/seam/MultiStitchProperty.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/FileKindSuffixes.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/StreamBytes.h"
#include "engine/material/FaceMaterial.h"
#include "engine/material/Material2D.h"
#include "engine/material/Texture.h"
#include "engine/seam/IStitchPresetLibrary.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/PuckeringProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"
#include "engine/seam/StitchPreviewPainter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <memory>

namespace Velira {

namespace detail_multi_stitch {

// Read refuses a record with any other count, so changing this number makes existing preset files
// unreadable.
constexpr int kSlotCount = 5;
// The fewest bytes a stitch record and a puckering record can take: what the readers check a
// stored count against before they make anything.
constexpr quint64 kMinimumStitchRecordBytes = 4 + 4 + 4;
// This comes to 36 bytes, so five puckerings need at least 180 bytes; five stitches at 12 bytes
// need 60.
constexpr quint64 kMinimumPuckeringRecordBytes = 4 + 4 + 4 + 4 + 4 * 5;

} // namespace detail_multi_stitch

MultiStitchProperty::MultiStitchProperty()
{
    Reset();
    CreateDefaultSlots(QStringLiteral("None"));
}

// Delegating to the default constructor creates the slots first, because Assign copies into
// existing slots and creates none.
MultiStitchProperty::MultiStitchProperty(const MultiStitchProperty& other) : MultiStitchProperty()
{
    if (&other != this)
        Assign(other);
}

MultiStitchProperty::~MultiStitchProperty()
{
    Clear();
}

// Empties the lists without deleting what they point to, so it suits only an object that owns no
// slots yet. Clear is the method that frees them.
void MultiStitchProperty::Reset()
{
    type = ElementType::MultiStitchProperty;
    presetIndex = 0;
    presetName = QStringLiteral("None");
    m_Stitches.clear();
    m_Puckerings.clear();
    m_Preview.reset();
}

// Appends to both lists rather than replacing them, so they have to be empty on entry for the set
// to end up with five of each.
void MultiStitchProperty::CreateDefaultSlots(const QString& slotName)
{
    presetName = slotName.isEmpty() ? QStringLiteral("None") : slotName;
    const QString image = GetProgramFolderPath() +
                          QStringLiteral("Preset/Sewing/Puckering_Image/cotton_inner_puckering_0067787e_bre.jpg");
    for (int i = 0; i < detail_multi_stitch::kSlotCount; ++i) {
        auto* stitch = new SewingStyleStitchProperty;
        m_Stitches.push_back(stitch);
        auto* puckering = new PuckeringProperty(image);
        puckering->type = ElementType::PuckeringProperty;
        puckering->m_LineCount = stitch->GetNumberOfLines();
        if (puckering->m_Preset > 2)
            puckering->m_Side = 0;
        // The puckering's distance index sits one below the stitch's and stops at 0: a stitch
        // index of 3 gives 2, and 0 stays 0.
        puckering->m_DistanceIndex = static_cast<float>(stitch->m_DistanceIndex > 0 ? stitch->m_DistanceIndex - 1 : 0);
        m_Puckerings.push_back(puckering);
    }
    CheckPuckeringKinds();
}

// Leaves the set with no slots at all, not with default ones. Assign cannot copy a full set into
// it until the slots have been made again. Pointers handed out by GetStitchProperty and
// GetPuckering dangle from here on.
void MultiStitchProperty::Clear()
{
    presetIndex = 0;
    presetName = QStringLiteral("None");
    for (SewingStyleStitchProperty* stitch : m_Stitches)
        delete stitch;
    m_Stitches.clear();
    for (PuckeringProperty* puckering : m_Puckerings)
        delete puckering;
    m_Puckerings.clear();
    m_Preview.reset();
}

void MultiStitchProperty::Assign(const MultiStitchProperty& other)
{
    if (&other == this)
        return;
    presetName = other.presetName;
    presetIndex = other.presetIndex;
    // When the sizes differ, this list is skipped while the name and index above have been taken
    // over already.
    if (vlAssert(m_Stitches.size() == other.m_Stitches.size(), __FILE__, __LINE__)) {
        for (std::size_t i = 0; i < m_Stitches.size(); ++i) {
            // The qualified call bypasses any override and copies only the StitchProperty part;
            // the image is then refreshed from the copied values.
            if (m_Stitches[i] != other.m_Stitches[i])
                m_Stitches[i]->StitchProperty::CopyFrom(*other.m_Stitches[i]);
            m_Stitches[i]->UpdateStitchImage();
        }
    }
    if (vlAssert(m_Puckerings.size() == other.m_Puckerings.size(), __FILE__, __LINE__)) {
        for (std::size_t i = 0; i < m_Puckerings.size(); ++i)
            m_Puckerings[i]->CopyFrom(*other.m_Puckerings[i]);
    }
    // Each set owns its own picture; a source without one clears the picture here.
    m_Preview = other.m_Preview ? std::make_unique<QImage>(*other.m_Preview) : nullptr;
}

namespace detail_multi_stitch {

// The same preset name and the same slots; the puckerings' active flags count only withActive.
bool SameSlots(const MultiStitchProperty& a, const MultiStitchProperty& b, bool withActive)
{
    // Comparing the sizes first is what allows the loops below to index both sets with the same i.
    if (a.presetName != b.presetName || a.m_Stitches.size() != b.m_Stitches.size() ||
        a.m_Puckerings.size() != b.m_Puckerings.size())
        return false;
    for (std::size_t i = 0; i < a.m_Stitches.size(); ++i) {
        if (!a.m_Stitches[i]->StitchProperty::IsEqual(*b.m_Stitches[i]))
            return false;
    }
    for (std::size_t i = 0; i < a.m_Puckerings.size(); ++i) {
        const PuckeringProperty& mine = *a.m_Puckerings[i];
        if (withActive ? !mine.IsEqual(*b.m_Puckerings[i]) : !mine.IsEqualApartFromActive(*b.m_Puckerings[i]))
            return false;
    }
    return true;
}

} // namespace detail_multi_stitch

// The strictest comparison: the preset index and the puckerings' active flags have to match too.
bool MultiStitchProperty::IsEqual(const MultiStitchProperty& a, const MultiStitchProperty& b)
{
    return a.presetIndex == b.presetIndex && detail_multi_stitch::SameSlots(a, b, true);
}

// Ignores the preset index and the puckerings' active flags, but sets with different preset names
// still count as different.
bool MultiStitchProperty::HasSameStitches(const MultiStitchProperty& a, const MultiStitchProperty& b)
{
    return detail_multi_stitch::SameSlots(a, b, false);
}

// A positive n is one above the library's own index: with four presets, 4 loads entry 3, while 5
// falls back to 0 and loads entry 0. Negative values are ignored. Without a library a positive n
// becomes 0 and the slots stay as they are.
void MultiStitchProperty::SetPresetIndex(int n)
{
    if (n < 0)
        return;
    IStitchPresetLibrary* library = Services::Get<IStitchPresetLibrary>();
    const int count = library != nullptr ? library->GetMultiStitchPresetCount() : 0;
    if (n > count)
        n = 0;
    MultiStitchProperty* preset = library != nullptr ? library->GetMultiStitchProperty(n > 0 ? n - 1 : 0) : nullptr;
    if (preset != nullptr && preset != this)
        Assign(*preset);
    // Has to come after Assign, which overwrites presetIndex with the preset's own value.
    presetIndex = n;
}

// Moves the stitches in use to the front and keeps the order within both groups: if slots 1, 3 and
// 4 are in use, the new order is 1, 3, 4, 0, 2. The upper bound also covers a list shorter than
// five, such as after Clear.
void MultiStitchProperty::SortStitchesByUse()
{
    const auto end =
        m_Stitches.begin() + std::min<std::ptrdiff_t>(detail_multi_stitch::kSlotCount, std::ssize(m_Stitches));
    std::stable_partition(m_Stitches.begin(), end, [](const SewingStyleStitchProperty* s) { return s->m_InUse; });
}

void MultiStitchProperty::ResetStitchMaterials()
{
    // Emptying the list before adding keeps repeated calls from piling up materials.
    for (std::size_t i = 0; i < m_Stitches.size() && i < std::size_t(detail_multi_stitch::kSlotCount); ++i) {
        m_Stitches[i]->Material2DList::Clear();
        m_Stitches[i]->AddMaterial2D();
    }
}

void MultiStitchProperty::CheckPuckeringKinds() const
{
    for (const PuckeringProperty* puckering : m_Puckerings) {
        vlAssert(puckering->type == ElementType::PuckeringProperty ||
                     puckering->type == ElementType::SeamAllowancePuckering,
                 __FILE__, __LINE__);
    }
}

// The set keeps ownership of the returned stitch, so callers must not delete it. An index outside
// the list gives nullptr.
StitchProperty* MultiStitchProperty::GetStitchProperty(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Stitches.size()))
        return nullptr;
    return m_Stitches[index];
}

PuckeringProperty* MultiStitchProperty::GetPuckering(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Puckerings.size()))
        return nullptr;
    return m_Puckerings[index];
}

// The order of name, stitch count, stitches, puckering count and puckerings is the stored format,
// and Read has to follow it step for step. The preset index and the preview are not part of the
// record, and the version number is written by SaveToFile ahead of it.
void MultiStitchProperty::Write(FILE* file) const
{
    WriteString(file, presetName);
    BinaryRecord::Write(file, static_cast<qint32>(m_Stitches.size()));
    for (const SewingStyleStitchProperty* stitch : m_Stitches)
        stitch->Write(file);
    BinaryRecord::Write(file, static_cast<qint32>(m_Puckerings.size()));
    for (const PuckeringProperty* puckering : m_Puckerings)
        puckering->Write(file);
}

// Drops the old slots before reading, so a failure leaves a partly filled set. A caller that must
// keep its values reads into a separate object, as LoadFromFile does.
bool MultiStitchProperty::Read(FILE* file, const QString& folder, unsigned int version)
{
    Clear();
    if (!ReadString(file, presetName))
        return false;
    if (presetName.isEmpty())
        presetName = QStringLiteral("None");
    // Every set the program makes has five slots and five puckerings, and copying sets of other
    // sizes is refused as an internal error: a stored count other than five is a damaged record.
    qint32 count = 0;
    // The comparison with five runs before the conversion to unsigned, so a negative count never
    // reaches the size check.
    if (!BinaryRecord::Read(file, count) || count != detail_multi_stitch::kSlotCount ||
        !BinaryRecord::Fits(file, quint64(count), detail_multi_stitch::kMinimumStitchRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        // The smart pointer frees the stitch when its record is refused; the list becomes the
        // owner only after the record has passed.
        auto stitch = std::make_unique<SewingStyleStitchProperty>();
        if (!stitch->Read(file, folder, version) || !stitch->HasUsableValues())
            return false;
        m_Stitches.push_back(stitch.release());
    }
    if (!BinaryRecord::Read(file, count) || count != detail_multi_stitch::kSlotCount ||
        !BinaryRecord::Fits(file, quint64(count), detail_multi_stitch::kMinimumPuckeringRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        auto puckering = std::make_unique<PuckeringProperty>();
        puckering->type = ElementType::PuckeringProperty;
        if (!puckering->Read(file, folder, version))
            return false;
        m_Puckerings.push_back(puckering.release());
    }
    UpdatePreview();
    return true;
}

void MultiStitchProperty::CollectFiles(std::set<QString>& files) const
{
    for (const SewingStyleStitchProperty* stitch : m_Stitches)
        stitch->CollectFiles(files);
    for (const PuckeringProperty* puckering : m_Puckerings) {
        const Material* material = puckering->m_FaceMaterial;
        // A puckering contributes its two paths only when its material has a base texture.
        if (material != nullptr && material->FindTexture(Texture::kBaseTexture) != nullptr) {
            files.insert(puckering->m_ImagePath);
            files.insert(material->GetTextureFilePath());
        }
    }
    files.insert(GetProgramFolderPath() + QStringLiteral("Preset/Sewing/Topstitch_Image/None_0956821e_bre.png"));
}

void MultiStitchProperty::BuildPreview(int pictureWidth, int span)
{
    // The old picture goes first and the new one is stored only at the end, so a texture that
    // cannot be drawn leaves no preview instead of a half-finished one.
    m_Preview.reset();
    auto picture = std::make_unique<QImage>(pictureWidth, 36, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it has to be filled before anything is painted on it.
    picture->fill(Qt::transparent);
    for (SewingStyleStitchProperty* stitch : m_Stitches) {
        if (stitch == nullptr || !stitch->m_InUse || stitch->m_Face == 2)
            continue;
        // The offset is given in the display unit while the painter is handed millimetres: 0.25
        // inches becomes 6.35.
        const float offset = IStitchPresetLibrary::UnitToMillimeters(stitch->GetOffset());
        const StitchPreviewPainter::Rows rows =
            StitchPreviewPainter::ComputeRows(offset, stitch->m_Distance, stitch->GetNumberOfLines(), 36);
        Material* material = stitch->StitchProperty::GetMaterial();
        const std::array<float, 3> colour =
            material != nullptr ? material->m_BaseColor : std::array<float, 3>{1.f, 1.f, 1.f};
        // Straight types are painted as dashes, the others from their base texture. A stitch of
        // another type without a base texture paints nothing, and the loop goes on.
        if (StitchProperty::IsStraightType(stitch->m_TypeName)) {
            StitchPreviewPainter::DrawDashRows(*picture, *stitch, colour, rows, span);
        } else {
            const Texture* base = material != nullptr ? material->FindTexture(Texture::kBaseTexture) : nullptr;
            if (base != nullptr && !StitchPreviewPainter::DrawTexturedRows(*picture, *stitch, base->GetImagePath(),
                                                                           colour, rows, offset, span, true, true))
                return;
        }
        stitch->UpdatePreviewImages();
    }
    m_Preview = std::move(picture);
}

void MultiStitchProperty::SaveToFile(const QString& path)
{
    std::set<QString> members;
    CollectFiles(members);
    // Collected paths can be empty, and an empty one names no file to pack.
    members.erase(QString());
    // The lambda hides the literals from Qt's text extraction, which is why each one below is
    // marked with QT_TRANSLATE_NOOP under the same context.
    const auto translate = [](const char* text) { return QCoreApplication::translate("MultiStitchProperty", text); };
    QString cause;
    // What failed follows the message: a full disk, a folder that cannot be written to.
    const auto because = [&cause] { return cause.isEmpty() ? QString() : QLatin1Char('\n') + cause; };
    switch (PresetArchive::Save(
        path, FileKindNumber::MSTP, QStringLiteral("mstp.tmp"),
        [this](FILE* data) {
            // The version precedes the record because Read needs it to interpret the stitches and
            // puckerings that follow.
            BinaryRecord::Write(data, qint32(StitchProperty::kRecordVersion));
            Write(data);
        },
        members, m_Preview.get(), &cause)) {
    case PresetArchive::DataFileFailed:
        ShowMessage(translate(QT_TRANSLATE_NOOP("MultiStitchProperty", "Failed to save Multi Stitch Preset (MSTP).")) +
                    because());
        break;
    case PresetArchive::ArchiveFailed:
        ShowMessage(translate(QT_TRANSLATE_NOOP("MultiStitchProperty",
                                                "Failed to save Sewing Style Property preset during compression.")) +
                    because());
        break;
    // This save gives no read-back check, so the written file is never refused; were it, the
    // container's message says what failed. What the disk refused is told in words.
    case PresetArchive::ContainerFailed:
    case PresetArchive::ReadBackFailed:
        ShowMessage(translate(QT_TRANSLATE_NOOP("MultiStitchProperty", "Failed to save Stitch preset (MSTP).")) +
                    because());
        break;
    case PresetArchive::Saved:
        break;
    }
}

bool MultiStitchProperty::LoadFromFile(const QString& path)
{
    return PresetArchive::Load(
        path, FileKindNumber::MSTP,
        QCoreApplication::translate("MultiStitchProperty", "Failed to read the Multi Stitch preset. Unzip error."),
        {QStringLiteral(".mstp.tmp")}, QStringLiteral("The MSTP file was made on the higher version of the software"),
        [&](FILE* data, const QString& folder, qint32 version) {
            // Read aside, so that a damaged record leaves the property as it was. The user's file is
            // refused in words: the page that opened it and the library's list both go on without it.
            MultiStitchProperty loaded;
            if (!loaded.Read(data, folder, unsigned(version))) {
                ShowMessage(
                    QCoreApplication::translate("MultiStitchProperty", "Failed to read the Multi Stitch preset."));
                return false;
            }
            // Copies the values into this object's own slots, so pointers to them stay valid
            // through a load. The preset index becomes 0, since Read cleared it in the loaded set.
            Assign(loaded);
            // The file's name replaces the stored one, so a renamed preset shows its new name:
            // Zigzag.mstp gives Zigzag. It has to follow Assign, which copies the stored name.
            presetName = GetLastPathSection(RemoveFileSuffix(path));
            return true;
        });
}

} // namespace Velira
