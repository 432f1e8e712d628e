#include "engine/core/FileInfoHeader.h"
#include "engine/core/MainFrameBase.h"
#include "engine/core/Messages.h"
#include "engine/core/Services.h"
#include "engine/core/util/Archives.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/core/util/ContentExtraction.h"
#include "engine/core/util/FileRemoval.h"
#include "engine/core/util/TemporaryFolders.h"
#include "engine/core/util/TextHelpers.h"
#include "engine/material/Fabric.h"
#include "engine/material/IFabricHost.h"
#include "engine/material/Image.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <memory>

// Fabric files: ".fab" (a version and the fabric record) and ".zfab" (a container holding a zip of
// the ".fab" file and the texture images).
namespace Velira {

namespace detail_fabric_file {

struct FileCloser
{
    void operator()(FILE* f) const
    {
        if (f != nullptr)
            std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

QString Tr(const char* text)
{
    return QCoreApplication::translate("Fabric", text);
}

// The views stop while a file is read and go on afterwards, however the reading ends.
class ViewPause
{
public:
    explicit ViewPause(MainFrameBase& frame) : mainFrame(frame)
    {
        mainFrame.ReleaseViewInteraction();
        mainFrame.StopView3DTimer();
    }
    ~ViewPause() { mainFrame.ResumeView3DTimer(); }
    ViewPause(const ViewPause&) = delete;
    ViewPause& operator=(const ViewPause&) = delete;

private:
    MainFrameBase& mainFrame;
};

// Removes a temporary file or folder when it goes.
class Scratch
{
public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch()
    {
        for (const QString& path : paths)
            RemovePath(path);
    }
    void Add(const QString& path)
    {
        if (!path.isEmpty())
            paths << path;
    }

private:
    QStringList paths;
};

// Old writers stored texture sizes that count as missing below 1e-8.
bool WrittenBeforeTinySizes(const QString& path)
{
    const FileInfoHeader probe(path);
    return probe.writerMajor <= 1 && probe.writerMinor <= 2 && probe.writerPatch < 14;
}

} // namespace detail_fabric_file

bool Fabric::SaveToFile(const QString& path, QString* failure, const ReplacingFile::Check& check)
{
    using namespace detail_fabric_file;
    const auto failed = [failure](const QString& cause) {
        if (failure != nullptr)
            *failure = cause;
        return false;
    };
    // The ".fab" member and the archive are made in a new temporary folder, so that neither a file
    // beside the target nor the target itself is touched before the new container is complete.
    QString folder;
    if (!GetNewTemporaryFolder(folder))
        return failed(QCoreApplication::translate("Fabric", "No temporary folder could be made for it."));
    Scratch scratch;
    scratch.Add(folder);
    const QString baseName = QFileInfo(path).completeBaseName();
    const QString recordPath = folder + baseName + QStringLiteral(".fab");
    {
        ReplacingFile record(recordPath);
        if (!record.Open())
            return failed(record.Error());
        BinaryRecord::Write(record.Stream(), kFabricFileVersion);
        WriteBinary(record.Stream());
        if (!record.Commit())
            return failed(record.Error());
    }

    std::set<QString> files{recordPath};
    std::set<Image*> images;
    CollectTextures(images);
    for (const Image* image : images) {
        if (QFileInfo(image->m_FilePath).isFile())
            files.insert(image->m_FilePath);
    }
    const QString archivePath = folder + baseName + QStringLiteral(".zip");
    QString zipFailure;
    if (!ZipFiles(archivePath, files, &zipFailure))
        return failed(zipFailure);

    FileInfoHeader container(path, FileInfoHeader::AccessQtFile, FileKindNumber::FAB, QStringLiteral("w"));
    if (IFabricHost* host = Services::Get<IFabricHost>())
        container.SetThumbnail(host->MakeFabricThumbnail(*this));
    if (!container.TakeContentFromFile(archivePath) || !container.Write(check))
        return failed(container.writeError);
    return true;
}

bool Fabric::LoadFromFile(const QString& path)
{
    using namespace detail_fabric_file;
    MainFrameBase* mainFrame = Services::Get<MainFrameBase>();
    if (mainFrame == nullptr)
        return false;
    const ViewPause pause(*mainFrame);
    Scratch scratch;

    // in is either the container's content stream (the container keeps it) or an own file.
    FILE* in = nullptr;
    File ownFile;
    std::unique_ptr<FileInfoHeader> container;
    QString textureFolder;
    bool tinySize = false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fab")) {
        container = std::make_unique<FileInfoHeader>(path, FileInfoHeader::AccessCStream, FileKindNumber::FAB,
                                                     QStringLiteral("r"));
        if (container->valid) {
            if (!container->GetContentStream(in))
                in = nullptr;
        } else {
            ownFile.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
            in = ownFile.get();
        }
        textureFolder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    } else if (suffix == QLatin1String("zfab")) {
        QString zipPath;
        bool extracted = false;
        QString log;
        // A file that does not read is the user's: told in words, with no bug report.
        const QString failed = Tr(QT_TRANSLATE_NOOP("Fabric", "Failed to read the Fabric file."));
        if (!MakeContentToFile(path, FileKindNumber::ZFAB, zipPath, extracted, log)) {
            ShowMessage(DescribeContentFailure(path, log, failed));
            return false;
        }
        if (extracted)
            scratch.Add(zipPath);
        tinySize = WrittenBeforeTinySizes(zipPath);
        QStringList files;
        QString folder;
        if (!UnzipToTemporaryFolder(zipPath, files, folder, log, true)) {
            ShowMessage(failed + QLatin1Char('\n') + DescribeUnzipFailure(log));
            return false;
        }
        textureFolder = folder;
        for (const QString& file : files) {
            if (QFileInfo(file).suffix().compare(QLatin1String("fab"), Qt::CaseInsensitive) == 0) {
                ownFile.reset(std::fopen(QFile::encodeName(file).constData(), "rb"));
                in = ownFile.get();
                break;
            }
        }
    }
    if (in == nullptr) {
        mainFrame->ReleaseViewInteraction();
        // A container whose content cannot be had, or an archive without the fabric's record.
        if (container != nullptr ? container->valid : suffix == QLatin1String("zfab"))
            ShowMessage(Tr(QT_TRANSLATE_NOOP("Fabric", "Failed to load. Corrupted file.")));
        return false;
    }

    qint32 version = 0;
    if (!BinaryRecord::Read(in, version)) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Fabric", "Failed to load. Corrupted file.")));
        return false;
    }
    if (version >= 9) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Fabric", "Failed to load. The file was created in a higher version.")));
        return false;
    }
    // The record is read into a fabric of its own first: a damaged file leaves this one as it was.
    Fabric loaded(QString(), m_OwnerFlag);
    if (version < 0 || !loaded.ReadFabricFileRecord(in, textureFolder, unsigned(version), tinySize)) {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("Fabric", "Failed to load. Corrupted file.")));
        return false;
    }
    lockAspectRatio = loaded.lockAspectRatio;
    useBackFace = loaded.useBackFace;
    useSideFace = loaded.useSideFace;
    Material2DList::CopyFrom(loaded, 0);
    SetPhysicalProperty(loaded.physical);
    physical.presetIndex = loaded.physical.presetIndex;
    physical.vertexValue = loaded.physical.vertexValue;
    sourcePath = path;
    UpdateMaterialNames();
    UpdatePreview();
    return true;
}

void Fabric::WritePhysicalPropertyXml(QXmlStreamWriter& writer, std::map<const Fabric*, QString>& names,
                                      QStringList& written) const
{
    // The fabric's own name, numbered by the fabrics of that name written before it, told apart
    // without regard to case as the tools that read the file match names. An XML attribute cannot
    // hold every character a name may hold.
    const QString fabricName = GetName();
    const auto before = std::count_if(written.begin(), written.end(), [&](const QString& other) {
        return other.compare(fabricName, Qt::CaseInsensitive) == 0;
    });
    const QString unique = XmlSafeText(fabricName) + QLatin1Char('_') + QString::number(before);
    writer.writeStartElement(QStringLiteral("PhysicalProperty"));
    writer.writeAttribute(QStringLiteral("PhysicalPropertyName"), unique);
    const std::pair<const char*, float> values[] = {
        {"Stretch-Weft", physical.stretchWeft},
        {"Stretch-Warp", physical.stretchWarp},
        {"Shear", physical.shear},
        {"Bending-Weft", physical.bendingWeft},
        {"Bending-Warp", physical.bendingWarp},
        {"BucklingRatio-Weft", physical.bucklingRatioWeft},
        {"BucklingRatio-Warp", physical.bucklingRatioWarp},
        {"InternalDamping", physical.internalDamping},
        {"BucklingStiffness-Weft", physical.bucklingStiffnessWeft},
        {"BucklingStiffness-Warp", physical.bucklingStiffnessWarp},
        {"Density", physical.density},
        {"FrictionCoefficient", physical.friction},
    };
    for (const auto& [attribute, value] : values)
        writer.writeAttribute(QLatin1String(attribute), QString::number(double(value), 'g', 6));
    writer.writeEndElement();
    names[this] = unique;
    written.append(fabricName);
}

} // namespace Velira
