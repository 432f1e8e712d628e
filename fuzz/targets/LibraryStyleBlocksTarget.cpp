/*
 * Runs one of seven style readers on an input, chosen by the reader number that OpenRecordInput
 * takes from it together with a version. Block readers fill the program's shared lists, so their
 * counts are compared with the styles they report; single records and data files are written again
 * and must read back. WriteSeeds builds the inputs with the program's own writers, which needs
 * styles in the library and items in the editor that use them. Both paths work on global state and
 * have to put it back before they return.
 */
#include "FuzzTarget.h"

#include "engine/cloth/trim/ButtonHead.h"
#include "engine/cloth/trim/ButtonHole.h"
#include "engine/editor/PatternEditor.h"
#include "engine/library/ButtonStyleLists.h"
#include "engine/library/Library.h"
#include "engine/pattern/line/ThickParametricLine.h"
#include "engine/seam/StitchProperty.h"
#include "engine/seam/TopStitchStyleProperty.h"
#include "support/TestButtons.h"

#include <set>

using namespace Velira;

namespace VeliraFuzz {

namespace LibraryStyleBlocksTarget {
namespace {

constexpr unsigned kCurrentVersion = StitchProperty::kRecordVersion;

// RecordInput stores these numbers in the seeds and Run switches on them, so a new order gives
// existing inputs another reader. ReaderCount is passed on as the number of readers and must stay
// last.
enum Reader : unsigned
{
    ButtonStyleBlock,      // Library::ReadButtonStyles
    ButtonHoleStyleBlock,  // Library::ReadButtonHoleStyles
    TopStitchStyleBlock,   // Library::ReadTopStitchStyles
    ButtonStyleRecord,     // ButtonHeadStyle::ReadRecord (the data file of a .btn file)
    ButtonHoleStyleRecord, // ButtonHoleStyle::ReadRecord
    ButtonStyleData,       // ButtonHeadStyle::ReadDataRecord (the .bnd data file after its version)
    ButtonHoleStyleData,   // ButtonHoleStyle::ReadDataRecord
    ReaderCount,
};

using FuzzButton = VeliraTest::TestButton;
using FuzzButtonHole = VeliraTest::TestButtonHole;

// A topstitch style list with its owning store, made the program's list while it lives.
struct ScratchStyleList
{
    // The list in force is remembered before the body replaces it, so scratch lists must end in
    // the reverse order of their making.
    ScratchStyleList() : previous(Library::GetTopStitchStyleList())
    {
        list.SetLinkedLibrary(&store);
        Library::SetTopStitchStyleList(&list);
    }
    // Runs before the members are destroyed, so the program's list never points at one that is
    // already gone.
    ~ScratchStyleList() { Library::SetTopStitchStyleList(previous); }

    TopStitchStylePropertyLibrary* previous;
    // Declared before the list linked to it, so it is destroyed after that list.
    ElementPointerLibrary<TopStitchStyleProperty> store{true};
    TopStitchStylePropertyLibrary list;
};

// Reads a button or buttonhole style block into an empty scene: on success every entry is one new
// master style and the offset stays 0.
template <typename Style, typename Read>
bool ReadButtonBlock(std::FILE* stream, unsigned version, Read read)
{
    std::vector<Style*> styles;
    int offset = 0;
    const bool accepted = read(stream, FreshWorkFolder(), version, styles, offset, true);
    // Counted before the release below; afterwards only the numbers are compared, as the pointers
    // in styles may no longer be followed.
    const std::size_t masterSize = std::is_same_v<Style, ButtonHeadStyle> ? Library::MasterButtonStyles().size()
                                                                          : Library::MasterButtonHoleStyles().size();
    // Released for a refused block too, or its styles would be counted with those of the next
    // input.
    Library::ReleaseButtonStyles();
    // This holds for refused blocks as well: two master styles with only one reported is a
    // failure, whatever the reader answered.
    if (offset != 0 || masterSize != styles.size())
        OracleFailed("library_style_blocks", "a style block added styles it did not report");
    return accepted;
}

// The input is read at the version it names, but the copy is read back at kRecordVersion, the
// version WriteRecord writes. A record of an older version is thus checked in its current form.
template <typename Style>
bool ReadStyleRecord(std::FILE* stream, unsigned version)
{
    Style style;
    if (!style.ReadRecord(stream, version))
        return false;
    CheckWrittenReadsBack(
        "library_style_blocks", style, [](const Style& s, std::FILE* f) { s.WriteRecord(f); },
        [](Style& again, std::FILE* f) { return again.ReadRecord(f, unsigned(ButtonStyleBase::kRecordVersion)); });
    return true;
}

// Works as ReadStyleRecord does, for the data record. One folder serves both reads, so a
// difference between the two styles can't come from different folders.
template <typename Style>
bool ReadStyleData(std::FILE* stream, unsigned version)
{
    Style style;
    const QString folder = FreshWorkFolder();
    if (!style.ReadDataRecord(stream, version, false, 0u, folder))
        return false;
    CheckWrittenReadsBack(
        "library_style_blocks", style, [](const Style& s, std::FILE* f) { s.WriteDataRecord(f); },
        [&folder](Style& again, std::FILE* f) {
            return again.ReadDataRecord(f, unsigned(ButtonStyleBase::kDataFileVersion), false, 0u, folder);
        });
    return true;
}

bool Run(const std::uint8_t* data, std::size_t size)
{
    RecordReaderInput input = OpenRecordInput(data, size, ReaderCount);
    if (!input.stream)
        return false;
    const QuietMessages quiet("library_style_blocks");
    // A borrowed pointer: input keeps the stream and must outlive every reader below.
    std::FILE* stream = input.stream.get();
    switch (input.reader) {
    case ButtonStyleBlock:
        return ReadButtonBlock<ButtonHeadStyle>(stream, input.version, Library::ReadButtonStyles);
    case ButtonHoleStyleBlock:
        return ReadButtonBlock<ButtonHoleStyle>(stream, input.version, Library::ReadButtonHoleStyles);
    case TopStitchStyleBlock: {
        // Must be in place before the read, which adds to whichever list the program holds, and
        // must last until the counts are compared.
        ScratchStyleList scratch;
        std::vector<TopStitchStyleProperty*> styles;
        const bool accepted = Library::ReadTopStitchStyles(stream, FreshWorkFolder(), input.version, styles, false);
        // Three counts have to agree, on refusal too: the styles reported, those listed and those
        // in the store.
        if (styles.size() != scratch.list.size() || styles.size() != scratch.store.size())
            OracleFailed("library_style_blocks", "a topstitch block listed styles it did not report");
        return accepted;
    }
    case ButtonStyleRecord:
        return ReadStyleRecord<ButtonHeadStyle>(stream, input.version);
    case ButtonHoleStyleRecord:
        return ReadStyleRecord<ButtonHoleStyle>(stream, input.version);
    case ButtonStyleData:
        return ReadStyleData<ButtonHeadStyle>(stream, input.version);
    // Takes ButtonHoleStyleData, the one reader left, so that every path returns.
    default:
        return ReadStyleData<ButtonHoleStyle>(stream, input.version);
    }
}

// The blocks as a garment save writes them: styles in use by items of the editor.
void WriteSeeds(std::vector<QByteArray>& seeds)
{
    // This is the program's shared editor; what is put into it here has to be taken out at the
    // end.
    PatternEditor& editor = *Library::GetPatternEditor();
    const QString garment = FreshWorkFolder() + QStringLiteral("seed.zpac");
    std::set<QString> files;

    // Nothing here deletes the two new styles: they go to the library, and ReleaseButtonStyles at
    // the end lets go of them.
    auto* buttonStyle = new ButtonHeadStyle;
    buttonStyle->kind = 2;
    buttonStyle->width = 12.f;
    buttonStyle->sourceFile = QStringLiteral("button.obj");
    Library::AddButtonStyle(buttonStyle, false);
    FuzzButton button;
    button.SetStyle(buttonStyle);
    auto* holeStyle = new ButtonHoleStyle;
    holeStyle->length = 18.f;
    holeStyle->side = 1;
    Library::AddButtonHoleStyle(holeStyle, false);
    FuzzButtonHole hole;
    hole.SetStyle(holeStyle);
    Pattern piece;
    piece.PrintTextures.push_back(&hole);
    // The button is in the editor directly, the buttonhole through the piece's PrintTextures.
    // Without this neither style would be in use when the blocks are written.
    editor.patterns = {&button, &piece};
    seeds.push_back(RecordInput(ButtonStyleBlock, kCurrentVersion,
                                Written([&](std::FILE* f) { Library::WriteButtonStyles(f, garment, files); })));
    seeds.push_back(RecordInput(ButtonHoleStyleBlock, kCurrentVersion,
                                Written([&](std::FILE* f) { Library::WriteButtonHoleStyles(f, garment, files); })));
    // The style records are written at their own version.
    buttonStyle->name = QStringLiteral("Seed Button");
    // Changed only now, after both block seeds are written, so these values reach just the record
    // and data seeds.
    buttonStyle->size = 11.f;
    holeStyle->thumbnailFile = QStringLiteral("thumbnail.png");
    holeStyle->holeMapFile = QStringLiteral("map.png");
    const unsigned styleVersion = unsigned(ButtonStyleBase::kRecordVersion);
    seeds.push_back(
        RecordInput(ButtonStyleRecord, styleVersion, Written([&](std::FILE* f) { buttonStyle->WriteRecord(f); })));
    seeds.push_back(
        RecordInput(ButtonHoleStyleRecord, styleVersion, Written([&](std::FILE* f) { holeStyle->WriteRecord(f); })));
    // The data files of the style files as they are written now.
    const unsigned dataVersion = unsigned(ButtonStyleBase::kDataFileVersion);
    // Set after the record seeds, so of the buttonhole seeds only the data file carries 35.
    holeStyle->SetBindPosition(35.f);
    seeds.push_back(
        RecordInput(ButtonStyleData, dataVersion, Written([&](std::FILE* f) { buttonStyle->WriteDataRecord(f); })));
    seeds.push_back(
        RecordInput(ButtonHoleStyleData, dataVersion, Written([&](std::FILE* f) { holeStyle->WriteDataRecord(f); })));

    {
        ScratchStyleList scratch;
        // Two styles, of which the line below uses only the first, give the writer both a style in
        // use and one that is not.
        for (const char* name : {"Used", "Unused"}) {
            auto* style = new TopStitchStyleProperty;
            style->Initialize(QString::fromLatin1(name));
            scratch.store.push_back(style);
            scratch.list.push_back(style);
        }
        ThickParametricLine line{ThickParametricLine::NoStyle{}};
        line.SetStyle(scratch.list[0], false);
        piece.thickLines = {&line};
        seeds.push_back(RecordInput(TopStitchStyleBlock, kCurrentVersion,
                                    Written([](std::FILE* f) { Library::WriteTopStitchStyles(f); })));
        // The line and the scratch list end with this block, so the piece lets go of the line and
        // the line of its style first.
        piece.thickLines.clear();
        line.SetStyle(nullptr, false);
    }

    // The editor outlives this function while button, hole and piece are locals, so it must not
    // keep their addresses.
    piece.PrintTextures.clear();
    editor.patterns.clear();
    // The items drop their styles before the release, so neither is left pointing at a released
    // style.
    button.SetStyle(nullptr);
    hole.SetStyle(nullptr);
    Library::ReleaseButtonStyles();
}

} // namespace
} // namespace LibraryStyleBlocksTarget

const Target kLibraryStyleBlocks = {"library_style_blocks", LibraryStyleBlocksTarget::Run,
                                    LibraryStyleBlocksTarget::WriteSeeds};

} // namespace VeliraFuzz
