/*
 * Stores a body segment as an untagged binary record and reads it back, so both methods must list
 * the fields in the same order.
 */
#include "engine/avatar/BodySegment.h"

#include "engine/core/Messages.h"
#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

#include <QtCore/QCoreApplication>

namespace Velira {

void BodySegment::Write(FILE* file) const
{
    WriteString(file, name);
    BinaryRecord::WriteList(file, vertices);
    BinaryRecord::WriteList(file, weights);
    BinaryRecord::Write(file, joint0);
    BinaryRecord::Write(file, joint1);
    BinaryRecord::Write(file, widthIndex);
}

bool BodySegment::Read(FILE* file)
{
    // Reading into a local keeps this segment intact when any field fails.
    BodySegment read;
    if (!ReadString(file, read.name) || !BinaryRecord::ReadList(file, read.vertices) ||
        !BinaryRecord::ReadList(file, read.weights) || !BinaryRecord::Read(file, read.joint0) ||
        !BinaryRecord::Read(file, read.joint1) || !BinaryRecord::Read(file, read.widthIndex))
        return false;
    *this = std::move(read);
    // These checks run after the replacement and only inform: the result stays true, and a
    // negative joint1 remains usable as the To Neck case of Body::GetJointDistance.
    if (joint0 < 0)
        ShowMessage(QCoreApplication::translate("Velira::BodySegment", "Joint Index 0 is less than zero."));
    if (joint1 < 0)
        ShowMessage(QCoreApplication::translate("Velira::BodySegment", "Joint Index 1 is less than zero."));
    return true;
}

} // namespace Velira
