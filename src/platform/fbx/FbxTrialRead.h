#pragma once

#include <QtCore/QString>

namespace Velira {

// How the library below fared with a file read once on trial.
enum class FbxTrialResult
{
    Read,     // it read the file
    Refused,  // it refused the file, as it does damaged ones
    Stopped,  // it stopped its process (a failed check of its own, a broken heap)
    TimedOut, // it did not finish in time or was stopped at its memory limit
};

// Reads the file at path with the library below in a child process, with the post-processing flags
// the importer uses, under a time limit and (outside the sanitizer builds) a limit on the memory it
// may map. On some damaged files the library ends its process or runs on without end: read on trial,
// such a file costs a refusal instead of the program. The child does nothing else: it writes no
// crash report and tells the parent only how the read ended, and for a refusal the library's reason
// (set in reason, empty for the others). A read counts only when the child says it finished it and
// let the scene go: a child that ends in any other way, whatever its exit status, has failed on it.
FbxTrialResult TryFbxRead(const QString& path, unsigned int postProcessFlags, int seconds, QString& reason);

} // namespace Velira
