#include "FuzzTarget.h"

#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/project/SceneGraph.h"

using namespace Velira;

namespace VeliraFuzz {

namespace SketchBlockTarget {
namespace {

// The sketch block of a garment stream of the version the program writes, read with the program's
// sketch editors.
bool Run(const std::uint8_t* data, std::size_t size)
{
    File stream = StreamOver(data, size);
    const QuietMessages quiet("sketch_block");
    const bool read = Library::ReadSketches(stream.get(), SceneGraph::kGarmentVersion, nullptr, false);
    const ISketchEditor* current = Library::GetCurrent2DEditor();
    bool listed = current == nullptr;
    for (const auto& editor : Library::SketchEditors())
        listed = listed || editor.get() == current;
    if (!listed)
        OracleFailed("sketch_block", "the current sketch editor is not in the list");
    if (read) {
        // What was accepted writes back to a block that reads the same.
        const QByteArray written = Written([](std::FILE* s) { Library::WriteSketches(s); });
        File again = StreamOver(written);
        if (!Library::ReadSketches(again.get(), SceneGraph::kGarmentVersion, nullptr, false) ||
            Written([](std::FILE* s) { Library::WriteSketches(s); }) != written)
            OracleFailed("sketch_block", "the written sketch block does not read back the same");
    }
    Library::ClearSketches();
    return read;
}

void WriteSeeds(std::vector<QByteArray>& seeds)
{
    seeds.push_back(Written([](std::FILE* s) { Library::WriteSketches(s); }));
    for (const char* name : {"Front", "Back view"}) {
        auto editor = std::make_unique<SketchEditor>(nullptr, 25);
        editor->name = QString::fromUtf8(name);
        Library::AddSketchEditor(std::move(editor));
    }
    seeds.push_back(Written([](std::FILE* s) { Library::WriteSketches(s); }));
    Library::SetCurrentSketchEditor(Library::SketchEditors()[1].get());
    seeds.push_back(Written([](std::FILE* s) { Library::WriteSketches(s); }));
    Library::ClearSketches();
}

} // namespace
} // namespace SketchBlockTarget

const Target kSketchBlock = {"sketch_block", SketchBlockTarget::Run, SketchBlockTarget::WriteSeeds};

} // namespace VeliraFuzz
