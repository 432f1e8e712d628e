#pragma once

#include "engine/core/VersionInfo.h"
#include "engine/core/util/ProgramFolders.h"
#include "engine/core/util/TemporaryFolders.h"
#include "support/RecordingMessageBoxService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <utility>
#include <vector>

namespace VeliraUtilTest {

// A private folder that is also the program's temporary folder, with message boxes recorded.
class TemporaryFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path() + "/";
        Velira::WritePathSetting("temporaryFolderPath", root + "temp/");
        Velira::ClearTemporaryScratchFolders();
    }
    void TearDown() override
    {
        QSettings settings(Velira::GetVersionInfo().GetProductFullName(), "Path");
        settings.clear();
    }

    VeliraTest::RecordingMessageBoxService boxes;
    QTemporaryDir dir;
    QString root;
};

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes an archive with the given raw entry names and contents, exactly as given (also names that
// a careful writer would never produce).
inline bool WriteRawZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    zipFile zip = zipOpen(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        info.tmz_date = {0, 0, 12, 1, 0, 2020};
        ok = ok && zipOpenNewFileInZip(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                       Z_DEFAULT_COMPRESSION) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

struct ZipEntry
{
    QString name;
    QByteArray data;
    QDateTime time; // local time of the entry
};

// Reads every entry of an archive in stored order; empty when it cannot be opened.
inline std::vector<ZipEntry> ReadZip(const QString& path)
{
    std::vector<ZipEntry> entries;
    unzFile zip = unzOpen(path.toLocal8Bit().constData());
    if (!zip)
        return entries;
    for (int ret = unzGoToFirstFile(zip); ret == UNZ_OK; ret = unzGoToNextFile(zip)) {
        unz_file_info info{};
        char name[512] = {};
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        ZipEntry entry;
        entry.name = QString::fromLocal8Bit(name);
        entry.time =
            QDateTime(QDate(int(info.tmu_date.tm_year), int(info.tmu_date.tm_mon) + 1, int(info.tmu_date.tm_mday)),
                      QTime(int(info.tmu_date.tm_hour), int(info.tmu_date.tm_min), int(info.tmu_date.tm_sec)));
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[4096];
            int count = 0;
            while ((count = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
                entry.data.append(buffer, count);
            unzCloseCurrentFile(zip);
        }
        entries.push_back(entry);
    }
    unzClose(zip);
    return entries;
}

// Sets a file's modification time (whole even seconds survive the archive's 2-second clock).
inline bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace VeliraUtilTest
