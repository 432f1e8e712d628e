#include "engine/cloth/trim/ButtonStyleBase.h"

#include "engine/cloth/trim/ButtonHeadStyle.h"
#include "engine/cloth/trim/ButtonHoleStyle.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Services.h"
#include "engine/pattern/piece/IPatternClothLink.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/scene/PatternEditorPieces.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/MessageGathering.h"
#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/ImageLoading.h"
#include "engine/material/Fabric.h"
#include "engine/material/Image.h"
#include "engine/seam/PresetArchive.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>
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

// A style file's name for a file the style may name: its file-name part, "NULL" when unset.
QString StoredFileName(const QString& path)
{
    return IsStyleFileSet(path) ? FileNamePart(path) : UnsetFileName();
}

// A file name as a style file stores it, read back: its file-name part, as the writers store it
// (so that it joins the unpack folder inside that folder); unset for "NULL" and for a name that
// has no file-name part (a folder), which no writer stores and which would come back unset.
QString ReadFileName(const QString& stored)
{
    const QString name = FileNamePart(stored);
    return IsStyleFileSet(name) ? name : QString();
}

// A file named in a style file, rebuilt in the folder it was unpacked into; a file that was not
// packed keeps its bare name, an unset one stays unset.
QString UnpackedFile(const QString& stored, const QString& folder)
{
    if (!IsStyleFileSet(stored))
        return {};
    const QString unpacked = folder + QLatin1Char('/') + stored;
    return QFileInfo::exists(unpacked) ? unpacked : stored;
}

} // namespace detail_button_style

bool IsStyleFileSet(const QString& path)
{
    return !path.isEmpty() && path != detail_button_style::UnsetFileName();
}

bool ButtonStyleBase::IsSameBase(const ButtonStyleBase& other) const
{
    using detail_button_style::FileNamePart;
    return kind == other.kind && width == other.width && height == other.height &&
           FileNamePart(sourceFile) == FileNamePart(other.sourceFile);
}

bool ButtonStyleBase::IsSameValues(const ButtonStyleBase& other) const
{
    using detail_button_style::FileNamePart;
    return kind == other.kind && naturalWidth == other.naturalWidth && bottomOffset == other.bottomOffset &&
           size == other.size && FileNamePart(sourceFile) == FileNamePart(other.sourceFile) &&
           FileNamePart(thumbnailFile) == FileNamePart(other.thumbnailFile) &&
           FileNamePart(holeMapFile) == FileNamePart(other.holeMapFile);
}

void ButtonStyleBase::SetThumbnailFile(const QString& path)
{
    thumbnailFile = IsStyleFileSet(path) ? path : QString();
    QImage picture;
    if (!thumbnailFile.isEmpty() && LoadImageToImage(picture, thumbnailFile))
        thumbnail = picture;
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

bool ButtonStyleBase::SaveToFile(const QString& path, QString* failure) const
{
    const int fileKind = isButtonStyle ? FileKindNumber::BTN : FileKindNumber::BTH;
    // The data file is named like the style file: Basic_Button.btn holds Basic_Button.bnd.
    const QString dataSuffix = QStringLiteral("bnd");
    std::set<QString> packed;
    if (!CollectPackedFiles(packed))
        return false;
    // The thumbnail's and the hole map's images go with the style when they are there.
    for (const QString* file : {&thumbnailFile, &holeMapFile}) {
        if (IsStyleFileSet(*file) && QFileInfo(*file).isFile())
            packed.insert(*file);
    }
    // The written style is read back into a style of its kind, as the style list would read it.
    const bool button = isButtonStyle;
    const auto readBack = [button](const QString& written) {
        MessageGathering gathered(MessageGathering::Questions::AnsweredYes);
        bool loaded = false;
        if (button)
            const ButtonHeadStyle scratch(written, false, 0u, loaded, false);
        else
            const ButtonHoleStyle scratch(written, false, 0u, loaded, false);
        // The reader's own words name the scratch file it read; the user saved another.
        gathered.Drop();
        return loaded
                   ? QString()
                   : detail_button_style::Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to load. Corrupted file."));
    };
    QString cause;
    const PresetArchive::SaveResult saved = PresetArchive::Save(
        path, fileKind, dataSuffix,
        [this](FILE* data) {
            BinaryRecord::Write(data, kDataFileVersion);
            WriteDataRecord(data);
        },
        std::move(packed), thumbnail.isNull() ? nullptr : &thumbnail, &cause, readBack);
    if (saved == PresetArchive::ReadBackFailed)
        cause += QLatin1Char('\n') +
                 detail_button_style::Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "The file there is kept as it was."));
    if (failure != nullptr)
        *failure = cause;
    // A caller that takes no cause still hears of a style that would not have read back.
    else if (saved == PresetArchive::ReadBackFailed)
        ShowMessage(detail_button_style::Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to save the style file")) +
                    QStringLiteral(" : ") + path + QLatin1Char('\n') + cause);
    return saved == PresetArchive::Saved;
}

bool ButtonStyleBase::LoadStyleFile(const QString& path, unsigned int garmentVersion, bool partOfGarment)
{
    PresetArchive archive;
    const int fileKind = isButtonStyle ? FileKindNumber::BTN : FileKindNumber::BTH;
    const PresetArchive::OpenResult opened = archive.Open(path, fileKind);
    // A file that does not read is the user's: told, with what was unpacked where and the log, but
    // with no bug report.
    if (opened == PresetArchive::ContentFailed || opened == PresetArchive::UnzipFailed) {
        using detail_button_style::Tr;
        QString text;
        if (isButtonStyle)
            text = Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to read the Button file. Unzip error")) +
                   Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", " - %1, log=%2")).arg(archive.contentPath, archive.log) +
                   QStringLiteral(" (E12013)");
        else if (opened == PresetArchive::ContentFailed)
            text = Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to read the Buttonhole file - unzip error - %1, "
                                                           "log=%2"))
                       .arg(archive.contentPath, archive.log) +
                   QStringLiteral(" (E12013)");
        else
            text = Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to read the Button file - unzip error")) +
                   Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", " - unzip error - %1")).arg(archive.folder) +
                   QStringLiteral(" (E12016)");
        ShowMessage(text);
        return false;
    }
    if (opened != PresetArchive::Opened)
        return false;
    const QStringList dataFiles = archive.FindDataFiles({QStringLiteral(".bnd")});
    if (!dataFiles.isEmpty()) {
        // A style file of the other kind is no style of this one.
        if (FileInfoHeader probe(path); probe.valid && probe.kind != fileKind)
            return false;
        if (!ReadDataFile(dataFiles.front(), archive.folder, partOfGarment, garmentVersion))
            return false;
        TakeThumbnail(path, archive.folder);
        return true;
    }
    bool anyRead = false;
    const QStringList endings{isButtonStyle ? QStringLiteral(".btn.tmp") : QStringLiteral(".bth.tmp")};
    const QString newerText = detail_button_style::Tr(
        QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to load. The file was created in a higher version."));
    // The data file carries the version its record was written at, in a garment as well: the style
    // record changes apart from the garment's own version.
    (void)garmentVersion;
    (void)partOfGarment;
    const bool allRead = archive.ReadDataFiles(
        endings, newerText,
        [&](FILE* data, qint32 version) {
            // A negative version is no version this program wrote.
            if (version < 0) {
                ShowMessage(newerText);
                return false;
            }
            anyRead = ReadRecord(data, unsigned(version));
            return anyRead;
        },
        -1, kRecordVersion + 1);
    if (!anyRead || !allRead)
        return false;
    holeMapFile = detail_button_style::UnpackedFile(holeMapFile, archive.folder);
    if (!TakePackedFiles(archive.folder))
        return false;
    TakeThumbnail(path, archive.folder);
    return true;
}

void ButtonStyleBase::TakeThumbnail(const QString& path, const QString& folder)
{
    thumbnailFile = detail_button_style::UnpackedFile(thumbnailFile, folder);
    // The packed thumbnail image, else the container's picture; a style file of an older kind, or
    // one made without a picture, leaves the style without one.
    QImage picture;
    if (thumbnailFile.isEmpty() || !QFileInfo(thumbnailFile).isFile() || !LoadImageToImage(picture, thumbnailFile)) {
        FileInfoHeader header(path);
        if (!header.GetThumbnail(picture))
            picture = QImage();
    }
    thumbnail = picture;
}

bool ButtonStyleBase::ReadDataFile(const QString& dataPath, const QString& folder, bool embedded,
                                   unsigned int enclosingVersion)
{
    struct Closer
    {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    const std::unique_ptr<FILE, Closer> data(std::fopen(QFile::encodeName(dataPath).constData(), "rb"));
    qint32 version = 0;
    if (data == nullptr || !ReadPresetVersion(data.get(), version))
        return false;
    // A negative version counts as a higher one. In a garment the garment's version rules.
    if (!embedded && quint32(version) > quint32(kDataFileVersion)) {
        ShowMessage(detail_button_style::Tr(
            QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    const unsigned int dataVersion = version < 0 ? 0u : unsigned(version);
    packedFileRefused = false;
    if (!ReadDataRecord(data.get(), dataVersion, embedded, enclosingVersion, folder)) {
        if (packedFileRefused)
            return false;
        ShowMessage(detail_button_style::Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to load. Corrupted file.")));
        return false;
    }
    holeMapFile = detail_button_style::UnpackedFile(holeMapFile, folder);
    return true;
}

void ButtonStyleBase::WriteDataRecord(FILE* stream) const
{
    WriteBaseRecord(stream);
    WriteDataFilePart(stream);
}

bool ButtonStyleBase::ReadDataRecord(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion,
                                     const QString& folder)
{
    return ReadBaseRecord(stream, version, embedded, enclosingVersion) &&
           ReadDataFilePart(stream, version, embedded, enclosingVersion, folder);
}

void ButtonStyleBase::WriteBaseRecord(FILE* stream) const
{
    using detail_button_style::StoredFileName;
    using detail_button_style::UnsetFileName;
    WriteString(stream, name);
    BinaryRecord::Write(stream, kind);
    BinaryRecord::Write(stream, naturalWidth);
    BinaryRecord::Write(stream, size);
    // Packed files sit in the archive under their names alone.
    WriteString(stream, StoredFileName(thumbnailFile));
    WriteString(stream, isButtonStyle ? StoredFileName(sourceFile) : UnsetFileName());
    WriteString(stream, isButtonStyle ? UnsetFileName() : StoredFileName(sourceFile));
    WriteString(stream, StoredFileName(holeMapFile));
}

bool ButtonStyleBase::ReadBaseRecord(FILE* stream, unsigned int version, bool embedded, unsigned int enclosingVersion)
{
    // The first data version with the size, and the garment version that embeds it.
    constexpr unsigned int kSizeVersion = 2;
    constexpr unsigned int kSizeGarmentVersion = 244;
    QString readName;
    qint32 readKind = 0;
    float readNaturalWidth = 0.f;
    float readSize = 0.f;
    QString files[4];
    const bool hasSize = embedded ? enclosingVersion >= kSizeGarmentVersion : version >= kSizeVersion;
    bool ok = ReadString(stream, readName) && BinaryRecord::Read(stream, readKind) &&
              BinaryRecord::Read(stream, readNaturalWidth) && (!hasSize || BinaryRecord::Read(stream, readSize));
    for (QString& file : files)
        ok = ok && ReadString(stream, file);
    // A width the scale divides by, or a size, that no writer makes.
    if (!ok || !std::isfinite(readNaturalWidth) || readNaturalWidth < 0.f || !std::isfinite(readSize) || readSize < 0.f)
        return false;
    using detail_button_style::ReadFileName;
    name = readName;
    kind = readKind;
    naturalWidth = readNaturalWidth;
    size = readSize;
    thumbnailFile = ReadFileName(files[0]);
    sourceFile = ReadFileName(isButtonStyle ? files[1] : files[2]);
    holeMapFile = ReadFileName(files[3]);
    return true;
}

void ButtonStyleBase::WriteRecord(FILE* stream) const
{
    BinaryRecord::Write(stream, kind);
    BinaryRecord::Write(stream, width);
    BinaryRecord::Write(stream, height);
    // Packed files sit in the archive under their names alone.
    WriteString(stream, detail_button_style::StoredFileName(sourceFile));
    WriteString(stream, name);
    BinaryRecord::Write(stream, naturalWidth);
    BinaryRecord::Write(stream, size);
    WriteString(stream, detail_button_style::StoredFileName(thumbnailFile));
    WriteString(stream, detail_button_style::StoredFileName(holeMapFile));
    WriteOwnFields(stream);
}

bool ButtonStyleBase::ReadRecord(FILE* stream, unsigned int version)
{
    qint32 readKind = 0;
    float readWidth = 0.f;
    float readHeight = 0.f;
    QString readSource;
    QString readName = name;
    float readNaturalWidth = naturalWidth;
    float readSize = size;
    QString readThumbnail = detail_button_style::UnsetFileName();
    QString readMap = detail_button_style::UnsetFileName();
    bool ok = BinaryRecord::Read(stream, readKind) && BinaryRecord::Read(stream, readWidth) &&
              BinaryRecord::Read(stream, readHeight) && ReadString(stream, readSource);
    if (ok && version >= unsigned(kFirstFileFieldsVersion)) {
        ok = ReadString(stream, readName) && BinaryRecord::Read(stream, readNaturalWidth) &&
             BinaryRecord::Read(stream, readSize) && ReadString(stream, readThumbnail) && ReadString(stream, readMap);
        // A width the scale divides by, or a size, that no writer makes.
        ok = ok && std::isfinite(readNaturalWidth) && readNaturalWidth >= 0.f && std::isfinite(readSize) &&
             readSize >= 0.f;
    }
    // The own fields are read into the style itself; keep them to put back on failure.
    ok = ok && ReadOwnFields(stream, version);
    if (!ok) {
        ShowMessage(detail_button_style::Tr(QT_TRANSLATE_NOOP("ButtonStyleBase", "Failed to load. Corrupted file.")));
        return false;
    }
    kind = readKind;
    width = readWidth;
    height = readHeight;
    sourceFile = detail_button_style::ReadFileName(readSource);
    name = readName;
    naturalWidth = readNaturalWidth;
    size = readSize;
    thumbnailFile = detail_button_style::ReadFileName(readThumbnail);
    holeMapFile = detail_button_style::ReadFileName(readMap);
    return true;
}

long ButtonStyleBase::RemainingBytes(FILE* stream)
{
    const long here = std::ftell(stream);
    if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(stream);
    std::fseek(stream, here, SEEK_SET);
    return end > here ? end - here : 0;
}

void ButtonStyleBase::WriteFabricRecord(FILE* stream, const Fabric* fabric)
{
    BinaryRecord::Write(stream, kFabricRecordVersion);
    if (fabric != nullptr) {
        fabric->WriteBinary(stream);
        return;
    }
    const Fabric blank(QStringLiteral("BTN_FABRIC"), false);
    blank.WriteBinary(stream);
}

bool ButtonStyleBase::ReadFabricRecord(FILE* stream, Fabric* fabric, const QString& folder)
{
    qint32 version = 0;
    if (!BinaryRecord::Read(stream, version) || version < 0 || version > kFabricRecordVersion)
        return false;
    // The textures are looked up in the unpack folder, which ends with its separator.
    const QString textureFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (fabric != nullptr)
        return fabric->ReadFabricFileRecord(stream, textureFolder, unsigned(version), false);
    Fabric scratch(QStringLiteral("BTN_FABRIC"), false);
    return scratch.ReadFabricFileRecord(stream, textureFolder, unsigned(version), false);
}

void ButtonStyleBase::CollectFabricImages(const Fabric* fabric, std::set<QString>& files)
{
    if (fabric == nullptr)
        return;
    std::set<Image*> images;
    fabric->CollectTextures(images);
    for (const Image* image : images) {
        if (image != nullptr && QFileInfo(image->m_FilePath).isFile())
            files.insert(image->m_FilePath);
    }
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
