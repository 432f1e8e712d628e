#pragma once

#include <QtCore/QString>

// What a run of the program leaves behind when it does not end itself (a kill, a crash, a power
// cut), and how the next start takes it away.
namespace Velira {

// Removes what the records of earlier runs that hold their lock no more name, by the names the
// program gives those files and folders only, and those records; then starts the record of this
// run, once per process: a folder of its own among the program's data, locked for as long as the
// run lasts, in which the run writes down its temporary folder and every temporary file it writes
// beside a file it saves (ReplacingFile's journal). A run that ends takes its own record with it.
// Last, the temporary folders of this user that no running program holds go, whether or not a
// record here names them.
void StartRunRecord();

// The folder that holds the records of the runs.
QString RunRecordsFolder();

} // namespace Velira
