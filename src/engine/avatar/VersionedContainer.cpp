/*
 * Opens a file as a container and takes the version off the front of its content, which leaves the
 * stream just behind it for the caller.
 */
#include "engine/avatar/VersionedContainer.h"

#include "engine/core/FileInfoHeader.h"
#include "engine/core/util/BinaryRecord.h"

#include <algorithm>
#include <climits>

namespace Velira {

ContainerOpening OpenVersionedContainer(const QString& path, int kind, std::unique_ptr<FileInfoHeader>& container,
                                        FILE*& stream, int& version)
{
    container = std::make_unique<FileInfoHeader>(path, FileInfoHeader::AccessCStream, kind, QStringLiteral("r"));
    if (container->valid) {
        quint32 stored = 0;
        if (!container->GetContentStream(stream) || !BinaryRecord::Read(stream, stored))
            return ContainerOpening::Refused;
        // Clamping before the cast keeps a stored value above INT_MAX, such as 0x80000000, from
        // becoming a negative version.
        version = static_cast<int>(std::min<quint32>(stored, INT_MAX));
        return ContainerOpening::Opened;
    }
    if (container->damaged)
        return ContainerOpening::Refused;
    container.reset();
    return ContainerOpening::NotAContainer;
}

} // namespace Velira
