#pragma once

#include <QtCore/QString>

namespace Velira {

// Tries the folder (ending with "/") for reading and writing: writes "checkpermissions.txt" into
// it (a 4-byte length and the 8-bit text "read/write"), reads it back, makes it writable and
// deletes it. True when the text read back equals the text written; otherwise appends to error
// the reason: "write file open fail,", "Error Writing unsigned int,", "Error Writing,", "read file
// open fail,", "unsigned int reading error,", "reading error," or "write/read data not equal,".
bool CheckFolderReadWrite(const QString& folder, QString& error);

} // namespace Velira
