#include "engine/core/interchange/AmxRecords.h"

namespace Velira {

std::vector<SewingRecord> AmxDocument::SewingRecords() const
{
    std::vector<SewingRecord> records;
    for (const AmxSewingGroup& group : sewingGroups) {
        if (group.sewingLines.size() < 2 || group.sewingLines[0].segments.size() < 2 ||
            group.sewingLines[1].segments.size() < 2)
            continue;
        SewingRecord record;
        for (int k = 0; k < 2; ++k) {
            const AmxSewingLine& line = group.sewingLines[std::size_t(k)];
            SewingRecordSide& side = record.sides[k];
            side.pattern = line.posId;
            side.onInternalShape = line.isOnInternalShape;
            side.internalShape = line.gid;
            // A reversed side runs backwards from its first segment to its second. On one line,
            // segments that run forward along it name that stretch of the line: run backwards from
            // the first, the side would go round the rest of the outline to the second, so it runs
            // from the second back to the first.
            const bool stretchOfOneLine = line.isReverse && line.segments[0].gid.Matches(line.segments[1].gid) &&
                                          line.segments[0].ratio < line.segments[1].ratio;
            const AmxSewingSegment& from = line.segments[stretchOfOneLine ? 1 : 0];
            const AmxSewingSegment& to = line.segments[stretchOfOneLine ? 0 : 1];
            side.startLine = from.gid;
            side.startPosition = from.ratio;
            side.endLine = to.gid;
            side.endPosition = to.ratio;
            side.direction = line.isReverse;
        }
        record.id = group.gid;
        record.foldAngle = group.foldAngle;
        records.push_back(record);
    }
    return records;
}

} // namespace Velira
