#include "engine/pattern/piece/PrintTextureList.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"

namespace Velira {

void PrintTextureList::Write(FILE* stream) const
{
    IPatternItems* items = IPatternItems::Get();
    // Graphics are made by the graphics module only, which writes them too.
    const bool writable = vlAssert(items != nullptr || empty(), __FILE__, __LINE__);
    BinaryRecord::Write(stream, static_cast<quint32>(writable ? size() : 0));
    if (!writable)
        return;
    for (const FabricShape2D* graphic : *this) {
        BinaryRecord::WriteFlag(stream, graphic->StaysAboveGraphics());
        items->WriteGraphic(stream, *graphic);
    }
}

bool PrintTextureList::Read(FILE* stream, unsigned int fileVersion, Pattern& pattern,
                            const IPatternItems::GraphicRecordBases& bases)
{
    const bool text = fileVersion < 50;
    qint32 count = 0;
    if (text ? std::fscanf(stream, "PrintTextureCount: %d\n", &count) != 1 : !BinaryRecord::Read(stream, count))
        return false;
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1))
        return false;
    IPatternItems* items = IPatternItems::Get();
    for (qint32 i = 0; i < count; ++i) {
        int number = 0;
        bool buttonHole = false;
        if (text ? std::fscanf(stream, "PrintTexture[%d]\n", &number) != 1
                 : fileVersion >= 243 && !BinaryRecord::ReadFlag(stream, buttonHole))
            return false;
        FabricShape2D* graphic =
            items != nullptr ? items->ReadGraphic(stream, fileVersion, buttonHole, pattern, bases) : nullptr;
        if (graphic == nullptr)
            return false;
        push_back(graphic);
    }
    return true;
}

} // namespace Velira
