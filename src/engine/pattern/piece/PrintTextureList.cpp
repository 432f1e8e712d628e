/*
 * Saves, loads, draws, exports and prunes the graphics of a pattern piece. Write and Read mirror
 * each other for the current format: a count, then for each graphic a flag and a record whose
 * content is left to the IPatternItems service. The other methods walk the list and leave null
 * entries untouched.
 */
#include "engine/pattern/piece/PrintTextureList.h"
#include "engine/core/Services.h"

#include "engine/core/Assert.h"
#include "engine/core/util/BinaryRecord.h"
#include "engine/scene/shape/MatShape.h"

#include <algorithm>

namespace Velira {

void PrintTextureList::Write(FILE* stream) const
{
    IPatternItems* items = Services::Get<IPatternItems>();
    // Graphics are made by the graphics module only, which writes them too.
    const bool writable = vlAssert(items != nullptr || empty(), __FILE__, __LINE__);
    // Without the service a count of 0 still goes out, so Read finds an empty list instead of
    // taking the data that follows for a count.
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
    // The sign is tested before the cast, because -1 as quint64 would become 18446744073709551615.
    if (count < 0 || !BinaryRecord::Fits(stream, static_cast<quint64>(count), 1))
        return false;
    IPatternItems* items = Services::Get<IPatternItems>();
    for (qint32 i = 0; i < count; ++i) {
        int number = 0;
        bool buttonHole = false;
        // The parsed number only steps past the text label and is not compared with i. For
        // versions 50 to 242 the && stops early, so nothing is read and buttonHole stays false.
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

void PrintTextureList::DrawOutlines2D(int mode)
{
    for (FabricShape2D* graphic : *this) {
        if (graphic != nullptr)
            graphic->DrawGraphicOutline2D(mode);
    }
}

void PrintTextureList::DrawTextures2D(bool flag)
{
    for (FabricShape2D* graphic : *this) {
        if (graphic != nullptr)
            graphic->DrawGraphicFill2D(flag);
    }
}

void PrintTextureList::RemoveSelected()
{
    // Null entries count as kept, so everything from removed onward can be dereferenced in the
    // loop below.
    const auto removed = std::stable_partition(
        begin(), end(), [](const FabricShape2D* graphic) { return graphic == nullptr || !graphic->IsSelected(); });
    for (auto it = removed; it != end(); ++it) {
        (*it)->DetachFromParent();
        if ((*it)->matShape != nullptr)
            (*it)->matShape->DetachFromParent();
    }
    erase(removed, end());
}

void PrintTextureList::CollectMaterialShapes(std::vector<MatShape*>& shapes, std::vector<QString>& names) const
{
    for (const FabricShape2D* graphic : *this) {
        if (graphic != nullptr && graphic->matShape != nullptr) {
            // Both vectors grow together, so the added shapes and names pair up by position;
            // earlier contents stay.
            shapes.push_back(graphic->matShape);
            names.push_back(graphic->GetName());
        }
    }
}

void PrintTextureList::WriteXML(QXmlStreamWriter& writer) const
{
    for (FabricShape2D* graphic : *this) {
        if (graphic != nullptr)
            graphic->WriteGraphicXML(writer);
    }
}

} // namespace Velira
