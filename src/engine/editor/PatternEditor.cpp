#include "engine/editor/PatternEditor.h"

#include "engine/core/ElementType.h"
#include "engine/core/FabricLibrary.h"
#include "engine/core/PatternImportOption.h"
#include "engine/core/Services.h"
#include "engine/garment/ClothItems.h"
#include "engine/material/ColorWay.h"
#include "engine/material/IMaterialLibrary.h"
#include "engine/pattern/piece/PatternList.h"
#include "engine/pattern/shape/Transformer2D.h"

#include <QtCore/QFileInfo>

namespace Velira {

namespace {

// The node the pieces of one item block hang under while the block is read: seam lines find their
// pieces by position among its children. The pieces leave it before it goes.
struct ReadingNode : Transformer2D
{
    ReadingNode() { type = ElementType::PatternEditor; }
    ~ReadingNode() override
    {
        while (!children.empty())
            children.front()->DetachFromParent();
    }
};

// A pattern list that only lends its pointers: it neither counts nor deletes them.
struct BorrowedPatternList : PatternList
{
    ~BorrowedPatternList() override { clear(); }
};

// Takes the pieces of a damaged item block out again, giving back the reference the reading list
// took on each; the library deletes the ones nobody holds.
void DropReadPieces(PatternList& pieces)
{
    for (Pattern* piece : pieces) {
        piece->DetachFromParent();
        piece->MinusRefer();
    }
    pieces.clear();
    Library::PurgeUnreferencedElements();
}

} // namespace

void PatternEditor::MakeCurrent(PatternEditor* editor)
{
    Library::SetPatternEditor(editor);
    Services::Set<IPatternEditorContext>(editor);
    Services::Set<IPatternEditorLink>(editor);
    Services::Set<PatternEditorPieces>(editor);
    Services::Set<BugReportDetailsWriter>(editor != nullptr ? &PrintLibraryEditorUndoStack : nullptr);
}

void PatternEditor::CollectClothItems(ClothItems& items) const
{
    items.patterns.insert(items.patterns.end(), patterns.begin(), patterns.end());
    items.seamLinePairs.insert(items.seamLinePairs.end(), seamLinePairs.begin(), seamLinePairs.end());
}

bool PatternEditor::WriteGarmentItems(FILE* stream)
{
    BorrowedPatternList list;
    list.insert(list.end(), patterns.begin(), patterns.end());
    list.Write(stream);
    seamLinePairs.Write(stream);
    return std::ferror(stream) == 0;
}

bool PatternEditor::ImportPatternFile(FILE* stream, unsigned int version, const PatternImportOption& option,
                                      int /*value*/, bool readOption)
{
    // Pattern files of other formats come in through the import command, not through here.
    if (stream == nullptr)
        return false;
    const bool merge = option.addToScene;
    const QString folder = QFileInfo(option.sourcePath).absolutePath() + QStringLiteral("/");

    if (version >= 249) {
        ColorWay scratch;
        ColorWay& colorways = merge ? scratch : Library::GetMaterialStore().GetColorways();
        if (!merge)
            colorways.m_Coordinations.clear();
        int current = 0;
        if (!colorways.ReadBinary(stream, version, current))
            return false;
        if (!merge && current >= 0 && std::size_t(current) < colorways.m_Coordinations.size())
            Library::GetMaterialStore().SetCurrentColorway(current, false, false);
    }
    FabricLibrary fabricsRead;
    int fabricBase = 0;
    if (version >= 202 &&
        !Library::ReadGarmentFabrics(stream, option.sourcePath, version, fabricsRead, fabricBase, merge))
        return false;
    std::vector<ButtonHeadStyle*> buttonStyles;
    std::vector<ButtonHoleStyle*> buttonHoleStyles;
    int buttonBase = 0;
    int buttonHoleBase = 0;
    if (version >= 243 &&
        (!Library::ReadButtonStyles(stream, folder, version, buttonStyles, buttonBase, merge) ||
         !Library::ReadButtonHoleStyles(stream, folder, version, buttonHoleStyles, buttonHoleBase, merge)))
        return false;
    std::vector<TopStitchStyleProperty*> topStitchStyles;
    if (version >= 228 && !Library::ReadTopStitchStyles(stream, folder, version, topStitchStyles, merge))
        return false;

    ReadingNode node;
    PatternList pieces;
    if (!pieces.Read(stream, version, &node, option.sourcePath, 0, merge, &fabricsRead, fabricBase, buttonBase,
                     buttonHoleBase, readOption))
        return false;
    SeamLinePairList pairs;
    if (!pairs.Read(stream, version, &node, 0, option.sourcePath)) {
        DropReadPieces(pieces);
        return false;
    }
    // The editor holds the pieces from here on, with the reference the reading list took.
    for (Pattern* piece : pieces) {
        piece->DetachFromParent();
        patterns.push_back(piece);
    }
    pieces.clear();
    seamLinePairs.insert(seamLinePairs.end(), pairs.begin(), pairs.end());
    return true;
}

} // namespace Velira
