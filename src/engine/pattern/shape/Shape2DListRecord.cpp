/*
 * Stores a shape list as its count followed by one record per shape, and reads it back by
 * appending to the list. Below file version 50 the count and a heading before each shape are text;
 * from 50 on the count is binary and there are no headings.
 */
#include "engine/core/util/BinaryRecord.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"

#include <memory>

namespace Velira {

// Stand-in until Shape lists and pattern text lists: the list records of garment files.
void Shape2DList::Write(FILE* stream)
{
    BinaryRecord::Write(stream, static_cast<quint32>(size()));
    for (Shape2D* shape : *this)
        shape->Write(stream);
}

bool Shape2DList::Read(FILE* stream, unsigned int fileVersion, Pattern* pattern, const QString& path, int baseIndex)
{
    const bool text = fileVersion < 50;
    qint32 count = 0;
    if (text ? std::fscanf(stream, "ShapeCount: %d\n", &count) != 1 : !BinaryRecord::Read(stream, count))
        return false;
    // Each shape is taken to need at least one byte: a count of 500 with 200 bytes left is refused
    // before any shape is made.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        int number = 0;
        if (text && std::fscanf(stream, "Shape[%d]\n", &number) != 1)
            return false;
        auto shape = std::make_unique<Shape2D>();
        if (!shape->Read(stream, fileVersion, pattern, path, baseIndex))
            return false;
        Shape2D* read = shape.release();
        push_back(read);
        if (pattern != nullptr)
            pattern->AddChild(read);
    }
    return true;
}
// ---------------------------------------------------------------------------------------------

} // namespace Velira
