#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Velira {

// A file in a folder other users can write to (the system temporary folder), opened for appending
// so that nobody else can read it or redirect what is written: a new file is created for this user
// alone (mode 0600) and exclusively, a link at the path is never followed, and an existing file is
// appended to only when it is a regular file of this user that no other name links to and no other
// user may read or write. Closed when the object goes.
class PrivateAppendFile
{
public:
    explicit PrivateAppendFile(const QString& path);
    ~PrivateAppendFile();

    PrivateAppendFile(const PrivateAppendFile&) = delete;
    PrivateAppendFile& operator=(const PrivateAppendFile&) = delete;

    // False when the path could not be opened under the rules above.
    bool IsOpen() const { return descriptor >= 0; }
    // Appends every byte of data; false when the file is not open or not all of it was written.
    bool Write(const QByteArray& data);
    // Closes the file; false when it was not open or closing reported an error. Write errors
    // that show only at closing are reported here.
    bool Close();

private:
    int descriptor = -1;
};

} // namespace Velira
