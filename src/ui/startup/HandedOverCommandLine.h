#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// The command line a later start of the program hands to the running one: every entry, the program
// path first, followed by "^". Coming from another process it may name files to open, or, after
// "-View_Shadow" or the first launch token, the batch options that open and load files. Any other
// option (those that save, take pictures, quit or start programs, and the test options), an empty
// entry, or a list of files one of which does not exist refuses the whole text, so that nothing can
// make the running program run programs, save to paths or quit.
class HandedOverCommandLine
{
public:
    // Joins the entries as a later start hands them over.
    static QString Join(const QStringList& entries);
    // The files a handed-over text asks to open; false, with no files, when the text names anything
    // else.
    static bool FilesToOpen(const QString& text, QString& programPath, QStringList& files);
    // The text the running program carries out for a handed-over one: the program path and the
    // files to open, joined again; empty when the text is refused.
    static QString Accepted(const QString& text);
};

} // namespace Velira
