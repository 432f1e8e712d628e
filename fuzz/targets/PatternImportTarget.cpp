#include "FuzzEditor.h"
#include "FuzzTarget.h"

#include "engine/core/MessageGathering.h"
#include "engine/core/PatternImportOption.h"
#include "engine/library/Library.h"
#include "engine/pattern/piece/Pattern.h"
#include "engine/project/SceneGraph.h"

#include <QtCore/QDir>

#include <algorithm>
#include <utility>

using namespace Velira;

namespace VeliraFuzz {

namespace PatternImportTarget {
namespace {

constexpr const char* kDxf = "dxf_import";
constexpr const char* kPacx = "pacx_import";
constexpr const char* kAmx = "amx_import";
constexpr const char* kRefresh = "pattern_refresh";

QByteArray FirstFile(const Target& reader);

// The first input byte gives the choices the open command's dialogs and questions give; the rest
// is the file. Bit 0 adds the pieces to the garment instead of replacing it. A DXF file takes the
// drawing unit of the DXF dialog's four (bits 1-2), its turn (bits 3-4: none, -90, 90 degrees) and
// its outline swap (bit 5); a graded PacX file the size (bits 1-3) and turn (bits 4-5) the size
// question is answered with, or its cancel (bit 6).
struct Choices
{
    explicit Choices(std::uint8_t byte) : byte(byte) {}
    bool Merge() const { return (byte & 1u) != 0; }
    float DxfUnit() const
    {
        const float factors[] = {25.4f, 1.0f, 10.0f, 100.0f};
        return factors[(byte >> 1) & 3u];
    }
    float DxfTurn() const
    {
        const unsigned turn = (byte >> 3) & 3u;
        return turn == 1 ? -90.0f : turn == 2 ? 90.0f : 0.0f;
    }
    bool DxfSwap() const { return (byte & 0x20u) != 0; }
    int Size() const { return (byte >> 1) & 7u; }
    int Turn() const { return int((byte >> 4) & 3u) % 3; }
    bool Cancel() const { return (byte & 0x40u) != 0; }
    std::uint8_t byte;
};

// The file opened as File > Open or Import opens a pattern file, through the editor's import with the
// choices of its dialogs, then brought into the cloth as the program does next (the full
// synchronisation meshes every piece). A file that is refused, or a size question cancelled, leaves
// the garment as it was; a replacing import leaves none of the old garment; every piece built is
// meshed whole and within the size a piece may have.
bool RunImport(const char* target, int format, const char* suffix, const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const QuietMessages quiet(target);
    const Choices choices(data[0]);
    PatternImportOption option;
    option.sourceFormat = format;
    option.isAmx = format == PatternImportOption::Amx;
    option.addToScene = choices.Merge();
    option.sourcePath = QDir(FreshWorkFolder()).filePath(QStringLiteral("input.") + QLatin1String(suffix));
    if (!WriteBytes(option.sourcePath, data + 1, size - 1))
        return false;
    if (format == PatternImportOption::Dxf) {
        option.unitWhenUnnamed = choices.DxfUnit();
        option.readerParameter = choices.DxfTurn();
        option.readerFlagB = choices.DxfSwap();
    }
    FuzzEditor board;
    board.frame.chosenSize = choices.Size();
    board.frame.turn = choices.Turn();
    board.frame.accept = !choices.Cancel();
    bool madeWay = false;
    if (!option.addToScene)
        option.makeWay = [&madeWay, &board] {
            madeWay = true;
            board.ReleaseFirst();
            Library::ClearGarment();
            return true;
        };
    board.editor.ImportPatternFile(nullptr, SceneGraph::kGarmentVersion, option,
                                   format == PatternImportOption::PacX ? 1 : 0, true);

    const std::vector<Pattern*> pieces = board.Pieces();
    const bool kept = std::find(pieces.begin(), pieces.end(), board.first) != pieces.end();
    if (option.addToScene ? !kept : madeWay == kept)
        OracleFailed(target, "the garment's piece went with an import that adds, or stayed with one that replaced it");
    if (!option.addToScene && !madeWay && pieces.size() != 1)
        OracleFailed(target, "a file that did not open changed the garment");
    const bool loaded = pieces.size() > (kept ? 1u : 0u);
    if (!loaded && quiet.Told() == 0 && !choices.Cancel())
        OracleFailed(target, "a file that brought no piece was not told");
    board.editor.SynchronizeWith3D(true);
    board.CheckPieceMeshes(target);
    return loaded;
}

bool RunDxf(const std::uint8_t* data, std::size_t size)
{
    return RunImport(kDxf, PatternImportOption::Dxf, "dxf", data, size);
}

bool RunPacx(const std::uint8_t* data, std::size_t size)
{
    return RunImport(kPacx, PatternImportOption::PacX, "pacx", data, size);
}

bool RunAmx(const std::uint8_t* data, std::size_t size)
{
    return RunImport(kAmx, PatternImportOption::Amx, "amx", data, size);
}

// The refresh of imported pieces from the file they came from, as the program is handed one (-r) or
// refreshes a converted file: the first input byte picks the format (bit 0: AMX, else PacX) and the
// answer to the question whether the seams may go (bit 1: yes); the rest is the file. The garment
// holds, beside a piece of its own, the pieces of the first file the format's writer made, imported
// as File > Import brings them in. A file that is refused changes none of the pieces; a PacX refresh
// is one undo step, which gives the pieces back (an AMX refresh takes a step for each deletion and
// each seam it adds); every piece is meshed whole.
bool RunRefresh(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    const bool amx = (data[0] & 1u) != 0;
    static const QByteArray imported[2] = {FirstFile(kPacxFile), FirstFile(kAmxFile)};
    const QuietMessages quiet(kRefresh);
    const QDir folder(FreshWorkFolder());
    const QString suffix = amx ? QStringLiteral(".amx") : QStringLiteral(".pacx");
    const QString path = folder.filePath(QStringLiteral("input") + suffix);
    PatternImportOption option;
    option.sourceFormat = amx ? PatternImportOption::Amx : PatternImportOption::PacX;
    option.isAmx = amx;
    option.addToScene = true;
    option.sourcePath = folder.filePath(QStringLiteral("imported") + suffix);
    if (!WriteBytes(option.sourcePath, imported[amx ? 1 : 0]) || !WriteBytes(path, data + 1, size - 1))
        return false;
    FuzzEditor board;
    board.editor.ImportPatternFile(nullptr, SceneGraph::kGarmentVersion, option, amx ? 0 : 1, true);
    const std::vector<Pattern*> pieces = board.Pieces();
    const auto sorted = [](std::vector<Pattern*> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    const std::size_t steps = board.editor.undoStack.size();
    const int position = board.editor.curStackPos;

    MessageGathering answers((data[0] & 2u) != 0 ? MessageGathering::Questions::AnsweredYes
                                                 : MessageGathering::Questions::Asked);
    const bool refreshed = board.editor.RefreshPatternsFromFile(path, QStringLiteral("fuzz"), path);
    answers.Drop();
    if (!refreshed && board.Pieces() != pieces)
        OracleFailed(kRefresh, "a refresh from a file that was refused changed the pieces");
    board.editor.SynchronizeWith3D(true);
    board.CheckPieceMeshes(kRefresh);
    if (refreshed && !amx) {
        if (board.editor.undoStack.size() != steps + 1)
            OracleFailed(kRefresh, "a refresh is not one undo step");
        // A refresh the cloth cannot take is taken back at once and waits as the step to redo.
        if (board.editor.curStackPos == position + 1)
            board.editor.Undo();
        if (sorted(board.Pieces()) != sorted(pieces))
            OracleFailed(kRefresh, "undoing a refresh does not give the pieces back");
    }
    return refreshed;
}

// The first file the reader's target starts from.
QByteArray FirstFile(const Target& reader)
{
    std::vector<QByteArray> files;
    reader.writeSeeds(files);
    return files.empty() ? QByteArray() : files.front();
}

// The files the readers' own targets start from (the program's writers and other programs' files),
// each under the choices of the first import the dialogs offer.
void WriteFrom(const Target& reader, std::vector<QByteArray>& seeds, bool choiceByte)
{
    std::vector<QByteArray> files;
    reader.writeSeeds(files);
    for (const QByteArray& file : files) {
        // The DXF reader's target puts its own choice of reader first: 0 is a DXF file.
        if (choiceByte && (file.isEmpty() || file.front() != '\0'))
            continue;
        const QByteArray bytes = choiceByte ? file.mid(1) : file;
        // Replacing the garment and added to it; a DXF file that names no unit read in millimetres
        // (a larger unit makes the seeds' pieces many times larger and slow to mesh), a graded file
        // at two of its sizes.
        seeds.push_back(QByteArray(1, '\x02') + bytes);
        seeds.push_back(QByteArray(1, choiceByte ? '\x03' : '\x05') + bytes);
    }
}

void WriteDxfSeeds(std::vector<QByteArray>& seeds)
{
    WriteFrom(kDxfFile, seeds, true);
}

void WritePacxSeeds(std::vector<QByteArray>& seeds)
{
    WriteFrom(kPacxFile, seeds, false);
}

void WriteAmxSeeds(std::vector<QByteArray>& seeds)
{
    WriteFrom(kAmxFile, seeds, false);
}

// Each file of the formats' writers as the refresh of the pieces the first one brought, the seams'
// question answered yes.
void WriteRefreshSeeds(std::vector<QByteArray>& seeds)
{
    for (const auto& [reader, format] : {std::pair{&kPacxFile, '\x02'}, std::pair{&kAmxFile, '\x03'}}) {
        std::vector<QByteArray> files;
        reader->writeSeeds(files);
        for (const QByteArray& file : files)
            seeds.push_back(QByteArray(1, format) + file);
    }
}

} // namespace
} // namespace PatternImportTarget

const Target kDxfImport = {PatternImportTarget::kDxf, PatternImportTarget::RunDxf, PatternImportTarget::WriteDxfSeeds};
const Target kPacxImport = {PatternImportTarget::kPacx, PatternImportTarget::RunPacx,
                            PatternImportTarget::WritePacxSeeds};
const Target kAmxImport = {PatternImportTarget::kAmx, PatternImportTarget::RunAmx, PatternImportTarget::WriteAmxSeeds};
const Target kPatternRefresh = {PatternImportTarget::kRefresh, PatternImportTarget::RunRefresh,
                                PatternImportTarget::WriteRefreshSeeds};

} // namespace VeliraFuzz
