#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

// Appends "vlAssert filePath = <sourcePath>, line = <line>" and the registered details to the
// bug-report file of the current second in the system temporary folder
// ("BugReport_yyyy_MM_dd_hh_mm_ss.txt"; a report of the same second before it stays whole ahead of
// it) and returns its path. The path is returned also when the file could not be written; written
// (when given) tells which.
QString WriteBugReport(const char* sourcePath, int line, bool* written = nullptr);

// The same report into the file at path: created for this user alone, never through a link, and
// appended to only when it is a private file of this user. False when the report is not all there.
bool WriteBugReportTo(const QString& path, const char* sourcePath, int line);

// What a message shows for a report: its path, or, when it could not be written, a sentence
// saying so with the path.
QString BugReportLocationText(const QString& path, bool written);

// Appends what the program can tell about its state after the line of a report (the pattern
// editor's undo stack); it sits in its service slot, empty by default.
using BugReportDetailsWriter = void (*)(QByteArray& out);

} // namespace Velira
