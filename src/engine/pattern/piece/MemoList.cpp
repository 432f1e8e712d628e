#include "engine/pattern/piece/MemoList.h"

#include "engine/core/StringRecord.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"

#include <memory>

namespace Velira {

void MemoList::Write(FILE* stream) const
{
    using BinaryRecord::Write;
    Write(stream, static_cast<quint32>(size()));
    for (const Memo* memo : *this) {
        WriteString(stream, memo->text);
        Write(stream, memo->position);
        Write(stream, memo->weights);
        Write(stream, memo->triangle);
    }
}

bool MemoList::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern)
{
    using BinaryRecord::Read;
    if (fileVersion < 53)
        return true;
    // Text byte count, position, weights and triangle.
    constexpr quint64 kSmallestRecord = 4 + sizeof(vec2) + sizeof(vec2) + sizeof(qint32);
    quint32 count = 0;
    if (!Read(stream, count) || !BinaryRecord::Fits(stream, count, kSmallestRecord))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        // The note is bound to its piece first; the record's triangle and weights then stand as
        // written: the piece's mesh may not be built yet at this point of the read, and a search in
        // it now would lose them.
        auto memo = std::make_unique<Memo>();
        memo->pattern = pattern;
        if (!ReadString(stream, memo->text) || !Read(stream, memo->position) || !Read(stream, memo->weights) ||
            !Read(stream, memo->triangle))
            return false;
        push_back(memo.release());
    }
    return true;
}

Memo* Pattern::AddMemo(const QString& text, const vec2& localPosition)
{
    auto* memo = new Memo;
    memo->text = text;
    memo->position = localPosition;
    memo->pattern = this;
    Memo::FindTriangleAt(GetGlobalMatrix().TransformPoint(localPosition), positions, triangleCount, triangles,
                         memo->triangle, memo->weights);
    Memos.push_back(memo);
    return memo;
}

} // namespace Velira
