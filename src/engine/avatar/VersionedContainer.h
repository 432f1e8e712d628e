#pragma once

#include <QtCore/QString>

#include <cstdio>
#include <memory>

namespace Velira {

class FileInfoHeader;

// How a file opened as a program container of one kind.
enum class ContainerOpening
{
    Opened,        // stream reads the content, version is the one the content starts with
    Refused,       // a container, but damaged or without its version
    NotAContainer, // container left empty: the file may be one of the plain forms
};

// Opens path for reading as a container of the kind (a FileKindNumber) whose content starts with
// its version (32 bits, taken as at most INT_MAX). The container, kept in container while it is
// one, owns the stream.
ContainerOpening OpenVersionedContainer(const QString& path, int kind, std::unique_ptr<FileInfoHeader>& container,
                                        FILE*& stream, int& version);

} // namespace Velira
