#include "engine/cloth/trim/ButtonStyleBase.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/PatternEditorPieces.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/seam/PresetArchive.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <set>
#include <utility>

namespace Velira {

namespace detail_button_style {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ButtonStyleBase", text);
}

// How a style file stores an unset file.
QString UnsetFileName()
{
    return QStringLiteral("NULL");
}

// The file-name part of a path, after the last folder separator of either kind.
QString FileNamePart(const QString& path)
{
    return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
}

// The version the style records are written at.
constexpr qint32 kRecordVersion = 265;

} // namespace detail_button_style

bool ButtonStyleBase::IsSameValues(const ButtonStyleBase& other) const
{
    using detail_button_style::FileNamePart;
    return kind == other.kind && naturalWidth == other.naturalWidth && bottomOffset == other.bottomOffset &&
           size == other.size && FileNamePart(sourceFile) == FileNamePart(other.sourceFile);
}

void ButtonStyleBase::SetNameProperty(const QString& text)
{
    name = text;
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame == nullptr)
        return;
    if (auto* button = dynamic_cast<ButtonHeadStyle*>(this))
        mainFrame->RefreshButtonStyleItem(button);
    else if (auto* hole = dynamic_cast<ButtonHoleStyle*>(this))
        mainFrame->RefreshButtonHoleStyleItem(hole);
    mainFrame->RefreshColorwayPanel();
}

bool ButtonStyleBase::SaveToFile(const QString& path) const
{
    const int fileKind = isButtonStyle ? FileKindNumber::BTN : FileKindNumber::BTH;
    const QString dataSuffix = isButtonStyle ? QStringLiteral("btn.tmp") : QStringLiteral("bth.tmp");
    std::set<QString> packed;
    if (!CollectPackedFiles(packed))
        return false;
    return PresetArchive::Save(
               path, fileKind, dataSuffix,
               [this](FILE* data) {
                   BinaryRecord::Write(data, detail_button_style::kRecordVersion);
                   WriteRecord(data);
               },
               std::move(packed), thumbnail.isNull() ? nullptr : &thumbnail) == PresetArchive::Saved;
}

bool ButtonStyleBase::LoadStyleFile(const QString& path, unsigned int garmentVersion, bool partOfGarment)
{
    PresetArchive archive;
    const int fileKind = isButtonStyle ? FileKindNumber::BTN : FileKindNumber::BTH;
    const PresetArchive::OpenResult opened = archive.Open(path, fileKind);
    if (opened == PresetArchive::UnzipFailed) {
        archive.ShowUnzipError(detail_button_style::Tr("Failed to read the button style. Unzip error."));
        return false;
    }
    if (opened != PresetArchive::Opened)
        return false;
    bool anyRead = false;
    const QStringList endings{isButtonStyle ? QStringLiteral(".btn.tmp") : QStringLiteral(".bth.tmp")};
    const bool allRead = archive.ReadDataFiles(
        endings, detail_button_style::Tr("Failed to load. The file was created in a higher version."),
        [&](FILE* data, qint32 version) {
            anyRead = ReadRecord(data, partOfGarment ? garmentVersion : unsigned(version));
            return anyRead;
        });
    if (!anyRead || !allRead)
        return false;
    ReadPackedFiles(archive.folder);
    // A style file of an older kind, or one made without a picture, leaves the style without one.
    QImage picture;
    FileInfoHeader header(path);
    thumbnail = header.GetThumbnail(picture) ? picture : QImage();
    return true;
}

void ButtonStyleBase::WriteRecord(FILE* stream) const
{
    BinaryRecord::Write(stream, kind);
    BinaryRecord::Write(stream, width);
    BinaryRecord::Write(stream, height);
    // Packed files sit in the archive under their names alone.
    WriteString(stream, sourceFile.isEmpty() ? detail_button_style::UnsetFileName()
                                             : detail_button_style::FileNamePart(sourceFile));
    WriteOwnFields(stream);
}

bool ButtonStyleBase::ReadRecord(FILE* stream, unsigned int version)
{
    qint32 readKind = 0;
    float readWidth = 0.f;
    float readHeight = 0.f;
    QString readSource;
    // The own fields are read into the style itself; keep them to put back on failure.
    const bool ok = BinaryRecord::Read(stream, readKind) && BinaryRecord::Read(stream, readWidth) &&
                    BinaryRecord::Read(stream, readHeight) && ReadString(stream, readSource) &&
                    ReadOwnFields(stream, version);
    if (!ok) {
        ShowMessage(detail_button_style::Tr("Failed to load. Corrupted file."));
        return false;
    }
    kind = readKind;
    width = readWidth;
    height = readHeight;
    sourceFile = readSource == detail_button_style::UnsetFileName() ? QString() : readSource;
    return true;
}

std::vector<Transformer*> ButtonStyleBase::GarmentPieces()
{
    std::vector<Transformer*> pieces = PatternEditorPieces::Current();
    if (IPatternClothLink* cloth = Services::Get<IPatternClothLink>()) {
        if (PatternList* simulated = cloth->GetPatternList()) {
            for (Pattern* pattern : *simulated) {
                if (std::find(pieces.begin(), pieces.end(), pattern) == pieces.end())
                    pieces.push_back(pattern);
            }
        }
    }
    return pieces;
}

} // namespace Velira
