#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// The command line a later start of the program hands to the running one: every entry, the program
// path first, followed by "^". Coming from another process it may only name files to open: an
// option (an entry that begins with "-"), an empty entry or one that names no existing file refuses
// the whole text, so that nothing can make the running program run programs, save to paths or
// quit.
class HandedOverCommandLine
{
public:
    // Joins the entries as a later start hands them over.
    static QString Join(const QStringList& entries);
    // The files a handed-over text asks to open; false, with no files, when the text is refused or
    // names none.
    static bool FilesToOpen(const QString& text, QString& programPath, QStringList& files);
    // The text the running program carries out for a handed-over one: the program path and the
    // files to open, joined again; empty when the text is refused.
    static QString Accepted(const QString& text);
};

} // namespace Velira
