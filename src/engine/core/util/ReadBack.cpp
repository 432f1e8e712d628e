/*
 * Wraps a save's reader in a check on the written file, first applying the test cut in force when
 * the check runs.
 */
#include "engine/core/util/ReadBack.h"

#include "engine/core/WindowNoticesHeld.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <utility>

namespace Velira {

namespace {

ScopedWrittenFileCut* activeCut = nullptr;

} // namespace

ReplacingFile::Check ReadBackCheck(const QString& target, ReplacingFile::Check reader)
{
    return [target, reader = std::move(reader)](const QString& written) {
        // Only the innermost cut is consulted, and a file no longer than keepBytes is left alone
        // because resizing would lengthen it.
        if (ScopedWrittenFileCut* cut = activeCut; cut != nullptr &&
                                                   target.endsWith(cut->suffix, Qt::CaseInsensitive) &&
                                                   QFileInfo(written).size() > cut->keepBytes) {
            QFile::resize(written, cut->keepBytes);
            ++cut->cuts;
        }
        // What the reader puts into the work for a moment and takes back is never shown.
        const WindowNoticesHeld held;
        return reader ? reader(written) : QString();
    };
}

ScopedWrittenFileCut::ScopedWrittenFileCut(const QString& endsWith, qint64 keep)
    : suffix(endsWith), keepBytes(keep), previous(activeCut)
{
    // Cuts nest as a stack through previous, so they must be destroyed in reverse order of
    // construction.
    activeCut = this;
}

ScopedWrittenFileCut::~ScopedWrittenFileCut()
{
    activeCut = previous;
}

} // namespace Velira
