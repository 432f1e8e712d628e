#pragma once

#include "engine/core/util/FileRecord.h"

namespace Velira {

// The files of the avatar side last loaded or saved, one record per kind; the path "NULL" marks
// none. The project reader skips a file its record already names; the motion record also names the
// last time-line file.
class CurrentFileRecords
{
public:
    // The program's records.
    static CurrentFileRecords& Instance();

    // Sets every record to "NULL".
    CurrentFileRecords();

    FileRecord avatarFile;
    FileRecord model;
    FileRecord avatarSize;
    FileRecord hair;
    FileRecord leftShoe;
    FileRecord rightShoe;
    FileRecord pose;
    FileRecord motion;
    FileRecord measure;
    FileRecord avatarTape;
    FileRecord arrangementBoundingVolume;
    FileRecord arrangementPoint;
};

} // namespace Velira
