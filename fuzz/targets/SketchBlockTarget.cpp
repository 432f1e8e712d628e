/*
 * Feeds the input bytes to the library's sketch-block reader and checks two things: that the
 * current editor, if there is one, is in the editor list, and that an accepted block can be
 * written, read and written again with identical bytes. The sketch list is static state of the
 * library which both functions here change, so each clears it before returning. The seeds are
 * snapshots of that list, taken as it is built up step by step.
 */
#include "FuzzTarget.h"

#include "engine/editor/SketchEditor.h"
#include "engine/library/Library.h"
#include "engine/pattern/shape/Shape2D.h"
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
    // No current editor counts as listed, so a block that leaves none selected passes the check.
    bool listed = current == nullptr;
    for (const auto& editor : Library::SketchEditors())
        listed = listed || editor.get() == current;
    if (!listed)
        OracleFailed("sketch_block", "the current sketch editor is not in the list");
    if (read) {
        // What was accepted writes back to a block that reads the same.
        const QByteArray written = Written([](std::FILE* s) { Library::WriteSketches(s); });
        File again = StreamOver(written);
        // The read must come first: it refills the library that the second write then stores. The
        // list is not cleared in between, so a block with sketches matches only if reading
        // replaces them instead of adding to them.
        if (!Library::ReadSketches(again.get(), SceneGraph::kGarmentVersion, nullptr, false) ||
            Written([](std::FILE* s) { Library::WriteSketches(s); }) != written)
            OracleFailed("sketch_block", "the written sketch block does not read back the same");
    }
    // Reached for refused input as well, so editors from one input do not carry over into the
    // next.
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
    // Only the selection changes between the previous seed and the next one.
    Library::SetCurrentSketchEditor(Library::SketchEditors()[1].get());
    seeds.push_back(Written([](std::FILE* s) { Library::WriteSketches(s); }));
    // A page with a stroke, two comments and an arrow that names the second.
    auto* page = dynamic_cast<SketchEditor*>(Library::SketchEditors()[0].get());
    page->AddComment(QStringLiteral("<p>Hem</p>"), vec2(-900.f, 300.f), 200., 100., -1.f, true);
    // Kept because the arrow below links to it. Being the second comment, it gives the link a
    // target other than the first entry.
    Comment* noted = page->AddComment(QStringLiteral("<p>Sleeve</p>"), vec2(0.f, 0.f), 200., 100., -1.f, true);
    for (const bool arrow : {false, true}) {
        auto* shape = new Shape2D();
        shape->BuildOutline({vec2(0.f, 0.f), vec2(300.f, -100.f), vec2(900.f, -600.f)}, page, false);
        shape->m_IsCommentArrow = arrow;
        shape->m_Comment = arrow ? noted : nullptr;
        page->AddShape(shape);
    }
    seeds.push_back(Written([](std::FILE* s) { Library::WriteSketches(s); }));
    Library::ClearSketches();
}

} // namespace
} // namespace SketchBlockTarget

const Target kSketchBlock = {"sketch_block", SketchBlockTarget::Run, SketchBlockTarget::WriteSeeds};

} // namespace VeliraFuzz
