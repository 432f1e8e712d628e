#pragma once

#include "platform/ReplacingFile.h"

#include <cerrno>

namespace VeliraTest {

// The three ways a full disk refuses a new file (part-way through the writes, at the flush to the
// disk, at the rename over the old file), each with the sentence the program names it by.
struct RefusedStep
{
    Velira::ReplacingFile::Fault::Step step;
    const char* cause;
};
inline constexpr RefusedStep kRefusedSteps[] = {
    {Velira::ReplacingFile::Fault::Step::Write, "The file could not be written: No space left on device"},
    {Velira::ReplacingFile::Fault::Step::Close, "The file could not be written: No space left on device"},
    {Velira::ReplacingFile::Fault::Step::Replace, "The file could not be put in place: No space left on device"},
};

// One row of a save's full-disk table: the file the disk refuses (a wildcard pattern), at which
// step, the message the save shows and the cause that message names.
struct RefusedSave
{
    const char* file;
    Velira::ReplacingFile::Fault::Step step;
    const char* message;
    const char* cause;
};

// A full disk at step for the files named like the wildcard pattern, after afterBytes bytes.
inline Velira::ReplacingFile::Fault FullDisk(Velira::ReplacingFile::Fault::Step step, const QString& pattern,
                                             qint64 afterBytes = 16)
{
    return {step, afterBytes, ENOSPC, pattern, 0};
}

} // namespace VeliraTest
