/*
 * Reads, writes, previews and names stitch styles, each a name plus one multi-stitch definition.
 * Loading unpacks a preset archive and passes its data files to ReadBinary, which replaces the
 * stitches only once the record has read whole and then repaints the list picture. Saving runs the
 * other way through WriteBinary, adds the stitches' files and a thumbnail, and has the written
 * preset loaded again into a scratch style. List picture and thumbnail are both painted from the
 * one picture the stitch definition holds, so the order of the calls that rebuild it matters.
 */
#include "engine/seam/TopStitchStyleProperty.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/PathHelpers.h"
#include "engine/seam/PresetArchive.h"
#include "engine/seam/SeamAllowanceProperty.h"
#include "engine/seam/SewingStyleStitchProperty.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

#include <algorithm>

namespace Velira {

namespace detail_style {

// The context string has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup
// finds no translation and gives back the source text.
QString Translate(const char* text)
{
    return QCoreApplication::translate("TopStitchStyleProperty", text);
}

// Paints picture scaled into a box of the given size (aspect ratio kept, fast) at (x, 0).
void PaintScaled(QImage& onto, const QImage& picture, int x, int width, int height)
{
    // A base image that did not load is null and cannot be painted on; the target then stays null.
    if (onto.isNull() || picture.isNull())
        return;
    QPainter painter(&onto);
    // The picture may fill less than the box: 72 x 36 put into 68 x 36 comes out as 68 x 34, drawn
    // from the top edge.
    painter.drawImage(x, 0, picture.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation));
}

} // namespace detail_style

bool TopStitchStyleProperty::ReadBinary(FILE* file, const QString& folder, unsigned int version)
{
    if (!ReadName(file, version))
        return false;
    // Read into a local first, so that a failure here or in the allowance below leaves the style's
    // own stitches untouched.
    MultiStitchProperty stitches;
    if (!stitches.Read(file, folder, version))
        return false;
    // Version 261 still has the allowance and 262 does not; it is read only to move the file
    // position past it.
    if (version <= 261) {
        SeamAllowanceProperty dropped;
        if (!dropped.Read(file, folder, version))
            return false;
    }
    SetMultiStitchProperty(stitches);
    UpdatePreview();
    return true;
}

void TopStitchStyleProperty::WriteBinary(FILE* file) const
{
    // No version is written here: SaveToFile puts it in front of the record, and ReadBinary is
    // handed it by its caller.
    WriteString(file, name);
    if (stitchDefinition)
        stitchDefinition->Write(file);
}

void TopStitchStyleProperty::BuildPreview(bool refresh)
{
    // Starts again from the base image, since painting onto the old preview would leave the former
    // stitches showing through.
    preview = std::make_unique<QImage>(GetDefaultPreviewPath());
    if (!stitchDefinition)
        return;
    if (refresh)
        stitchDefinition->UpdatePreview();
    if (stitchDefinition->m_Preview)
        detail_style::PaintScaled(*preview, *stitchDefinition->m_Preview, 0, 36, 36);
}

const QImage& TopStitchStyleProperty::BuildFilePreview()
{
    filePreview = std::make_unique<QImage>(GetFilePreviewBasePath());
    if (stitchDefinition) {
        // Rebuilds the definition's own picture at thumbnail size, replacing the one BuildPreview
        // paints from; SaveToFile calls UpdatePreview on the definition afterwards for that
        // reason.
        stitchDefinition->BuildPreview(72, 36);
        if (stitchDefinition->m_Preview)
            detail_style::PaintScaled(*filePreview, *stitchDefinition->m_Preview, 2, 68, 36);
    }
    return *filePreview;
}

void TopStitchStyleProperty::SetMultiStitchProperty(const MultiStitchProperty& stitches)
{
    if (!stitchDefinition)
        stitchDefinition = std::make_unique<MultiStitchProperty>();
    // A caller may pass the style's own definition, which needs no copying. The preview is not
    // rebuilt here; ReadBinary does that itself after the call.
    if (stitchDefinition.get() != &stitches)
        stitchDefinition->Assign(stitches);
}

Material2D* TopStitchStyleProperty::GetStitchMaterial2D(int slot, int colorway) const
{
    // A style without a definition and a slot without a stitch both end as null.
    const StitchProperty* stitch = stitchDefinition ? stitchDefinition->GetStitchProperty(slot) : nullptr;
    return stitch != nullptr ? stitch->GetMaterial2D(colorway) : nullptr;
}

int TopStitchStyleProperty::CountStitchesInUse() const
{
    if (!stitchDefinition)
        return 0;
    const auto& stitches = stitchDefinition->m_Stitches;
    // The bound keeps the range inside a shorter list: with 3 stitches 3 are looked at, with 8
    // only the first 5.
    return static_cast<int>(std::count_if(stitches.begin(),
                                          stitches.begin() + std::min<std::ptrdiff_t>(5, std::ssize(stitches)),
                                          [](const SewingStyleStitchProperty* s) { return s->m_InUse; }));
}

void TopStitchStyleProperty::SetStyleName(const QString& text)
{
    // An empty text is stored as it is, unlike in Initialize. Without a main frame the name is
    // still set and only the refreshes are left out.
    name = text;
    if (MainFrameBase* frame = Services::Get<MainFrameBase>()) {
        frame->RefreshTopStitchStyleItems();
        frame->Redraw2DView();
        frame->Redraw3DView();
        frame->RefreshColorwayListInColorwayMode();
    }
}

bool TopStitchStyleProperty::SaveToFile(const QString& path)
{
    std::set<QString> members;
    if (stitchDefinition)
        stitchDefinition->CollectFiles(members);
    // An empty path names no file to pack.
    members.erase(QString());
    // Taken before the definition's picture is rebuilt below; the copy is what Save gets.
    const QImage thumbnail = BuildFilePreview();
    if (stitchDefinition)
        stitchDefinition->UpdatePreview();
    // The written preset is read back into a style of its own, as the style list would read it.
    const auto readBack = [](const QString& written) {
        // Set up before the load so that its messages are collected here and can become the cause
        // shown with the failure.
        MessageGathering gathered(MessageGathering::Questions::AnsweredYes);
        TopStitchStyleProperty scratch;
        PresetArchive archive;
        const bool read = scratch.LoadFromFile(written, archive);
        // The files the check unpacked go with it: nothing of the written preset is kept.
        if (!archive.folder.isEmpty())
            RemovePath(archive.folder);
        QString refusal = read                 ? QString()
                          : gathered.IsEmpty() ? detail_style::Translate(QT_TRANSLATE_NOOP(
                                                     "TopStitchStyleProperty", "Failed to load. Corrupted file."))
                                               : gathered.Joined();
        // Dropped only after Joined has taken the texts, as they are reported through the refusal
        // instead. An empty refusal means the preset read back.
        gathered.Drop();
        return refusal;
    };
    QString cause;
    // What failed follows the message: a full disk, a folder that cannot be written to, a written
    // preset that does not read back.
    const auto because = [&cause] { return cause.isEmpty() ? QString() : QLatin1Char('\n') + cause; };
    switch (PresetArchive::Save(
        path, FileKindNumber::SEW, QStringLiteral("sst.tmp"),
        [this](FILE* data) {
            // The version goes first, ahead of the record, and comes back as the version argument
            // of the read callback in LoadFromFile.
            BinaryRecord::Write(data, qint32(StitchProperty::kRecordVersion));
            WriteBinary(data);
        },
        members, &thumbnail, &cause, readBack)) {
    case PresetArchive::ReadBackFailed:
        ShowMessageBox(detail_style::Translate(
                           QT_TRANSLATE_NOOP("TopStitchStyleProperty", "Failed to save Stitch Style preset (SST).")) +
                           because() + QLatin1Char('\n') +
                           detail_style::Translate(
                               QT_TRANSLATE_NOOP("TopStitchStyleProperty", "The file there is kept as it was.")),
                       MessageBoxType::WarningReport);
        return false;
    case PresetArchive::DataFileFailed:
        ShowMessage(detail_style::Translate(
                        QT_TRANSLATE_NOOP("TopStitchStyleProperty", "Failed to save Stitch Style Property Preset.")) +
                    because());
        return false;
    case PresetArchive::ArchiveFailed:
        ShowMessage(detail_style::Translate(QT_TRANSLATE_NOOP(
                        "TopStitchStyleProperty", "Failed to save Stitch Style Property Preset during compression.")) +
                    because());
        return false;
    case PresetArchive::ContainerFailed:
        // What the disk refused is told in words; a preset that does not read back (above) is the
        // program's own fault, which the support page is for.
        ShowMessage(detail_style::Translate(
                        QT_TRANSLATE_NOOP("TopStitchStyleProperty", "Failed to save Stitch Style preset (SST).")) +
                    because());
        return false;
    case PresetArchive::Saved:
        break;
    }
    return true;
}

bool TopStitchStyleProperty::LoadFromFile(const QString& path)
{
    PresetArchive archive;
    // The archive lives only for this call; a caller that needs the unpacked folder afterwards
    // passes its own, as the check in SaveToFile does.
    return LoadFromFile(path, archive);
}

bool TopStitchStyleProperty::LoadFromFile(const QString& path, PresetArchive& archive)
{
    // A preset that does not read is the user's file: told in words, in one box, with what its
    // reading found (a cut-short file said nothing, and the list it was dropped on took nothing).
    const QString failed =
        detail_style::Translate(QT_TRANSLATE_NOOP("TopStitchStyleProperty", "Failed to read the Sewing Style preset."));
    // Stands before Open so that whatever the reading reports is gathered; the general failure
    // text at the end is added only when nothing was.
    MessageGathering said;
    const PresetArchive::OpenResult opened = archive.Open(path, FileKindNumber::SEW);
    // This return and the next leave the style's name and stitches as they were.
    if (opened == PresetArchive::ContentFailed) {
        ShowMessage(DescribeContentFailure(path, archive.log, failed));
        return false;
    }
    if (opened == PresetArchive::UnzipFailed) {
        archive.ShowUnzipError(detail_style::Translate(
            QT_TRANSLATE_NOOP("TopStitchStyleProperty", "Failed to read the Sewing Style preset. Unzip error.")));
        return false;
    }
    bool result = false;
    const QString reference = archive.FindReferenceFile(PresetArchive::ReferenceEndings());
    if (opened == PresetArchive::Opened && !reference.isEmpty()) {
        // The stitches' files are looked for beside the reference file, so its folder is passed on
        // with a closing slash.
        const QString folder = QFileInfo(reference).absolutePath() + QLatin1Char('/');
        // Stays false when the callback never runs, so an archive without a matching data file
        // does not count as loaded.
        bool anyRead = false;
        const bool allRead =
            archive.ReadDataFiles({QStringLiteral(".sew.tmp"), QStringLiteral(".sst.tmp")},
                                  QStringLiteral("The SEW file was made on the higher version of the software"),
                                  [&](FILE* data, qint32 version) {
                                      // A damaged record is not a loaded style.
                                      anyRead = ReadBinary(data, folder, unsigned(version));
                                      return anyRead;
                                  });
        result = anyRead && allRead;
    }
    const QString fileName = GetLastPathSection(path);
    // Cuts the four characters of the ending: "Plain.sst" gives "Plain". The clamp is needed
    // because left returns the whole text for a negative count. Runs after ReadBinary so that the
    // file's name wins over the record's, and also when the reading failed.
    name = fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
    // A file that does not open at all (gone since it was chosen) is no preset of the user's to refuse.
    if (!result && opened == PresetArchive::Opened && said.IsEmpty())
        ShowMessage(failed);
    return result;
}

} // namespace Velira
