#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>

namespace Velira {

// The picture files a COLLADA document names, read from the text of its images' <init_from> (as a
// COLLADA 1.4 image gives its file, or a 1.5 one inside <ref>): the file name of each, its last
// path segment with its %-escapes decoded, each once, in document order. Nothing for a file that
// cannot be read.
QStringList ColladaPictureNames(const QString& path);

// The text of a COLLADA document with the pictures its images name as Windows names files (folders
// separated by backslashes, or a drive letter first) named as URIs, every other byte as it stands:
// the DOM takes the first for no URI at all, the picture then standing for the document itself, and
// the second for a URI of another scheme than "file", so that a picture kept beside the document
// was not looked for.
QByteArray WithWindowsPictureNamesAsUris(const QByteArray& text);

// Copies the COLLADA document at from to the path to with the pictures it names under new names:
// an <init_from> whose file name is a key of renamed names that key's value instead, as a bare name
// beside the document; every other byte is copied as it stands. False, with the cause, when from
// cannot be read or to cannot be written (to is then left as it was).
bool CopyColladaRenamingPictures(const QString& from, const QString& to, const std::map<QString, QString>& renamed,
                                 QString* cause);

} // namespace Velira
