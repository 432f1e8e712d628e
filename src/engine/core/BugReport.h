#pragma once

#include <QtCore/QString>

namespace Velira {

// Appends "vlAssert filePath = <sourcePath>, line = <line>" to this run's bug-report file in the
// system temporary folder ("BugReport_yyyy_MM_dd_hh_mm_ss.txt", chosen at the first report of the
// run) and returns its path. The path is returned also when the file could not be written.
QString WriteBugReport(const char* sourcePath, int line);

} // namespace Velira
