/*
 * Reads a fuzzed block of garment fabrics into the global library, either replacing or merging,
 * and checks what the library holds afterwards. A refused block must leave the library and the
 * outputs untouched; an accepted one must append exactly its fabrics and survive a write, read and
 * write round trip. LibraryFabrics brackets each run, because the fabric lists are shared state
 * that would otherwise leak from one input into the next.
 */
#include "FuzzTarget.h"

#include "engine/core/util/BinaryRecord.h"
#include "engine/library/Library.h"
#include "engine/material/Fabric.h"
#include "engine/material/IMaterialLibrary.h"

using namespace Velira;

namespace VeliraFuzz {

namespace GarmentFabricsTarget {
namespace {

// The round trip rereads the writer's output under this number, so it has to name the layout that
// the writer produces.
constexpr unsigned kCurrentVersion = 265;

// The seeds store these values as reader numbers, so reordering them changes what a saved input
// means. A new reader goes before ReaderCount.
enum Reader : unsigned
{
    Replace, // Library::ReadGarmentFabrics into a library holding the default fabric
    Merge,   // the same, merging
    ReaderCount,
};

// The library's fabric list for one run: the default fabric alone, and afterwards empty again (its
// fabrics deleted, the face materials they left purged).
class LibraryFabrics
{
public:
    LibraryFabrics()
    {
        // The library's list takes this pointer over; the destructor deletes it together with the
        // fabrics a run adds.
        auto* standard = new Fabric(QStringLiteral("Default_Fabric"), false);
        standard->isDefaultFabric = true;
        Library::Fabrics().push_back(standard);
    }
    ~LibraryFabrics()
    {
        // Deletes whatever the list holds, so a fabric listed twice would be deleted twice.
        for (Element* element : Library::Fabrics())
            delete element;
        Library::Fabrics().clear();
        // The other two lists are emptied as well, so that no pointer to a deleted fabric stays
        // behind.
        Library::GetShownFabrics().clear();
        Library::FabricsToSave().clear();
        IMaterialLibrary::Get().PurgeMaterials();
    }
    // A copy would empty the global lists when it is destroyed, while the first object is still in
    // use.
    LibraryFabrics(const LibraryFabrics&) = delete;
    LibraryFabrics& operator=(const LibraryFabrics&) = delete;
};

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet("garment_fabrics");
    // Declared after quiet, so it is destroyed first and the cleanup still runs with messages
    // quieted.
    const LibraryFabrics library;
    // A copy, not a reference: it must keep the old list while the read changes the library's own.
    const std::vector<Fabric*> before = Library::Fabrics();
    FabricLibrary read;
    // Starts at -1 so that a refused read that touches the index can be noticed.
    int firstIndex = -1;
    const bool merge = input.reader == Merge;
    if (!Library::ReadGarmentFabrics(input.stream.get(), QStringLiteral("/nonexistent-velira-folder/"), input.version,
                                     read, firstIndex, merge)) {
        // Compares pointers and their order, so it finds added, removed or moved fabrics but not
        // edits inside one.
        if (Library::Fabrics() != before || !read.empty() || firstIndex != -1)
            OracleFailed("garment_fabrics", "a refused block changed the library or the outputs");
        return false;
    }
    const std::vector<Fabric*>& after = Library::Fabrics();
    // Holds in both modes. With 1 fabric before and 2 read, the list must have 3, the new ones at
    // positions 1 and 2, and a merge must report first index 1.
    if (after.size() != before.size() + read.size())
        OracleFailed("garment_fabrics", "the library did not receive exactly the fabrics read");
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (after[before.size() + i] != read[i])
            OracleFailed("garment_fabrics", "the fabrics read are not the end of the library's list");
    }
    if (merge && firstIndex != int(before.size()))
        OracleFailed("garment_fabrics", "a merge does not start at the former end of the list");
    // What the writer makes of the fabrics read (the block's count, then their records) reads back
    // as fabrics that write the same bytes.
    const auto block = [](const FabricLibrary& fabrics) {
        return Written([&fabrics](std::FILE* s) {
            // The cast fixes the count at 32 bits, whatever the width of size().
            BinaryRecord::Write(s, static_cast<qint32>(fabrics.size()));
            for (const Fabric* fabric : fabrics)
                fabric->WriteBinary(s);
        });
    };
    // Taken before the second read, so the reference bytes do not depend on what that read does to
    // the library.
    const QByteArray written = block(read);
    File rewritten = StreamOver(written);
    FabricLibrary again;
    int againIndex = -1;
    // The second block is written only if the reread succeeds. Its fabrics also join the library
    // and are deleted with it.
    if (!Library::ReadGarmentFabrics(rewritten.get(), QStringLiteral("/nonexistent-velira-folder/"), kCurrentVersion,
                                     again, againIndex, merge) ||
        block(again) != written)
        OracleFailed("garment_fabrics", "what the writer made of an accepted block does not read back the same");
    return true;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    const LibraryFabrics library;
    // The two fabrics differ in face argument and physical values, so the block does not just
    // repeat one record.
    auto* denim = new Fabric(QStringLiteral("Denim"), false);
    denim->SetFaceInUse(true, 1);
    denim->physical.density = 0.00045f;
    denim->physical.stretchWeft = 35000.f;
    auto* lining = new Fabric(QStringLiteral("Lining"), false);
    lining->SetFaceInUse(true, 2);
    lining->physical.friction = 0.2f;
    Library::Fabrics().push_back(denim);
    Library::Fabrics().push_back(lining);
    // The writer saves only fabrics in use, so all three, the default included, are marked first.
    for (Element* element : Library::Fabrics())
        element->used = true;
    const QByteArray block = Written([](std::FILE* s) { Library::WriteGarmentFabrics(s); });
    // Two readers times two versions give four seeds over the same block.
    for (const unsigned reader : {Replace, Merge}) {
        seeds.push_back(RecordInput(reader, kCurrentVersion, block));
        // Versions 249 to 264 hold the same layout.
        seeds.push_back(RecordInput(reader, 249, block));
    }
}

} // namespace
} // namespace GarmentFabricsTarget

const Target kGarmentFabrics = {"garment_fabrics", GarmentFabricsTarget::Run, GarmentFabricsTarget::WriteSeeds};

} // namespace VeliraFuzz
