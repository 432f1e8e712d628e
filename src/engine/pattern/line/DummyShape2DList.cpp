/*
 * Saves, loads, draws and prunes a list of placeholder shapes. Read picks text or binary by the
 * file version and appends to what the list already holds, while Write produces only the binary
 * form.
 */
#include "engine/pattern/line/DummyShape2DList.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"

#include <algorithm>
#include <memory>

namespace Velira {

void DummyShape2DList::Write(FILE* stream)
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (DummyShape2D* shape : *this)
        shape->Write(stream);
}

bool DummyShape2DList::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path,
                            int baseIndex)
{
    const bool text = fileVersion < 50;
    qint32 count = 0;
    if (text ? std::fscanf(stream, "DummyShapeCount: %d\n", &count) != 1 : !BinaryRecord::Read(stream, count))
        return false;
    // A negative count is refused first, since the cast to quint64 would turn -1 into a huge
    // value.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        int number = 0;
        if (text && std::fscanf(stream, "DummyShape[%d]\n", &number) != 1)
            return false;
        auto shape = std::make_unique<DummyShape2D>();
        if (!shape->Read(stream, fileVersion, pattern, path, baseIndex))
            return false;
        push_back(shape.release());
    }
    return true;
}

void DummyShape2DList::Draw(int /*mode*/)
{
    for (DummyShape2D* shape : *this) {
        // Set anew for each shape, because Draw gets a pointer to it and could change it.
        int placeholderMode = 6;
        shape->Draw(&placeholderMode, 1, vec3(0.f, 0.f, 0.f));
    }
}

void DummyShape2DList::RemoveSelected()
{
    // The partition keeps the remaining shapes in their order and gathers the removed ones at the
    // tail, which erase then cuts off.
    const auto removed = std::stable_partition(begin(), end(), [](DummyShape2D* shape) {
        const bool gone =
            shape->m_LineList.AreAllSelected() || (shape->HasSelectedPointOrLine() && shape->IsDegenerateAfterDelete());
        return !gone;
    });
    erase(removed, end());
}

} // namespace Velira
