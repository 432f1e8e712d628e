/*
 * Keeps the one shared set of records in a function static, built at the first Instance call, with
 * each path starting as "NULL".
 */
#include "engine/avatar/CurrentFileRecords.h"

namespace Velira {

CurrentFileRecords& CurrentFileRecords::Instance()
{
    static CurrentFileRecords records;
    return records;
}

CurrentFileRecords::CurrentFileRecords()
{
    for (FileRecord* record : {&avatarFile, &model, &avatarSize, &hair, &leftShoe, &rightShoe, &pose, &motion, &measure,
                               &avatarTape, &arrangementBoundingVolume, &arrangementPoint})
        record->SetFile(QStringLiteral("NULL"));
}

} // namespace Velira
