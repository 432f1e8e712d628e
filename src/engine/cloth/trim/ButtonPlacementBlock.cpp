// The placement block that buttons and buttonholes write into their garment-file records.
#include "engine/cloth/trim/ButtonBase.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

// The pattern is looked up by address among the 2D editor's current pieces and not dereferenced,
// so a placement whose piece has left the editor simply counts as not live.
bool ButtonBase::IsLive(const ButtonPlacementPoint& placement)
{
    if (!placement.inUse || placement.point.pattern == nullptr)
        return false;
    const std::vector<Transformer*> shown = PatternEditorPieces::Current();
    return std::find(shown.begin(), shown.end(), static_cast<Transformer*>(placement.point.pattern)) != shown.end();
}

void ButtonBase::WritePlacements(std::FILE* stream) const
{
    using BinaryRecord::Write;
    WriteString(stream, note);
    Write(stream, static_cast<quint8>(fastened ? 1 : 0));
    Write(stream, static_cast<quint8>(followsFasteningUndo ? 1 : 0));
    Write(stream, angle);
    // The count has to match the records that follow, so both loops apply the same IsLive test: of
    // three placements with one not live, 2 is written and then two records.
    qint32 count = 0;
    for (const ButtonPlacementPoint& placement : placements)
        count += IsLive(placement) ? 1 : 0;
    Write(stream, count);
    for (const ButtonPlacementPoint& placement : placements) {
        if (IsLive(placement))
            placement.Write(stream);
    }
}

// Everything is read into locals and stored only at the end, so a false return leaves the button
// as it was, though the stream has moved on.
bool ButtonBase::ReadPlacements(std::FILE* stream, unsigned int fileVersion, qint32 patternBase)
{
    using BinaryRecord::Read;
    QString readNote;
    quint8 readFastened = 0;
    quint8 readFollows = 1;
    float readAngle = angle;
    qint32 count = 0;
    if (!ReadString(stream, readNote) || !Read(stream, readFastened) || !Read(stream, readFollows))
        return false;
    // Files up to version 244 hold no angle; the button then keeps its current one.
    if (fileVersion > 244 && !Read(stream, readAngle))
        return false;
    // Checked against the stream before the vector is sized, so a damaged count cannot ask for a
    // huge allocation.
    if (!Read(stream, count) || count < 0 ||
        !BinaryRecord::Fits(stream, static_cast<quint64>(count), ButtonPlacementPoint::kRecordSize))
        return false;
    std::vector<ButtonPlacementPoint> read(static_cast<std::size_t>(count));
    for (ButtonPlacementPoint& placement : read) {
        if (!placement.Read(stream, patternBase))
            return false;
    }
    note = readNote;
    fastened = readFastened != 0;
    followsFasteningUndo = readFollows != 0;
    angle = readAngle;
    placements = std::move(read);
    return true;
}

} // namespace Velira
