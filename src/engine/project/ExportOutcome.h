#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Velira {

// What one export wrote, for the message that tells the user: every file in the order written
// (the file the user named first when it is written), or why it stopped. A file in written was
// written whole; one that failed kept what stood at its path before.
struct ExportOutcome
{
    QStringList written;
    // Why the export stopped, in a sentence for the user ("... : The file could not be written: No
    // space left on device"); empty when everything was written.
    QString failure;
    // What the user should know of an export that was written all the same: a file it names beside
    // itself that it could not write, in a sentence each.
    QStringList notes;
    // The export had nothing to write (no shape chosen, no vertex), and wrote no file.
    bool nothingToExport = false;

    bool Failed() const { return !failure.isEmpty(); }
};

} // namespace Velira
