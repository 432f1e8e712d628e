/*
 * Puts a finished file in the place of its target with one rename, after an optional check has
 * read it back. WrittenFileBeside and ReplaceWithCheckedFile resolve a symbolic link in the same
 * way, so the new file and the one it replaces share a folder. Live ScopedWrittenFileCut objects
 * form a chain through activeCut, and the replace step consults only the newest.
 */
#include "engine/core/util/CheckedReplace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Velira {

namespace {

ScopedWrittenFileCut* activeCut = nullptr;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CheckedReplace", text);
}

} // namespace

QString WrittenFileBeside(const QString& target)
{
    const QFileInfo info(target);
    // A link is followed: the file it names is the one replaced, in its own folder.
    const QFileInfo file(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".saving");
}

bool ReplaceWithCheckedFile(const QString& written, const QString& target, const WrittenFileCheck& check, QString& why)
{
    why.clear();
    // With keepBytes 100 a 250-byte file is cut to 100 and counted; one of 100 bytes or fewer
    // passes uncut and uncounted.
    if (ScopedWrittenFileCut* cut = activeCut; cut != nullptr && target.endsWith(cut->suffix, Qt::CaseInsensitive) &&
                                               QFileInfo(written).size() > cut->keepBytes) {
        QFile::resize(written, cut->keepBytes);
        ++cut->cuts;
    }
    if (check) {
        why = check(written);
        if (!why.isEmpty()) {
            QFile::remove(written);
            return false;
        }
    }
    const QFileInfo info(target);
    const QString replaced = info.isSymLink() ? info.symLinkTarget() : target;
    errno = 0;
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(replaced).constData()) != 0) {
        why = Tr(QT_TRANSLATE_NOOP("CheckedReplace", "The file could not be put in place: %1"))
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
        QFile::remove(written);
        return false;
    }
    return true;
}

ScopedWrittenFileCut::ScopedWrittenFileCut(const QString& endsWith, qint64 keep)
    : suffix(endsWith), keepBytes(keep), previous(activeCut)
{
    // The destructor puts the previous cut back, so nested cuts must end in reverse order of their
    // creation.
    activeCut = this;
}

ScopedWrittenFileCut::~ScopedWrittenFileCut()
{
    activeCut = previous;
}

} // namespace Velira
