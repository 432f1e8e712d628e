#include "engine/core/util/RunRecord.h"

#include "engine/core/util/ProgramFolders.h"
#include "platform/ReplacingFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace Velira {

namespace RunRecordDetail {

constexpr const char* kLockName = "run.lock";
// The file of a record that names the run's own temporary folder.
constexpr const char* kTemporaryFolderName = "temporary-folder";

QLockFile& Prepared(QLockFile& lock)
{
    // Only a run that is gone leaves its lock to another: a run may last for days.
    lock.setStaleLockTime(0);
    return lock;
}

// The temporary folder a record names; empty when it names none.
QString NamedTemporaryFolder(const QString& record)
{
    QFile named(QDir(record).filePath(QLatin1String(kTemporaryFolderName)));
    if (!named.open(QIODevice::ReadOnly))
        return QString();
    return QDir::cleanPath(QString::fromUtf8(named.read(4096)).trimmed());
}

// Removes what the record of a run that has ended names, then the record.
void RemoveEndedRun(const QString& record)
{
    ReplacingFile::RemoveJournaledTemporaries(record);
    const QString folder = NamedTemporaryFolder(record);
    // Only while it is still the folder the program made for that run; hidden files too, and links
    // without following them.
    if (!folder.isEmpty() && IsRunTemporaryFolder(folder))
        QDir(folder).removeRecursively();
}

// This run's record, kept until the program ends.
class RunRecord
{
public:
    RunRecord()
    {
        QDir().mkpath(RunRecordsFolder());
        QTemporaryDir made(RunRecordsFolder() + QStringLiteral("/run-XXXXXX"));
        if (!made.isValid())
            return;
        made.setAutoRemove(false);
        folder = made.path();
        lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockName)));
        if (!Prepared(*lock).tryLock(0)) {
            lock.reset();
            QDir(folder).removeRecursively();
            folder.clear();
            return;
        }
        QFile named(QDir(folder).filePath(QLatin1String(kTemporaryFolderName)));
        if (named.open(QIODevice::WriteOnly))
            named.write(GetDefaultTemporaryFolderPath().toUtf8());
        ReplacingFile::SetTemporaryJournal(folder);
    }
    ~RunRecord()
    {
        if (folder.isEmpty())
            return;
        ReplacingFile::SetTemporaryJournal(QString());
        // A file still written down was never put in place: it goes with the run.
        ReplacingFile::RemoveJournaledTemporaries(folder);
        lock.reset();
        QDir(folder).removeRecursively();
    }
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

private:
    QString folder;
    std::unique_ptr<QLockFile> lock;
};

// This run's record; none before the start-up made it, or after the application ended.
RunRecord*& Record()
{
    static RunRecord* record = nullptr;
    return record;
}

void EndRunRecord()
{
    delete Record();
    Record() = nullptr;
}

} // namespace RunRecordDetail

QString RunRecordsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/runs");
}

void StartRunRecord()
{
    using namespace RunRecordDetail;
    // The records of the runs that have ended, each time the start-up asks: this run's own holds its
    // lock, as every run that goes on does.
    const QDir records(RunRecordsFolder());
    // The temporary folders of the runs that go on, as their records name them.
    QStringList going;
    for (const QString& name : records.entryList({QStringLiteral("run-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString earlier = records.filePath(name);
        if (QFileInfo(earlier).isSymLink())
            continue;
        // A run that is still going holds its lock (another instance on another display).
        QLockFile lock(QDir(earlier).filePath(QLatin1String(kLockName)));
        if (!Prepared(lock).tryLock(0)) {
            going.push_back(NamedTemporaryFolder(earlier));
            continue;
        }
        RemoveEndedRun(earlier);
        lock.unlock();
        QDir(earlier).removeRecursively();
    }
    if (Record() == nullptr) {
        Record() = new RunRecord;
        // The record goes while Qt is still whole, as the application ends; a process without one
        // leaves it to the next start.
        qAddPostRoutine(EndRunRecord);
    }
    // A run whose record is out of sight (kept under another home, or never written) still leaves
    // its temporary folder where every run of this user makes one.
    RemoveAbandonedTemporaryFolders(going);
}

} // namespace Velira
