#include "FuzzGarment.h"
#include "FuzzTarget.h"

#include "engine/pattern/line/Line.h"
#include "engine/pattern/piece/MemoList.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/pattern/shape/Shape2DList.h"

#include <QtCore/QString>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternShapeListsTarget {
namespace {

constexpr unsigned kCurrentVersion = 265;

const char* const kTarget = "pattern_shape_lists";

enum Reader : unsigned
{
    ShapeList, // Shape2DList::Read: the internal shapes of a pattern record
    Memos,     // MemoList::Read: the notes of a pattern record (of the outline record before 265)
    ReaderCount,
};

// Lists that own what they read, as a pattern's owning lists do.
struct OwningShapeList : Shape2DList
{
    OwningShapeList() : Shape2DList(true) {}
};
struct OwningMemoList : MemoList
{
    OwningMemoList() : MemoList(true) {}
};

bool ReadShapeList(std::FILE* stream, unsigned version)
{
    // Shapes read hang under the pattern: a fresh one per run keeps runs apart.
    Pattern piece;
    OwningShapeList shapes;
    if (!shapes.Read(stream, version, &piece, QString(), 0)) {
        if (!shapes.empty())
            OracleFailed(kTarget, "a refused shape list kept shapes");
        return false;
    }
    for (const Shape2D* shape : shapes) {
        if (shape->parent != &piece)
            OracleFailed(kTarget, "a shape was read without being hung under its pattern");
    }
    Pattern again;
    CheckWrittenReadsBack(kTarget, shapes, [&again](OwningShapeList& list, std::FILE* s) {
        return list.Read(s, kCurrentVersion, &again, QString(), 0);
    });
    return true;
}

bool ReadMemoList(std::FILE* stream, unsigned version, Pattern& piece)
{
    // A refused list keeps the notes read before the damage; the owning list deletes them.
    OwningMemoList memos;
    if (!memos.Read(stream, version, &piece))
        return false;
    for (const Memo* memo : memos) {
        if (memo->pattern != &piece)
            OracleFailed(kTarget, "a note was read without its piece");
    }
    CheckWrittenReadsBack(
        kTarget, memos, [&piece](OwningMemoList& list, std::FILE* s) { return list.Read(s, kCurrentVersion, &piece); });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet(kTarget);
    // Notes are located in the piece's mesh but change nothing of it, so every run shares one.
    static FuzzGarment garment;
    if (input.reader == ShapeList)
        return ReadShapeList(input.stream.get(), input.version);
    return ReadMemoList(input.stream.get(), input.version, garment.first);
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    FuzzGarment garment;
    // The internal triangle of the second piece and an open line beside it.
    Shape2DList shapes;
    shapes.push_back(&garment.internal);
    Shape2D open;
    open.BuildOutline({{5, 5}, {8, 6}, {9, 9}}, &garment.second, false);
    shapes.push_back(&open);
    seeds.push_back(RecordInput(ShapeList, kCurrentVersion, WrittenRecord(shapes)));
    seeds.push_back(RecordInput(ShapeList, kCurrentVersion, WrittenRecord(Shape2DList())));

    for (const auto& [words, at] : {std::pair{"Front", vec2(2, 3)}, std::pair{"Cut 2", vec2(7, 8)}})
        garment.first.AddMemo(QString::fromUtf8(words), at);
    seeds.push_back(RecordInput(Memos, kCurrentVersion, WrittenRecord(garment.first.Memos)));
    // Files before version 53 hold no notes.
    seeds.push_back(RecordInput(Memos, 52, QByteArray()));
}

} // namespace
} // namespace PatternShapeListsTarget

const Target kPatternShapeLists = {"pattern_shape_lists", PatternShapeListsTarget::Run,
                                   PatternShapeListsTarget::WriteSeeds};

} // namespace VeliraFuzz
